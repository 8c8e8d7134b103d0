#pragma once
// Step logging: while a file "debug.dbg" exists in the program folder, each
// text is appended as one line to "debugmsg.txt" there. The switch is looked
// at on every call, so creating the file turns logging on without a restart.

#include <filesystem>
#include <string_view>

namespace nuvel {

void SetDebugLogFolder(const std::filesystem::path& folder);
const std::filesystem::path& DebugLogFolder();
void DebugLog(std::string_view text);

}  // namespace nuvel
