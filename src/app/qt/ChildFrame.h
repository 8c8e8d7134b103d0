#pragma once
// The frame of one view of a diagram: its editor view ("-Logic") or its
// emulation view ("-Emulation").

#include <QMdiSubWindow>
#include <functional>
#include <string>

#include "app/FrameTitle.h"

namespace nuvel {

class CMessageHost;
class CVynDoc;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  CChildFrame(CVynDoc* doc, ChildViewKind kind, QWidget* view, QWidget* parent = nullptr);

  CVynDoc* Document() const { return m_pDoc; }
  ChildViewKind Kind() const { return m_kind; }
  QWidget* View() const { return widget(); }
  // Sets the title from the document title and the kind of view.
  void UpdateFrameTitle(const std::string& docTitle, CMessageHost& messages);

  // Asked when the user closes the frame; false keeps it open.
  std::function<bool(CChildFrame*)> m_onClose;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CVynDoc* m_pDoc;
  ChildViewKind m_kind;
};

}  // namespace nuvel
