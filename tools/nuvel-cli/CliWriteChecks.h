#pragma once
// The write command's checks as the command-line tool runs them: the lines
// the Compiling window would show and the texts of the messages shown on
// the way, in the order they came.

#include <filesystem>
#include <optional>

#include "app/ControllerTransfer.h"

namespace nuvel {

using CCliCheckRun = CWriteCheckRun;

inline CCliCheckRun RunWriteChecksForCli(
    CVynDoc& doc, const std::optional<std::filesystem::path>& lineTableFolder) {
  return RunWriteChecksCollected(doc, lineTableFolder);
}

}  // namespace nuvel
