// The program write and read on the manual clock, against the
// in-process virtual controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "TransferTestHost.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "comm/ProgramTransfer.h"

namespace nuvel::comm {
namespace {

class TransferTest : public ::testing::Test, public CTransferLine {
 protected:
  void SetUp() override { ASSERT_TRUE(engine.m_bLinkOpen); }
  void Write(uint64_t ms = 60000) { CTransferLine::Write(ms); }
};

TEST_F(TransferTest, WriteSendsItsStepsInOrderAndEndsWithDownloadCompleted) {
  Write();
  // Password, model, stop; three records; the end marker 4 at 0x005C; three
  // positions; the comment of record 2 in slot 1 (the records without one
  // would write zeros to 0x15E0, which the free mark of slot 25 replaces, so
  // only that one is sent); the free slots 2 to 25; 0x0A22; terminals;
  // settings; the pairs k = 0 and 2 (count 3 means two records and the end
  // record); 0x1B32.
  std::vector<std::pair<int, int>> expected = {
      {4, 0},       {2, 0},       {11, 0},      {13, 0x0020}, {13, 0x0034}, {13, 0x0048},
      {21, 0x005C}, {15, 0x1000}, {15, 0x1004}, {15, 0x1008}, {17, 0x1400}};
  for (int k = 2; k <= 25; ++k) expected.push_back({17, CommentSlotAddress(k)});
  for (auto p : std::vector<std::pair<int, int>>{
           {21, 0x0A22}, {13, 0x0A28}, {13, 0x1264}, {13, 0x1600}, {13, 0x1614}, {21, 0x1B32}}) {
    expected.push_back(p);
  }
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(link.m_sent[2][3], 0xFF);  // stop
  EXPECT_EQ(link.m_sent[6][3], 4);     // the end marker's value
  // The progress range is 3 x 4 + 32 and every step posted kind 4, the end kind 6.
  EXPECT_NE(std::find(host.ranges.begin(), host.ranges.end(), 44), host.ranges.end());
  EXPECT_EQ(host.ranges.back(), 400);
  EXPECT_EQ(host.Count(progress::kWriting), static_cast<int>(expected.size()));
  EXPECT_EQ(host.Count(progress::kWriteFinished), 1);
  EXPECT_EQ(host.progress.back().first, progress::kWriteFinished);
  EXPECT_EQ(host.progress.back().second, static_cast<int>(expected.size()));
  EXPECT_EQ(host.askedForWrite, std::vector<bool>{true});
  EXPECT_EQ(host.rulesNotes, 1);
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(engine.m_ruleC.Request(), 0);
  EXPECT_EQ(host.opMark, mark::kNone);
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_FALSE(wexl.m_bRunning);

  // The controller memory holds the image.
  for (int i = 0; i < 3; ++i) {
    const auto& slot = image.arRecords[static_cast<size_t>(i)];
    EXPECT_EQ(Memory(0x20 + 20 * i, 20), std::vector<uint8_t>(slot.begin(), slot.begin() + 20));
    EXPECT_EQ(Memory(0x1000 + 4 * i, 4),
              std::vector<uint8_t>(slot.begin() + 20, slot.begin() + 24));
  }
  EXPECT_EQ(wexl.ProgramRecordCount(), 3);
  EXPECT_EQ(Memory(0x5C, 2), (std::vector<uint8_t>{4, 0xFF}));
  EXPECT_EQ(wexl.Peek(0x1400), 1);
  EXPECT_EQ(wexl.Peek(0x1414), 0xFF);
  EXPECT_EQ(Memory(0x0A28, 20),
            std::vector<uint8_t>(image.byTerminalConfig.begin(), image.byTerminalConfig.end()));
  EXPECT_EQ(Memory(0x1264, 3), (std::vector<uint8_t>{3, 0, 100}));
  EXPECT_EQ(Memory(0x1600, 7), (std::vector<uint8_t>{1, 100, 0, 44, 2, 50, 1}));
  EXPECT_EQ(Memory(0x160A, 7), (std::vector<uint8_t>{2, 100, 0, 45, 2, 50, 1}));
  EXPECT_EQ(Memory(0x1614, 3), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}));
}

TEST_F(TransferTest, WriteWithRunAfterStartsTheController) {
  host.password = CPasswordEntry{7049, true};
  Write();
  EXPECT_TRUE(wexl.m_bRunning);
  EXPECT_NE(std::find(host.ranges.begin(), host.ranges.end(), 45), host.ranges.end());
  EXPECT_EQ(link.m_sent.back()[2], 11);
  EXPECT_EQ(link.m_sent.back()[3], 0x00);
  EXPECT_EQ(host.Count(progress::kWriteFinished), 1);
}

TEST_F(TransferTest, WrongPasswordWritesNothing) {
  host.password = CPasswordEntry{1111, false};
  Write();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wrong Password. Please try again."});
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_FALSE(host.userTransfer);
  EXPECT_EQ(host.Count(progress::kWriteFinished), 0);
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(wexl.ProgramRecordCount(), 0);
}

TEST_F(TransferTest, MasterPasswordIsAcceptedWhateverTheControllerHolds) {
  wexl.m_nPassword = 1234;
  host.password = CPasswordEntry{kMasterPassword, false};
  Write();
  EXPECT_EQ(host.Count(progress::kWriteFinished), 1);
  EXPECT_EQ(wexl.ProgramRecordCount(), 3);
}

TEST_F(TransferTest, CancelledPasswordDialogSendsNothing) {
  host.password.reset();
  Write();
  EXPECT_TRUE(link.m_sent.empty());
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(host.opMark, mark::kNone);
}

TEST_F(TransferTest, HardwareMismatchAnsweredNoStopsBeforeAnythingIsWritten) {
  wexl.m_nModel = 1;  // 4 inputs
  host.inputs = 6;
  messages.m_answers = {MsgAnswer::no};
  Write();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{4, 0}, {2, 0}}));
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text,
            "Hardware does not match required configuration in software. \n\nDo you want to "
            "continue?   \n\n");
  EXPECT_EQ(messages.m_messages[0].caption, "Warning");
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::warning);
  EXPECT_EQ(messages.m_messages[0].buttons, MsgButtons::yesNo);
  EXPECT_GE(host.closed, 1);
  EXPECT_EQ(engine.m_nState, state::kWrite);  // stays until the next operation
  EXPECT_EQ(host.opMark, mark::kWrite);
  EXPECT_EQ(host.Count(progress::kWriteFinished), 0);
  EXPECT_EQ(wexl.ProgramRecordCount(), 0);
  EXPECT_EQ(clock.TimerCount(), 0u);
}

TEST_F(TransferTest, HardwareMismatchAnsweredYesGoesOn) {
  wexl.m_nModel = 3;  // 6 inputs
  host.inputs = 12;
  messages.m_answers = {MsgAnswer::yes};
  Write();
  EXPECT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(host.Count(progress::kWriteFinished), 1);
  EXPECT_EQ(wexl.ProgramRecordCount(), 3);
}

TEST(HardwareCheck, ModelsAgainstDiagramInputs) {
  EXPECT_TRUE(HardwareFits(1, 4));
  EXPECT_FALSE(HardwareFits(1, 6));
  EXPECT_FALSE(HardwareFits(1, 12));
  for (int model : {2, 3, 4}) {
    EXPECT_FALSE(HardwareFits(model, 4));
    EXPECT_TRUE(HardwareFits(model, 6));
    EXPECT_FALSE(HardwareFits(model, 12));
  }
  for (int model : {0, 5, 6, 7, 9}) {
    for (int inputs : {4, 6, 12}) EXPECT_TRUE(HardwareFits(model, inputs));
  }
  EXPECT_TRUE(HardwareFits(1, 0));  // no active diagram
}

TEST(PositionToSend, ZeroCoordinatesTakeAnEarlierPosition) {
  CCommImage image = MakeImage(4);
  image.arRecords[2][20] = 0;  // x of record 3 is 0
  image.arRecords[2][21] = 0;
  EXPECT_EQ(PositionToSend(image, 2), (std::array<uint8_t, 4>{101, 0, 151, 0}));
  EXPECT_EQ(PositionToSend(image, 3), (std::array<uint8_t, 4>{103, 0, 153, 0}));
  CCommImage empty;
  EXPECT_EQ(PositionToSend(empty, 0), (std::array<uint8_t, 4>{}));
}

TEST_F(TransferTest, ReadGivesBackWhatWasWritten) {
  image = MakeImage(40, 7);
  image.arRecords[5][20] = 0;  // a record without a position: it gets record 5's
  image.arRecords[5][21] = 0;
  Write();
  ASSERT_EQ(host.Count(progress::kWriteFinished), 1);
  link.m_sent.clear();
  host.progress.clear();
  CCommImage back;
  back.arRecords[77][0] = 9;  // cleared by the read
  Read(back);
  EXPECT_EQ(host.askedForWrite.back(), false);
  ASSERT_TRUE(messages.m_messages.empty()) << messages.m_messages[0].text;
  EXPECT_EQ(host.results, std::vector<int>{result_ready::kReadFinished});
  EXPECT_EQ(host.documents, (std::vector<std::pair<int, int>>{{12, 8}}));
  EXPECT_EQ(back.nRecordsRead, 40);
  EXPECT_EQ(back.nConnectionsRead, 7);
  EXPECT_EQ(back.nNoLayout, 0);
  for (int i = 0; i < 40; ++i) {
    const auto& w = image.arRecords[static_cast<size_t>(i)];
    const auto& r = back.arRecords[static_cast<size_t>(i)];
    EXPECT_TRUE(std::equal(w.begin(), w.begin() + 20, r.begin())) << "record " << i;
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 20, r.begin() + 24),
              [&] {
                const auto p = PositionToSend(image, i);
                return std::vector<uint8_t>(p.begin(), p.end());
              }())
        << "position " << i;
    // A comment comes back from byte 24 on, without its index byte.
    const bool commented = i % 3 == 1 && i < 3 * 25;
    EXPECT_TRUE(std::equal(w.begin() + 25, w.begin() + 44, r.begin() + 24) || !commented)
        << "comment " << i;
    if (!commented) {
      EXPECT_EQ(r[24], 0) << "comment " << i;
    }
  }
  EXPECT_EQ(back.arRecords[77][0], 0);
  EXPECT_EQ(back.byTerminalConfig, image.byTerminalConfig);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(back.arConnections[static_cast<size_t>(k)],
              image.arConnections[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(back.arConnections[7], CCommImage::kEmptyConnection);
  EXPECT_EQ(back.byReadBack[0], 3);
  EXPECT_EQ(back.byReadBack[2], 100);
  // Password, stop, model, layout flag, terminals, settings; 41 record reads
  // (the last finds the end); 40 positions and 40 comments; connection pairs
  // 0, 2, 4, 6 (the last carries the end); 0x1B32.
  EXPECT_EQ(link.m_sent.size(), 6u + 41 + 40 + 40 + 4 + 1);
  EXPECT_EQ(link.m_sent[6][2], 14);
  EXPECT_EQ(FrameAddress(link.m_sent.back().data()), 0x1B32);
  EXPECT_EQ(host.progress.front().first, progress::kReading);
  EXPECT_EQ(host.progress.back().first, progress::kStepFinished);
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(engine.m_nCountdown, -1);
}

TEST_F(TransferTest, ReadCountdownFollowsTheRecordsFound) {
  image = MakeImage(10, 1);
  Write();
  CCommImage back;
  engine.m_pImage = &back;
  engine.StartOperation(op::kRead);
  // Run until the end of the block records is known.
  for (int ms = 0; ms < 20000 && engine.m_nCountdown < 0; ms += 10) clock.Advance(10);
  EXPECT_EQ(engine.m_nCountdown, 2 * 11 - 2);
  clock.Advance(20000);
  EXPECT_EQ(back.nRecordsRead, 10);
}

TEST_F(TransferTest, ReadOfAnEmptyControllerFindsNoProgram) {
  CCommImage back;
  Read(back);
  EXPECT_EQ(Texts(),
            std::vector<std::string>{"No Kavo Wexl  Program available. Please enter Program"});
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::information);
  EXPECT_TRUE(host.documents.empty());
  EXPECT_TRUE(host.results.empty());
  EXPECT_EQ(host.progress.back().first, progress::kOk);
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(engine.m_ruleC.Request(), 0);
  EXPECT_EQ(link.m_sent.size(), 7u);  // up to the first record read
}

TEST_F(TransferTest, ReadWithTheWrongPasswordFails) {
  Write();
  host.password = CPasswordEntry{4321, false};
  CCommImage back;
  Read(back);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wrong Password. Please try again."});
  EXPECT_EQ(host.Count(progress::kFailure), 1);
  EXPECT_TRUE(host.documents.empty());
  EXPECT_FALSE(host.userTransfer);
  EXPECT_EQ(engine.m_nState, state::kIdle);
}

TEST_F(TransferTest, ReadWithRunAfterStartsTheController) {
  Write();
  host.password = CPasswordEntry{7049, true};
  CCommImage back;
  Read(back);
  EXPECT_TRUE(wexl.m_bRunning);
  EXPECT_EQ(host.documents.size(), 1u);
}

TEST_F(TransferTest, LadderProgramIsMarked) {
  Write();
  const std::array<uint8_t, 4> lad{0xAA, 0xAA, 0xAA, 0xAA};
  wexl.Poke(0x1600, lad);
  CCommImage back;
  Read(back);
  EXPECT_EQ(host.programKind, 0);
}

TEST_F(TransferTest, CodePageMismatchAsksAndCancelDiscardsTheRead) {
  Write();
  const std::array<uint8_t, 1> gbk{1};  // written on code page 936
  wexl.Poke(0x1264, gbk);
  messages.m_answers = {MsgAnswer::cancel};
  CCommImage back;
  Read(back);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "Program failure. Continue?");
  EXPECT_EQ(messages.m_messages[0].caption, "Nuvel");
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::question);
  EXPECT_EQ(messages.m_messages[0].buttons, MsgButtons::okCancel);
  EXPECT_TRUE(host.documents.empty());
  EXPECT_EQ(back.arRecords[0][0], 0);
  // On the PC's own code page the same read passes.
  messages.m_messages.clear();
  engine.m_ruleF.m_nOemCodePage = 936;
  Read(back);
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_EQ(host.documents.size(), 1u);
}

TEST_F(TransferTest, SmallControllerSwitchesToTheLargerOneWhenTheProgramNeedsIt) {
  wexl.m_nModel = 2;
  Write();
  CCommImage back;
  Read(back);
  host.needsLarge = true;
  Read(back);
  EXPECT_EQ(host.documents, (std::vector<std::pair<int, int>>{{6, 4}, {12, 8}}));
}

TEST_F(TransferTest, FullControllerIsReadWith128RecordsAndLaidOutUpTo127) {
  for (int i = 0; i < 128; ++i) {
    std::array<uint8_t, 20> rec{};
    rec[0] = static_cast<uint8_t>(i + 1);
    rec[1] = 2;
    wexl.Poke(0x20 + 20 * i, rec);
  }
  CCommImage back;
  Read(back);
  EXPECT_EQ(back.nRecordsRead, 128);
  int positions = 0, comments = 0;
  for (const Frame& f : link.m_sent) {
    positions += f[2] == 16;
    comments += f[2] == 18;
  }
  EXPECT_EQ(positions, 127);
  EXPECT_EQ(comments, 127);
  EXPECT_EQ(host.documents.size(), 1u);
}

TEST_F(TransferTest, DroppedRepliesStillEndWithTheWholeProgram) {
  image = MakeImage(30, 5);
  wexl.SetFaults({.nDropPercent = 10, .nSeed = 7});
  Write(600000);
  ASSERT_EQ(host.Count(progress::kWriteFinished), 1) << (Texts().empty() ? "" : Texts()[0]);
  EXPECT_GT(wexl.m_nDropped, 0);
  for (int i = 0; i < 30; ++i) {
    const auto& slot = image.arRecords[static_cast<size_t>(i)];
    EXPECT_EQ(Memory(0x20 + 20 * i, 20), std::vector<uint8_t>(slot.begin(), slot.begin() + 20));
  }
  wexl.SetFaults({.nDropPercent = 10, .nSeed = 11});
  CCommImage back;
  Read(back, 600000);
  ASSERT_EQ(host.documents.size(), 1u) << (Texts().empty() ? "" : Texts()[0]);
  EXPECT_EQ(back.nRecordsRead, 30);
  EXPECT_EQ(back.nConnectionsRead, 5);
  for (int i = 0; i < 30; ++i) {
    EXPECT_TRUE(std::equal(image.arRecords[static_cast<size_t>(i)].begin(),
                           image.arRecords[static_cast<size_t>(i)].begin() + 20,
                           back.arRecords[static_cast<size_t>(i)].begin()));
  }
}

// A damaged reply either fails its checksum (the request is repeated) or,
// when the station byte was hit, is reported as from another station, which
// ends the operation: the same data or a clear error, never a false
// "Download completed".
TEST(TransferFaults, DamagedRepliesEndWithTheSameDataOrAClearError) {
  int completed = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    CTransferLine line;
    line.image = MakeImage(20, 3);
    line.wexl.SetFaults({.nDropPercent = 5, .nCorruptPercent = 10, .nSeed = seed});
    line.Write();
    const CCommImage& image = line.image;
    const CVirtualWexl& wexl = line.wexl;
    const CRecordingMessageHost& messages = line.messages;
    const CTransferHost& host = line.host;
    if (host.Count(progress::kWriteFinished) == 1) {
      ++completed;
      EXPECT_TRUE(messages.m_messages.empty()) << seed;
      for (int i = 0; i < 20; ++i) {
        for (int b = 0; b < 20; ++b) {
          ASSERT_EQ(wexl.Peek(0x20 + 20 * i + b),
                    image.arRecords[static_cast<size_t>(i)][static_cast<size_t>(b)])
              << "seed " << seed << " record " << i;
        }
      }
    } else {
      ASSERT_FALSE(messages.m_messages.empty()) << seed;
      EXPECT_EQ(messages.m_messages.back().icon, MsgIcon::error) << seed;
    }
  }
  EXPECT_GT(completed, 0);
}

TEST_F(TransferTest, LineFailureNeverReportsDownloadCompleted) {
  wexl.SetFaults({.nDropPercent = 100});
  Write(600000);
  EXPECT_EQ(host.Count(progress::kWriteFinished), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{LoadString(ids::kCommError)});
  EXPECT_EQ(link.m_sent.size(), 4u);
}

// Cancel at different points of a write: only once program memory is being
// written does the controller hold an incomplete program, and only then is
// the user told so.
TEST(TransferCancel, CancellingAWriteWarnsOnlyOnceProgramMemoryIsBeingWritten) {
  struct Case {
    const char* name;
    size_t framesSent;  // 0: cancel after the write has ended
    bool warned;
  };
  const Case cases[] = {
      {"during the password check", 1, false},
      {"while records are written", 5, true},
      {"after Download completed", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTransferLine line;
    line.host.opMark = mark::kWrite;
    line.engine.StartOperation(op::kWrite);
    const size_t until = c.framesSent ? c.framesSent : SIZE_MAX;
    for (int ms = 0; ms < 600000 && line.link.m_sent.size() < until; ms += 5) {
      line.clock.Advance(5);
    }
    EXPECT_EQ(line.Completed(), c.framesSent == 0);
    const size_t before = line.messages.m_messages.size();
    line.engine.StartOperation(op::kAbort);
    if (c.warned) {
      ASSERT_EQ(line.messages.m_messages.size(), before + 1);
      EXPECT_EQ(line.LastText(), LoadString(ids::kIncompleteProgram));
      EXPECT_EQ(line.messages.m_messages.back().icon, MsgIcon::warning);
    } else {
      EXPECT_EQ(line.messages.m_messages.size(), before);
    }
    EXPECT_EQ(line.engine.m_nState, state::kIdle);
  }
}

TEST_F(TransferTest, LateRepliesAreNotTakenForTheNextRequest) {
  // Every reply comes 1200 ms after its request: after the repeat at about
  // 1050 ms. The second reply of each pair must not answer the next request.
  link.m_nLatencyMs = 1200;
  Write(600000);
  ASSERT_EQ(host.Count(progress::kWriteFinished), 1) << (Texts().empty() ? "" : Texts()[0]);
  for (int i = 0; i < 3; ++i) {
    const auto& slot = image.arRecords[static_cast<size_t>(i)];
    EXPECT_EQ(Memory(0x20 + 20 * i, 20), std::vector<uint8_t>(slot.begin(), slot.begin() + 20));
  }
  EXPECT_EQ(wexl.Peek(0x1400), 1);
  EXPECT_EQ(Memory(0x1600, 7), (std::vector<uint8_t>{1, 100, 0, 44, 2, 50, 1}));
}

// The comment slots: every address is sent once (so that no late reply to
// one write there can acknowledge another), holding what the whole sequence
// of comments, zeros for records without one and free marks would leave.
TEST(CommentWrites, EachSlotIsWrittenOnceWithWhatItEndsUpHolding) {
  struct Case {
    int records;
    int commented;  // records 1 .. commented have a comment
    std::array<uint8_t, 20> last;
  };
  std::array<uint8_t, 20> freeMark{0xFF}, zeros{}, comment30{};
  const std::string text30 = "c30";
  std::copy(text30.begin(), text30.end(), comment30.begin() + 1);
  comment30[0] = 29;
  const Case cases[] = {
      {3, 1, freeMark},     // fewer than 25: slot 25 is marked free last
      {30, 24, freeMark},   // 24 comments: slot 25 is still free
      {30, 26, zeros},      // the last record without a comment writes zeros there
      {30, 30, comment30},  // the 30th comment is the last one there
  };
  for (const Case& c : cases) {
    CTransferLine line;
    line.image = MakeImage(c.records);
    for (int n = 1; n <= c.records; ++n) {
      auto& slot = line.image.arRecords[static_cast<size_t>(n - 1)];
      std::fill_n(slot.begin() + kSlotComment, 20, 0);
      if (n > c.commented) continue;
      slot[kSlotComment] = static_cast<uint8_t>(n - 1);
      const std::string text = "c" + std::to_string(n);
      std::copy(text.begin(), text.end(), slot.begin() + kSlotComment + 1);
    }
    line.Write();
    ASSERT_TRUE(line.Completed()) << c.records << "/" << c.commented;
    std::vector<int> addresses;
    for (const auto& [function, address] : line.Sent()) {
      if (function == 17) addresses.push_back(address);
    }
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(std::adjacent_find(addresses.begin(), addresses.end()), addresses.end());
    EXPECT_EQ(addresses.size(), 25u);
    EXPECT_EQ(line.Memory(addr::kLastCommentSlot, 20),
              std::vector<uint8_t>(c.last.begin(), c.last.end()))
        << c.records << "/" << c.commented;
    for (int k = 1; k <= std::min(c.commented, 24); ++k) {
      const auto& slot = line.image.arRecords[static_cast<size_t>(k - 1)];
      EXPECT_EQ(
          line.Memory(CommentSlotAddress(k), 20),
          std::vector<uint8_t>(slot.begin() + kSlotComment, slot.begin() + kSlotComment + 20));
    }
  }
}

}  // namespace
}  // namespace nuvel::comm
