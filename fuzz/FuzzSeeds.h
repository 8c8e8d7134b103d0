#pragma once
// The seed inputs of every fuzz target, from the test diagrams and benches of
// tests/fixtures and from what the program itself writes: new diagrams,
// transfer files, settings files, and the conversations of every controller
// job with the virtual controller (its replies, and the image a read fills).

#include <filesystem>

namespace nuvel::fuzz {

// Writes them into `folder`/<target>/, one file per seed.
void WriteFuzzSeeds(const std::filesystem::path& folder);

}  // namespace nuvel::fuzz
