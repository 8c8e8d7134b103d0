#pragma once
// The two views of a diagram window: the editor view and the emulation view.

#include <QWidget>

namespace nuvel {

class CVynDoc;

QWidget* CreateLogicView(CVynDoc* doc, QWidget* parent);
// The emulation view: the controller panel under the diagram's drawing objects.
QWidget* CreateEmulationView(CVynDoc* doc, QWidget* parent);

}  // namespace nuvel
