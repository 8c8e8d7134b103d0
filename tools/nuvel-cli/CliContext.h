#pragma once
// What every command of the command-line tool shares: where it prints and the
// exit status it leaves.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>

#include "CliStdio.h"

namespace nuvel {

class CVynDoc;

namespace exitcode {
constexpr int kOk = 0;
constexpr int kRefused = 1;   // a check stopped the work, or a transfer failed
constexpr int kBadInput = 2;  // a file could not be read, or the command line is wrong
}  // namespace exitcode

struct CCliContext {
  std::ostream& out = std::cout;
  std::ostream& err = std::cerr;
  int exitCode = exitcode::kOk;
  std::istream& in = std::cin;
  // "-" for standard input and output, for the time RunCli runs.
  std::shared_ptr<CCliStdio> stdio{};

  // Prints one line to the error stream and sets the exit status.
  void Fail(int code, const std::string& line) {
    err << "nuvel-cli: " << line << '\n';
    exitCode = code;
  }
};

// Opens a diagram as the program does; on failure prints the cause and sets exit status 2.
bool OpenDiagramForCli(const std::filesystem::path& path, CVynDoc& doc, CCliContext& ctx);
bool SaveDiagramForCli(const std::filesystem::path& path, CVynDoc& doc, CCliContext& ctx);

// Each command adds itself as a subcommand of the tool.
void AddInfoCommand(CLI::App& app, CCliContext& ctx);
void AddSaveCommand(CLI::App& app, CCliContext& ctx);
void AddNewCommand(CLI::App& app, CCliContext& ctx);
// Editing through the editor view's gestures.
void AddEditCommand(CLI::App& app, CCliContext& ctx);
void AddCheckCommand(CLI::App& app, CCliContext& ctx);
void AddCompileCommand(CLI::App& app, CCliContext& ctx);
void AddSimulateCommand(CLI::App& app, CCliContext& ctx);
void AddConvert12Command(CLI::App& app, CCliContext& ctx);
// The diagram transfer file (".vyn-fbd") shared with ladder-diagram software.
void AddExportFbdCommand(CLI::App& app, CCliContext& ctx);
void AddImportFbdCommand(CLI::App& app, CCliContext& ctx);
// Over the serial link (built with Qt): the program into and out of the controller.
void AddWriteCommand(CLI::App& app, CCliContext& ctx);
void AddReadCommand(CLI::App& app, CCliContext& ctx);
// The controller commands: run, stop, diagnose, monitor, time, address,
// password, output, voice.
void AddControllerCommands(CLI::App& app, CCliContext& ctx);

// Prints a diagram's page (built with Qt's printing).
void AddPrintCommand(CLI::App& app, CCliContext& ctx);
// Draws the editor or the emulation view of a diagram, at rest or at a
// moment of a simulation, into a PNG picture (built with Qt).
void AddExportViewCommand(CLI::App& app, CCliContext& ctx);

// Builds the whole tool; `RunCli` parses the arguments and runs the chosen command.
int RunCli(int argc, const char* const* argv, CCliContext& ctx);

}  // namespace nuvel
