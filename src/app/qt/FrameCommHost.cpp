#include "app/qt/FrameCommHost.h"

#include <QMetaObject>
#include <QPointer>

#include "app/qt/MainFrame.h"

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
  // Reads, monitor and diagnosis results are handled with their issues.
  if (what == comm::result_ready::kCloseProgress) m_frame.CloseProgressDialog();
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

}  // namespace nuvel
