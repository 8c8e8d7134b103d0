// "Verify after write": the program is read back after the write and
// compared byte for byte, which catches what the frames' 8-bit sum cannot.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "TransferTestHost.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/ProgramTransfer.h"

namespace nuvel::comm {
namespace {

struct CVerifyLine : CTransferLine {
  CVerifyLine() {
    image = MakeImage(12, 4);
    engine.m_bVerifyAfterWrite = true;
  }
  int FramesOf(int function) const {
    return static_cast<int>(std::count_if(link.m_sent.begin(), link.m_sent.end(),
                                          [&](const Frame& f) { return f[2] == function; }));
  }
};

TEST(WriteVerify, CleanWriteIsReadBackAndCompleted) {
  CVerifyLine line;
  line.host.password = CPasswordEntry{kDefaultPassword, true};
  line.Write();
  ASSERT_TRUE(line.Completed()) << line.LastText();
  EXPECT_TRUE(line.messages.m_messages.empty());
  EXPECT_TRUE(line.host.userTransfer);
  // Each area as it was written: records 1-12 and the end marker, the
  // positions of the 12, all 25 comment slots, 0x0A22, the terminal
  // configuration, the settings, the three connection pairs, the line mode.
  EXPECT_EQ(line.FramesOf(16), 12);
  EXPECT_EQ(line.FramesOf(18), 25);
  EXPECT_EQ(line.FramesOf(14), 13 + 1 + 1 + 1 + 3 + 1);
  // The controller is started only after the check passed.
  const Frame& last = line.link.m_sent.back();
  EXPECT_EQ(last[kOffFunction], 11);
  EXPECT_EQ(last[kOffData], 0x00);
  EXPECT_TRUE(line.wexl.m_bRunning);
  EXPECT_EQ(line.engine.m_nState, state::kIdle);
}

// Memory writes stored with two bytes changed and the sum kept: the
// controller answers done to each, so only the read-back can tell.
TEST(WriteVerify, ChecksumKeepingCorruptionIsCaughtOnlyByTheReadBack) {
  CVerifyLine plain;
  plain.engine.m_bVerifyAfterWrite = false;
  plain.wexl.SetFaults({.nSameSumCorruptPercent = 100, .nSeed = 3});
  plain.Write();
  EXPECT_TRUE(plain.Completed());  // the sum could not see it
  EXPECT_NE(plain.Memory(addr::kRecords, 20),
            std::vector<uint8_t>(plain.image.arRecords[0].begin(),
                                 plain.image.arRecords[0].begin() + 20));

  CVerifyLine checked;
  checked.host.password = CPasswordEntry{kDefaultPassword, true};
  checked.wexl.SetFaults({.nSameSumCorruptPercent = 100, .nSeed = 3});
  checked.Write();
  EXPECT_FALSE(checked.Completed());
  EXPECT_EQ(checked.host.Count(progress::kFailure), 1);
  EXPECT_FALSE(checked.host.userTransfer);
  ASSERT_EQ(checked.messages.m_messages.size(), 1u);
  EXPECT_EQ(checked.messages.m_messages[0].icon, MsgIcon::error);
  // The first area read back, record 1, names its first spoiled byte.
  const auto& written = checked.image.arRecords[0];
  int first = 0;
  while (first < 20 && checked.wexl.Peek(addr::kRecords + first) == written[first]) ++first;
  ASSERT_LT(first, 20);
  EXPECT_EQ(checked.LastText(),
            StrFormat(LoadString(ids::kVerifyFailed), addr::kRecords + first,
                      checked.wexl.Peek(addr::kRecords + first), written[first]));
  EXPECT_FALSE(checked.wexl.m_bRunning);  // a differing program is not started
  EXPECT_EQ(checked.engine.m_nState, state::kIdle);
}

// One spoiled write among many is still found, and on a lossy line with
// repeated replies the check ends in agreement or with a clear error.
TEST(WriteVerify, LossyLinesEndVerifiedOrWithAnError) {
  const std::vector<uint8_t> expected = MemoryAfterCleanWrite(CVerifyLine().image);
  int verified = 0, caught = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    CVerifyLine line;
    line.wexl.SetFaults({.nDropPercent = 5,
                         .nDuplicatePercent = 10,
                         .nLatePercent = 5,
                         .nSameSumCorruptPercent = seed % 3 == 0 ? 5 : 0,
                         .nSeed = seed});
    line.Write(3'600'000);
    const bool exact = std::equal(expected.begin(), expected.end(), line.wexl.Memory().begin());
    if (line.Completed()) {
      ++verified;
      EXPECT_TRUE(exact) << seed;
      EXPECT_TRUE(line.messages.m_messages.empty()) << seed;
    } else {
      caught += line.LastText().starts_with("Verify after write failed");
      EXPECT_FALSE(exact && line.LastText().starts_with("Verify after write failed")) << seed;
      ASSERT_FALSE(line.messages.m_messages.empty()) << seed;
      EXPECT_EQ(line.messages.m_messages.back().icon, MsgIcon::error) << seed;
    }
  }
  EXPECT_GT(verified, 10);
  EXPECT_GT(caught, 0);
}

// The byte range a frame writes or reads in controller memory: positions
// are 4 bytes, every other memory request 20; nothing for other requests.
std::optional<std::pair<int, int>> MemoryRange(const Frame& f) {
  switch (f[kOffFunction]) {
    case 13:
    case 14:
    case 17:
    case 18:
    case 21:
      return std::pair{FrameAddress(f.data()), 20};
    case 15:
    case 16:
      return std::pair{FrameAddress(f.data()), 4};
    default:
      return std::nullopt;
  }
}

// Every byte the write wrote is read back by the check: records and the end
// marker, positions, every comment slot (the free ones and 0x15E0 too),
// 0x0A22, the terminal configuration, the settings, every connection pair
// and the line mode.
TEST(WriteVerify, EveryByteWrittenIsReadBack) {
  CVerifyLine line;
  line.Write();
  ASSERT_TRUE(line.Completed()) << line.LastText();
  std::vector<bool> written(CVirtualWexl::kMemorySize), read(CVirtualWexl::kMemorySize);
  bool checking = false;
  for (const Frame& f : line.link.m_sent) {
    const auto range = MemoryRange(f);
    if (!range) continue;
    const bool isWrite = f[kOffFunction] % 2 == 1;
    EXPECT_FALSE(isWrite && checking);  // nothing is written once the check has begun
    checking = checking || !isWrite;
    for (int a = range->first; a < range->first + range->second; ++a) {
      (isWrite ? written : read)[static_cast<size_t>(a)] = true;
    }
  }
  for (int a = 0; a < CVirtualWexl::kMemorySize; ++a) {
    const auto i = static_cast<size_t>(a);
    EXPECT_TRUE(!written[i] || read[i]) << std::hex << a;
  }
  EXPECT_TRUE(written[addr::kComments + 20 * 5 + 2]);  // a free comment slot
}

// A byte spoiled in any area after it was written is named by the check.
TEST(WriteVerify, DamageInEveryWrittenAreaIsFound) {
  struct Case {
    const char* area;
    int address;
  };
  // MakeImage(12, 4): twelve records, comments in slots 1 to 4, three pairs.
  const Case cases[] = {
      {"record", addr::kRecords + 20 * 4 + 5},
      {"end marker", addr::kTerminatorBase + 20 * 13 + 3},
      {"position", addr::kPositions + 4 * 5 + 1},
      {"comment", addr::kComments + 20 * 2 + 7},
      {"free comment slot", 0x1466},
      {"last comment slot", addr::kLastCommentSlot + 3},
      {"0x0A22", addr::kFlag0A22 + 2},
      {"terminal configuration", addr::kTerminalConfig + 7},
      {"settings", addr::kSettings + 5},
      {"last connection pair", addr::kConnections + 40 + 12},
      {"line mode", addr::kLineMode + 10},
  };
  for (const Case& c : cases) {
    CVerifyLine line;
    uint8_t held = 0, spoiled = 0;
    bool done = false;
    line.link.lineFault = [&](const Frame& f) {
      const int function = f[kOffFunction];
      if (!done && (function == 14 || function == 16 || function == 18)) {
        done = true;  // the check's first read: everything is written
        held = line.wexl.Peek(c.address);
        spoiled = static_cast<uint8_t>(held ^ 0x5A);
        line.wexl.Poke(c.address, std::span(&spoiled, 1));
      }
      return 0;
    };
    line.Write();
    EXPECT_FALSE(line.Completed()) << c.area;
    EXPECT_EQ(line.LastText(), StrFormat(LoadString(ids::kVerifyFailed), c.address, spoiled, held))
        << c.area;
  }
}

// A line failure during the check says the program was written but not checked.
TEST(WriteVerify, FailureDuringTheCheckSaysSo) {
  CVerifyLine line;
  line.link.lineFault = [](const Frame& f) {
    return f[kOffFunction] == 16 ? CInProcessLink::kLost : 0;  // position reads
  };
  line.Write();
  EXPECT_FALSE(line.Completed());
  EXPECT_EQ(line.LastText(),
            std::string(LoadString(ids::kCommError)) + LoadString(ids::kVerifyUnfinished));
}

}  // namespace
}  // namespace nuvel::comm
