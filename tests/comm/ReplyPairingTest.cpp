// Every reply is paired with the request it answers: a late or repeated
// reply to an earlier request never acknowledges a later one, so a write
// ends with the whole program in the controller or with a clear error.

#include <gtest/gtest.h>

#include <algorithm>

#include "TransferTestHost.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "comm/ProgramTransfer.h"

namespace nuvel::comm {
namespace {

using CLine = CTransferLine;

bool IsStop(const Frame& f) {
  return f[kOffFunction] == 11 && f[kOffData] == 0xFF;
}
bool IsRecordOne(const Frame& f) {
  return f[kOffFunction] == 13 && FrameAddress(f.data()) == addr::kRecords;
}

// The case seen on a slow line: the stop request went out twice, its first
// reply came late and acknowledged it, record 1's request was then lost on
// the line, and the done reply (253, address 0) to the stop's second copy
// arrived while record 1 waited. That reply must not count for record 1.
TEST(ReplyPairing, LateDoneReplyOfARepeatedStopDoesNotAcknowledgeRecordOne) {
  CLine line;
  int stops = 0, recordOnes = 0;
  line.link.lineFault = [&](const Frame& f) {
    if (IsStop(f)) return ++stops == 1 ? 1100 : 400;  // first reply after the repeat
    if (IsRecordOne(f) && ++recordOnes == 1) return CInProcessLink::kLost;
    return 0;
  };
  line.Write();
  EXPECT_EQ(stops, 2);
  ASSERT_TRUE(line.Completed()) << line.LastText();
  EXPECT_EQ(recordOnes, 2);  // sent again after its time-out
  for (int i = 0; i < 3; ++i) {
    const auto& slot = line.image.arRecords[static_cast<size_t>(i)];
    for (int b = 0; b < 20; ++b) {
      EXPECT_EQ(line.wexl.Peek(addr::kRecords + 20 * i + b), slot[static_cast<size_t>(b)])
          << "record " << i + 1 << " byte " << b;
    }
  }
  EXPECT_EQ(line.wexl.ProgramRecordCount(), 3);
}

// A reply that comes after the fourth failure was reported belongs to no
// request: the write stays ended and never reports "Download completed".
TEST(ReplyPairing, ReplyAfterTheLineFailureDoesNotResumeTheWrite) {
  CLine line;
  int recordTwos = 0;
  line.link.lineFault = [&](const Frame& f) {
    const bool recordTwo = f[kOffFunction] == 13 && FrameAddress(f.data()) == addr::kRecords + 20;
    if (!recordTwo) return 0;
    // Four copies lost, the last answered far too late.
    return ++recordTwos < 4 ? CInProcessLink::kLost : 3000;
  };
  line.Write();
  EXPECT_FALSE(line.Completed());
  EXPECT_EQ(recordTwos, 4);
  ASSERT_EQ(line.messages.m_messages.size(), 1u);
  EXPECT_EQ(line.messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_EQ(line.link.m_sent.size(),
            3u + 1u + 4u);  // password, model, stop, record 1, 4 x record 2
}

TEST(ReplyPairing, RepliesPairWithTheirRequestByKindAndAddress) {
  struct Case {
    int requestFunction, requestAddress, replyFunction, replyAddress;
    bool answers;
  };
  const Case cases[] = {
      {11, 0, 253, 0, true},         // stop: done
      {13, 0x20, 253, 0x20, true},   // record 1 written: done at its address
      {13, 0x20, 253, 0, false},     // a done reply at address 0 is a stop's or run's
      {13, 0x34, 253, 0x20, false},  // record 1's done does not answer record 2
      {2, 0, 253, 0, false},         // done never answers a request for data
      {2, 0, 2, 0, true},            // the model
      {2, 0, 4, 0, false},           // the password reply answers the password request only
      {14, 0x20, 14, 0x20, true},    // a record read
      {14, 0x20, 14, 0x34, false},   // another record's data
      {14, 0x20, 21, 0x20, true},    // end of the area
      {21, 0x005C, 21, 0x005C, false},
      {13, 0x20, 254, 0x20, true},  // refused at the request's address
      {13, 0x20, 251, 0, false},    // busy for another request
      {16, 0x1000, 16, 0x1000, true},
      {17, 0x15E0, 253, 0x15E0, true},
  };
  for (const Case& c : cases) {
    const Frame request = MakeFrame(0, c.requestFunction, {}, c.requestAddress);
    const Frame reply = MakeFrame(0, c.replyFunction, {}, c.replyAddress);
    EXPECT_EQ(ReplyAnswersRequest(reply, request), c.answers)
        << c.requestFunction << "@" << c.requestAddress << " <- " << c.replyFunction << "@"
        << c.replyAddress;
  }
}

// Many writes on a bad line, each with its own seed: every one ends with the
// controller holding exactly the program, or with an error message; never
// "Download completed" with something missing.
void WritesEndExactOrWithAnError(const CFaultOptions& faults, const char* what) {
  const CCommImage image = MakeImage(30, 5);
  const std::vector<uint8_t> expected = MemoryAfterCleanWrite(image);
  int completed = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    CLine line;
    line.image = image;
    CFaultOptions f = faults;
    f.nSeed = seed;
    line.wexl.SetFaults(f);
    line.Write(3'600'000);
    const std::vector<uint8_t> memory(line.wexl.Memory().begin(), line.wexl.Memory().end());
    if (line.Completed()) {
      ++completed;
      ASSERT_TRUE(line.messages.m_messages.empty()) << what << " seed " << seed;
      const auto diff = std::mismatch(memory.begin(), memory.end(), expected.begin());
      ASSERT_TRUE(diff.first == memory.end())
          << what << " seed " << seed << ": memory differs at 0x" << std::hex
          << (diff.first - memory.begin());
    } else {
      ASSERT_FALSE(line.messages.m_messages.empty()) << what << " seed " << seed;
      EXPECT_EQ(line.messages.m_messages.back().icon, MsgIcon::error) << what << " seed " << seed;
      EXPECT_EQ(line.host.Count(progress::kFailure), 1) << what << " seed " << seed;
    }
  }
  EXPECT_GT(completed, 50) << what;
}

TEST(ReplyPairing, WritesOnASlowLossyLineEndExactOrWithAnError) {
  // Every reply after the engine's repeat, and one request in ten lost.
  WritesEndExactOrWithAnError({.nDropPercent = 10, .nDelayMs = 1100}, "delay and drop");
}

TEST(ReplyPairing, WritesWithRepeatedAndLateRepliesEndExactOrWithAnError) {
  WritesEndExactOrWithAnError(
      {.nDropPercent = 5, .nDuplicatePercent = 20, .nLatePercent = 10, .nLateMs = 1100},
      "duplicate and late");
}

// A write that fails once program memory is being written says so.
TEST(ReplyPairing, WriteFailingPartWaySaysTheProgramIsIncomplete) {
  CLine line;
  int records = 0;
  line.link.lineFault = [&](const Frame& f) {
    return f[kOffFunction] == 13 && ++records >= 2 ? CInProcessLink::kLost : 0;
  };
  line.Write();
  EXPECT_FALSE(line.Completed());
  EXPECT_EQ(line.LastText(),
            std::string(LoadString(ids::kCommError)) + LoadString(ids::kIncompleteProgram));
  // Before anything was written the message stays as it was.
  CLine early;
  early.link.lineFault = [](const Frame& f) {
    return f[kOffFunction] == 2 ? CInProcessLink::kLost : 0;
  };
  early.Write();
  EXPECT_EQ(early.LastText(), LoadString(ids::kCommError));
}

}  // namespace
}  // namespace nuvel::comm
