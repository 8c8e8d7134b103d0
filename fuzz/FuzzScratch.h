#pragma once
// A folder of this process's own for the files the targets must put on disk
// (the readers under test take paths), removed when the process ends.

#include <cstdint>
#include <filesystem>
#include <span>

namespace nuvel::fuzz {

const std::filesystem::path& ScratchFolder();
// Writes `data` to `name` in the scratch folder and returns its path.
std::filesystem::path WriteScratchFile(const char* name, std::span<const uint8_t> data);

}  // namespace nuvel::fuzz
