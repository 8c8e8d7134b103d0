#pragma once
// The write command's checks as the command-line tool runs them: the lines
// the Compiling window would show and the texts of the messages shown on
// the way, in the order they came. The user interface language decides
// which of the two a check reports through, as in the window.

#include <filesystem>
#include <memory>
#include <optional>

#include "CliContext.h"
#include "app/ControllerTransfer.h"

namespace nuvel {

using CCliCheckRun = CWriteCheckRun;

// "--language INDEX": 0 English, 1 German, 2 French, 3 Spanish (the
// Compiling window's report), 4 Chinese Simplified, 5 Chinese Traditional,
// 6 Russian (message boxes, and at most 99 indirect connections).
inline std::shared_ptr<int> AddLanguageOption(CLI::App& cmd) {
  auto language = std::make_shared<int>(0);
  cmd.add_option("--language", *language,
                 "user interface language index: 0-3 report as the Compiling window, 4-6 as "
                 "message boxes with the limit of 100 indirect connections")
      ->check(CLI::Range(0, 7))
      ->capture_default_str();
  return language;
}

inline CCliCheckRun RunWriteChecksForCli(
    CVynDoc& doc, const std::optional<std::filesystem::path>& lineTableFolder, int language) {
  return RunWriteChecksCollected(doc, lineTableFolder, language);
}

}  // namespace nuvel
