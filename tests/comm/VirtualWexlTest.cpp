/*
 * Tests the virtual controller directly, with no engine. Ask builds each request with CVYNRuleF,
 * passes it to Reply, then checks and decodes the answer with the same object. The fixture puts
 * both sides on station 3 and makes `image` the decoder's target, so read requests land in
 * `image`. The controller's clock reads the fixture's `now`, so a test moves time by changing that
 * field. The fault tests at the end call Answer instead, after SetFaults, and classify 1000
 * outcomes per seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "comm/RuleF.h"
#include "comm/VirtualWexl.h"

namespace nuvel::comm {
namespace {

// Sends a request built by CVYNRuleF to the virtual controller and decodes
// the reply with the same CVYNRuleF.
class VirtualWexlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wexl.m_nStation = 3;
    // The lambda reads `now` through `this` each time it is called, so `now += 61` in a test moves
    // the controller's clock.
    wexl.m_now = [this] { return now; };
    f.Reset(3);
    f.SetImage(&image);
  }
  // Every request frame must be 26 bytes. If no reply comes, the failure names the request number
  // and a default CReply is returned, so the test goes on to report its own expectations.
  CReply Ask(const CRequestParams& p) {
    EXPECT_EQ(f.BuildFrame(p), 26);
    const std::optional<Frame> reply = wexl.Reply(f.SendFrame());
    EXPECT_TRUE(reply.has_value()) << p.nRequest;
    if (!reply) return {};
    f.SetReceived(*reply);
    const CFrameCheck c = f.Check();
    EXPECT_FALSE(c.bWrongStation);
    EXPECT_TRUE(c.bValid);
    return f.Decode();
  }
  CVirtualWexl wexl;
  CVYNRuleF f;
  CCommImage image;
  int64_t now = 1'700'000'000;
};

TEST_F(VirtualWexlTest, ModelPasswordAndRunState) {
  wexl.m_nModel = 2;
  EXPECT_EQ(Ask(make::Simple(req::kReadModel)).nResult, 253);
  EXPECT_EQ(f.m_model.nInputs, 6);
  // While f holds 7049, the password enquiry answers 1. Once the controller's password becomes
  // 1111, the same enquiry answers 0.
  f.m_nEnteredPassword = 7049;
  EXPECT_EQ(Ask(make::Simple(req::kReadPassword)).nOut, 1);
  EXPECT_EQ(Ask(make::ChangePassword(7049, 1111)).nResult, 253);
  EXPECT_EQ(wexl.m_nPassword, 1111);
  EXPECT_EQ(Ask(make::Simple(req::kReadPassword)).nOut, 0);
  // A wrong old password (1234) gets 254 and leaves 1111 in place. kMasterPassword is accepted as
  // the old password instead.
  EXPECT_EQ(Ask(make::ChangePassword(1234, 2222)).nResult, 254);
  EXPECT_EQ(Ask(make::ChangePassword(kMasterPassword, 2222)).nResult, 253);
  EXPECT_EQ(wexl.m_nPassword, 2222);
  EXPECT_EQ(Ask(make::RunStop(true)).nResult, 253);
  Ask(make::Simple(req::kReadRunState));
  EXPECT_EQ(f.m_nRunning, 1);
  Ask(make::RunStop(false));
  Ask(make::Simple(req::kReadRunState));
  EXPECT_EQ(f.m_nRunning, 0);
}

TEST_F(VirtualWexlTest, AnEmptyControllerEndsTheProgramAtTheFirstRecord) {
  EXPECT_EQ(wexl.ProgramRecordCount(), 0);
  EXPECT_EQ(Ask(make::ReadRecord(1)).nResult, 1001);
}

TEST_F(VirtualWexlTest, WrittenRecordsPositionsCommentsAndConnectionsReadBack) {
  const std::vector<uint8_t> rec = {1, 1, 0x61, 0x62, 0x41, 0x51};
  EXPECT_EQ(Ask(make::WriteRecord(1, rec)).nResult, 253);
  // The address works out as 0x000C + 40 = 0x0034. The byte after it stays 0xFF, so the write
  // touched one byte only.
  EXPECT_EQ(Ask(make::WriteByte(0x000C + 20 * 2, 2)).nResult, 253);
  EXPECT_EQ(wexl.Peek(0x0034), 2);
  EXPECT_EQ(wexl.Peek(0x0035), 0xFF);
  EXPECT_EQ(wexl.ProgramRecordCount(), 1);
  Ask(make::WritePosition(1, std::vector<uint8_t>{0x34, 0x12, 0x78, 0x00}));
  std::vector<uint8_t> comment(20, 0);
  comment[0] = 0;
  comment[1] = 'H';
  comment[2] = 'i';
  Ask(make::WriteComment(1, comment));

  EXPECT_EQ(Ask(make::ReadRecord(1)).nResult, 253);
  EXPECT_EQ(image.arRecords[0][5], 0x51);
  EXPECT_EQ(Ask(make::ReadRecord(2)).nResult, 1001);
  Ask(make::ReadPosition(1));
  EXPECT_EQ(image.arRecords[0][20], 0x34);
  EXPECT_EQ(image.arRecords[0][21], 0x12);
  Ask(make::ReadComment(1));
  EXPECT_EQ(image.arRecords[0][24], 'H');
  EXPECT_EQ(Ask(make::ReadComment(2)).nResult, 253);  // a free slot: 0xFF, not taken
  EXPECT_EQ(Ask(make::ReadComment(26)).nOut, 6);

  // The connection checks start from an image cleared for reading.
  image.ClearForRead();
  const std::vector<uint8_t> c0 = {5, 101, 0, 10, 0, 20, 0};
  // Only slot 0 carries c0; the rest go out as kEmptyConnection. Reading them back gives one
  // connection and the end-of-records flag.
  Ask(make::WriteConnections(0, c0, CCommImage::kEmptyConnection));
  Ask(make::ReadConnections(0));
  EXPECT_EQ(image.arConnections[0][0], 5);
  EXPECT_EQ(f.m_nConnectionCount, 1);
  EXPECT_TRUE(f.m_bEndOfRecords);
}

TEST_F(VirtualWexlTest, SettingsTerminalConfigurationLineModeAndLayoutFlag) {
  Ask(make::WriteSettings(3, 4, 150));
  EXPECT_EQ(Ask(make::Simple(req::kReadSettings)).nOut, 8);
  EXPECT_EQ(f.m_nReadZoomPercent, 150);
  std::vector<uint8_t> tc(20, 0x21);
  Ask(make::WriteTerminalConfig(tc));
  // The terminal configuration written at 0x0A28 comes back whole through an area read, and byte 7
  // is checked.
  Ask(make::ReadArea(0x0A28));
  EXPECT_EQ(image.byTerminalConfig[7], 0x21);
  Ask(make::WriteByte(0x1B32, 1));
  Ask(make::ReadArea(0x1B32));
  EXPECT_EQ(f.m_nRebuiltLineMode, 1);
  EXPECT_EQ(Ask(make::Simple(req::kReadLayoutFlag)).nOut, 3);
  // Setting m_bNoLayout changes the layout flag answer from 3 to 4.
  wexl.m_bNoLayout = true;
  EXPECT_EQ(Ask(make::Simple(req::kReadLayoutFlag)).nOut, 4);
}

TEST_F(VirtualWexlTest, StationAddressEnquiryAndChange) {
  f.Reset(200);  // whatever we believe, 151 goes to 255
  // f addresses station 255 while the controller sits at 3, and the enquiry is still answered,
  // with 10003 in nOut.
  f.m_nStation = 255;
  EXPECT_EQ(Ask(make::Simple(req::kAskStation)).nOut, 10003);
  f.Reset(3);
  // Writing 9 at 0x0A26 moves the controller to station 9 at once. f, reset to 3, keeps addressing
  // the old station.
  EXPECT_EQ(Ask(make::WriteByte(0x0A26, 9)).nResult, 253);
  EXPECT_EQ(wexl.m_nStation, 9);
  // A request to the old address is not answered any more.
  EXPECT_EQ(f.BuildFrame(make::Simple(req::kReadModel)), 26);
  EXPECT_FALSE(wexl.Reply(f.SendFrame()).has_value());
}

TEST_F(VirtualWexlTest, ClockSetAndReadBack) {
  SYSTEMTIME st;
  st.wYear = 2024;
  st.wMonth = 3;
  st.wDay = 15;
  st.wDayOfWeek = 5;
  st.wHour = 13;
  st.wMinute = 45;
  st.wSecond = 30;
  EXPECT_EQ(Ask(make::SetClock(st)).nResult, 253);
  // 61 seconds after 13:45:30 the clock stands at 13:46:31. The expected bytes carry 31, 46 and 13
  // digit by digit, followed by day 15, month 3, weekday 5 and year 24.
  now += 61;
  // This frame is built statically rather than through Ask, so the raw reply is checked and f is
  // not involved.
  const std::optional<Frame> reply = wexl.Reply(CVYNRuleF::ReadClockFrame(3));
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[2], 8);
  const std::vector<uint8_t> data(reply->begin() + 3, reply->begin() + 10);
  EXPECT_EQ(data, (std::vector<uint8_t>{0x31, 0x46, 0x13, 0x15, 0x03, 0x05, 0x24}));
}

TEST_F(VirtualWexlTest, StatusMonitorAndFreeOutputs) {
  // The low byte of the input bits (0x05) lands in byMonitor[2] and the high byte (0x0A) in
  // byMonitor[3].
  wexl.m_nInputBits = 0x0A05;
  wexl.m_byAnalog[0] = 55;
  wexl.m_bRunning = true;
  // Output n sets bit n - 1. Output 3 gives 0x04, and output 1 turned on and then off leaves bit 0
  // clear, so 0x04 remains.
  Ask(make::SetFreeOutput(3, true));
  Ask(make::SetFreeOutput(1, true));
  Ask(make::SetFreeOutput(1, false));
  EXPECT_EQ(wexl.m_nOutputBits, 0x04);
  Ask(make::Simple(req::kReadStatus));
  EXPECT_EQ(image.byMonitor[0], 1);
  EXPECT_EQ(image.byMonitor[2], 0x05);
  EXPECT_EQ(image.byMonitor[3], 0x0A);
  EXPECT_EQ(image.byMonitor[15], 55);
  EXPECT_EQ(image.byMonitor[16], 0x04);
  const std::optional<Frame> outputs = wexl.Reply(CVYNRuleF::ReadOutputsFrame(3));
  ASSERT_TRUE(outputs);
  EXPECT_EQ((*outputs)[19], 0x04);
  // The monitor reply lands from byMonitor[30] on, so relay byte 15 shows at 30 + 15 = 45.
  wexl.m_byRelays[15] = 0x40;
  Ask(make::Simple(req::kReadMonitor));
  EXPECT_EQ(image.byMonitor[45], 0x40);
}

struct FixedIo : IIoStateProvider {
  // Only the bytes written here are checked. byMonitor[16] comes from status byte 16, and
  // byMonitor[30] from monitor byte 0, which shows the provider replaces the controller's own
  // state.
  void FillStatus(std::span<uint8_t, 20> s) override { s[16] = 0xAB; }
  void FillMonitor(std::span<uint8_t, 16> m) override { m[0] = 0x01; }
};

TEST_F(VirtualWexlTest, IoProviderHookTakesOver) {
  FixedIo io;
  wexl.m_pIo = &io;
  Ask(make::Simple(req::kReadStatus));
  EXPECT_EQ(image.byMonitor[16], 0xAB);
  Ask(make::Simple(req::kReadMonitor));
  EXPECT_EQ(image.byMonitor[30], 0x01);
}

TEST_F(VirtualWexlTest, VoiceModuleRequests) {
  const std::optional<Frame> v = wexl.Reply(CVYNRuleF::VersionEnquiryFrame(3));
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)[2], 253);
  // A controller left at its defaults reports the version bytes that DecodeVersion turns into 2.1.
  EXPECT_DOUBLE_EQ(DecodeVersion((*v)[3], (*v)[4]), 2.1);
  // With the incoming password switched off, only the dial-out value (8765) is checked.
  Ask(make::WriteVoicePasswords(false, 4321, true, 8765));
  EXPECT_FALSE(wexl.m_bIncomingPasswordOn);
  EXPECT_EQ(wexl.m_nDialOutPassword, 8765);
  Ask(make::WriteFirstMessages(7, 9));
  EXPECT_EQ(wexl.m_nFirstOutgoing, 9);
  Ask(make::VoiceSetting(2, 5));
  EXPECT_EQ(wexl.m_nVoiceSetting[2], 5);
}

TEST_F(VirtualWexlTest, DamagedOrForeignFramesGetNoReply) {
  // Byte 25 is the checksum that covers bytes 0 to 24, so flipping it spoils the frame.
  Frame fr = MakeFrame(3, 2, {}, 0);
  fr[25] ^= 0xFF;
  EXPECT_FALSE(wexl.Reply(fr));
  // A frame for station 4 gets no reply, but one for station 255 is answered even though the
  // controller sits at 3.
  EXPECT_FALSE(wexl.Reply(MakeFrame(4, 2, {}, 0)));
  EXPECT_TRUE(wexl.Reply(MakeFrame(255, 2, {}, 0)));
  // An unknown function code is refused.
  EXPECT_EQ((*wexl.Reply(MakeFrame(3, 99, {}, 0)))[2], 254);
}

TEST(VirtualWexlFaults, SharesFollowTheSeedDeterministically) {
  // Each run gets its own controller with the same fault mix. It sorts 1000 answers into 0 (no
  // reply), 2 (bad checksum or a first byte other than 0xAA), 3 (busy code 251) and 1 (a good
  // answer).
  auto run = [](uint32_t seed) {
    CVirtualWexl w;
    w.SetFaults({.nDropPercent = 30,
                 .nCorruptPercent = 20,
                 .nBusyPercent = 10,
                 .nBusyCode = 251,
                 .nDelayMs = 5,
                 .nSeed = seed});
    std::vector<int> outcome;
    const Frame req = MakeFrame(0, 12, {}, 0);
    for (int i = 0; i < 1000; ++i) {
      const CAnswer a = w.Answer(req);
      if (!a.bReply) {
        outcome.push_back(0);
      } else if (Checksum(std::span<const uint8_t>(a.frame.data(), 25)) != a.frame[25] ||
                 a.frame[0] != 0xAA) {
        outcome.push_back(2);
      } else {
        outcome.push_back(a.frame[2] == 251 ? 3 : 1);
      }
      // The 5 ms delay is required only on answers that carry a reply.
      EXPECT_TRUE(!a.bReply || a.nDelayMs == 5);
    }
    return outcome;
  };
  const std::vector<int> a = run(42);
  // Equal seeds must give the same 1000 outcomes and a different seed a different sequence. The
  // counts only need to lie near the configured shares: 300 ± 60 drops, and loose lower bounds for
  // the rest.
  EXPECT_EQ(a, run(42));
  EXPECT_NE(a, run(43));
  const auto count = [&](int v) { return std::count(a.begin(), a.end(), v); };
  EXPECT_NEAR(count(0), 300, 60);
  EXPECT_GT(count(2), 80);
  EXPECT_GT(count(3), 30);
  EXPECT_GT(count(1), 300);
}

TEST(VirtualWexlFaults, NoFaultsByDefault) {
  CVirtualWexl w;
  const Frame req = MakeFrame(0, 12, {}, 0);
  for (int i = 0; i < 100; ++i) {
    const CAnswer a = w.Answer(req);
    ASSERT_TRUE(a.bReply);
    // With no faults configured, the reply's function byte is the request's own 12 on each of the
    // 100 tries.
    EXPECT_EQ(a.frame[2], 12);
    EXPECT_EQ(a.nDelayMs, 0);
  }
}

}  // namespace
}  // namespace nuvel::comm
