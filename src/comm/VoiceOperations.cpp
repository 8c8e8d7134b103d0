/*
 * Drives the voice-module operations of the communication engine. RegisterVoiceOperations()
 * installs operation objects in CCommWnd: each Start() asks the host for values through a dialog
 * and posts one request, and OnDone() ends the operation. StartVoiceCommand() runs the station
 * enquiry first, and HandleVoiceStep() then steps through m_nSubState: station, module version, a
 * read of the current values, and only then the operation that asks for and writes new ones.
 * m_nVoiceMode picks the branch and is cleared when a chain ends or is cancelled. The version
 * learned on the way decides, through VersionAllows(), which follow-ups may run.
 */
#include "comm/VoiceOperations.h"

#include <cstring>

#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"

namespace nuvel::comm {

namespace {

constexpr double kEpsilon = 1e-6;

// Versions are doubles decoded from reply bytes, so a bound counts as met within 1e-6: a version
// computed as 1.3999999 still passes for 1.4.
bool AtLeast(double version, double bound) {
  return version >= bound - kEpsilon;
}

// Operations 22, 24, 25 and 26: one value of request 180, asked with the
// value stored on this PC as preset, stored again on OK.
class CVoiceSettingOperation : public CCommOperation {
 public:
  CVoiceSettingOperation(int operation, int state) : m_nOperation(operation), m_nState(state) {}
  // The dialog's value is saved on this PC before the request goes out, so it stays saved even if
  // the controller never answers.
  void Start(CCommWnd& e, int) override {
    CVoiceSettings settings = e.Host().LoadVoiceSettings();
    // Points into the local settings copy, which StoreVoiceSettings then saves with the new value.
    int* stored = Stored(settings);
    const std::optional<int> value = e.Host().AskVoiceValue(m_nOperation, *stored);
    if (!value) {
      e.EndOperation();
      return;
    }
    *stored = *value;
    e.Host().StoreVoiceSettings(settings);
    e.m_nState = m_nState;
    switch (m_nOperation) {
      case op::kVoiceType: {
        // The sub-function and value depend on the module version; see VoiceTypeRequest.
        const CVoiceTypeRequest r = VoiceTypeRequest(*value, e.m_dVoiceVersion);
        e.PostRequest(make::VoiceSetting(r.nSubFunction, r.nValue));
        break;
      }
      case op::kRingTimes:
        e.PostRequest(make::VoiceSetting(2, *value));
        break;
      case op::kOutgoingPassword:
        // The two on/off settings go out as 1 or 0, whatever nonzero value the dialog returned.
        e.PostRequest(make::VoiceSetting(3, *value ? 1 : 0));
        break;
      // Any operation number other than the three named ones lands here and on Stored()'s default;
      // RegisterVoiceOperations uses that only for kIncomingCalls.
      default:
        e.PostRequest(make::VoiceSetting(4, *value ? 1 : 0));
        break;
    }
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.EndOperation();
    e.ShowId(ids::kDownloadCompleted, MsgIcon::information);
  }

 private:
  // kOutgoingPassword maps to the nVoiceModule field.
  int* Stored(CVoiceSettings& s) const {
    switch (m_nOperation) {
      case op::kVoiceType:
        return &s.nVoiceType;
      case op::kRingTimes:
        return &s.nRingTimes;
      case op::kOutgoingPassword:
        return &s.nVoiceModule;
      default:
        return &s.nIncoming;
    }
  }
  int m_nOperation;
  int m_nState;
};

// Operation 28: the controller password, read for the check of operation 27.
class CVoiceControllerPasswordOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    // The sub-state routes the password reply to HandleVoiceStep's kVoiceControllerPassword step,
    // which then starts operation 27.
    e.m_nSubState = substate::kVoiceControllerPassword;
    e.PostRequest(make::Simple(req::kReadPassword));
  }
  void OnDone(CCommWnd&, const CReply&) override {}  // the voice step takes the reply
};

// Operation 27: the controller password is asked and compared (the master
// password does not count here), then the module's call passwords are set.
class CVoicePasswordsOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    const std::optional<int> entered = e.Host().AskVoiceControllerPassword(e.m_dVoiceVersion);
    if (!entered) {
      e.EndOperation();
      return;
    }
    // m_nVoiceControllerPassword holds what the kVoiceControllerPassword step last stored. A
    // cancelled entry ends silently; a wrong one ends with an error message.
    if (*entered != e.m_nVoiceControllerPassword) {
      e.EndOperation();
      e.ShowId(ids::kWrongPassword, MsgIcon::error);
      return;
    }
    // The dialog is preset with the passwords read in the kVoicePasswordsRead step.
    const std::optional<CVoicePasswordEntry> entry = e.Host().AskVoicePasswords(e.m_voicePasswords);
    if (!entry) {
      e.EndOperation();
      return;
    }
    e.m_nState = state::kVoicePasswords;
    e.PostRequest(make::WriteVoicePasswords(entry->bIncomingOn, entry->nIncoming, entry->bDialOutOn,
                                            entry->nDialOut));
  }
  void OnDone(CCommWnd& e, const CReply&) override {
    e.EndOperation();
    e.ShowId(ids::kDownloadCompleted, MsgIcon::information);
  }
};

// Operation 29: the first voice messages; the done reply is a voice step.
class CFirstMessagesOperation : public CCommOperation {
 public:
  void Start(CCommWnd& e, int) override {
    // The dialog is preset with the values read in the kFirstMessagesRead step.
    const std::optional<CFirstMessagesEntry> entry = e.Host().AskFirstMessages(e.m_firstMessages);
    if (!entry) {
      // Cancel leaves no voice step behind.
      e.m_nVoiceMode = 0;
      e.m_nSubState = substate::kNone;
      e.EndOperation();
      return;
    }
    e.m_nState = state::kFirstMessages;
    // HandleVoiceStep's kFirstMessagesWrite step takes the done reply and ends the operation, so
    // OnDone here does nothing.
    e.m_nSubState = substate::kFirstMessagesWrite;
    e.PostRequest(make::WriteFirstMessages(entry->nIncoming, entry->nOutgoing));
  }
  void OnDone(CCommWnd&, const CReply&) override {}
};

}  // namespace

// Selection 2 gives value 3. A module reporting 1.2 gets sub-function 3 and value 3; one at 1.4 or
// above gets sub-function 1 and value 3.
CVoiceTypeRequest VoiceTypeRequest(int selection, double version) {
  const int value = selection + 1;
  if (!AtLeast(version, 1.4)) return {value, value};
  return {1, value};
}

bool RingTimesAccepted(int rings) {
  return rings >= 1 && rings <= 10;
}

bool FourDigitPassword(const char* text, int* value) {
  // Needs exactly four characters, all digits: "0123" gives 123, while "123", "12345" and "12a4"
  // fail. A null value pointer only checks the text.
  if (!text || std::strlen(text) != 4) return false;
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (value) *value = v;
  return true;
}

void RegisterVoiceOperations(CCommWnd& e) {
  e.RegisterOperation(op::kVoiceType,
                      std::make_unique<CVoiceSettingOperation>(op::kVoiceType, state::kVoiceType));
  e.RegisterOperation(op::kRingTimes,
                      std::make_unique<CVoiceSettingOperation>(op::kRingTimes, state::kRingTimes));
  e.RegisterOperation(op::kOutgoingPassword, std::make_unique<CVoiceSettingOperation>(
                                                 op::kOutgoingPassword, state::kVoicePasswords));
  e.RegisterOperation(op::kIncomingCalls, std::make_unique<CVoiceSettingOperation>(
                                              op::kIncomingCalls, state::kIncomingCalls));
  e.RegisterOperation(op::kVoiceControllerPassword,
                      std::make_unique<CVoiceControllerPasswordOperation>());
  e.RegisterOperation(op::kVoicePasswords, std::make_unique<CVoicePasswordsOperation>());
  e.RegisterOperation(op::kFirstMessages, std::make_unique<CFirstMessagesOperation>());
}

// --- the engine's voice steps ------------------------------------------------

bool CCommWnd::VersionAllows(int followUp, double version, bool known) {
  // An unknown version allows every follow-up, and so does 2.1 or above; below 1.4 none is
  // allowed. In between, only kIncomingCalls needs 1.7, so 1.5 blocks incoming calls but allows
  // the others.
  if (!known || AtLeast(version, 2.1)) return true;
  if (!AtLeast(version, 1.4)) return false;
  return followUp != op::kIncomingCalls || AtLeast(version, 1.7);
}

void CCommWnd::SetVersion(double version, bool known) {
  m_dVoiceVersion = version;
  m_bVoiceVersionKnown = known;
  // The host is told of each change, including the reset to 1.0 unknown.
  m_host.SetVoiceVersion(version, known);
}

void CCommWnd::StartVoiceCommand(int followUp) {
  // Modes 1 and 2 pick the branch HandleVoiceStep takes after the version reply; every other
  // follow-up runs in mode 0 with the pending flag set.
  m_nVoiceFollowUp = followUp;
  switch (followUp) {
    case op::kVoicePasswords:
      m_nVoiceMode = 1;
      m_bVoicePending = false;
      break;
    case op::kFirstMessages:
      m_nVoiceMode = 2;
      m_bVoicePending = false;
      break;
    default:
      m_nVoiceMode = 0;
      m_bVoicePending = true;
      break;
  }
  // Every voice command begins with the station enquiry, whose reply arrives at HandleVoiceStep's
  // kAskStation step.
  StartOperation(op::kAskStation);
}

void CCommWnd::AskVoiceVersion() {
  m_bVoicePending = false;
  // The version is reset to 1.0 and marked unknown, so if no answer arrives before the wait ends,
  // VersionAllows lets the follow-up run.
  SetVersion(1.0, false);
  m_nSubState = substate::kVersion;
  m_port.Send(CVYNRuleF::VersionEnquiryFrame(m_nDialogStation).data());
  // Killing any earlier wait first leaves at most one version timer. The callback zeroes the id
  // before going on, so a later KillTimer is given 0.
  m_scheduler.KillTimer(m_nVersionTimer);
  m_nVersionTimer = m_scheduler.StartSingleShot(kVersionWaitMs, [this] {
    m_nVersionTimer = 0;
    OnVersionWaitOver();
  });
}

void CCommWnd::OnVersionWaitOver() {
  // An enquiry left unanswered must not take a later done reply for the
  // version: the wait for it ends here.
  if (m_nSubState == substate::kVersion) m_nSubState = substate::kNone;
  // The follow-up is posted once the wait ends, with whatever version was recorded in the
  // meantime; a refused follow-up only shows the old-version message.
  if (VersionAllows(m_nVoiceFollowUp, m_dVoiceVersion, m_bVoiceVersionKnown)) {
    PostOperation(m_nVoiceFollowUp);
  } else {
    ShowId(ids::kOldVersion, MsgIcon::information);
  }
}

void CCommWnd::HandleVoiceStep(const uint8_t* r) {
  // The voice replies carry function codes outside the usual checks; the
  // frame's sum still has to fit, or the request is repeated.
  if (Checksum(std::span<const uint8_t>(r, kFrameSize - 1)) != r[kOffChecksum]) {
    // Only a request still waiting is repeated; a bad frame at any other time is dropped.
    if (m_bWaiting) RepeatPath();
    return;
  }
  const int function = r[kOffFunction];
  auto keepWaiting = [this] {
    // A frame this step does not take: the wait for the right one goes on.
    if (m_bWaiting) StartTimeout();
  };
  auto endWithOldVersion = [this] {
    m_nVoiceMode = 0;
    m_nSubState = substate::kNone;
    EndOperation();
    ShowId(ids::kOldVersion, MsgIcon::information);
  };
  switch (m_nSubState) {
    case substate::kAskStation:
      // Only the reply to the station read is taken. The new station goes to both the engine and
      // the frame rule, so later frames use it.
      if (function != 14 || FrameAddress(r) != addr::kStation) return keepWaiting();
      m_bWaiting = false;
      m_nStation = r[3];
      m_ruleF.m_nStation = r[3];
      m_host.CloseProgressDialog();
      SetVersion(1.0, false);
      m_nSubState = substate::kVoiceVersion;
      // The module answers this request under function 253, so the next step checks for that code.
      PostRequest(make::Simple(req::kVoiceVersion));
      return;
    case substate::kVoiceVersion: {
      if (function != 253) return keepWaiting();
      m_bWaiting = false;
      const double version = DecodeVersion(r[3], r[4]);
      SetVersion(version, true);
      // At 2.1 or above the chain reads the current values first: mode 1 reads the call passwords,
      // any other mode the first messages.
      if (AtLeast(version, 2.1)) {
        const bool passwords = m_nVoiceMode == 1;
        m_nSubState = passwords ? substate::kVoicePasswordsRead : substate::kFirstMessagesRead;
        PostRequest(make::Simple(passwords ? req::kReadVoicePasswords : req::kReadFirstMessages));
      } else if (m_nVoiceMode == 1 && AtLeast(version, 1.4)) {
        // The older module knows only the yes/no switch for outgoing calls.
        m_nVoiceMode = 0;
        m_nSubState = substate::kNone;
        StartOperation(op::kOutgoingPassword);
      } else {
        // This is reached below 1.4, and in any mode other than 1 below 2.1; the chain stops with
        // the old-version message.
        endWithOldVersion();
      }
      return;
    }
    case substate::kVoicePasswordsRead:
      if (function != 25) return keepWaiting();
      m_bWaiting = false;
      // A switch byte of 0 means on; each password is two BCD bytes, at bytes 4-5 and 7-8.
      m_voicePasswords.bIncomingOn = r[3] == 0;
      m_voicePasswords.nIncoming = GetBcd4(r + 4);
      m_voicePasswords.bDialOutOn = r[6] == 0;
      m_voicePasswords.nDialOut = GetBcd4(r + 7);
      StartOperation(op::kVoiceControllerPassword);
      return;
    case substate::kVoiceControllerPassword:
      // Any frame ends this step, since the wait is stopped before the function is checked.
      m_bWaiting = false;
      KillTimeout();
      // Another reply leaves the password read earlier in place.
      if (function == 4) m_nVoiceControllerPassword = GetBcd4(r + 3);
      m_nSubState = substate::kNone;
      m_nVoiceMode = 0;
      // The mode is cleared here because operation 27 ends through its own OnDone, not through a
      // voice step.
      StartOperation(op::kVoicePasswords);
      return;
    case substate::kFirstMessagesRead:
      if (function != 28) return keepWaiting();
      m_bWaiting = false;
      // Bytes 3 and 4 are the first incoming and outgoing message numbers, which operation 29 uses
      // as presets.
      m_firstMessages.nIncoming = r[3];
      m_firstMessages.nOutgoing = r[4];
      StartOperation(op::kFirstMessages);
      return;
    case substate::kFirstMessagesWrite:
      if (function != 253) return keepWaiting();
      m_bWaiting = false;
      m_nSubState = substate::kNone;
      m_nVoiceMode = 0;
      EndOperation();
      ShowId(ids::kDownloadCompleted, MsgIcon::information);
      return;
    default:
      return keepWaiting();
  }
}

}  // namespace nuvel::comm
