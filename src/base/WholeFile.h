#pragma once
// Reading a whole file and replacing a file safely. A replacing write builds
// the new contents in an unnamed file in the same folder and puts it in place
// with one rename, so a process killed on the way, a full disk or a folder
// that cannot be written leaves the old file as it was and no temporary file
// behind. A symbolic link is written through to its target; the target keeps
// its mode and, where the system lets us, its owner; a read-only target is
// refused, and so is a chain of links that never ends. Every failure message
// carries the system's reason. A process killed in the instant between naming
// the new file and the rename leaves ".NAME.saving-PID-N" behind; the next
// replacing write or open of NAME removes those whose process has ended.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace nuvel {

// The largest file ReadWholeFile takes unless told otherwise: far more than
// any diagram, script, input table or settings file holds.
constexpr uintmax_t kMaxWholeFileBytes = uintmax_t{16} << 20;

// Reads a plain file whole. Anything else (a folder, a device, a pipe) is
// refused without waiting for it to open, and so is a file larger than
// `maxBytes`, before a byte of it is read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& error,
                   uintmax_t maxBytes = kMaxWholeFileBytes);
// The same limit as text for messages: "16 MB", "5106 bytes".
std::string SizeLimitText(uintmax_t maxBytes);
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> data,
                        std::string& error);

// The same replacing write fed piece by piece, for contents too large to
// hold at once: Open, Write as often as needed, Commit. Until Commit the
// target is untouched; an object dropped without a Commit leaves nothing.
class CReplacingFile {
 public:
  CReplacingFile() = default;
  ~CReplacingFile();
  CReplacingFile(const CReplacingFile&) = delete;
  CReplacingFile& operator=(const CReplacingFile&) = delete;

  bool Open(const std::filesystem::path& path, std::string& error);
  // False once any write failed; the reason comes with Commit.
  bool Write(std::span<const uint8_t> data);
  bool Commit(std::string& error);

 private:
  void Drop();

  int m_fd = -1;
  std::filesystem::path m_target;
  std::filesystem::path m_named;  // a named temporary file where unnamed ones are missing
  bool m_bExists = false;         // the target was there before: its owner and mode are kept
  unsigned m_uid = 0, m_gid = 0, m_mode = 0;
  int m_nWriteError = 0;  // errno of the first failed write
};

// Removes the ".NAME.saving-PID-N" files beside `path` that a process killed
// half-way through a replacing write left behind (its PID no longer runs).
void RemoveStaleSaves(const std::filesystem::path& path);

// Points of a replacing write at which a test may stop the process to see
// that nothing is lost. Not called in normal use.
enum class ReplaceStep { fileCreated, halfWritten, allWritten, named };
using ReplaceStepHook = void (*)(ReplaceStep);
void SetReplaceStepHook(ReplaceStepHook hook);

}  // namespace nuvel
