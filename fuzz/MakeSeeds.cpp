// nuvel_fuzz_seeds FOLDER: writes the seed inputs of every fuzz target into
// FOLDER/<target>/ (see FuzzSeeds.h).

#include <cstdio>
#include <exception>

#include "FuzzSeeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nuvel_fuzz_seeds FOLDER\n");
    return 2;
  }
  try {
    nuvel::fuzz::WriteFuzzSeeds(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nuvel_fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
