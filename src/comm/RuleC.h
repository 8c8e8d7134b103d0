#pragma once
// CVYNRuleC, the request builder: the request code of the next
// request with its parameters, and the step counters of the long transfer
// sequences. Posting a request stores it and asks the engine to
// send it (message 1131 with wParam 3).

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "base/OleDate.h"

namespace nuvel::comm {

// Request codes.
namespace req {
constexpr int kNone = 0;
constexpr int kReadModel = 107;
constexpr int kChangePassword = 109;
constexpr int kReadPassword = 111;
constexpr int kSetClock = 117;
constexpr int kReadStatus = 121;
constexpr int kReadLayoutFlag = 123;
constexpr int kRunStop = 125;
constexpr int kReadRunState = 127;
constexpr int kWriteRecord = 129;
constexpr int kReadRecord = 131;
constexpr int kWritePosition = 133;
constexpr int kReadPosition = 135;
constexpr int kWriteComment = 137;
constexpr int kReadComment = 139;
constexpr int kSetFreeOutput = 141;
constexpr int kReadMonitor = 143;
constexpr int kWriteByte = 145;
constexpr int kWriteTerminalConfig = 147;
constexpr int kReadArea = 149;
constexpr int kAskStation = 151;
constexpr int kWriteSettings = 153;
constexpr int kReadSettings = 155;
constexpr int kReadConnections = 157;
constexpr int kWriteConnections = 159;
constexpr int kVoiceSetting = 180;
constexpr int kVoiceVersion = 4101;
constexpr int kReadVoicePasswords = 4102;
constexpr int kWriteVoicePasswords = 4103;
constexpr int kWriteFirstMessages = 4105;
constexpr int kReadFirstMessages = 4112;
}  // namespace req

// One request: its code and every parameter a request carries.
struct CRequestParams {
  int nRequest = req::kNone;
  int nIndex = 0;      // record n (1-128), comment slot k, connection pair k, output number
  int nValue = 0;      // run/stop byte, byte written, on flag, sub-function, first message in,
                       // code-page marker, incoming switch
  int nValue2 = 0;     // sub-function value, first message out, hardware byte, dial-out switch
  int nValue3 = 0;     // zoom times 100
  int nAddress = 0;    // target of requests 145 and 149
  int nPassword1 = 0;  // old password (109), incoming-call password (4103)
  int nPassword2 = 0;  // new password (109), dial-out password (4103)
  SYSTEMTIME stClock;  // request 117
  std::array<uint8_t, 20> byData{};  // payload of 129, 133, 137, 147, 159
};

// Makers of every request.
namespace make {
CRequestParams Simple(int request);  // 107, 111, 121, 123, 127, 143, 151, 155, 4101, 4102, 4112
CRequestParams ChangePassword(int oldPassword, int newPassword);
CRequestParams SetClock(const SYSTEMTIME& st);
CRequestParams RunStop(bool run);
CRequestParams WriteRecord(int n, std::span<const uint8_t> record20);
CRequestParams ReadRecord(int n);
CRequestParams WritePosition(int n, std::span<const uint8_t> position4);
CRequestParams ReadPosition(int n);
CRequestParams WriteComment(int k, std::span<const uint8_t> chunk20);
CRequestParams ReadComment(int k);
CRequestParams SetFreeOutput(int output, bool on);
CRequestParams WriteByte(int address, int value);
CRequestParams WriteTerminalConfig(std::span<const uint8_t> chunk20);
CRequestParams ReadArea(int address);
CRequestParams WriteSettings(int codePageMarker, int hardwareByte, int zoomPercent);
CRequestParams ReadConnections(int k);
CRequestParams WriteConnections(int k, std::span<const uint8_t> recordK,
                                std::span<const uint8_t> recordK1);
CRequestParams VoiceSetting(int subFunction, int value);
CRequestParams WriteVoicePasswords(bool incomingOn, int incomingPassword, bool dialOutOn,
                                   int dialOutPassword);
CRequestParams WriteFirstMessages(int incoming, int outgoing);
}  // namespace make

class CVYNRuleC {
 public:
  // Common start of an operation (step 2): request code 0, all step
  // flags cleared, block counter 1, comment counter 1, connection counter 0,
  // retry count 0.
  void Reset();

  // Stores the request and asks the engine to send it.
  void Post(const CRequestParams& params);
  // The engine to post to (empty: posting only stores).
  void SetPostTarget(std::function<void()> target) { m_post = std::move(target); }

  int Request() const { return m_params.nRequest; }
  void ClearRequest() { m_params.nRequest = req::kNone; }
  const CRequestParams& Params() const { return m_params; }

  int m_nRetry = 0;
  int m_nBlockCounter = 1;
  int m_nCommentCounter = 1;
  int m_nConnectionCounter = 0;
  std::array<bool, 32> m_bStep{};  // step-done flags of the long sequences

  // Parameters of the write and read sequences kept for the program write and read.
  int m_nPassword = 0;       // entered password
  bool m_bRunAfter = false;  // "Run after write" / "Run after read"
  int m_nHardwareByte = 0;   // sent with the display settings
  int m_nZoomPercent = 100;

 private:
  CRequestParams m_params;
  std::function<void()> m_post;
};

}  // namespace nuvel::comm
