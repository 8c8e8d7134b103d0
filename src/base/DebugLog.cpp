/*
 * Appends step lines to a log file in a folder that can be changed, with one mutex serialising
 * SetDebugLogFolder and DebugLog so folder changes and writes never interleave.
 */
#include "base/DebugLog.h"

#include <fstream>
#include <mutex>

namespace nuvel {

namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
std::filesystem::path& Folder() {
  static std::filesystem::path folder = std::filesystem::current_path();
  return folder;
}
}  // namespace

void SetDebugLogFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(LogMutex());
  Folder() = folder;
}

const std::filesystem::path& DebugLogFolder() { return Folder(); }

void DebugLog(std::string_view text) {
  std::lock_guard lock(LogMutex());
  std::error_code ec;
  // The error_code overload makes a failed existence check count as logging switched off instead
  // of throwing.
  if (!std::filesystem::exists(Folder() / "debug.dbg", ec)) return;
  std::ofstream out(Folder() / "debugmsg.txt", std::ios::binary | std::ios::app);
  out << text << "\r\n";
}

}  // namespace nuvel
