#pragma once
// The list of commands of the tool. A new command adds its Add function here.

#include <functional>
#include <vector>

#include "CliContext.h"

namespace nuvel {

using CliCommandAdder = std::function<void(CLI::App&, CCliContext&)>;

inline const std::vector<CliCommandAdder>& CliCommandTable() {
  static const std::vector<CliCommandAdder> table = {
      AddConvert12Command, AddCheckCommand,      AddCompileCommand,     AddInfoCommand,
      AddNewCommand,       AddEditCommand,       AddSaveCommand,        AddSimulateCommand,
      AddExportFbdCommand, AddImportFbdCommand,
#ifdef NUVEL_CLI_SERIAL
      AddWriteCommand,     AddReadCommand,       AddControllerCommands,
#endif
#ifdef NUVEL_CLI_PRINT
      AddPrintCommand,     AddExportViewCommand,
#endif
  };
  return table;
}

}  // namespace nuvel
