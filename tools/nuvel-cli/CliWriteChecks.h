#pragma once
// The write command's checks as the command-line tool runs them: the lines
// the Compiling window would show and the texts of the messages shown on
// the way, in the order they came.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compiler/ProgramCheck.h"

namespace nuvel {

class CVynDoc;

struct CCliCheckRun {
  WriteCheck result = WriteCheck::refused;
  std::vector<std::string> lines;
};

CCliCheckRun RunWriteChecksForCli(CVynDoc& doc,
                                  const std::optional<std::filesystem::path>& lineTableFolder);

}  // namespace nuvel
