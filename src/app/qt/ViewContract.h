#pragma once
// How the main frame talks to the widget of a diagram view (the editor view
// of src/editor/qt, the emulation view) without including its header: by
// the widget's meta-object. A view widget takes part by declaring
//
//   Q_INVOKABLE bool OnCommand(int id);
//       runs a menu or toolbar command of the view; false when the view does
//       not handle it (CVynView::OnCommand).
//   Q_INVOKABLE int CommandState(int id);      (optional)
//       -1 when the view does not know the command, otherwise
//       kViewCommandEnabled and kViewCommandChecked or-ed together.
//
// Without CommandState the commands CVynView::OnCommand handles (zoom and
// display colours) count as enabled, and everything else of the view as
// disabled. Before command 32769 (start placing) the frame sets the dynamic
// properties kPaletteModeProperty and kPaletteTypeProperty on the widget to
// the palette's wParam and lParam, which the view reads as the MFC view read
// the main frame's members. When the frame shows a diagram it also sets
// "layoutFromDocument" (bool: opened from a file, the diagram keeps its own
// window on layout), "documentPath" (string) and "systemProfileFile" (the
// path-map file standing for "Config.ini" of the system folder).
//
// The write command's checks report failing blocks as the view's selection
// through two optional methods:
//
//   Q_INVOKABLE void ClearSelection();
//   Q_INVOKABLE void SelectBlock(int midRelay);   (the block's identity)
//
// A new diagram's first undo level is taken once the view has laid the
// diagram out, through the optional
//
//   Q_INVOKABLE void FinishLayout();
//
// The frame looks for these on the frame's widget first, then on its
// descendants, so a view may sit inside a scroll area.

class QObject;
class QWidget;

namespace nuvel {

constexpr int kViewCommandEnabled = 1;
constexpr int kViewCommandChecked = 2;
constexpr const char* kPaletteModeProperty = "paletteMode";
constexpr const char* kPaletteTypeProperty = "paletteType";

// The object under `root` (itself included) that offers OnCommand(int), or nullptr.
QObject* FindCommandTarget(QWidget* root);
// Runs a command on the view; false when it has no target or did not handle it.
bool ViewOnCommand(QWidget* root, int id);
// The view's state for a command: -1 unknown, else the bits above.
int ViewCommandState(QWidget* root, int id);
// Empties the view's selection lists; nothing for a view without them.
void ViewClearSelection(QWidget* root);
// Appends the block with this identity (`m_nMidRelay`) to the view's selection.
void ViewSelectBlock(QWidget* root, int midRelay);
// Lays the view's diagram out now when its delayed layout has not run.
void ViewFinishLayout(QWidget* root);

}  // namespace nuvel
