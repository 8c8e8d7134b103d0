#include "app/qt/ViewContract.h"

#include <QMetaMethod>
#include <QWidget>

#include "editor/LineMenu.h"
#include "editor/ViewCommands.h"

namespace nuvel {

namespace {

bool HasMethod(const QObject* object, const char* signature) {
  return object->metaObject()->indexOfMethod(signature) >= 0;
}

// The commands CVynView::OnCommand runs.
bool IsEditorViewCommand(int id) {
  switch (id) {
    case cmds::kZoomIn:
    case cmds::kZoomOut:
    case cmds::kWireColor:
    case cmds::kWindowColor:
    case cmds::kZoom150:
    case cmds::kZoom100:
    case cmds::kZoom75:
    case cmds::kZoom50:
    case cmds::kGridColor:
    case cmds::kLibraryWindowColor:
    case cmds::kLink:
    case cmds::kAutoRoute:
    case cmds::kManualRoute:
    case cmds::kConnectWithLine:
    case cmds::kConnectWithoutLine:
    case cmds::kConnectWithCutLine:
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
  return IsEditorViewCommand(id) ? kViewCommandEnabled : -1;
}

}  // namespace nuvel
