#include "app/qt/FrameCommHost.h"

#include <QMetaObject>
#include <QPointer>

#include "app/qt/FrameDialogs.h"
#include "app/qt/MainFrame.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

void CFrameCommHost::PostProgress(int kind, int count) {
  // Message 1141 is posted: the frame handles it after the engine's step.
  QPointer<CMainFrame> frame(&m_frame);
  QMetaObject::invokeMethod(
      &m_frame,
      [frame, kind, count] {
        if (frame) frame->OnProgressMessage(kind, count);
      },
      Qt::QueuedConnection);
}

void CFrameCommHost::ResultReady(int what) {
  // Monitor and diagnosis results are handled with their issues.
  if (what == comm::result_ready::kCloseProgress) m_frame.CloseProgressDialog();
  if (what == comm::result_ready::kReadFinished) m_frame.OnReadFinished();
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
  return doc ? doc->m_nInputs : 0;
}

void CFrameCommHost::ForgetUserTransfer() {
  m_frame.m_bUserStartedTransfer = false;
}

bool CFrameCommHost::ImageNeedsLargeController() {
  return m_frame.CompilerObject().NeedsLargeController() != 0;
}

bool CFrameCommHost::NewReadDocument(int inputs, int outputs) {
  return m_frame.OnNewReadDocument(inputs, outputs);
}

}  // namespace nuvel
