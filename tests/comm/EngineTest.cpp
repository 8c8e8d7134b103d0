/*
 * Exercises the communication engine against the virtual controller. Each test opens the line or
 * deliberately leaves it closed, starts an operation, advances the manual clock, and then inspects
 * the frames the link sent, the messages shown, the progress the host recorded and the engine's
 * state fields. Faults set on the controller, such as dropped, corrupted or busy replies, drive
 * the repeat path. Injected frames cover damaged, shifted, foreign-station and unrelated replies.
 * Later tests cover the station address, passwords, free output, setting the clock and the
 * progress texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineFixture.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/PortAccess.h"

namespace nuvel::comm {
namespace {

const std::string kCommError = LoadString(ids::kCommError);

TEST_F(EngineTest, RunIsConfirmedAndWritesTheStatusFile) {
  Open();
  host.opMark = mark::kRun;
  Run(op::kRun, 200);
  EXPECT_TRUE(wexl.m_bRunning);
  ASSERT_EQ(Texts(), std::vector<std::string>{"Run Wexl OK!"});
  EXPECT_EQ(engine.m_nState, state::kIdle);
  EXPECT_EQ(engine.m_ruleC.Request(), 0);
  EXPECT_EQ(host.opMark, 0);
  EXPECT_EQ(host.Count(progress::kOk), 1);
  std::ifstream in(folder / "vyn_status.dat", std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  // The third byte of the status file is 1 after Run, and 0 after Stop below; the bytes around it
  // stay the same.
  EXPECT_EQ(bytes, (std::vector<char>{'\xAA', '\xAA', '\x01', '\xAA', '\xAA'}));
  Run(op::kStop, 200);
  EXPECT_FALSE(wexl.m_bRunning);
  std::ifstream in2(folder / "vyn_status.dat", std::ios::binary);
  const std::vector<char> bytes2((std::istreambuf_iterator<char>(in2)), {});
  EXPECT_EQ(bytes2, (std::vector<char>{'\xAA', '\xAA', '\x00', '\xAA', '\xAA'}));
}

TEST_F(EngineTest, UnansweredRequestIsRepeatedBetween1000And1050Ms) {
  Open();
  wexl.SetFaults({.nDropPercent = 100});
  engine.StartOperation(op::kRun);
  // Sends the posted request without moving time, so the later ticks measure the wait from the
  // send.
  clock.RunPending();
  ASSERT_EQ(link.m_sent.size(), 1u);
  const uint64_t sent = clock.TickCount();
  uint64_t repeatAt = 0;
  // Steps 1 ms at a time, for at most 1200 ms, until a second frame shows up.
  for (int ms = 0; ms < 1200 && !repeatAt; ++ms) {
    clock.Advance(1);
    if (link.m_sent.size() == 2) repeatAt = clock.TickCount();
  }
  EXPECT_GT(repeatAt - sent, 1000u);
  EXPECT_LE(repeatAt - sent, 1050u);
  // The repeat is byte-for-byte the first request.
  EXPECT_EQ(link.m_sent[1], link.m_sent[0]);
}

TEST_F(EngineTest, FourthFailureShowsTheCommunicationErrorOnce) {
  Open();
  wexl.SetFaults({.nDropPercent = 100});
  host.opMark = mark::kStop;
  Run(op::kStop, 20000);
  // Four sends in 20 s means the limit is three repeats and not a time span.
  EXPECT_EQ(link.m_sent.size(), 4u);  // the request and three repeats
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, kCommError);
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_EQ(host.Count(progress::kFailure), 1);
  EXPECT_EQ(engine.m_ruleC.Request(), 0);
  EXPECT_EQ(engine.m_nState, state::kStop);  // left as it was
  EXPECT_GE(host.closed, 1);
  // No timer is left behind to fire later.
  EXPECT_EQ(clock.TimerCount(), 0u);
}

TEST_F(EngineTest, InvalidRepliesTakeTheRepeatPathToo) {
  Open();
  wexl.SetFaults({.nCorruptPercent = 100});
  Run(op::kRun, 20000);
  EXPECT_EQ(link.m_sent.size(), 4u);
  EXPECT_EQ(Texts(), std::vector<std::string>{kCommError});
}

// A damaged reply handed over by the line is repeated at once, not after
// the one-second wait; a reply led by 0x0A is shifted and taken.
TEST_F(EngineTest, DamagedReplyIsRepeatedAtOnceAndAShiftedOneIsTaken) {
  wexl.m_nStation = 40;
  engine.m_nStation = 40;
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);
  clock.Advance(10);
  ASSERT_EQ(link.m_sent.size(), 1u);
  Frame damaged = MakeFrame(40, 253, {}, 0);
  // Flipping one bit makes the reply fail its checksum.
  damaged[9] ^= 0x04;
  link.Inject(damaged);
  clock.Advance(0);
  // The repeat goes out at 0 ms, without the one-second wait.
  EXPECT_EQ(link.m_sent.size(), 2u);
  EXPECT_EQ(link.m_sent[1], link.m_sent[0]);
  std::vector<uint8_t> shifted = {0x0A, 0xAA, 40, 253};
  shifted.resize(25, 0);
  // 26 bytes: the leading 0x0A, then a 25-byte frame for station 40 with function 253, whose
  // checksum covers the 24 bytes after 0x0A.
  shifted.push_back(Checksum(std::span<const uint8_t>(shifted.data() + 1, 24)));
  link.Inject(shifted);
  clock.Advance(0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Run Wexl OK!"});
}

TEST_F(EngineTest, RefusedRepliesAreRepeatedLikeTimeOuts) {
  Open();
  wexl.SetFaults({.nBusyPercent = 100, .nBusyCode = 254});
  Run(op::kRun, 20000);
  EXPECT_EQ(link.m_sent.size(), 4u);
  EXPECT_EQ(Texts(), std::vector<std::string>{kCommError});
}

TEST_F(EngineTest, MonitorRepeatsWithoutLimitAndNeverShowsTheError) {
  Open();
  wexl.SetFaults({.nDropPercent = 100});
  Run(op::kMonitor, 30000);
  EXPECT_TRUE(messages.m_messages.empty());
  // Over 30 s with a one-second wait, at least 25 repeats, all of the same request with 20 in byte
  // 2 and no limit applied.
  EXPECT_GE(link.m_sent.size(), 25u);
  for (const Frame& f : link.m_sent) EXPECT_EQ(f[2], 20);  // always the same request
  EXPECT_EQ(engine.m_nState, state::kMonitor);
}

TEST_F(EngineTest, MonitorAlternatesAndReportsDataUntilAborted) {
  Open();
  wexl.m_byRelays[15] = 0x40;
  CCommImage image;
  engine.m_pImage = &image;
  Run(op::kMonitor, 1000);
  EXPECT_GE(link.m_sent.size(), 10u);
  for (size_t i = 0; i < link.m_sent.size(); ++i) {
    // Requests alternate between function 20 and function 9, starting with 20.
    EXPECT_EQ(link.m_sent[i][2], i % 2 == 0 ? 20 : 9) << i;
  }
  EXPECT_GE(std::count(host.results.begin(), host.results.end(), result_ready::kMonitorData), 5);
  // The relay byte set on the controller arrives in the engine's monitor image.
  EXPECT_EQ(image.byMonitor[45], 0x40);
  engine.StartOperation(op::kAbort);
  const size_t sent = link.m_sent.size();
  clock.Advance(5000);
  // After the abort, nothing more is sent and no timer remains.
  EXPECT_EQ(link.m_sent.size(), sent);
  EXPECT_EQ(clock.TimerCount(), 0u);
  EXPECT_TRUE(messages.m_messages.empty());
}

TEST_F(EngineTest, MonitorBusyRepliesRestartTheWaitOrEndTheLoopSilently) {
  Open();
  wexl.SetFaults({.nBusyPercent = 100, .nBusyCode = 251});
  Run(op::kMonitor, 100);
  // Code 251 keeps the monitor waiting without sending again.
  EXPECT_EQ(link.m_sent.size(), 1u);  // 251: wait again without sending
  clock.Advance(1100);
  EXPECT_EQ(link.m_sent.size(), 2u);  // then the time-out repeats it
  EXPECT_TRUE(messages.m_messages.empty());
  wexl.SetFaults({.nBusyPercent = 100, .nBusyCode = 252});
  clock.Advance(5000);
  const size_t sent = link.m_sent.size();
  clock.Advance(5000);
  // Code 252 ends the monitor loop, still without any message.
  EXPECT_EQ(link.m_sent.size(), sent);  // 252 ended the loop
  EXPECT_TRUE(messages.m_messages.empty());
}

TEST_F(EngineTest, BusyRepliesEndOtherOperationsWithAMessage) {
  Open();
  wexl.SetFaults({.nBusyPercent = 100, .nBusyCode = 251});
  Run(op::kRun, 5000);
  // Outside monitoring, a busy reply is not repeated; it ends the operation with a message that
  // depends on the code.
  EXPECT_EQ(link.m_sent.size(), 1u);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "Please wait. Kavo Wexl is dialing or processing");
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::information);
  wexl.SetFaults({.nBusyPercent = 100, .nBusyCode = 252});
  Run(op::kRun, 5000);
  EXPECT_EQ(messages.m_messages.back().text, "Kavo Wexl is processing. Please wait");
}

TEST_F(EngineTest, NotificationOtherThan26IsIgnored) {
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);
  clock.Advance(10);
  // The frame is injected as notification 13; only 26 would be handled, so the engine keeps
  // waiting for its real reply.
  link.Inject(MakeFrame(0, 253, {}, 0), 13);
  clock.Advance(0);
  EXPECT_TRUE(engine.m_bWaiting);
  EXPECT_EQ(engine.m_nState, state::kRun);
  EXPECT_TRUE(messages.m_messages.empty());
  clock.Advance(600);  // the controller's own reply comes through
  EXPECT_EQ(Texts(), std::vector<std::string>{"Run Wexl OK!"});
}

TEST_F(EngineTest, RequestAfterAFailedOpenShowsPort2AndOpenAborted) {
  link.m_bAvailable = false;
  EXPECT_FALSE(engine.OpenLine());
  Run(op::kRun, 2000);
  EXPECT_TRUE(link.m_sent.empty());
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "PORT 2 Communication Open Aborted");
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_EQ(engine.m_ruleC.Request(), 0);
}

// Closing the line makes the engine forget where to post: requests posted
// before or after it, and the waits it had started, come to nothing, with
// no message; the line opened again works as before.
TEST_F(EngineTest, AfterDisconnectNothingIsPostedOrShown) {
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);  // posted, not sent yet
  engine.CloseLine();
  engine.StartDirectRead(8);  // its watchdog would report after 3000 ms
  engine.CloseLine();
  Run(op::kStop, 10000);
  // At most the direct read's frame can have gone out, and the closed line refused it.
  EXPECT_TRUE(link.m_sent.size() <=
              1u);  // only the direct read's frame, refused by the closed line
  EXPECT_TRUE(messages.m_messages.empty());
  EXPECT_EQ(clock.TimerCount(), 0u);
  // An announced frame after the close must not reopen or disturb anything.
  link.Inject(MakeFrame(0, 253, {}, 0));  // a frame the library still announces
  clock.Advance(0);
  EXPECT_FALSE(engine.m_bLinkOpen);
  Open();
  Run(op::kRun, 2000);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Run Wexl OK!"});
}

TEST_F(EngineTest, RequestBeforeTheLineWasEverOpenedGoesNowhere) {
  Run(op::kRun, 2000);
  EXPECT_TRUE(link.m_sent.empty());
  EXPECT_TRUE(messages.m_messages.empty());
}

TEST_F(EngineTest, OpenFailureShowsOpenAborted) {
  link.m_bAvailable = false;
  Run(op::kOpen);
  EXPECT_FALSE(engine.m_bLinkOpen);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Communication Open Aborted"});
}

TEST_F(EngineTest, TheSystemsReasonFollowsOpenAborted) {
  link.m_bAvailable = false;
  // The system's reason is appended after "Communication Open Aborted" on its own line.
  link.m_strOpenError =
      OpenFailureText("/dev/ttyUSB0", CPortProbe{CPortAccess::noPermission, "Permission denied"});
  Run(op::kOpen);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  const std::string expected =
      "Communication Open Aborted\n/dev/ttyUSB0: Permission denied; no permission: add yourself "
      "to the dialout group (sudo usermod -aG dialout $USER), then log in again";
  EXPECT_EQ(messages.m_messages[0].text, expected);
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
  // A later request on the closed line says it again after the port.
  Run(op::kRun, 2000);
  ASSERT_EQ(messages.m_messages.size(), 2u);
  // The same text again, now led by the port number.
  EXPECT_EQ(messages.m_messages[1].text, "PORT 2 " + expected);
}

TEST_F(EngineTest, OpenAndCloseTheLine) {
  engine.m_nComPort = 5;
  engine.m_nMode = 1;
  // The dial string is passed through to the link unchanged.
  engine.m_strDial = "555$12";
  Run(op::kOpen);
  EXPECT_TRUE(engine.m_bLinkOpen);
  EXPECT_EQ(link.m_nOpenPort, 5);
  EXPECT_EQ(link.m_nOpenMode, 1);
  EXPECT_EQ(link.m_strDial, "555$12");
  EXPECT_EQ(link.m_nMessageId, CCommWnd::kReceiveMessageId);
  Run(op::kClose);
  EXPECT_FALSE(engine.m_bLinkOpen);
  EXPECT_FALSE(link.IsOpen());
}

TEST_F(EngineTest, ReplyFromAnotherStationIsReported) {
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);
  clock.Advance(10);
  // A reply from station 7 while station 0 is expected; the checksum is valid, so this is a
  // wrong-address case and not a corrupt reply.
  link.Inject(MakeFrame(7, 12, std::vector<uint8_t>{0xFF}, 0));
  clock.Advance(0);
  ASSERT_FALSE(messages.m_messages.empty());
  EXPECT_EQ(messages.m_messages[0].text, "Wrong Kavo Wexl Address");
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_GE(host.closed, 1);
}

// A reply whose station byte was damaged on the line fails its sum: it is
// repeated like any corrupt reply, and the run goes through.
TEST_F(EngineTest, DamagedStationByteIsACorruptReplyAndRepeated) {
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);
  clock.Advance(10);
  Frame damaged = MakeFrame(0, 253, {}, 0);
  // Changing the station byte after the frame was built breaks its checksum, so this counts as a
  // corrupt reply and not a foreign station.
  damaged[kOffStation] = 7;
  link.Inject(damaged);
  clock.Advance(5000);
  EXPECT_TRUE(wexl.m_bRunning);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].text, "Run Wexl OK!");
  // Function 11 went out at least twice: the first request and its repeat.
  EXPECT_GE(std::count_if(link.m_sent.begin(), link.m_sent.end(),
                          [](const Frame& f) { return f[kOffFunction] == 11; }),
            2);
}

TEST_F(EngineTest, DiagnosisStartThenRefresh) {
  Open();
  wexl.m_nModel = 3;
  host.opMark = mark::kDiagnosis;
  Run(op::kDiagnosisStart, 200);
  EXPECT_EQ(host.results, std::vector<int>{result_ready::kDiagnosisData});
  EXPECT_EQ(host.opMark, 0);
  Run(op::kDiagnosisRefresh, 500);
  EXPECT_EQ(host.results.size(), 2u);
  // The model number the controller reports is kept in the F rule's model record.
  EXPECT_EQ(engine.m_ruleF.m_model.nModel, 3);
  EXPECT_EQ(engine.m_ruleF.m_nRunning, 0);
  EXPECT_EQ(host.Count(progress::kReading), 2);
  // Both start and refresh post a reading step, but only the start posts a finished step.
  EXPECT_EQ(host.Count(progress::kStepFinished), 1);
  EXPECT_EQ(engine.m_nState, state::kIdle);
}

TEST_F(EngineTest, AskStationAddressAndChangeIt) {
  Open();
  wexl.m_nStation = 42;
  Run(op::kAskStation, 200);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Current Kavo Wexl Address  42"});
  EXPECT_EQ(engine.m_nStation, 42);
  // The asking frame carries 255 in its second byte rather than station 0.
  EXPECT_EQ(link.m_sent[0][1], 255);
  host.address = CAddressEntry{42, 9};
  Run(op::kChangeStation, 200);
  EXPECT_EQ(wexl.m_nStation, 9);
  EXPECT_EQ(engine.m_nStation, 9);
  EXPECT_EQ(messages.m_messages.back().text, "Wexl Address successful!");
  Run(op::kRun, 200);
  // After the change, requests go to the new address 9 and are answered.
  EXPECT_TRUE(wexl.m_bRunning);
}

TEST_F(EngineTest, ChangePasswordChecksTheOldOne) {
  Open();
  host.changePassword = CChangePasswordEntry{1111, 2222};
  Run(op::kChangePassword, 300);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Wrong Password. Please try again."});
  // A wrong old password leaves the controller's password at 7049.
  EXPECT_EQ(wexl.m_nPassword, 7049);
  host.changePassword = CChangePasswordEntry{7049, 2222};
  Run(op::kChangePassword, 300);
  EXPECT_EQ(wexl.m_nPassword, 2222);
  EXPECT_EQ(host.Count(progress::kOk), 2);
  host.changePassword = CChangePasswordEntry{kMasterPassword, 3333};
  const size_t before = link.m_sent.size();
  Run(op::kChangePassword, 300);
  EXPECT_EQ(wexl.m_nPassword, 3333);
  // With the master password, the old password is not read back, so only the write frame is sent.
  EXPECT_EQ(link.m_sent.size(), before + 1);  // no password read
  host.changePassword.reset();
  Run(op::kChangePassword, 300);
  // With no dialog answer, the engine returns to idle without sending anything.
  EXPECT_EQ(engine.m_nState, state::kIdle);
}

TEST_F(EngineTest, FreeOutputAfterADirectRead) {
  Open();
  wexl.m_nOutputBits = 0x02;
  host.freeOutput = CFreeOutputEntry{3, true};
  engine.StartDirectRead(9);
  clock.Advance(300);
  EXPECT_EQ(host.askedBits, 0x02);
  // The answer adds an output bit to the 0x02 already set, which gives 0x06.
  EXPECT_EQ(wexl.m_nOutputBits, 0x06);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Free Output. Controller OK!"});
  clock.Advance(5000);
  EXPECT_EQ(messages.m_messages.size(), 1u);  // the watchdog was stopped
}

TEST_F(EngineTest, UnansweredDirectReadShowsTheErrorAfter3000Ms) {
  Open();
  wexl.SetFaults({.nDropPercent = 100});
  engine.StartDirectRead(8);
  // At 2999 ms nothing has been shown yet; the watchdog fires exactly at 3000 ms.
  clock.Advance(2999);
  EXPECT_TRUE(messages.m_messages.empty());
  clock.Advance(1);
  EXPECT_EQ(Texts(), std::vector<std::string>{kCommError});
  EXPECT_EQ(engine.m_nSubState, 0);
}

TEST_F(EngineTest, SettingTheClockRunsTheConfirmationPair) {
  Open();
  engine.StartDirectRead(8);
  clock.Advance(300);
  ASSERT_TRUE(host.setTime.has_value());
  SYSTEMTIME st;
  st.wYear = 1999;
  engine.SetControllerClock(st);
  // A year before 2000 is refused with a message before anything is sent.
  EXPECT_EQ(Texts(), std::vector<std::string>{"Please select Year between 2000 ~ 3000"});
  st = SYSTEMTIME{2024, 3, 5, 15, 13, 45, 30, 0};
  engine.SetControllerClock(st);
  clock.Advance(2000);
  EXPECT_EQ(messages.m_messages.back().text, "Download completed");
  const SYSTEMTIME now = wexl.Clock();
  EXPECT_EQ(now.wHour, 13);
  EXPECT_EQ(now.wMinute, 45);
  // The confirmation write leaves 0x66 at address 0x1A04 in the controller's memory.
  EXPECT_EQ(wexl.Peek(0x1A04), 0x66);
  EXPECT_EQ(engine.m_nSubState, 0);
  // Frames: clock read, clock set, confirmation read, confirmation write.
  ASSERT_EQ(link.m_sent.size(), 4u);
  // The third and fourth frames use functions 14 and 13.
  EXPECT_EQ(link.m_sent[2][2], 14);
  EXPECT_EQ(link.m_sent[3][2], 13);
  // The done replies of the clock steps are taken off the line: the next
  // operation gets its own answer at once, no repeat.
  Run(op::kRun, 200);
  // One more frame, so the Run was answered on its first send and not through a repeat.
  EXPECT_EQ(link.m_sent.size(), 5u);
  EXPECT_EQ(messages.m_messages.back().text, "Run Wexl OK!");
}

TEST_F(EngineTest, LadderProgramMarkerIsNoticed) {
  Open();
  link.m_nLatencyMs = 500;
  engine.StartOperation(op::kRun);
  clock.Advance(10);
  // A function-14 reply at 0x1600 holding four 0xAA bytes makes the engine report program kind 0.
  link.Inject(MakeFrame(0, 14, std::vector<uint8_t>{0xAA, 0xAA, 0xAA, 0xAA}, 0x1600));
  clock.Advance(0);
  EXPECT_EQ(host.programKind, 0);
}

TEST(ProgressText, TextsByKind) {
  EXPECT_EQ(ProgressText(1, 5), "Reading. Please wait[5 Frames Complete]");
  EXPECT_EQ(ProgressText(4, 0), "Writing in progress. Please wait[0 Frames Complete]");
  EXPECT_EQ(ProgressText(7, 0), "O K !");
  // Kinds without a text, such as 3 and 110, give an empty string.
  EXPECT_EQ(ProgressText(3, 0), "");
  EXPECT_EQ(ProgressText(110, 0), "");
  EXPECT_EQ(ProgressText(9, 0), "Modem is dialing.  Please wait for a moment......");
}

}  // namespace
}  // namespace nuvel::comm
