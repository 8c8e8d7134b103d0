// The libFuzzer entry point of one target; the build compiles this file once
// per target with NUVEL_FUZZ_TARGET naming the target's function.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)nuvel::fuzz::NUVEL_FUZZ_TARGET(std::span<const uint8_t>(data, size));
  } catch (const std::exception& e) {
    nuvel::fuzz::FuzzFinding(std::string("uncaught exception: ") + e.what());
  }
  return 0;
}
