/*
 * Lets the frame reach the diagram view's widget through its meta-object and call its Q_INVOKABLE
 * methods by name, so the frame never needs the view's class. Each call first finds the target
 * with FindCommandTarget, which returns the root itself or the first descendant that declares
 * OnCommand(int). It then checks for the optional method it wants and invokes it directly on the
 * calling thread. A missing target or method makes the call do nothing or return a neutral value.
 */
#include "app/qt/ViewContract.h"

#include <QMetaMethod>
#include <QWidget>

#include "base/CommandIds.h"

namespace nuvel {

namespace {

// indexOfMethod wants the normalized signature, with parameter types and no names, as in
// "OnCommand(int)"; it gives -1 unless the method is a slot, signal or Q_INVOKABLE.
bool HasMethod(const QObject* object, const char* signature) {
  return object->metaObject()->indexOfMethod(signature) >= 0;
}

// The commands CVynView::OnCommand runs.
bool IsEditorViewCommand(int id) {
  switch (id) {
    case cmd::kZoomIn:
    case cmd::kZoomOut:
    case cmd::kWireColor:
    case cmd::kWindowColor:
    case cmd::kZoom150:
    case cmd::kZoom100:
    case cmd::kZoom75:
    case cmd::kZoom50:
    case cmd::kGridColor:
    case cmd::kLibraryWindowColor:
    case cmd::kLink:
    case cmd::kAutoRoute:
    case cmd::kManualRoute:
    case cmd::kConnectWithLine:
    case cmd::kConnectWithoutLine:
    case cmd::kConnectCutLine:
      return true;
    default:
      return false;
  }
}

}  // namespace

QObject* FindCommandTarget(QWidget* root) {
  if (!root) return nullptr;
  if (HasMethod(root, "OnCommand(int)")) return root;
  const auto children = root->findChildren<QWidget*>();
  for (QWidget* child : children)
    if (HasMethod(child, "OnCommand(int)")) return child;
  return nullptr;
}

bool ViewOnCommand(QWidget* root, int id) {
  QObject* target = FindCommandTarget(root);
  if (!target) return false;
  // Stays false when the call cannot be made, so a view whose OnCommand has another return type
  // counts as not handling the command.
  bool handled = false;
  QMetaObject::invokeMethod(target, "OnCommand", Qt::DirectConnection, Q_RETURN_ARG(bool, handled),
                            Q_ARG(int, id));
  return handled;
}

int ViewCommandState(QWidget* root, int id) {
  QObject* target = FindCommandTarget(root);
  if (!target) return -1;
  if (HasMethod(target, "CommandState(int)")) {
    int state = -1;
    QMetaObject::invokeMethod(target, "CommandState", Qt::DirectConnection,
                              Q_RETURN_ARG(int, state), Q_ARG(int, id));
    return state;
  }
  // With no CommandState, the listed commands are enabled but never checked, and every other
  // command is unknown.
  return IsEditorViewCommand(id) ? kViewCommandEnabled : -1;
}

void ViewClearSelection(QWidget* root) {
  QObject* target = FindCommandTarget(root);
  if (target && HasMethod(target, "ClearSelection()"))
    QMetaObject::invokeMethod(target, "ClearSelection", Qt::DirectConnection);
}

void ViewSelectBlock(QWidget* root, int midRelay) {
  QObject* target = FindCommandTarget(root);
  if (target && HasMethod(target, "SelectBlock(int)"))
    QMetaObject::invokeMethod(target, "SelectBlock", Qt::DirectConnection, Q_ARG(int, midRelay));
}

void ViewFinishLayout(QWidget* root) {
  QObject* target = FindCommandTarget(root);
  if (target && HasMethod(target, "FinishLayout()"))
    QMetaObject::invokeMethod(target, "FinishLayout", Qt::DirectConnection);
}

}  // namespace nuvel
