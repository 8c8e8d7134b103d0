/*
 * Adapts CMainFrame to the CCommHost interface. Progress reports are queued onto the frame's event
 * loop instead of being handled at once. Result codes are sent to the matching frame handler. The
 * operation mark, the progress range and the read-back kind are written straight into frame
 * fields. Every dialog request goes to m_frame.m_app.dialogs with the frame as parent, and voice
 * settings are read from and written to the frame's DriveCConfigIni file.
 */
#include "app/qt/FrameCommHost.h"

#include <QMetaObject>
#include <QPointer>

#include "app/VoiceSettingsFile.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/MainFrame.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

void CFrameCommHost::PostProgress(int kind, int count) {
  // Message 1141 is posted: the frame handles it after the engine's step.
  // A report posted before an abort is dropped.
  QPointer<CMainFrame> frame(&m_frame);
  // The epoch is captured when the report is posted. If the frame changes m_nProgressEpoch before
  // the queued call runs, the report is dropped. For example, a report posted at epoch 3 is
  // skipped once the frame has moved to 4.
  const int epoch = m_frame.m_nProgressEpoch;
  QMetaObject::invokeMethod(
      &m_frame,
      [frame, kind, count, epoch] {
        // The QPointer turns null if the frame was destroyed while the call waited in the queue.
        if (frame && frame->m_nProgressEpoch == epoch) frame->OnProgressMessage(kind, count);
      },
      Qt::QueuedConnection);
}

void CFrameCommHost::ResultReady(int what) {
  switch (what) {
    case comm::result_ready::kCloseProgress:
      m_frame.CloseProgressDialog();
      break;
    case comm::result_ready::kReadFinished:
      m_frame.OnReadFinished();
      break;
    case comm::result_ready::kDiagnosisData:
      m_frame.OnDiagnosisData();
      break;
    case comm::result_ready::kMonitorData:
      m_frame.OnMonitorData();
      break;
    // Result codes with no handler here are ignored.
    default:
      break;
  }
}

void CFrameCommHost::SetProgressRange(int range) {
  m_frame.m_progress.m_nRange = range;
}

void CFrameCommHost::CloseProgressDialog() {
  m_frame.CloseProgressDialog();
}

int CFrameCommHost::OperationMark() const {
  return m_frame.m_nMark;
}

void CFrameCommHost::SetOperationMark(int mark) {
  m_frame.m_nMark = mark;
}

void CFrameCommHost::SetProgramKindReadBack(int kind) {
  m_frame.m_readBack.m_nProgramKind = kind;
}

bool CFrameCommHost::ShowProgramRulesNote() {
  // Ticking "Do not show anymore" keeps the note away until the program restarts.
  return m_frame.m_app.dialogs->ShowProgramRules(&m_frame);
}

std::optional<comm::CPasswordEntry> CFrameCommHost::AskPassword(bool forWrite) {
  // Cancel: the engine aborts the operation and clears the mark.
  return m_frame.m_app.dialogs->AskPassword(&m_frame, forWrite);
}

int CFrameCommHost::ActiveDiagramInputs() const {
  const CVynDoc* doc = m_frame.ActiveDocument();
  // With no active diagram, the engine sees 0 inputs.
  return doc ? doc->m_nInputs : 0;
}

void CFrameCommHost::ForgetUserTransfer() {
  m_frame.m_bUserStartedTransfer = false;
}

bool CFrameCommHost::ImageNeedsLargeController() {
  // NeedsLargeController returns a number, and any nonzero value counts as true.
  return m_frame.CompilerObject().NeedsLargeController() != 0;
}

bool CFrameCommHost::NewReadDocument(int inputs, int outputs) {
  return m_frame.OnNewReadDocument(inputs, outputs);
}

std::optional<comm::CChangePasswordEntry> CFrameCommHost::AskChangePassword() {
  return m_frame.m_app.dialogs->AskChangePassword(&m_frame);
}

std::optional<comm::CAddressEntry> CFrameCommHost::AskChangeAddress() {
  return m_frame.m_app.dialogs->AskChangeAddress(&m_frame);
}

std::optional<comm::CFreeOutputEntry> CFrameCommHost::AskFreeOutput(int outputBits) {
  return m_frame.m_app.dialogs->AskFreeOutput(&m_frame, outputBits);
}

void CFrameCommHost::ShowSetTimeDialog(const SYSTEMTIME& clock) {
  QPointer<CMainFrame> frame(&m_frame);
  // The Set Time dialog is modeless, so this callback can run long after the call returns. The
  // frame and its comm window are therefore checked again on each press of Ok.
  m_frame.m_app.dialogs->ShowSetTime(&m_frame, clock, [frame](SYSTEMTIME st) {
    if (frame && frame->CommWindow()) frame->CommWindow()->SetControllerClock(st);
  });
}

std::optional<int> CFrameCommHost::AskVoiceValue(int operation, int preset) {
  return m_frame.m_app.dialogs->AskVoiceValue(&m_frame, operation, preset);
}

std::optional<int> CFrameCommHost::AskVoiceControllerPassword(double version) {
  return m_frame.m_app.dialogs->AskVoiceControllerPassword(&m_frame, version);
}

std::optional<comm::CVoicePasswordEntry> CFrameCommHost::AskVoicePasswords(
    const comm::CVoicePasswordEntry& old) {
  return m_frame.m_app.dialogs->AskVoicePasswords(&m_frame, old);
}

std::optional<comm::CFirstMessagesEntry> CFrameCommHost::AskFirstMessages(
    const comm::CFirstMessagesEntry& old) {
  return m_frame.m_app.dialogs->AskFirstMessages(&m_frame, old);
}

comm::CVoiceSettings CFrameCommHost::LoadVoiceSettings() {
  return nuvel::LoadVoiceSettings(m_frame.m_app.paths.DriveCConfigIni());
}

void CFrameCommHost::StoreVoiceSettings(const comm::CVoiceSettings& settings) {
  const auto file = m_frame.m_app.paths.DriveCConfigIni();
  // When the write fails, an error message naming the file is shown. The settings are not retried.
  if (!nuvel::StoreVoiceSettings(file, settings)) {
    m_frame.Messages().ShowText(StrFormat(LoadString(comm::ids::kFileError), file.string().c_str()),
                                MsgIcon::error);
  }
}

}  // namespace nuvel
