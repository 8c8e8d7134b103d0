#pragma once
// What the command line asks of a start: the shell's own command (a new
// diagram when nothing is named, otherwise open the named file), or one of
// the informative options of the program.

#include <span>
#include <string>
#include <string_view>

namespace nuvel {

struct CShellCommand {
  enum class Kind {
    fileNew,   // no file named: File New, as the platform does at start
    fileOpen,  // `nuvel FILE.wex`
    version,   // --version: print the version and end
    help,      // --help: print the usage and end
    error      // an unknown option; `error` says which
  };
  Kind kind = Kind::fileNew;
  std::string path;
  std::string error;
};

// Reads the arguments after the program name. The first argument that is
// not an option names the file; later ones are ignored, as the platform's
// parser does. "/dde" (the shell's DDE start) and Qt's own options (such
// as "-style fusion" or "-platform xcb", with their values) are skipped.
CShellCommand ParseShellCommand(std::span<const std::string> args);

// "Nuvel 6.3.4" (the project's version): the --version answer; the About box shows the version
// text.
std::string VersionLine();
std::string UsageText(std::string_view program);

}  // namespace nuvel
