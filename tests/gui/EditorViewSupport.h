#pragma once
// Reaching the editor view of a diagram window and its canvas points from a window test.

#include <QPoint>
#include <QWidget>

#include "app/qt/ChildFrame.h"
#include "app/qt/MainFrame.h"
#include "doc/VynDoc.h"
#include "editor/qt/EditorView.h"

namespace nuvel::test {

inline CEditorView* EditorOf(CMainFrame& frame, CVynDoc& doc) {
  QWidget* view = frame.LogicFrame(doc)->View();
  if (auto* editor = qobject_cast<CEditorView*>(view)) return editor;
  return view->findChild<CEditorView*>();
}

// The viewport point that shows a canvas point.
inline QPoint ClientOf(CEditorView& view, CPoint canvas) {
  const CPoint s = view.GetScrollPosition();
  return {canvas.x - s.x, canvas.y - s.y};
}

}  // namespace nuvel::test
