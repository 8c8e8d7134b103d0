#include "app/qt/ChildFrame.h"

#include <QCloseEvent>
#include <QMenu>

#include "app/qt/QtText.h"

namespace nuvel {

CChildFrame::CChildFrame(CVynDoc* doc, ChildViewKind kind, QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent), m_pDoc(doc), m_kind(kind) {
  setWidget(view);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The window menu's Close would take Ctrl+W (and Ctrl+F4) from every
  // diagram window, against the write command and File Close: the frame's
  // commands own those keys.
  if (QMenu* menu = systemMenu())
    for (QAction* action : menu->actions()) action->setShortcuts({});
}

void CChildFrame::UpdateFrameTitle(const std::string& docTitle, CMessageHost& messages) {
  setWindowTitle(ToQ(UpdateChildFrameTitle(docTitle, m_kind, messages)));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (m_onClose && !m_onClose(this)) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace nuvel
