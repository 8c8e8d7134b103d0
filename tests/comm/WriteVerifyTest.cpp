// "Verify after write": the program is read back after the write and
// compared byte for byte, which catches what the frames' 8-bit sum cannot.

#include <gtest/gtest.h>

#include <algorithm>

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
  // Records 1-12 and the end marker, positions and comments of the 12, the
  // terminal configuration, settings, line mode and the connection pairs.
  EXPECT_EQ(line.FramesOf(16), 12);
  EXPECT_EQ(line.FramesOf(18), 12);
  EXPECT_GE(line.FramesOf(14), 13 + 3 + 3);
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
  // The first area read back, the terminal configuration, names its first
  // spoiled byte.
  const auto& written = checked.image.byTerminalConfig;
  int first = 0;
  while (first < 20 && checked.wexl.Peek(addr::kTerminalConfig + first) == written[first]) ++first;
  ASSERT_LT(first, 20);
  EXPECT_EQ(checked.LastText(),
            StrFormat(LoadString(ids::kVerifyFailed), addr::kTerminalConfig + first,
                      checked.wexl.Peek(addr::kTerminalConfig + first), written[first]));
  EXPECT_FALSE(checked.wexl.m_bRunning);  // a differing program is not started
  EXPECT_EQ(checked.engine.m_nState, state::kIdle);
}

// Whether two controller memories agree wherever the check reads: the
// records with the end marker, their positions and comment slots, the
// terminal configuration, the settings, the connection pairs and the line
// mode. Free comment slots past the records are written but never read.
bool SameWhereReadBack(const std::vector<uint8_t>& a, std::span<const uint8_t> b) {
  const CCommImage image = CVerifyLine().image;
  const int records = image.nRecordCounter - 1;
  const std::pair<int, int> areas[] = {
      {addr::kRecords, 20 * (records + 1)},
      {addr::kPositions, 4 * records},
      {addr::kComments, 20 * records},
      {addr::kTerminalConfig, 20},
      {addr::kSettings, 20},
      {addr::kConnections, 20 * (image.nConnectionCount / 2 + 1)},
      {addr::kLineMode, 20},
  };
  return std::all_of(std::begin(areas), std::end(areas), [&](const std::pair<int, int>& area) {
    return std::equal(a.begin() + area.first, a.begin() + area.first + area.second,
                      b.begin() + area.first);
  });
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
    const bool exact = SameWhereReadBack(expected, line.wexl.Memory());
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
