#pragma once
// CCommWnd, the communication engine, as a system-layer object:
// it owns the request builder, the frame builder and the port, runs one
// controller operation at a time as a state machine driven by posted calls,
// library notifications and a 50 ms time-out timer, repeats unanswered
// requests up to three times (the monitor without limit) and reports to the
// main frame through CCommHost and to the user through CMessageHost.
//
// Operations are objects (CCommOperation) registered by operation code; the
// engine runs the common start, hands each good reply to the running
// operation and handles everything else (time-outs, busy, refused, wrong
// station). The program write and read plug in the same way.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/MessageHost.h"
#include "base/Scheduler.h"
#include "comm/ComPort.h"
#include "comm/CommHost.h"
#include "comm/CommImage.h"
#include "comm/RuleC.h"
#include "comm/RuleF.h"

namespace nuvel::comm {

class CCommWnd;

// Operation codes of message 1133.
namespace op {
constexpr int kWrite = 1;
constexpr int kRead = 2;
constexpr int kOpen = 3;
constexpr int kClose = 4;
constexpr int kChangePassword = 5;
constexpr int kDiagnosisRefresh = 6;
constexpr int kSetTimeDialog = 7;
constexpr int kRun = 8;
constexpr int kStop = 9;
constexpr int kMonitor = 11;
constexpr int kChangeStation = 18;
constexpr int kAskStation = 20;
constexpr int kFreeOutput = 21;
constexpr int kVoiceType = 22;
constexpr int kDiagnosisStart = 23;
constexpr int kRingTimes = 24;
constexpr int kOutgoingPassword = 25;
constexpr int kIncomingCalls = 26;
constexpr int kVoicePasswords = 27;
constexpr int kVoiceControllerPassword = 28;
constexpr int kFirstMessages = 29;
constexpr int kAbort = 99;
}  // namespace op

// Operation states.
namespace state {
constexpr int kIdle = 0;
constexpr int kChangePassword = 174;
constexpr int kDiagnosisRefresh = 1980;
constexpr int kRun = 1981;
constexpr int kStop = 1982;
constexpr int kMonitor = 1985;
constexpr int kWrite = 1998;
constexpr int kRead = 2000;
constexpr int kFreeOutput = 2002;
constexpr int kVoiceType = 2003;
constexpr int kChangeStation = 2004;
constexpr int kDiagnosisStart = 2005;
constexpr int kRingTimes = 2006;
constexpr int kVoicePasswords = 2007;
constexpr int kIncomingCalls = 2008;
constexpr int kFirstMessages = 2009;
}  // namespace state

// Sub-states of the clock, version and voice steps.
namespace substate {
constexpr int kNone = 0;
constexpr int kDirectClock = 8;
constexpr int kDirectOutputs = 9;
constexpr int kVersion = 4096;
constexpr int kClockSent = 4097;
constexpr int kClockConfirmRead = 4098;
constexpr int kClockConfirmWritten = 4099;
constexpr int kVoiceControllerPassword = 4100;
constexpr int kVoiceVersion = 4101;
constexpr int kVoicePasswordsRead = 4102;
constexpr int kAskStation = 4104;
constexpr int kFirstMessagesWrite = 4105;
constexpr int kFirstMessagesRead = 4112;
}  // namespace substate

class CCommOperation {
 public:
  virtual ~CCommOperation() = default;
  // The operation's own start, after the common start.
  virtual void Start(CCommWnd& engine, int arg) = 0;
  // A reply with result 253, after its out-value was applied.
  virtual void OnDone(CCommWnd& engine, const CReply& reply) = 0;
  // A reply with result 1001 (end of the block-record area).
  virtual void OnEndOfArea(CCommWnd& /*engine*/, const CReply& /*reply*/) {}
  // A sentence added to the message when the line fails or the controller
  // ends the operation (busy, another station): what that left behind.
  virtual std::string FailureNote() const { return {}; }
};

class CCommWnd : public ICommReceiver {
 public:
  CCommWnd(CScheduler& scheduler, CComPort& port, CCommHost& host, CMessageHost& messages);
  ~CCommWnd() override;
  CCommWnd(const CCommWnd&) = delete;
  CCommWnd& operator=(const CCommWnd&) = delete;

  // Message 1133: starts an operation now (the direct call of the handler).
  void StartOperation(int code, int arg = 0);
  // Message 1133 posted.
  void PostOperation(int code, int arg = 0);
  // Replaces or adds the operation of a code (the write and read).
  void RegisterOperation(int code, std::unique_ptr<CCommOperation> operation);

  // "CommDLLReceiveData".
  void OnCommReceive(int wParam) override;

  // Opening and closing the line (operations 3 and 4, Configuration dialog).
  bool OpenLine();
  void CloseLine();
  // The library's reason for the last failed open, empty when it gives none.
  std::string LastOpenError() const;
  // "Communication Open Aborted", followed on a new line by that reason.
  std::string OpenAbortedText() const;

  // Direct reads of the main frame: function code 8 (clock) or 9
  // (output state) to the configured station, with a 3000 ms watchdog.
  void StartDirectRead(int function);
  // Setting the clock from the "Set Time" dialog (steps 3-6).
  void SetControllerClock(const SYSTEMTIME& st);

  // A voice module command: the station address is asked first, then the
  // module's version, and the follow-up operation (22, 24, 26, 27 or 29)
  // runs only where the version allows it.
  void StartVoiceCommand(int followUp);
  // Whether the module version allows a follow-up of the address-and-version
  // path (voice mode 0).
  static bool VersionAllows(int followUp, double version, bool known);

  // --- used by operations ---------------------------------------------------
  void PostRequest(const CRequestParams& params) { m_ruleC.Post(params); }
  // Request code 0, state 0.
  void EndOperation();
  // Posts progress with the reply count; clears a run or stop mark.
  void FinishStep(int progressKind);
  void PostProgress(int kind) { m_host.PostProgress(kind, m_nReplyCount); }
  void ShowText(const std::string& text, MsgIcon icon);
  void ShowId(int id, MsgIcon icon);
  // The status file "vyn_status.dat" after a confirmed run or stop, in
  // m_statusFolder; nothing is written while no folder was given.
  void WriteStatusFile(bool run);
  // The address reply of a pending voice command: the version enquiry to the
  // configured station and a one-second wait for its answer.
  void AskVoiceVersion();

  CCommHost& Host() { return m_host; }
  CMessageHost& Messages() { return m_messages; }
  CScheduler& Scheduler() { return m_scheduler; }

  // --- state (data model) --------------------------------------------
  CVYNRuleC m_ruleC;
  CVYNRuleF m_ruleF;
  CCommImage* m_pImage = nullptr;  // set by the main frame before write, read, monitor
  int m_nState = state::kIdle;
  int m_nSubState = substate::kNone;
  int m_nVoiceMode = 0;
  int m_nComPort = 2;
  int m_nMode = 2;
  int m_nStation = 0;  // current station address
  int m_nNewStation = 0;
  int m_nDialogStation = 0;  // entered in the Configuration dialog (direct frames)
  int m_nShowDebugForm = 0;
  std::string m_strDial;
  bool m_bLinkOpen = false;
  bool m_bWaiting = false;
  bool m_bMonitorRunning = false;
  bool m_bConsumed = false;
  bool m_bDirectRead = false;  // the main frame waits for a direct read
  uint64_t m_nSendTick = 0;
  int m_nCountdown = -1;
  int m_nReplyCount = 0;
  bool m_bProgramRules = true;
  // The write reads the program back afterwards and compares it byte for
  // byte ("Verify after write"); set by the caller before the write.
  bool m_bVerifyAfterWrite = false;
  bool m_bPasswordAccepted = false;
  int m_nCodePageCheck = -1;  // 1 passed, 0 failed, -1 not asked
  std::string m_strError;
  std::filesystem::path m_statusFolder;  // where "vyn_status.dat" goes (one per user)
  Frame m_clockConfirm{};                // the reply of the clock confirmation read
  int m_nDirectOutputBits = 0;           // byte 19 of the direct output read
  SYSTEMTIME m_stDirectClock;            // the clock of the direct clock read
  // Voice module: the pending address-and-version path and its follow-up,
  // the version (1.0 until a reply says otherwise), what the module reported.
  bool m_bVoicePending = false;
  int m_nVoiceFollowUp = 0;
  double m_dVoiceVersion = 1.0;
  bool m_bVoiceVersionKnown = false;
  int m_nVoiceControllerPassword = kDefaultPassword;  // read for the voice-password check
  CVoicePasswordEntry m_voicePasswords;
  CFirstMessagesEntry m_firstMessages;

  static constexpr int kReceiveMessageId = 0xC0DE;  // "CommDLLReceiveData"
  static constexpr int kTimeoutMs = 1000;
  static constexpr int kTickMs = 50;
  static constexpr int kDirectTimeoutMs = 3000;
  static constexpr int kVersionWaitMs = 1000;

 private:
  void CommonStart(int code);
  void OnSendRequest();
  void SendCurrent();
  void StartTimeout();
  void KillTimeout();
  void OnTick();
  void RepeatPath();
  void HandleReceived();
  void Dispatch(const CReply& reply);
  // Whether a valid reply answers the request in flight: one is waiting for
  // its reply, and the reply's kind and memory address pair with it.
  bool AnswersRequestInFlight(const uint8_t* frame) const;
  // A message text with the running operation's failure note.
  std::string WithFailureNote(std::string text) const;
  void BusyOut(int textId);
  // Gives the request builder this engine to post to (opening the line).
  void AttachPostTarget();
  void SendDirect(const Frame& frame, int subState);
  void StartDirectWatchdog();
  void KillDirectWatchdog();
  void OnVersionWaitOver();
  // A frame during a voice step (voice mode 1 or 2, sub-states 4100-4112).
  void HandleVoiceStep(const uint8_t* frame);
  void SetVersion(double version, bool known);

  CScheduler& m_scheduler;
  CComPort& m_port;
  CCommHost& m_host;
  CMessageHost& m_messages;
  std::map<int, std::unique_ptr<CCommOperation>> m_operations;
  CCommOperation* m_pOperation = nullptr;
  CScheduler::TimerId m_nTimer = 0;
  CScheduler::TimerId m_nDirectTimer = 0;
  CScheduler::TimerId m_nPauseTimer = 0;
  CScheduler::TimerId m_nVersionTimer = 0;
  std::shared_ptr<bool> m_alive;   // guards posted calls after destruction
  uint32_t m_nLineGeneration = 0;  // grows when the line closes: requests posted before are void
};

}  // namespace nuvel::comm
