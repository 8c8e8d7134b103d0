#pragma once
// Reading a whole file and replacing a file safely. A replacing write builds
// the new contents in an unnamed file in the same folder and puts it in place
// with one rename, so a process killed on the way, a full disk or a folder
// that cannot be written leaves the old file as it was and no temporary file
// behind. A symbolic link is written through to its target; the target keeps
// its mode and, where the system lets us, its owner; a read-only target is
// refused. Every failure message carries the system's reason.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace nuvel {

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                   std::string& error);
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> data,
                        std::string& error);

// Points of a replacing write at which a test may stop the process to see
// that nothing is lost. Not called in normal use.
enum class ReplaceStep { fileCreated, halfWritten, allWritten };
using ReplaceStepHook = void (*)(ReplaceStep);
void SetReplaceStepHook(ReplaceStepHook hook);

}  // namespace nuvel
