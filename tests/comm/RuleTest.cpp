/*
 * Tests for the request and reply rules of CVYNRuleF. BuildFrame turns a request's parameters into
 * a 26-byte frame that SendFrame hands back, and a few static methods build frames directly.
 * Received bytes go through three calls in order: SetReceived, then Check for station and
 * validity, then Decode. Decode writes into the rule's own fields and, once SetImage has been
 * called, into a CCommImage. A frame starts with 0xAA, holds the station in byte 1 and the
 * function in byte 2, and ends with a checksum in byte 25 over the 25 bytes before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "comm/RuleF.h"

namespace nuvel::comm {
namespace {

// BuildFrame returns the built frame's length, so 26 here means the request was known and its
// frame is ready for SendFrame.
Frame Build(CVYNRuleF& f, const CRequestParams& p) {
  EXPECT_EQ(f.BuildFrame(p), 26);
  return f.SendFrame();
}

// A sealed frame starts with 0xAA and carries in byte 25 the checksum of bytes 0 to 24.
void ExpectSealed(const Frame& frame) {
  EXPECT_EQ(frame[0], 0xAA);
  EXPECT_EQ(frame[25], Checksum(std::span<const uint8_t>(frame.data(), 25)));
}

// Addresses follow from fixed strides. Records take 20 bytes from 0x0020, so record 3 is at 0x0020
// + 40 = 0x0048 and record 128 at 0x0020 + 2540. Positions take 4 bytes from 0x1000. Comments take
// 20 bytes from 0x1400, so comment 25 is at 0x1400 + 480 = 0x15E0, and comments 26 and 30 stay at
// that address.
TEST(RequestFrames, FunctionCodesAndAddressesOfEveryRequest) {
  struct Case {
    CRequestParams params;
    int function;
    int address;
  };
  const std::vector<uint8_t> none;
  const std::vector<Case> cases = {
      {make::Simple(req::kReadModel), 2, 0},
      {make::ChangePassword(7049, 1234), 3, 0},
      {make::Simple(req::kReadPassword), 4, 0},
      {make::SetClock(SYSTEMTIME{}), 7, 0},
      {make::Simple(req::kReadStatus), 9, 0},
      {make::Simple(req::kReadLayoutFlag), 10, 0},
      {make::RunStop(true), 11, 0},
      {make::Simple(req::kReadRunState), 12, 0},
      {make::WriteRecord(1, none), 13, 0x0020},
      {make::WriteRecord(3, none), 13, 0x0048},
      {make::ReadRecord(128), 14, 0x0020 + 20 * 127},
      {make::WritePosition(2, none), 15, 0x1004},
      {make::ReadPosition(1), 16, 0x1000},
      {make::WriteComment(1, none), 17, 0x1400},
      {make::WriteComment(25, none), 17, 0x15E0},
      {make::WriteComment(26, none), 17, 0x15E0},
      {make::ReadComment(2), 18, 0x1414},
      {make::ReadComment(30), 18, 0x15E0},
      {make::SetFreeOutput(1, true), 19, 0},
      {make::Simple(req::kReadMonitor), 20, 0},
      {make::WriteByte(0x005C, 4), 21, 0x005C},
      {make::WriteTerminalConfig(none), 13, 0x0A28},
      {make::ReadArea(0x1B32), 14, 0x1B32},
      {make::Simple(req::kAskStation), 14, 0x0A26},
      {make::WriteSettings(3, 0, 100), 13, 0x1264},
      {make::Simple(req::kReadSettings), 14, 0x1264},
      {make::ReadConnections(4), 14, 0x1628},
      {make::WriteConnections(2, none, none), 13, 0x1614},
      {make::VoiceSetting(1, 2), 175, 0},
      {make::Simple(req::kVoiceVersion), 92, 0},
      {make::Simple(req::kReadVoicePasswords), 25, 0},
      {make::WriteVoicePasswords(true, 1111, false, 2222), 24, 0},
      {make::WriteFirstMessages(3, 4), 27, 0},
      {make::Simple(req::kReadFirstMessages), 28, 0},
  };
  // One rule object builds every case in turn, so each frame is also checked for the station set
  // by Reset(7).
  CVYNRuleF f;
  f.Reset(7);
  for (const Case& c : cases) {
    const Frame frame = Build(f, c.params);
    EXPECT_EQ(frame[2], c.function) << c.params.nRequest;
    EXPECT_EQ(FrameAddress(frame.data()), c.address) << c.params.nRequest;
    // Only the station enquiry goes to station 255; every other request carries the station given
    // to Reset.
    EXPECT_EQ(frame[1], c.params.nRequest == req::kAskStation ? 255 : 7) << c.params.nRequest;
    ExpectSealed(frame);
  }
}

// Request code 0 and code 999 both map to no frame, and BuildFrame reports this as -1 instead of a
// length.
TEST(RequestFrames, UnknownRequestBuildsNothing) {
  CVYNRuleF f;
  EXPECT_EQ(f.BuildFrame(make::Simple(999)), -1);
  EXPECT_EQ(f.BuildFrame(make::Simple(0)), -1);
}

// Data bytes 3 to 9 hold second, minute, hour, day, month, day of week and year in BCD, so
// 13:45:30 becomes 0x30, 0x45, 0x13 and 2024 becomes 0x24.
TEST(RequestFrames, ClockOfFriday15March2024) {
  SYSTEMTIME st;
  st.wYear = 2024;
  st.wMonth = 3;
  st.wDay = 15;
  st.wDayOfWeek = 5;
  st.wHour = 13;
  st.wMinute = 45;
  st.wSecond = 30;
  CVYNRuleF f;
  f.Reset(1);
  const Frame frame = Build(f, make::SetClock(st));
  EXPECT_EQ(frame[2], 7);
  const std::vector<uint8_t> data(frame.begin() + 3, frame.begin() + 10);
  EXPECT_EQ(data, (std::vector<uint8_t>{0x30, 0x45, 0x13, 0x15, 0x03, 0x05, 0x24}));
}

// Sunday is wDayOfWeek 0 in SYSTEMTIME but is sent as 7. Year 2100 gives the plain byte 100, while
// 2099 gives BCD 0x99.
TEST(RequestFrames, ClockSendsSundayAs7AndYear2100Plain) {
  SYSTEMTIME st;
  st.wYear = 2100;
  st.wDayOfWeek = 0;
  CVYNRuleF f;
  const Frame frame = Build(f, make::SetClock(st));
  EXPECT_EQ(frame[8], 0x07);
  EXPECT_EQ(frame[9], 100);
  st.wYear = 2099;
  st.wDayOfWeek = 1;
  const Frame frame2 = Build(f, make::SetClock(st));
  EXPECT_EQ(frame2[8], 0x01);
  EXPECT_EQ(frame2[9], 0x99);
}

// Passwords go out as BCD digit pairs, so 7049 becomes 0x70 0x49. In run/stop and voice-password
// frames a true flag is 0x00 and a false one is 0xFF.
TEST(RequestFrames, PasswordsRunStopOutputsAndBytes) {
  CVYNRuleF f;
  Frame frame = Build(f, make::ChangePassword(7049, 1234));
  EXPECT_EQ(frame[3], 0x70);
  EXPECT_EQ(frame[4], 0x49);
  EXPECT_EQ(frame[5], 0x12);
  EXPECT_EQ(frame[6], 0x34);
  EXPECT_EQ(Build(f, make::RunStop(true))[3], 0x00);
  EXPECT_EQ(Build(f, make::RunStop(false))[3], 0xFF);
  frame = Build(f, make::SetFreeOutput(3, true));
  EXPECT_EQ(frame[3], 0x04);
  EXPECT_EQ(frame[4], 0x04);
  frame = Build(f, make::SetFreeOutput(3, false));
  EXPECT_EQ(frame[3], 0x04);
  EXPECT_EQ(frame[4], 0x00);
  frame = Build(f, make::WriteByte(0x0A26, 100));
  EXPECT_EQ(frame[3], 100);  // plain, not BCD
  // Unused data bytes of a single-byte write are filled with 0xFF.
  for (int i = 4; i <= 22; ++i) EXPECT_EQ(frame[i], 0xFF) << i;
  frame = Build(f, make::ReadRecord(5));
  EXPECT_EQ(frame[3], 5);
  frame = Build(f, make::WriteSettings(1, 2, 150));
  EXPECT_EQ(frame[3], 1);
  EXPECT_EQ(frame[4], 2);
  EXPECT_EQ(frame[5], 150);
  frame = Build(f, make::WriteVoicePasswords(true, 1234, false, 5678));
  EXPECT_EQ(frame[3], 0x00);
  EXPECT_EQ(frame[4], 0x12);
  EXPECT_EQ(frame[5], 0x34);
  EXPECT_EQ(frame[6], 0xFF);
  EXPECT_EQ(frame[7], 0x56);
  EXPECT_EQ(frame[8], 0x78);
}

// The two connections are placed 10 bytes apart, the first at byte 3 and the second at byte 13.
// Bytes 10 and 12 between them are zero.
TEST(RequestFrames, ConnectionPairLayout) {
  const std::vector<uint8_t> a = {1, 2, 3, 4, 5, 6, 7};
  const std::vector<uint8_t> b = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
  CVYNRuleF f;
  const Frame frame = Build(f, make::WriteConnections(0, a, b));
  EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 3, frame.begin() + 10), a);
  EXPECT_EQ(frame[10], 0);
  EXPECT_EQ(frame[12], 0);
  EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 13, frame.begin() + 20), b);
}

// These frames come from static methods that take the station directly. The confirm-write frame is
// built from a clock-confirm read reply: it puts 0x66 in bytes 3 and 4, carries the reply's data
// bytes further on, and is sealed again.
TEST(DirectFrames, FiveFramesOutsideTheRequestCodes) {
  EXPECT_EQ(CVYNRuleF::ReadClockFrame(3)[2], 8);
  EXPECT_EQ(CVYNRuleF::ReadOutputsFrame(3)[2], 9);
  EXPECT_EQ(CVYNRuleF::VersionEnquiryFrame(3)[2], 92);
  const Frame read = CVYNRuleF::ClockConfirmReadFrame(3);
  EXPECT_EQ(read[2], 14);
  EXPECT_EQ(FrameAddress(read.data()), 0x1A04);
  Frame reply = MakeFrame(3, 14, std::vector<uint8_t>(20, 0x11), 0x1A04);
  const Frame write = CVYNRuleF::ClockConfirmWriteFrame(3, reply);
  EXPECT_EQ(write[2], 13);
  EXPECT_EQ(write[3], 0x66);
  EXPECT_EQ(write[4], 0x66);
  EXPECT_EQ(write[5], 0x11);
  EXPECT_EQ(write[22], 0x11);
  ExpectSealed(write);
}

// --- received frame checks -------------------------------------------------

CFrameCheck CheckBytes(CVYNRuleF& f, std::span<const uint8_t> bytes) {
  // Check reads the bytes that SetReceived stored, so the two calls must come in this order.
  f.SetReceived(bytes);
  return f.Check();
}

TEST(FrameCheck, ValidFrameFromOwnStation) {
  CVYNRuleF f;
  f.Reset(1);
  const Frame reply = MakeFrame(1, 253, {}, 0);
  const CFrameCheck c = CheckBytes(f, reply);
  EXPECT_FALSE(c.bWrongStation);
  EXPECT_TRUE(c.bValid);
}

// A reply from another station is flagged as wrong but stays valid, so the caller can tell a
// foreign reply apart from a damaged one.
TEST(FrameCheck, WrongStationIsReportedAndStillChecked) {
  CVYNRuleF f;
  f.Reset(1);
  const CFrameCheck c = CheckBytes(f, MakeFrame(2, 12, {}, 0));
  EXPECT_TRUE(c.bWrongStation);
  EXPECT_TRUE(c.bValid);
  // Function codes of 32 and more skip the station check.
  EXPECT_FALSE(CheckBytes(f, MakeFrame(2, 253, {}, 0)).bWrongStation);
  // Station 255 of our own turns the check off.
  f.Reset(255);
  EXPECT_FALSE(CheckBytes(f, MakeFrame(2, 12, {}, 0)).bWrongStation);
}

// The result is 26 bytes, the same length as a normal frame, but it holds a stray 0x0A followed by
// a 25-byte frame.
std::vector<uint8_t> ShiftedFrame(int station) {
  // A valid 25-byte frame (checksum of bytes 0-23 in byte 24) behind 0x0A.
  std::vector<uint8_t> inner = {0xAA, static_cast<uint8_t>(station), 253};
  inner.resize(24, 0);
  inner.push_back(Checksum(inner));
  std::vector<uint8_t> bytes;
  bytes.reserve(inner.size() + 1);
  bytes.push_back(0x0A);
  bytes.insert(bytes.end(), inner.begin(), inner.end());
  return bytes;
}

TEST(FrameCheck, ShiftedFrameStartingWith0x0AIsAccepted) {
  CVYNRuleF f;
  f.Reset(40);
  const std::vector<uint8_t> bytes = ShiftedFrame(40);
  ASSERT_EQ(bytes.size(), 26u);
  const CFrameCheck c = CheckBytes(f, bytes);
  EXPECT_FALSE(c.bWrongStation);
  EXPECT_TRUE(c.bValid);
  // Check drops the leading 0x0A, so later calls see a 25-byte frame that starts with 0xAA, and
  // Decode reads its function code as usual.
  EXPECT_EQ(f.ReceiveLength(), 25);
  EXPECT_EQ(f.Received()[0], 0xAA);
  EXPECT_EQ(f.Decode().nResult, 253);
}

TEST(FrameCheck, AShiftedFrameIsNotTakenForAnotherStation) {
  // Unshifted, byte 2 holds the station and byte 1 (0xAA) looks like a
  // foreign station, but the 26 bytes do not sum up: no station speaks
  // there, and the shifted frame is checked on its own.
  CVYNRuleF f;
  f.Reset(1);
  const CFrameCheck c = CheckBytes(f, ShiftedFrame(1));
  EXPECT_FALSE(c.bWrongStation);
  EXPECT_TRUE(c.bValid);
}

// Only a reply whose sum is right can come from another station; a damaged
// one, whichever byte the damage hit, is a corrupt reply.
TEST(FrameCheck, OnlyAWholeFrameNamesAnotherStation) {
  // Each case damages at most one byte by flipping bits with 0x06, then checks both flags.
  struct Case {
    const char* name;
    int station;      // the station in the frame
    int spoiledByte;  // -1: none
    bool wrongStation;
    bool valid;
  };
  const Case cases[] = {
      {"own station", 1, -1, false, true},
      {"another station", 7, -1, true, true},
      {"own station, station byte damaged", 1, kOffStation, false, false},
      {"own station, data byte damaged", 1, kOffData + 4, false, false},
      {"another station, sum damaged", 7, kOffChecksum, false, false},
  };
  for (const Case& c : cases) {
    CVYNRuleF f;
    f.Reset(1);
    Frame reply = MakeFrame(c.station, 12, std::vector<uint8_t>{0xFF}, 0);
    // A damaged checksum on a reply from station 7 must not report a wrong station. Only a frame
    // whose sum is right may name another station.
    if (c.spoiledByte >= 0) reply[static_cast<size_t>(c.spoiledByte)] ^= 0x06;
    const CFrameCheck check = CheckBytes(f, reply);
    EXPECT_EQ(check.bWrongStation, c.wrongStation) << c.name;
    EXPECT_EQ(check.bValid, c.valid) << c.name;
  }
}

// Frames shorter than 25 bytes, frames with a wrong checksum, and function codes outside 1 to 21
// and 251 to 255 are invalid, as the cases around 22 and 250 show.
TEST(FrameCheck, ShortBadChecksumAndBadFunctionCodesAreInvalid) {
  CVYNRuleF f;
  f.Reset(1);
  Frame good = MakeFrame(1, 2, {}, 0);
  EXPECT_FALSE(CheckBytes(f, std::span<const uint8_t>(good.data(), 24)).bValid);
  Frame bad = good;
  bad[25] ^= 1;
  EXPECT_FALSE(CheckBytes(f, bad).bValid);
  for (int fc : {0, 22, 100, 250}) {
    EXPECT_FALSE(CheckBytes(f, MakeFrame(1, fc, {}, 0)).bValid) << fc;
  }
  for (int fc : {1, 21, 251, 255}) {
    EXPECT_TRUE(CheckBytes(f, MakeFrame(1, fc, {}, 0)).bValid) << fc;
  }
}

// --- reply decoding ---------------------------------------------------------

class Decoding : public ::testing::Test {
 protected:
  // SetImage gives Decode the image that read replies are written into, and each test then
  // inspects that image.
  void SetUp() override {
    f.Reset(1);
    f.SetImage(&image);
  }
  // Pads the data to 20 bytes and builds a frame for station 1. The frame must pass Check before
  // Decode is called, in the same order the rule requires.
  CReply Reply(int function, std::vector<uint8_t> data, int address = 0) {
    data.resize(20, 0);
    f.SetReceived(MakeFrame(1, function, data, address));
    EXPECT_TRUE(f.Check().bValid);
    return f.Decode();
  }
  CVYNRuleF f;
  CCommImage image;
};

// The model code is the third data byte. Code 3 gives 6 inputs with analog, code 5 gives {5, 12,
// 8, false}, and code 0 gives 12 inputs without analog.
TEST_F(Decoding, ModelByteKeepsInputsOutputsAndAnalogFlag) {
  EXPECT_EQ(Reply(2, {0, 0, 3}).nResult, 253);
  EXPECT_EQ(f.m_model.nInputs, 6);
  EXPECT_TRUE(f.m_model.bAnalog);
  Reply(2, {0, 0, 5});
  EXPECT_EQ(f.m_model, (HardwareModel{5, 12, 8, false}));
  Reply(2, {0, 0, 0});
  EXPECT_EQ(f.m_model.nInputs, 12);
  EXPECT_FALSE(f.m_model.bAnalog);
}

// nOut is 1 when the entered password equals the stored BCD value 7049, or when the master
// password was entered, and 0 otherwise.
TEST_F(Decoding, PasswordComparisonAndMasterPassword) {
  f.m_nEnteredPassword = 7049;
  CReply r = Reply(4, {0x70, 0x49});
  EXPECT_EQ(r.nResult, 253);
  EXPECT_EQ(r.nOut, 1);
  EXPECT_EQ(f.m_nStoredPassword, 7049);
  f.m_nEnteredPassword = 1234;
  EXPECT_EQ(Reply(4, {0x70, 0x49}).nOut, 0);
  f.m_nEnteredPassword = kMasterPassword;
  EXPECT_EQ(Reply(4, {0x70, 0x49}).nOut, 1);
}

// The model reply comes first so that 12 inputs are in effect. Byte 0 then counts fully and byte 1
// only in its low four bits: 0x05 gives 2 set bits and 0xF1 gives 1, which makes 3.
TEST_F(Decoding, StatusCountsSetInputBits) {
  Reply(2, {0, 0, 5});
  std::vector<uint8_t> status(20, 0);
  status[0] = 0x05;
  status[1] = 0xF1;  // only bits 0-3 count
  status[16] = 0x03;
  EXPECT_EQ(Reply(9, status).nResult, 253);
  EXPECT_EQ(f.m_nInputs, 3);
  EXPECT_EQ(f.m_nDiagInputs, 9);
  EXPECT_EQ(f.m_byStatus[16], 0x03);
  EXPECT_EQ(image.byMonitor[16], 0x03);
}

// Layout flag 1 yields nOut 4 and flag 0 yields nOut 3. In the run state, only 0xFF means stopped;
// both 0x00 and 0x12 count as running.
TEST_F(Decoding, LayoutFlagRunStateAndMonitor) {
  EXPECT_EQ(Reply(10, {1}).nOut, 4);
  EXPECT_EQ(image.nNoLayout, 1);
  EXPECT_EQ(Reply(10, {0}).nOut, 3);
  EXPECT_EQ(image.nNoLayout, 0);
  Reply(12, {0x00});
  EXPECT_EQ(f.m_nRunning, 1);
  Reply(12, {0x12});
  EXPECT_EQ(f.m_nRunning, 1);
  Reply(12, {0xFF});
  EXPECT_EQ(f.m_nRunning, 0);
  std::vector<uint8_t> mon(20, 0);
  mon[15] = 0x40;
  Reply(20, mon);
  // Monitor reply data is placed 30 bytes into byMonitor, so data byte 15 lands at index 45.
  EXPECT_EQ(image.byMonitor[45], 0x40);
}

// Functions 6 and 8 report done (253) and function 21 reports 1001. Codes 251 to 254 pass through
// unchanged with nOut -1, while 1 and 255 pass Check but decode to -1.
TEST_F(Decoding, ResultCodesOfSimpleReplies) {
  EXPECT_EQ(Reply(6, {}).nResult, 253);
  EXPECT_EQ(Reply(8, {}).nResult, 253);
  EXPECT_EQ(Reply(21, {}).nResult, 1001);
  for (int code : {251, 252, 253, 254}) {
    const CReply r = Reply(code, {});
    EXPECT_EQ(r.nResult, code);
    EXPECT_EQ(r.nOut, -1);
  }
  EXPECT_EQ(Reply(1, {}).nResult, -1);
  EXPECT_EQ(Reply(255, {}).nResult, -1);
}

TEST_F(Decoding, AreaReplies) {
  // A station-byte read reports 10000 plus the byte, so 42 gives 10042.
  EXPECT_EQ(Reply(14, {42}, 0x0A26).nOut, 10042);
  std::vector<uint8_t> tc(20);
  for (int i = 0; i < 20; ++i) tc[i] = static_cast<uint8_t>(i + 1);
  Reply(14, tc, 0x0A28);
  EXPECT_EQ(image.byTerminalConfig[19], 20);
  EXPECT_EQ(Reply(14, {3, 2, 150}, 0x1264).nOut, 8);
  EXPECT_EQ(f.m_nReadHardwareByte, 2);
  EXPECT_EQ(f.m_nReadZoomPercent, 150);
  EXPECT_EQ(Reply(14, {1}, 0x1264).nOut, 7);
  // Setting m_nOemCodePage alone changes the result for the same {1} reply from 7 to 8.
  f.m_nOemCodePage = 936;
  EXPECT_EQ(Reply(14, {1}, 0x1264).nOut, 8);
  Reply(14, {2}, 0x1B32);
  EXPECT_EQ(f.m_nRebuiltLineMode, 2);
  Reply(14, {7}, 0x1B32);
  EXPECT_EQ(f.m_nRebuiltLineMode, 0);
}

// Reading from 0x0020 fills record slot 0 and counts one record read. A record whose first byte is
// 2 and whose other bytes are 0xFF returns 1001 and sets the last record slot to 1.
TEST_F(Decoding, BlockRecordsAndTheEndOfProgram) {
  EXPECT_EQ(Reply(14, {1, 1, 0x61, 0x62, 0x41, 0x51}, 0x0020).nResult, 253);
  EXPECT_EQ(image.arRecords[0][1], 1);
  EXPECT_EQ(image.arRecords[0][5], 0x51);
  EXPECT_EQ(f.m_nRecordsRead, 1);
  std::vector<uint8_t> term(20, 0xFF);
  term[0] = 2;
  EXPECT_EQ(Reply(14, term, 0x0034).nResult, 1001);
  EXPECT_EQ(f.m_nLastRecordSlot, 1);
}

// A position reply at 0x1004 fills bytes 20 and up of record slot 1. A comment reply starts with
// its record number and fills bytes 24 and up of that slot.
TEST_F(Decoding, PositionsAndComments) {
  Reply(16, {0x10, 0x01, 0x20, 0x00}, 0x1004);
  EXPECT_EQ(image.arRecords[1][20], 0x10);
  EXPECT_EQ(image.arRecords[1][21], 0x01);
  EXPECT_EQ(Reply(18, {2, 'a', 'b'}, 0x1414).nOut, -1);
  EXPECT_EQ(image.arRecords[2][24], 'a');
  EXPECT_EQ(image.arRecords[2][25], 'b');
  // Comment 3 read at 0x15E0 returns nOut 6 and leaves slot 3 empty.
  EXPECT_EQ(Reply(18, {3, 'x'}, 0x15E0).nOut, 6);
  EXPECT_EQ(image.arRecords[3][24], 0);
  // Record numbers 0xFF and 128 are ignored, so no slot receives 'x'.
  Reply(18, {0xFF, 'x'}, 0x1400);
  Reply(18, {128, 'x'}, 0x1400);
  for (const auto& slot : image.arRecords) EXPECT_NE(slot[24], 'x');
}

// ClearForRead empties the connections first. Each 10-byte entry starts with its number, and a
// reply holds up to two entries.
TEST_F(Decoding, ConnectionRecordsUpToTheEndRecord) {
  image.ClearForRead();
  Reply(14, {1, 101, 0, 10, 0, 20, 0, 0, 0, 0, 2, 102, 0, 30, 0, 40, 0}, 0x1600);
  EXPECT_EQ(f.m_nConnectionCount, 2);
  EXPECT_FALSE(f.m_bEndOfRecords);
  EXPECT_EQ(image.arConnections[1][1], 102);
  // The second entry begins with 0xFF 0xFF 0xFF. It sets m_bEndOfRecords, is not counted, and
  // leaves slot 3 equal to kEmptyConnection.
  Reply(14, {3, 103, 0, 1, 0, 2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF}, 0x1614);
  EXPECT_EQ(f.m_nConnectionCount, 3);
  EXPECT_TRUE(f.m_bEndOfRecords);
  EXPECT_EQ(image.arConnections[3], CCommImage::kEmptyConnection);
}

}  // namespace
}  // namespace nuvel::comm
