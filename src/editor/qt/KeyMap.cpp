/*
 * Translates Qt key codes into the virtual-key numbers that the editor view's key handling works
 * with, and turns a QKeyEvent into a CKeyEvent holding that number and the Ctrl and Shift state.
 * ToKeyEvent goes through VirtualKeyOf, so a key without a mapping reaches the view as key 0.
 */
#include "editor/qt/KeyMap.h"

#include "editor/ViewKeys.h"

namespace nuvel {

int VirtualKeyOf(int qtKey) {
  // Qt's codes for A to Z and for 0 to 9 each run in order, so an offset is enough: Qt::Key_C
  // gives 'A' + 2, which is 'C'.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  // The function keys map by offset from keys::kF1, so F5 gives keys::kF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return keys::kF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return keys::kBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. It folds into Tab, and the shift state arrives separately
    // through the modifiers.
    case Qt::Key_Backtab:
      return keys::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kReturn;
    case Qt::Key_Shift:
      return keys::kShift;
    case Qt::Key_Control:
      return keys::kControl;
    case Qt::Key_Alt:
      return keys::kMenu;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_Space:
      return keys::kSpace;
    case Qt::Key_PageUp:
      return keys::kPrior;
    case Qt::Key_PageDown:
      return keys::kNext;
    case Qt::Key_End:
      return keys::kEnd;
    case Qt::Key_Home:
      return keys::kHome;
    case Qt::Key_Left:
      return keys::kLeft;
    case Qt::Key_Up:
      return keys::kUp;
    case Qt::Key_Right:
      return keys::kRight;
    case Qt::Key_Down:
      return keys::kDown;
    case Qt::Key_Insert:
      return keys::kInsert;
    case Qt::Key_Delete:
      return keys::kDelete;
    case Qt::Key_Plus:
      return keys::kAdd;
    case Qt::Key_Minus:
      return keys::kSubtract;
    // Every key not listed above gives 0.
    default:
      return 0;
  }
}

CKeyEvent ToKeyEvent(const QKeyEvent& event) {
  CKeyEvent key;
  key.key = VirtualKeyOf(event.key());
  // Only Ctrl and Shift are carried over. An Alt held as a modifier is not recorded in the event.
  key.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  key.shift = event.modifiers().testFlag(Qt::ShiftModifier);
  return key;
}

}  // namespace nuvel
