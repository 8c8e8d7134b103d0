#pragma once
// The two views of a diagram window: the editor view and the emulation view.

#include <QWidget>
#include <filesystem>
#include <functional>

namespace nuvel {

class CVynDoc;

QWidget* CreateLogicView(CVynDoc* doc, QWidget* parent);
// The emulation view: the controller panel under the diagram's drawing objects.
// `documentFolder` gives the folder of the diagram's file as it is now.
QWidget* CreateEmulationView(CVynDoc* doc, QWidget* parent,
                             std::function<std::filesystem::path()> documentFolder);

}  // namespace nuvel
