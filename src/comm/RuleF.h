#pragma once
// CVYNRuleF, the frame builder and reply decoder: turns the
// current request into the 26 frame bytes, checks a received frame and
// decodes it into a result code and an out-value, and keeps what the replies
// taught about the controller.

#include <array>
#include <cstdint>
#include <span>

#include "base/OleDate.h"
#include "base/StoredText.h"
#include "comm/CommImage.h"
#include "comm/Frame.h"
#include "comm/RuleC.h"

namespace nuvel::comm {

// Result codes of a decoded reply.
namespace result {
constexpr int kNotRecognised = -1;
constexpr int kBusyDialling = 251;
constexpr int kBusyProcessing = 252;
constexpr int kDone = 253;
constexpr int kRefused = 254;
constexpr int kEndOfArea = 1001;
}  // namespace result

struct CReply {
  int nResult = result::kNotRecognised;
  int nOut = -1;
};

struct CFrameCheck {
  bool bWrongStation = false;
  bool bValid = false;
};

// Memory address of a comment slot k (1-based): 0x1400 + 20 (k - 1) up to 25,
// 0x15E0 above.
int CommentSlotAddress(int k);
// Function code and memory address a request code uses; -1 function code for
// a code outside the table.
int RequestFunctionCode(int request);

// Whether a reply answers a request frame. Every reply echoes the memory
// address of its request, 0 included, so the addresses must be equal. A
// reply carrying data has the function code of its request; the plain
// answers done (253, and 6 and 8, which decode as done), busy (251, 252)
// and refused (254) carry no function code of their request, and done never
// answers a request that asks for data. Reply 21 (end of the area) answers a
// read of 20 bytes. This keeps a late answer to an earlier request from
// acknowledging a later one. A 25-byte reply (one led by 0x0A, shifted) is
// paired on the high byte of its address, the only one it carries.
bool ReplyAnswersRequest(std::span<const uint8_t> reply, std::span<const uint8_t> request);

class CVYNRuleF {
 public:
  // Common start (step 3): reply count 0, the station address,
  // connection-record count 0, end-of-records flag 0.
  void Reset(int station);

  // Builds the frame of a request into the send buffer; returns 26, or -1
  // for a request code outside the table (nothing built).
  int BuildFrame(const CRequestParams& params);
  const Frame& SendFrame() const { return m_frame; }
  int SendLength() const { return m_nFrameLen; }

  // The five frames built outside the request codes.
  static Frame ReadClockFrame(int station);
  static Frame ReadOutputsFrame(int station);
  static Frame VersionEnquiryFrame(int station);
  static Frame ClockConfirmReadFrame(int station);
  static Frame ClockConfirmWriteFrame(int station, std::span<const uint8_t> readReply);

  // Receive buffer.
  void ClearReceive();
  void SetReceived(std::span<const uint8_t> bytes);
  uint8_t* ReceiveBuffer() { return m_byRecv.data(); }
  int& ReceiveLength() { return m_nRecvLen; }
  int ReceivedLength() const { return m_nRecvLen; }
  const uint8_t* Received() const { return m_byRecv.data(); }

  // Checks the received frame in the controller's order (may shift it).
  CFrameCheck Check();
  // Decodes a valid received frame.
  CReply Decode();

  // Where read-back chunks go and from which the no-layout flag is set.
  void SetImage(CCommImage* image) { m_pImage = image; }

  int m_nStation = 0;
  int m_nReplyCount = 0;
  int m_nEnteredPassword = 0;  // compared by reply 4
  int m_nStoredPassword = -1;  // from reply 4
  // The PC's text code page, for the settings check.
  int m_nOemCodePage = TextCodePage();

  // What the replies taught about the controller.
  HardwareModel m_model;
  int m_nInputs = 12;     // kept input count (reply 2, replaced by reply 9)
  int m_nDiagInputs = 0;  // diagnosis input figure
  int m_nRunning = -1;    // 1 running, 0 stopped, -1 unknown
  std::array<uint8_t, 20> m_byStatus{};
  std::array<uint8_t, 16> m_byMonitor{};
  int m_nReadHardwareByte = 0;
  int m_nReadZoomPercent = 100;
  int m_nRebuiltLineMode = 0;
  int m_nRecordsRead = 0;
  int m_nConnectionCount = 0;  // connection records read
  bool m_bEndOfRecords = false;
  int m_nLastRecordSlot = -1;  // slot of the last block-record reply

 private:
  CReply DecodeArea(int address);

  Frame m_frame{};
  int m_nFrameLen = 0;
  std::array<uint8_t, 30> m_byRecv{};
  int m_nRecvLen = 0;
  CCommImage* m_pImage = nullptr;
};

}  // namespace nuvel::comm
