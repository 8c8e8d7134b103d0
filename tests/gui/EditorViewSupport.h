#pragma once
// Reaching the editor view of a diagram window and its canvas points from a
// window test, and clicking it.

#include <QApplication>
#include <QMouseEvent>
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

// One mouse event as the window system delivers it.
inline void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                 Qt::MouseButtons buttons) {
  const QPointF local(pos);
  QMouseEvent event(type, local, local, QPointF(target->mapToGlobal(pos)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// The pointer moves to `at`, and the button is pressed and released there.
inline void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Send(target, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  Send(target, QEvent::MouseButtonPress, at, button, button);
  Send(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

}  // namespace nuvel::test
