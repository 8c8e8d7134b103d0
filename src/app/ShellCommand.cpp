#include "app/ShellCommand.h"

#include <string_view>

#include "app/AppTexts.h"
#include "base/Version.h"

namespace nuvel {

// The About box's version is a translated text of its own; it must follow
// the project's version (change both, and the translations, together).
static_assert(std::string_view(texts::kVersion) == std::string_view("Version " NUVEL_VERSION " "));

namespace {

// Qt's own options (the toolkit reads them when the application starts):
// those followed by a value, and the plain switches. Qt takes them with one
// or two dashes.
constexpr std::string_view kQtValueOptions[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-qmljsdebugger",
};
constexpr std::string_view kQtSwitches[] = {"-reverse", "-widgetcount", "-nograb", "-dograb",
                                            "-sync"};

enum class QtOption { none, withValue, withValueAttached, plain };

QtOption QtOptionOf(std::string_view arg) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  for (std::string_view name : kQtSwitches)
    if (arg == name) return QtOption::plain;
  for (std::string_view name : kQtValueOptions) {
    if (arg == name) return QtOption::withValue;
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
      return QtOption::withValueAttached;
  }
  return QtOption::none;
}

}  // namespace

CShellCommand ParseShellCommand(std::span<const std::string> args) {
  CShellCommand command;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    switch (QtOptionOf(arg)) {
      case QtOption::withValue:
        ++i;  // its value is no file
        continue;
      case QtOption::withValueAttached:
      case QtOption::plain:
        continue;
      case QtOption::none:
        break;
    }
    if (arg == "--version" || arg == "-v") {
      command.kind = CShellCommand::Kind::version;
      return command;
    }
    if (arg == "--help" || arg == "-h") {
      command.kind = CShellCommand::Kind::help;
      return command;
    }
    if (arg == "/dde" || arg == "/DDE" || arg == "--") continue;
    if (arg.size() > 1 && arg.front() == '-') {
      command.kind = CShellCommand::Kind::error;
      command.error = "unknown option " + arg;
      return command;
    }
    if (command.kind == CShellCommand::Kind::fileNew && !arg.empty()) {
      command.kind = CShellCommand::Kind::fileOpen;
      command.path = arg;
    }
  }
  return command;
}

std::string VersionLine() {
  return "Nuvel " NUVEL_VERSION;
}

std::string UsageText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text +=
      " [FILE.wex]\n"
      "Starts Nuvel, the programming tool of the Kavo Wexl logic relay.\n"
      "With FILE.wex the diagram is opened; without, a new diagram is made.\n"
      "When Nuvel runs already, the file is handed to the running copy.\n"
      "  --version  print the version\n"
      "  --help     print this text\n"
      "Qt's own options are taken as well, for example -style NAME or -platform NAME.\n";
  return text;
}

}  // namespace nuvel
