#pragma once
// The two views of a diagram window. The editor view comes from the editor;
// until it is built a plain panel stands in for it, behind this one function.

#include <QWidget>

namespace nuvel {

class CVynDoc;

QWidget* CreateLogicView(CVynDoc* doc, QWidget* parent);
// The emulation view: an empty panel for now.
QWidget* CreateEmulationView(CVynDoc* doc, QWidget* parent);

}  // namespace nuvel
