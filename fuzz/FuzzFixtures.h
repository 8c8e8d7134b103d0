#pragma once
// Test diagrams the targets run their inputs against, read once from
// tests/fixtures.

#include "comm/CommImage.h"

namespace nuvel {
class CVynDoc;
}

namespace nuvel::fuzz {

// The image of every_block.wex as a write would send it.
const comm::CCommImage& CompiledFixtureImage();
// The mixed test bench (timer, counter, comparator on an analog input, blinker).
// The run resets its blocks before every simulation, so one copy serves every input.
CVynDoc& MixedBench();

}  // namespace nuvel::fuzz
