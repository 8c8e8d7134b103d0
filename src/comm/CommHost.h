#pragma once
// What the communication engine asks of the main frame: progress
// (message 1141), results ready (application message 3), the current
// operation mark, the progress dialog, the operations' dialogs and the
// application-wide values the replies set. The shell implements it with the
// main frame; tests record the calls and answer from scripts.

#include <optional>
#include <string>

#include "base/OleDate.h"

namespace nuvel::comm {

// Progress kinds of message 1141.
namespace progress {
constexpr int kReading = 1;
constexpr int kStepFinished = 3;
constexpr int kWriting = 4;
constexpr int kWriteFinished = 6;
constexpr int kOk = 7;
constexpr int kFailure = 110;
}  // namespace progress

// lParam of application message 3.
namespace result_ready {
constexpr int kReadFinished = 0;
constexpr int kMonitorData = 1;
constexpr int kDiagnosisData = 2;
constexpr int kCloseProgress = 4;
}  // namespace result_ready

// Current-operation marks of the main frame.
namespace mark {
constexpr int kNone = 0;
constexpr int kWrite = 2;
constexpr int kDiagnosis = 3;
constexpr int kStop = 4;
constexpr int kRun = 5;
constexpr int kMonitor = 6;
}  // namespace mark

struct CPasswordEntry {
  int nPassword = 7049;
  bool bRunAfter = false;
};
struct CChangePasswordEntry {
  int nOld = 7049;
  int nNew = 7049;
};
struct CAddressEntry {
  int nCurrent = 0;
  int nNew = 0;
};
struct CFreeOutputEntry {
  int nOutput = 1;  // 1-8
  bool bOn = false;
};

// Voice-module values remembered on this PC (the "SR" settings section).
struct CVoiceSettings {
  int nVoiceType = 0;    // recording time chosen, 0-2 (4, 6 or 8 minutes)
  int nRingTimes = 3;    // rings before the module answers
  int nVoiceModule = 1;  // password for outgoing calls: 1 yes, 0 no
  int nIncoming = 1;     // incoming calls accepted: 1 yes, 0 no
};
// The module's two call passwords with their switches.
struct CVoicePasswordEntry {
  bool bIncomingOn = true;
  int nIncoming = 0;
  bool bDialOutOn = true;
  int nDialOut = 0;
};
// Numbers of the first voice messages played at a call.
struct CFirstMessagesEntry {
  int nIncoming = 1;  // 0-255
  int nOutgoing = 1;  // 0-255
};

class CCommHost {
 public:
  virtual ~CCommHost() = default;

  // Message 1141 (posted): progress kind and reply count.
  virtual void PostProgress(int kind, int count) = 0;
  // Application message 3 (sent): result_ready codes.
  virtual void ResultReady(int what) = 0;
  virtual void SetProgressRange(int range) = 0;
  virtual void CloseProgressDialog() = 0;
  virtual int OperationMark() const = 0;
  virtual void SetOperationMark(int mark) = 0;

  // Dialogs; nothing means cancelled.
  // The "Program Rules" note; returns true when "Do not show anymore" was ticked.
  virtual bool ShowProgramRulesNote() = 0;
  virtual std::optional<CPasswordEntry> AskPassword(bool forWrite) = 0;
  virtual std::optional<CChangePasswordEntry> AskChangePassword() = 0;
  virtual std::optional<CAddressEntry> AskChangeAddress() = 0;
  virtual std::optional<CFreeOutputEntry> AskFreeOutput(int outputBits) = 0;
  // Operation 7: the modeless "Set Time" dialog filled with the controller's clock.
  virtual void ShowSetTimeDialog(const SYSTEMTIME& clock) = 0;

  // --- voice module ------------------------------------------------------
  // The dialog of a voice setting operation (22 recording time: the
  // selection 0-2; 24 ring times; 25 password for outgoing calls and 26
  // incoming calls: 1 yes, 0 no), preset with the stored value.
  virtual std::optional<int> AskVoiceValue(int /*operation*/, int /*preset*/) {
    return std::nullopt;
  }
  // "Input Wexl Password" before the voice passwords, with the module version.
  virtual std::optional<int> AskVoiceControllerPassword(double /*version*/) { return std::nullopt; }
  // "Set the voice password" filled with the module's current values.
  virtual std::optional<CVoicePasswordEntry> AskVoicePasswords(const CVoicePasswordEntry&) {
    return std::nullopt;
  }
  // "Set first  voice message" filled with the module's current numbers.
  virtual std::optional<CFirstMessagesEntry> AskFirstMessages(const CFirstMessagesEntry&) {
    return std::nullopt;
  }
  // The voice settings kept on this PC, and storing them after a dialog's OK.
  virtual CVoiceSettings LoadVoiceSettings() { return {}; }
  virtual void StoreVoiceSettings(const CVoiceSettings&) {}

  // Application-wide values set by replies.
  virtual void SetProgramKindReadBack(int kind) = 0;  // 0 ladder program
  virtual void SetVoiceVersion(double version, bool known) = 0;
  // A direct read (clock or output state) or a clock step was answered.
  virtual void DirectRequestAnswered() = 0;

  // --- program write and read ----------------------------------
  // The input count (4, 6 or 12) of the document of the active view, which
  // the write's hardware check compares with the controller's model; 0 when
  // no diagram view is active (the check then passes).
  virtual int ActiveDiagramInputs() const { return 0; }
  // The main frame forgets that the user started the transfer, so that no
  // "Download completed" follows (a wrong password).
  virtual void ForgetUserTransfer() {}
  // Whether the image read back refers to I7..I12 or Q5..Q8 (the compiler's
  // needs-large-controller check on the image the engine filled).
  virtual bool ImageNeedsLargeController() { return false; }
  // The new-document step of a finished read, with the controller's input
  // and output counts. False when no document was made (a ladder program);
  // the engine then does not announce the read as finished.
  virtual bool NewReadDocument(int /*inputs*/, int /*outputs*/) { return true; }
};

// The status-bar text the main frame shows for a progress kind.
std::string ProgressText(int kind, int count);

}  // namespace nuvel::comm
