// "Verify after write" on the programs of real diagrams: writes spoiled with
// their checksum kept are never reported as verified.

#include <gtest/gtest.h>

#include <algorithm>

#include "comm/TransferTestHost.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {
namespace {

comm::CCommImage ImageOf(const std::string& fixture) {
  CDocHost host;
  CVynDoc doc(&host);
  const CDocFileResult loaded = LoadDocument(doc, std::string(NUVEL_FIXTURES) + "/" + fixture);
  EXPECT_TRUE(loaded.ok) << loaded.error;
  CVYNCoreRule rule;
  EXPECT_GE(rule.Build(doc), 0) << fixture;
  return rule.Image();
}

// 40 seeded writes per diagram, 5 % of the memory writes spoiled with the sum
// kept: a write that says it is verified left exactly the memory of a clean
// write, and the check found damage in some of them.
TEST(WriteVerifyFixtures, SameSumDamageNeverPassesTheCheck) {
  for (const char* fixture :
       {"every_block.wex", "small4.wex", "bench/mixed.wex", "bench/weekly.wex"}) {
    const comm::CCommImage image = ImageOf(fixture);
    const std::vector<uint8_t> clean = comm::MemoryAfterCleanWrite(image);
    int verified = 0, caught = 0, falseSuccesses = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      comm::CTransferLine line;
      line.image = image;
      line.engine.m_bVerifyAfterWrite = true;
      line.wexl.SetFaults({.nSameSumCorruptPercent = 5, .nSeed = seed});
      line.Write();
      const bool exact = std::equal(clean.begin(), clean.end(), line.wexl.Memory().begin());
      if (line.Completed()) {
        ++verified;
        falseSuccesses += exact ? 0 : 1;
      } else {
        caught += line.LastText().starts_with("Verify after write failed") ? 1 : 0;
      }
    }
    EXPECT_EQ(falseSuccesses, 0) << fixture;
    EXPECT_EQ(verified + caught, 40) << fixture;
    EXPECT_GT(caught, 0) << fixture;
  }
}

// Damaged and lost replies (10 % each): a damaged station byte fails the sum
// like any other damage and is repeated, never "Wrong Kavo Wexl Address".
TEST(WriteVerifyFixtures, DamagedRepliesAreRepeatedWhateverByteTheyHit) {
  const comm::CCommImage image = ImageOf("every_block.wex");
  const std::vector<uint8_t> clean = comm::MemoryAfterCleanWrite(image);
  int completed = 0;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    comm::CTransferLine line;
    line.image = image;
    line.engine.m_bVerifyAfterWrite = true;
    line.wexl.SetFaults({.nDropPercent = 10, .nCorruptPercent = 10, .nSeed = seed});
    line.Write(3'600'000);
    for (const std::string& text : line.Texts()) {
      EXPECT_EQ(text.find("Wrong Kavo Wexl Address"), std::string::npos) << seed;
    }
    if (line.Completed()) {
      ++completed;
      EXPECT_TRUE(std::equal(clean.begin(), clean.end(), line.wexl.Memory().begin())) << seed;
    }
  }
  EXPECT_GT(completed, 10);
}

}  // namespace
}  // namespace nuvel
