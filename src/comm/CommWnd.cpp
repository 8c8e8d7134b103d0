/*
 * Runs the communication engine on the scheduler's event loop. Each request an operation posts is
 * queued, built into a frame and sent when its turn comes; a tick timer then measures the wait,
 * and RepeatPath resends up to three times before failing. Arrivals enter at OnCommReceive, which
 * serves the clock steps first. HandleReceived then checks a fixed order of cases before a valid
 * reply that matches the request in flight reaches Dispatch and the operation. Direct requests
 * bypass the queue with their own watchdog.
 */
#include "comm/CommWnd.h"

#include <algorithm>
#include <fstream>

#include "base/DebugLog.h"
#include "base/StringTable.h"
#include "comm/CommOperations.h"
#include "comm/CommStrings.h"

namespace nuvel::comm {

// Kinds 1 and 4 append the frame count to their heading, and kinds 8 to 12 pick consecutive texts,
// so kind 10 gives 6132. Kinds 3, 6 and 110 give an empty string.
std::string ProgressText(int kind, int count) {
  switch (kind) {
    case 1:
      return std::string(LoadString(ids::kReading)) +
             StrFormat(LoadString(ids::kFramesComplete), count);
    case 2:
      return LoadString(ids::kReadingError);
    case 4:
      return std::string(LoadString(ids::kWriting)) +
             StrFormat(LoadString(ids::kFramesComplete), count);
    case 5:
      return LoadString(ids::kWritingError);
    case 7:
      return LoadString(ids::kOk);
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
      return LoadString(ids::kModemFirst + kind - 8);
    default:
      return {};
  }
}

CCommWnd::CCommWnd(CScheduler& scheduler, CComPort& port, CCommHost& host, CMessageHost& messages)
    : m_scheduler(scheduler),
      m_port(port),
      m_host(host),
      m_messages(messages),
      m_alive(std::make_shared<bool>(true)) {
  RegisterBuiltInOperations(*this);
}

void CCommWnd::AttachPostTarget() {
  // Posting a request queues message 1131 with wParam 3 to this engine; a
  // request posted before the line closed is void when its turn comes.
  m_ruleC.SetPostTarget([this, alive = std::weak_ptr<bool>(m_alive)] {
    // The generation is captured when the request is posted. A close in between raises
    // m_nLineGeneration, so a request posted at generation 4 is skipped when it runs at 5.
    m_scheduler.Post([this, alive, generation = m_nLineGeneration] {
      if (!alive.expired() && generation == m_nLineGeneration) OnSendRequest();
    });
  });
}

CCommWnd::~CCommWnd() {
  m_alive.reset();
  KillTimeout();
  KillDirectWatchdog();
  m_scheduler.KillTimer(m_nPauseTimer);
  m_scheduler.KillTimer(m_nVersionTimer);
}

void CCommWnd::RegisterOperation(int code, std::unique_ptr<CCommOperation> operation) {
  m_operations[code] = std::move(operation);
}

void CCommWnd::PostOperation(int code, int arg) {
  m_scheduler.Post([this, code, arg, alive = std::weak_ptr<bool>(m_alive)] {
    if (!alive.expired()) StartOperation(code, arg);
  });
}

void CCommWnd::CommonStart(int code) {
  // Every operation starts from the same state: default error text, no reply counted, no wait, no
  // password accepted, and request and frame builders reset to the current station and image.
  m_strError = LoadString(ids::kWrongPassword);
  m_nReplyCount = 0;
  m_bWaiting = false;
  m_nCountdown = -1;
  m_host.SetProgressRange(400);
  m_ruleC.Reset();
  m_ruleF.Reset(m_nStation);
  m_ruleF.SetImage(m_pImage);
  m_bPasswordAccepted = false;
  m_nCodePageCheck = -1;
  // The Program Rules note comes before every write and read until the user ticks its box, which
  // clears m_bProgramRules.
  if ((code == op::kWrite || code == op::kRead) && m_bProgramRules) {
    if (m_host.ShowProgramRulesNote()) m_bProgramRules = false;
  }
}

void CCommWnd::StartOperation(int code, int arg) {
  DebugLog(StrFormat("CCommWnd: operation %d", code));
  CommonStart(code);
  switch (code) {
    case op::kOpen:
      if (!OpenLine()) ShowText(OpenAbortedText(), MsgIcon::error);
      return;
    case op::kClose:
      CloseLine();
      return;
    case op::kAbort: {
      // A write cancelled once program memory is being written leaves an
      // incomplete program behind; the user is told, as after a failure.
      const std::string note = m_pOperation ? m_pOperation->FailureNote() : std::string();
      // The note is read before m_pOperation is cleared below. The abort then stops the timeout
      // and drops the request, showing no message except that note.
      KillTimeout();
      m_nState = state::kIdle;
      m_bWaiting = false;
      m_ruleC.ClearRequest();
      m_bMonitorRunning = false;
      m_pOperation = nullptr;
      if (!note.empty()) ShowText(note, MsgIcon::warning);
      return;
    }
    default:
      break;
  }
  auto it = m_operations.find(code);
  if (it == m_operations.end()) {
    DebugLog(StrFormat("CCommWnd: no operation %d", code));
    return;
  }
  // State is reset and m_pOperation set before Start, so an operation that ends inside Start, as
  // on a cancelled dialog, clears it again through EndOperation.
  m_nState = state::kIdle;
  m_bMonitorRunning = false;
  m_pOperation = it->second.get();
  m_pOperation->Start(*this, arg);
}

void CCommWnd::EndOperation() {
  m_ruleC.ClearRequest();
  m_nState = state::kIdle;
  m_bMonitorRunning = false;
  m_pOperation = nullptr;
}

void CCommWnd::FinishStep(int progressKind) {
  PostProgress(progressKind);
  const int mark = m_host.OperationMark();
  if (mark == mark::kRun || mark == mark::kStop) m_host.SetOperationMark(mark::kNone);
}

void CCommWnd::ShowText(const std::string& text, MsgIcon icon) {
  m_messages.ShowText(text, icon);
}
void CCommWnd::ShowId(int id, MsgIcon icon) {
  m_messages.ShowId(id, icon);
}

void CCommWnd::WriteStatusFile(bool run) {
  if (m_statusFolder.empty()) return;
  const std::filesystem::path path = m_statusFolder / "vyn_status.dat";
  std::error_code ec;
  std::filesystem::create_directories(m_statusFolder, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const char bytes[5] = {static_cast<char>(0xAA), static_cast<char>(0xAA),
                         static_cast<char>(run ? 1 : 0), static_cast<char>(0xAA),
                         static_cast<char>(0xAA)};
  // A failure to open or write the file shows the file-error text with the full path.
  if (!out || !out.write(bytes, 5)) {
    ShowText(StrFormat(LoadString(ids::kFileError), path.string().c_str()), MsgIcon::error);
  }
}

// --- line ---------------------------------------------------------------------

bool CCommWnd::OpenLine() {
  // The post target is attached before the port opens, so requests posted from now on carry the
  // current line generation.
  AttachPostTarget();
  m_nNewStation = m_nStation;
  m_nCountdown = -1;
  m_port.SetHandle(this, kReceiveMessageId);
  m_port.m_nMode = m_nMode;
  m_port.m_strDial = m_strDial;
  m_port.m_nShowDebugForm = m_nShowDebugForm;
  m_bLinkOpen = m_port.Open(m_nComPort);
  return m_bLinkOpen;
}

std::string CCommWnd::LastOpenError() const {
  return m_port.LastOpenError();
}

std::string CCommWnd::OpenAbortedText() const {
  std::string text = LoadString(ids::kOpenAborted);
  const std::string reason = LastOpenError();
  // The library's reason goes on its own line under the aborted text; without a reason only the
  // text remains.
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

void CCommWnd::CloseLine() {
  KillTimeout();
  KillDirectWatchdog();
  m_scheduler.KillTimer(m_nPauseTimer);
  m_nPauseTimer = 0;
  m_scheduler.KillTimer(m_nVersionTimer);
  m_nVersionTimer = 0;
  m_bVoicePending = false;
  m_nVoiceMode = 0;
  m_ruleC.ClearRequest();
  m_bLinkOpen = false;
  m_bWaiting = false;
  m_port.Close();
  // The request builder and the libraries forget this engine: nothing
  // posted before or after the close reaches the line or the user, and a
  // late arrival cannot mark the line open again.
  m_ruleC.SetPostTarget({});
  m_port.SetHandle(nullptr, kReceiveMessageId);
  // Raising the generation voids every request still queued from before the close.
  ++m_nLineGeneration;
}

// --- sending --------------------------------------------------------------------

void CCommWnd::OnSendRequest() {
  // A request whose turn comes while the line is closed is dropped. The error names the port and
  // is followed by the aborted text and any reason.
  if (!m_bLinkOpen) {
    KillTimeout();
    m_ruleC.ClearRequest();
    ShowText(StrFormat(LoadString(ids::kPortFormat), m_nComPort) + OpenAbortedText(),
             MsgIcon::error);
    return;
  }
  if (m_ruleC.Request() == req::kNone) return;  // aborted before it left
  SendCurrent();
}

void CCommWnd::SendCurrent() {
  if (m_ruleF.BuildFrame(m_ruleC.Params()) != kFrameSize) return;
  // Only a send the library accepts in full sets the wait and records the send tick that the
  // timeout measures from.
  if (m_port.Send(m_ruleF.SendFrame().data()) == kFrameSize) {
    m_bWaiting = true;
    m_nSendTick = m_scheduler.TickCount();
    StartTimeout();
  }
}

void CCommWnd::StartTimeout() {
  KillTimeout();
  m_nTimer = m_scheduler.StartTimer(kTickMs, [this] { OnTick(); });
}

void CCommWnd::KillTimeout() {
  m_scheduler.KillTimer(m_nTimer);
  m_nTimer = 0;
}

void CCommWnd::OnTick() {
  // The timer ticks every kTickMs, but the wait is measured from m_nSendTick, so restarting the
  // timer does not extend it.
  if (m_scheduler.TickCount() - m_nSendTick > static_cast<uint64_t>(kTimeoutMs)) {
    KillTimeout();
    RepeatPath();
  }
}

void CCommWnd::RepeatPath() {
  m_bWaiting = true;
  if (m_nState == state::kMonitor) {
    // In monitor state the retry count wraps from 3 back to 0 and the frame is sent again, so a
    // silent controller never ends the monitor loop with a failure.
    m_ruleC.m_nRetry = m_ruleC.m_nRetry < 3 ? m_ruleC.m_nRetry + 1 : 0;
    SendCurrent();
    return;
  }
  // Starting from retry 0, the frame is resent with counts 1, 2 and 3; the fourth timeout reaches
  // the failure below.
  if (m_ruleC.m_nRetry < 3) {
    ++m_ruleC.m_nRetry;
    SendCurrent();
    return;
  }
  m_ruleC.m_nRetry = 0;
  m_nVoiceMode = 0;
  m_bVoicePending = false;
  m_host.CloseProgressDialog();
  m_host.SetProgressRange(400);
  m_nSubState = substate::kNone;
  PostProgress(progress::kFailure);
  m_nCountdown = -1;
  m_ruleC.ClearRequest();
  m_bWaiting = false;
  ShowText(WithFailureNote(LoadString(ids::kCommError)), MsgIcon::error);
}

// A note is appended on a new line, so text "Error" with note "Incomplete" gives
// "Error\nIncomplete"; without a note the text is returned unchanged.
std::string CCommWnd::WithFailureNote(std::string text) const {
  const std::string note = m_pOperation ? m_pOperation->FailureNote() : std::string();
  if (note.empty()) return text;
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + note;
}

// --- direct requests ------------------------------------------------------------

void CCommWnd::SendDirect(const Frame& frame, int subState) {
  // Direct frames bypass the request builder, the wait flag and the retry path; only the
  // single-shot watchdog ends a silent request.
  m_nSubState = subState;
  m_bDirectRead = true;
  m_port.Send(frame.data());
  StartDirectWatchdog();
}

void CCommWnd::StartDirectWatchdog() {
  KillDirectWatchdog();
  m_nDirectTimer = m_scheduler.StartSingleShot(kDirectTimeoutMs, [this] {
    m_nDirectTimer = 0;
    m_nSubState = substate::kNone;
    m_bDirectRead = false;
    ShowId(ids::kCommError, MsgIcon::error);
  });
}

void CCommWnd::KillDirectWatchdog() {
  m_scheduler.KillTimer(m_nDirectTimer);
  m_nDirectTimer = 0;
}

void CCommWnd::StartDirectRead(int function) {
  // Function 8 reads the clock and any other value reads the outputs; the function number also
  // becomes the sub-state.
  const Frame frame = function == 8 ? CVYNRuleF::ReadClockFrame(m_nDialogStation)
                                    : CVYNRuleF::ReadOutputsFrame(m_nDialogStation);
  SendDirect(frame, function);
}

void CCommWnd::SetControllerClock(const SYSTEMTIME& st) {
  // Years outside 2000 to 2999 are refused before anything is posted.
  if (st.wYear < 2000 || st.wYear > 2999) {
    ShowId(ids::kYearRange, MsgIcon::error);
    return;
  }
  PostRequest(make::SetClock(st));
  // The post only queues the request, so this sub-state is in place before the frame leaves and
  // before its reply arrives.
  m_nSubState = substate::kClockSent;
}

// --- receiving --------------------------------------------------------------------

void CCommWnd::OnCommReceive(int wParam) {
  const bool clockStep =
      m_nSubState == substate::kClockSent || m_nSubState == substate::kClockConfirmWritten;
  if (clockStep && wParam == kFrameSize) {
    // The clock steps go on at any notification; the frame that came with
    // it is taken off the line all the same, or the next operation would
    // read it as the answer to its own request.
    m_ruleF.ClearReceive();
    m_port.Receive(m_ruleF.ReceiveBuffer());
    m_ruleF.ClearReceive();
  }
  // The set-clock step ends at any notification, whether a full frame or not; a 200 ms pause then
  // precedes the confirmation read.
  if (m_nSubState == substate::kClockSent) {
    KillTimeout();
    m_bWaiting = false;
    m_nSubState = substate::kNone;
    m_bDirectRead = false;
    KillDirectWatchdog();
    m_host.DirectRequestAnswered();
    m_scheduler.KillTimer(m_nPauseTimer);
    m_nPauseTimer = m_scheduler.StartSingleShot(200, [this] {
      m_nPauseTimer = 0;
      SendDirect(CVYNRuleF::ClockConfirmReadFrame(m_nDialogStation), substate::kClockConfirmRead);
    });
    return;
  }
  // The confirmation write was answered, so the clock sequence ends with the download-completed
  // message.
  if (m_nSubState == substate::kClockConfirmWritten) {
    m_nSubState = substate::kNone;
    m_bDirectRead = false;
    KillDirectWatchdog();
    m_host.DirectRequestAnswered();
    ShowId(ids::kDownloadCompleted, MsgIcon::information);
    return;
  }
  if (wParam != kFrameSize) return;
  m_bLinkOpen = true;
  HandleReceived();
}

void CCommWnd::HandleReceived() {
  // 1. Fetch the frame.
  m_ruleF.ClearReceive();
  KillTimeout();
  const int count = m_port.Receive(m_ruleF.ReceiveBuffer());
  m_ruleF.ReceiveLength() = count == kFrameSize ? count : 0;
  const bool received = count == kFrameSize;
  const uint8_t* r = m_ruleF.Received();
  const int function = received ? r[kOffFunction] : -1;

  // 2. The version reply.
  if (received && m_nSubState == substate::kVersion && function == 253) {
    SetVersion(DecodeVersion(r[3], r[4]), true);
    m_nSubState = substate::kNone;
    m_bConsumed = true;
  }
  // 3. A voice step takes its frame itself.
  if (received && !m_bConsumed && (m_nVoiceMode == 1 || m_nVoiceMode == 2) &&
      m_nSubState >= substate::kVoiceControllerPassword &&
      m_nSubState <= substate::kFirstMessagesRead) {
    HandleVoiceStep(r);
    m_ruleF.ClearReceive();
    return;
  }
  // 4. Voice-module version in BCD tenths.
  if (received && !m_bConsumed && function == 26) {
    // Byte 3 decodes to tenths: 0x21 gives 21 and version 2.1, which leads to the voice-password
    // read, while 0x20 gives 2.0 and the old-version message. The epsilon keeps 2.1 from failing
    // through rounding.
    const double version = FromBcd(r[3]) / 10.0;
    SetVersion(version, true);
    if (version >= 2.1 - 1e-9) {
      PostRequest(make::Simple(req::kReadVoicePasswords));
    } else {
      ShowId(ids::kOldVersion, MsgIcon::information);
    }
    m_ruleF.ClearReceive();
    return;
  }
  // 5. The clock confirmation read.
  if (received && !m_bConsumed && m_nSubState == substate::kClockConfirmRead) {
    // The whole frame is kept because the confirmation write frame is built from it after the
    // pause.
    std::copy_n(r, kFrameSize, m_clockConfirm.begin());
    m_nSubState = substate::kNone;
    KillDirectWatchdog();
    m_host.DirectRequestAnswered();
    m_scheduler.KillTimer(m_nPauseTimer);
    m_nPauseTimer = m_scheduler.StartSingleShot(200, [this] {
      m_nPauseTimer = 0;
      SendDirect(CVYNRuleF::ClockConfirmWriteFrame(m_nDialogStation, m_clockConfirm),
                 substate::kClockConfirmWritten);
    });
    m_ruleF.ClearReceive();
    return;
  }
  // 6. Direct reads of the main frame.
  if (received && !m_bConsumed && m_bDirectRead && (function == 8 || function == 9)) {
    m_bDirectRead = false;
    m_nSubState = substate::kNone;
    KillDirectWatchdog();
    m_host.DirectRequestAnswered();
    if (function == 9) {
      m_nDirectOutputBits = r[19];
      m_ruleF.ClearReceive();
      StartOperation(op::kFreeOutput);
    } else {
      // Seconds to month come from bytes 3 to 7, and the year comes from byte 9 as an offset from
      // 2000.
      m_stDirectClock.wSecond = static_cast<uint16_t>(FromBcd(r[3]));
      m_stDirectClock.wMinute = static_cast<uint16_t>(FromBcd(r[4]));
      m_stDirectClock.wHour = static_cast<uint16_t>(FromBcd(r[5]));
      m_stDirectClock.wDay = static_cast<uint16_t>(FromBcd(r[6]));
      m_stDirectClock.wMonth = static_cast<uint16_t>(FromBcd(r[7]));
      m_stDirectClock.wYear = static_cast<uint16_t>(2000 + FromBcd(r[9]));
      if (IsValidDate(m_stDirectClock.wYear, m_stDirectClock.wMonth, m_stDirectClock.wDay)) {
        m_stDirectClock.wDayOfWeek = static_cast<uint16_t>(
            DayOfWeek(m_stDirectClock.wYear, m_stDirectClock.wMonth, m_stDirectClock.wDay));
      }
      m_ruleF.ClearReceive();
      StartOperation(op::kSetTimeDialog);
    }
    return;
  }
  // 7. A consumed frame ends the handling.
  if (m_bConsumed) {
    m_bConsumed = false;
    m_ruleF.ClearReceive();
    return;
  }
  // 8. Nothing received.
  if (!received) {
    // With a request in flight, an empty read counts as a failed try; otherwise the operation mark
    // is cleared.
    if (m_bWaiting) {
      RepeatPath();
    } else {
      m_host.SetOperationMark(mark::kNone);
    }
    return;
  }
  // 9. Check, decode, dispatch.
  if (FrameAddress(r) == addr::kConnections &&
      std::all_of(r + 3, r + 7, [](uint8_t b) { return b == 0xAA; })) {
    m_host.SetProgramKindReadBack(0);
  }
  const CFrameCheck check = m_ruleF.Check();
  if (check.bWrongStation) {
    // Reported, and the operation ends there: the frame is not taken as
    // the answer, so no step runs on a reply from another controller.
    ShowText(WithFailureNote(LoadString(ids::kWrongAddress)), MsgIcon::error);
    m_host.CloseProgressDialog();
    m_ruleC.ClearRequest();
    // Clearing the wait makes the branches below drop the frame, with no repeat for an invalid one
    // and no match for a valid one.
    m_bWaiting = false;
  }
  if (!check.bValid) {
    if (m_bWaiting) RepeatPath();
  } else if (!AnswersRequestInFlight(r)) {
    // A late or repeated reply to an earlier request, or one nobody waits
    // for: dropped, and the wait for the right one goes on from the send.
    DebugLog("CCommWnd: reply that answers no request in flight dropped");
    if (m_bWaiting) StartTimeout();
  } else {
    m_bWaiting = false;
    KillTimeout();
    Dispatch(m_ruleF.Decode());
  }
  // 10.
  m_ruleF.ClearReceive();
}

bool CCommWnd::AnswersRequestInFlight(const uint8_t* r) const {
  if (!m_bWaiting || m_ruleC.Request() == req::kNone) return false;
  const int length = std::max(m_ruleF.ReceivedLength(), 0);
  return ReplyAnswersRequest(std::span<const uint8_t>(r, static_cast<size_t>(length)),
                             m_ruleF.SendFrame());
}

void CCommWnd::BusyOut(int textId) {
  m_host.SetProgressRange(400);
  m_host.CloseProgressDialog();
  ShowText(WithFailureNote(LoadString(textId)), MsgIcon::information);
}

void CCommWnd::Dispatch(const CReply& reply) {
  const bool monitor = m_nState == state::kMonitor;
  switch (reply.nResult) {
    // While monitoring, a busy-dialling reply restarts the wait from now without resending;
    // elsewhere the request is dropped and the user is told.
    case result::kBusyDialling:
      m_nCountdown = -1;
      if (monitor) {
        m_bWaiting = true;
        m_nSendTick = m_scheduler.TickCount();
        StartTimeout();
        return;
      }
      m_ruleC.ClearRequest();
      BusyOut(ids::kBusyDialling);
      return;
    case result::kBusyProcessing:
      m_nCountdown = -1;
      if (monitor) return;  // the monitor loop ends
      m_ruleC.ClearRequest();
      BusyOut(ids::kBusyProcessing);
      return;
    // Outside monitor state a refusal counts as a failed try; in monitor state the wait simply
    // restarts.
    case result::kRefused:
      if (monitor) {
        m_bWaiting = true;
        m_nSendTick = m_scheduler.TickCount();
        StartTimeout();
        return;
      }
      RepeatPath();
      return;
    case result::kEndOfArea:
      if (m_pOperation) m_pOperation->OnEndOfArea(*this, reply);
      return;
    case result::kDone:
      break;
    // Any other result stops here; the wait was already cleared, so no resend follows.
    default:
      return;
  }
  m_ruleC.m_nRetry = 0;
  switch (reply.nOut) {
    case 1:
      m_bPasswordAccepted = true;
      break;
    case 7:
      m_nCodePageCheck = 0;
      break;
    case 8:
      m_nCodePageCheck = 1;
      break;
    default:  // 3 and 4 went into the image; 6 and -1 change nothing
      break;
  }
  if (m_pOperation) m_pOperation->OnDone(*this, reply);
}

}  // namespace nuvel::comm
