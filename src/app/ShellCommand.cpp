#include "app/ShellCommand.h"

namespace nuvel {

CShellCommand ParseShellCommand(std::span<const std::string> args) {
  CShellCommand command;
  for (const std::string& arg : args) {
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
  return "Nuvel 6.3.4";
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
      "  --help     print this text\n";
  return text;
}

}  // namespace nuvel
