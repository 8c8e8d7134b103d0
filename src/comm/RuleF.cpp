/*
 * Turns a request into a 26-byte frame from its function code, data bytes and memory address,
 * checks received frames, and decodes them into a CReply. While decoding it records what the
 * controller reported and fills the image lent through SetImage. The expected order is BuildFrame,
 * then the send, then SetReceived (or filling ReceiveBuffer and ReceiveLength), then Check, and
 * Decode only once Check reports a valid frame, because Check may shift the buffer that Decode
 * reads. Record and connection counts build up across replies: Reset clears the reply count, the
 * connection count and the end flag.
 */
#include "comm/RuleF.h"

#include <algorithm>
#include <bit>

namespace nuvel::comm {

namespace {

// Three leading 0xFF bytes mark an unused connection record in a read reply.
bool AllFF(const uint8_t* p, int n) {
  return std::all_of(p, p + n, [](uint8_t b) { return b == 0xFF; });
}

}  // namespace

int CommentSlotAddress(int k) {
  // Slot k = 3 gives kComments + 40. Any k outside 1-25, 0 and 26 included, gives the last slot.
  if (k >= 1 && k <= 25) return addr::kComments + 20 * (k - 1);
  return addr::kLastCommentSlot;
}

namespace {

// Requests answered with data under their own function code.
bool AsksForData(int function) {
  // These are the function codes of requests that read data, which a plain done reply (6, 8, 253)
  // must not acknowledge.
  switch (function) {
    case 2:
    case 4:
    case 9:
    case 10:
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
    case 25:
    case 28:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ReplyAnswersRequest(std::span<const uint8_t> reply, std::span<const uint8_t> request) {
  // The reply may be a shifted 25-byte frame, but the request must always be a whole frame.
  if (reply.size() < static_cast<size_t>(kFrameSize - 1) ||
      request.size() < static_cast<size_t>(kFrameSize)) {
    return false;
  }
  // A 25-byte frame (taken behind 0x0A) lacks a byte: its last one is the
  // checksum, so only the address's high byte is there to compare.
  const bool whole = reply.size() >= static_cast<size_t>(kFrameSize);
  if (whole ? FrameAddress(reply.data()) != FrameAddress(request.data())
            : reply[kOffAddressHigh] != request[kOffAddressHigh]) {
    return false;
  }
  const int answer = reply[kOffFunction];
  const int asked = request[kOffFunction];
  // Example: a record read (function 14) answered by 253 gives false, since 14 asks for data.
  // Answered by 21 (end of area) or by 14 it gives true. Busy and refused (251, 252, 254) answer
  // any request.
  switch (answer) {
    case 251:
    case 252:
    case 254:
      return true;
    case 6:
    case 8:
    case 253:
      return !AsksForData(asked);
    case 21:
      return asked == 14;
    default:
      return answer == asked;
  }
}

int RequestFunctionCode(int request) {
  // Several request codes share function 13 (write 20 bytes) or 14 (read 20 bytes); the address
  // that BuildFrame sets tells them apart.
  switch (request) {
    case req::kReadModel:
      return 2;
    case req::kChangePassword:
      return 3;
    case req::kReadPassword:
      return 4;
    case req::kSetClock:
      return 7;
    case req::kReadStatus:
      return 9;
    case req::kReadLayoutFlag:
      return 10;
    case req::kRunStop:
      return 11;
    case req::kReadRunState:
      return 12;
    case req::kWriteRecord:
      return 13;
    case req::kReadRecord:
      return 14;
    case req::kWritePosition:
      return 15;
    case req::kReadPosition:
      return 16;
    case req::kWriteComment:
      return 17;
    case req::kReadComment:
      return 18;
    case req::kSetFreeOutput:
      return 19;
    case req::kReadMonitor:
      return 20;
    case req::kWriteByte:
      return 21;
    case req::kWriteTerminalConfig:
      return 13;
    case req::kReadArea:
      return 14;
    case req::kAskStation:
      return 14;
    case req::kWriteSettings:
      return 13;
    case req::kReadSettings:
      return 14;
    case req::kReadConnections:
      return 14;
    case req::kWriteConnections:
      return 13;
    case req::kVoiceSetting:
      return 175;
    case req::kVoiceVersion:
      return 92;
    case req::kReadVoicePasswords:
      return 25;
    case req::kWriteVoicePasswords:
      return 24;
    case req::kWriteFirstMessages:
      return 27;
    case req::kReadFirstMessages:
      return 28;
    default:
      return -1;
  }
}

void CVYNRuleF::Reset(int station) {
  // The model, the record count and the last record slot are kept across Reset.
  m_nReplyCount = 0;
  m_nStation = station;
  m_nConnectionCount = 0;
  m_bEndOfRecords = false;
}

int CVYNRuleF::BuildFrame(const CRequestParams& p) {
  const int function = RequestFunctionCode(p.nRequest);
  // It returns before m_frame is touched, so the previous frame stays in place.
  if (function < 0) return -1;
  std::array<uint8_t, kDataSize> d{};
  int address = 0;
  int station = m_nStation;
  const auto copyData = [&](int count) { std::copy_n(p.byData.begin(), count, d.begin()); };
  switch (p.nRequest) {
    case req::kChangePassword:
      PutBcd4(&d[0], p.nPassword1);
      PutBcd4(&d[2], p.nPassword2);
      break;
    case req::kSetClock: {
      const SYSTEMTIME& st = p.stClock;
      d[0] = ToBcd(st.wSecond);
      d[1] = ToBcd(st.wMinute);
      d[2] = ToBcd(st.wHour);
      d[3] = ToBcd(st.wDay);
      d[4] = ToBcd(st.wMonth);
      // Sunday (wDayOfWeek 0) is sent as 7. The year is sent as an offset from 2000, so 2024
      // becomes BCD 0x24.
      d[5] = ToBcd(st.wDayOfWeek == 0 ? 7 : st.wDayOfWeek);
      d[6] = ToBcd(st.wYear - 2000);
      break;
    }
    case req::kRunStop:
      d[0] = static_cast<uint8_t>(p.nValue);
      break;
    case req::kWriteRecord:
      copyData(20);
      // Record n lives at kRecords + 20 (n - 1): n = 1 gives kRecords, n = 3 gives kRecords + 40.
      // Reads also carry n in d[0].
      address = addr::kRecords + 20 * (p.nIndex - 1);
      break;
    case req::kReadRecord:
      d[0] = static_cast<uint8_t>(p.nIndex);
      address = addr::kRecords + 20 * (p.nIndex - 1);
      break;
    case req::kWritePosition:
      copyData(4);
      address = addr::kPositions + 4 * (p.nIndex - 1);
      break;
    case req::kReadPosition:
      d[0] = static_cast<uint8_t>(p.nIndex);
      address = addr::kPositions + 4 * (p.nIndex - 1);
      break;
    case req::kWriteComment:
      copyData(20);
      address = CommentSlotAddress(p.nIndex);
      break;
    case req::kReadComment:
      d[0] = static_cast<uint8_t>(p.nIndex);
      address = CommentSlotAddress(p.nIndex);
      break;
    case req::kSetFreeOutput: {
      // Output 1 gives mask 0x01 and output 3 gives 0x04; output 9 wraps to 0x01. d[0] picks the
      // bit and d[1] holds its new value.
      const auto mask = static_cast<uint8_t>(1u << ((p.nIndex - 1) & 7));
      d[0] = mask;
      d[1] = p.nValue ? mask : 0;
      break;
    }
    case req::kWriteByte:
      // Every data byte but the first is sent as 0xFF; only d[0] carries the value.
      d.fill(0xFF);
      d[0] = static_cast<uint8_t>(p.nValue);
      address = p.nAddress;
      break;
    case req::kWriteTerminalConfig:
      copyData(20);
      address = addr::kTerminalConfig;
      break;
    case req::kReadArea:
      address = p.nAddress;
      break;
    case req::kAskStation:
      // The frame goes to kAnyStation so that whichever controller is attached answers; DecodeArea
      // reports its station number.
      station = kAnyStation;
      address = addr::kStation;
      break;
    case req::kWriteSettings:
      d[0] = static_cast<uint8_t>(p.nValue);
      d[1] = static_cast<uint8_t>(p.nValue2);
      d[2] = static_cast<uint8_t>(p.nValue3);
      address = addr::kSettings;
      break;
    case req::kReadSettings:
      address = addr::kSettings;
      break;
    case req::kReadConnections:
      // Two connection records share each 20-byte area: k = 0 and 1 both map to kConnections, and
      // k = 4 maps to kConnections + 40.
      address = addr::kConnections + 20 * (p.nIndex / 2);
      break;
    case req::kWriteConnections:
      copyData(20);
      address = addr::kConnections + 20 * (p.nIndex / 2);
      break;
    case req::kVoiceSetting:
      d[0] = static_cast<uint8_t>(p.nValue);
      d[1] = static_cast<uint8_t>(p.nValue2);
      break;
    case req::kWriteVoicePasswords:
      d[0] = static_cast<uint8_t>(p.nValue);
      PutBcd4(&d[1], p.nPassword1);
      d[3] = static_cast<uint8_t>(p.nValue2);
      PutBcd4(&d[4], p.nPassword2);
      break;
    case req::kWriteFirstMessages:
      d[0] = static_cast<uint8_t>(p.nValue);
      d[1] = static_cast<uint8_t>(p.nValue2);
      break;
    default:  // requests without data
      break;
  }
  // Every request that is built produces a full-length frame, whatever data it carries.
  m_frame = MakeFrame(station, function, d, address);
  m_nFrameLen = kFrameSize;
  return kFrameSize;
}

Frame CVYNRuleF::ReadClockFrame(int station) {
  return MakeFrame(station, 8, {}, 0);
}
Frame CVYNRuleF::ReadOutputsFrame(int station) {
  return MakeFrame(station, 9, {}, 0);
}
Frame CVYNRuleF::VersionEnquiryFrame(int station) {
  return MakeFrame(station, 92, {}, 0);
}
Frame CVYNRuleF::ClockConfirmReadFrame(int station) {
  return MakeFrame(station, 14, {}, addr::kClockConfirm);
}
Frame CVYNRuleF::ClockConfirmWriteFrame(int station, std::span<const uint8_t> readReply) {
  std::array<uint8_t, kDataSize> d{};
  // The data of the read reply is copied only when the reply is complete; otherwise it stays zero.
  if (readReply.size() >= kOffData + kDataSize) {
    std::copy_n(readReply.begin() + kOffData, kDataSize, d.begin());
  }
  // The first two data bytes are replaced with 0x66, and the rest go back to kClockConfirm as they
  // were read.
  d[0] = 0x66;
  d[1] = 0x66;
  return MakeFrame(station, 13, d, addr::kClockConfirm);
}

void CVYNRuleF::ClearReceive() {
  m_byRecv.fill(0);
  m_nRecvLen = 0;
}

void CVYNRuleF::SetReceived(std::span<const uint8_t> bytes) {
  ClearReceive();
  // Anything beyond the 30-byte buffer is dropped.
  m_nRecvLen = static_cast<int>(std::min(bytes.size(), m_byRecv.size()));
  std::copy_n(bytes.begin(), m_nRecvLen, m_byRecv.begin());
}

CFrameCheck CVYNRuleF::Check() {
  CFrameCheck c;
  uint8_t* r = m_byRecv.data();
  // Only a frame whose sum is right tells which station sent it: one with a
  // damaged byte, the station byte perhaps, is a corrupt reply and repeated.
  const bool whole = m_nRecvLen == kFrameSize &&
                     Checksum(std::span<const uint8_t>(r, kFrameSize - 1)) == r[kOffChecksum];
  // A wrong station is reported only when a specific station is expected, the frame passes its
  // checksum and its function code is below 32.
  if (m_nStation != kAnyStation && whole && r[kOffFunction] < 32 && r[kOffStation] != m_nStation) {
    c.bWrongStation = true;
  } else if (m_nRecvLen > 0 && r[0] == 0x0A) {
    std::copy(m_byRecv.begin() + 1, m_byRecv.end(), m_byRecv.begin());
    m_byRecv.back() = 0;
    m_nRecvLen = 25;
  }
  // A frame shorter than 25 bytes leaves both flags false.
  if (m_nRecvLen < 25) return c;
  const uint8_t sum = Checksum(std::span<const uint8_t>(r, m_nRecvLen - 1));
  const int function = r[kOffFunction];
  // For a shifted 25-byte frame the checksum sits at index 24, since the sum covers all bytes but
  // the last.
  c.bValid = sum == r[m_nRecvLen - 1] &&
             ((function >= 1 && function <= 21) || (function >= 251 && function <= 255));
  return c;
}

CReply CVYNRuleF::Decode() {
  const uint8_t* r = m_byRecv.data();
  const int address = FrameAddress(r);
  CReply reply;
  reply.nResult = result::kDone;
  // The count goes up for every decoded reply, unrecognised ones included.
  ++m_nReplyCount;
  switch (r[kOffFunction]) {
    case 2:
      m_model = ModelFromByte(r[5]);
      m_nInputs = m_model.nInputs;
      break;
    case 4: {
      // The stored password comes from BCD bytes 3-4. nOut is 1 when m_nEnteredPassword, as BCD,
      // equals those bytes or is kMasterPassword, and 0 otherwise, so the entered password must be
      // set before the reply arrives.
      m_nStoredPassword = GetBcd4(&r[3]);
      uint8_t entered[2];
      PutBcd4(entered, m_nEnteredPassword);
      const bool match =
          (entered[0] == r[3] && entered[1] == r[4]) || m_nEnteredPassword == kMasterPassword;
      reply.nOut = match ? 1 : 0;
      break;
    }
    case 6:
    case 8:
      break;
    case 9: {
      std::copy_n(r + 3, 20, m_byStatus.begin());
      // Example: r[3] = 0x0F and r[4] = 0x03 give 4 + 2 = 6. The diagnosis figure becomes the
      // earlier input count minus 6, and the input count becomes 6.
      const int count = std::popcount(static_cast<unsigned>(r[3])) +
                        std::popcount(static_cast<unsigned>(r[4] & 0x0F));
      m_nDiagInputs = m_nInputs - count;
      m_nInputs = count;
      if (m_pImage) std::copy_n(r + 3, 20, m_pImage->byMonitor.begin());
      break;
    }
    case 10:
      if (m_pImage) m_pImage->nNoLayout = r[3] != 0 ? 1 : 0;
      // A nonzero flag gives nOut 4 and nNoLayout 1; zero gives nOut 3 and nNoLayout 0.
      reply.nOut = r[3] != 0 ? 4 : 3;
      break;
    case 12:
      // Any other byte leaves the running state as it was.
      if (r[3] == 0x00) m_nRunning = 1;
      if (r[3] == 0xFF) m_nRunning = 0;
      break;
    case 14:
      return DecodeArea(address);
    case 16:
      if (address >= addr::kPositions) {
        // Record n is read at kPositions + 4 (n - 1), so its position lands in arRecords[n - 1].
        const int slot = (address - addr::kPositions) / 4;
        if (slot <= 128 && m_pImage) {
          std::copy_n(r + 3, 4, m_pImage->arRecords[slot].begin() + kSlotPosition);
        }
      }
      break;
    case 18:
      // A reply from above 5598, such as the last slot at 0x15E0 (5600), copies nothing and
      // returns nOut 6.
      if (address > 5598) {
        reply.nOut = 6;
      } else {
        const int index = r[3];
        // The slot index comes from the reply's byte 3; 0xFF, or 128 and above, is skipped. 19
        // bytes are copied from byte 4.
        if (index != 0xFF && index < 128 && m_pImage) {
          std::copy_n(r + 4, 19, m_pImage->arRecords[index].begin() + kSlotComment);
        }
      }
      break;
    case 20:
      std::copy_n(r + 3, 16, m_byMonitor.begin());
      // The 16 monitor bytes also go into the image's monitor area at offset 30, after the 20
      // status bytes that reply 9 puts at offset 0.
      if (m_pImage) std::copy_n(r + 3, 16, m_pImage->byMonitor.begin() + 30);
      break;
    case 21:
      reply.nResult = result::kEndOfArea;
      break;
    case 251:
    case 252:
    case 253:
    case 254:
      // Busy, done and refused pass their own function code as the result.
      reply.nResult = r[kOffFunction];
      break;
    default:
      reply.nResult = result::kNotRecognised;
      break;
  }
  return reply;
}

CReply CVYNRuleF::DecodeArea(int address) {
  const uint8_t* r = m_byRecv.data();
  CReply reply;
  reply.nResult = result::kDone;
  switch (address) {
    case addr::kTerminalConfig:
      if (m_pImage) std::copy_n(r + 3, 20, m_pImage->byTerminalConfig.begin());
      return reply;
    case addr::kStation:
      // Example: station byte 3 gives nOut 10003.
      reply.nOut = 10000 + r[3];
      return reply;
    case addr::kSettings:
      // nOut is 8 when the marker fits the PC's code page (1 with 936, 2 with 950) or is 3, and 7
      // otherwise.
      reply.nOut = ((r[3] == 1 && m_nOemCodePage == 936) || (r[3] == 2 && m_nOemCodePage == 950) ||
                    r[3] == 3)
                       ? 8
                       : 7;
      m_nReadHardwareByte = r[4];
      m_nReadZoomPercent = r[5];
      if (m_pImage) std::copy_n(r + 3, 20, m_pImage->byReadBack.begin());
      return reply;
    case addr::kLineMode:
      // Line modes 0-2 are kept; anything larger becomes 0.
      m_nRebuiltLineMode = r[3] <= 2 ? r[3] : 0;
      return reply;
    default:
      break;
  }
  const int high = address >> 8;
  // Addresses whose high byte lies in 22-25 are connection records; every other address is treated
  // as a block record.
  if (high < 22 || high > 25) {  // block records
    // The slot is recorded before the end check, so the end-of-area reply updates it too.
    if (address >= addr::kRecords) m_nLastRecordSlot = (address - addr::kRecords) / 20;
    if (r[4] == 0xFF) {
      reply.nResult = result::kEndOfArea;
      return reply;
    }
    // Addresses below kRecords, and slots above 128, are answered with not recognised and nothing
    // is copied.
    if (address < addr::kRecords || (address - addr::kRecords) / 20 > 128) {
      reply.nResult = result::kNotRecognised;
      return reply;
    }
    const int slot = (address - addr::kRecords) / 20;
    if (m_pImage) std::copy_n(r + 3, 20, m_pImage->arRecords[slot].begin() + kSlotCode);
    ++m_nRecordsRead;
    return reply;
  }
  // Connection records.
  if (r[4] == 0xFF) {
    m_bEndOfRecords = true;
    return reply;
  }
  // Each 20-byte area holds pair k and k + 1, so k is twice the area index: kConnections + 40
  // gives k = 4.
  const int k = ((address - addr::kConnections) / 20) * 2;
  if (k < 0 || k > 99) return reply;
  // A first record that starts with three 0xFF bytes ends the read with neither record stored or
  // counted.
  if (AllFF(r + 3, 3)) {
    m_bEndOfRecords = true;
    return reply;
  }
  if (m_pImage) std::copy_n(r + 3, 7, m_pImage->arConnections[k].begin());
  ++m_nConnectionCount;
  // The second record starts at frame byte 13, payload offset 10, matching how WriteConnections
  // packs it.
  if (AllFF(r + 13, 3)) {
    m_bEndOfRecords = true;
    return reply;
  }
  if (m_pImage && k + 1 < kConnectionSlots) {
    std::copy_n(r + 13, 7, m_pImage->arConnections[k + 1].begin());
  }
  ++m_nConnectionCount;
  return reply;
}

}  // namespace nuvel::comm
