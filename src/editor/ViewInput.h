#pragma once
// Mouse and key events as the editor view takes them: plain values, so that
// the editing modes can be driven from tests without a window.

#include "base/Geometry.h"

namespace nuvel {

struct CMouseEvent {
  CPoint point;           // in client coordinates; the view adds the scroll position
  bool leftDown = false;  // the left button is held
  bool rightDown = false;
  bool ctrl = false;
  bool shift = false;
};

// A mouse event after conversion to canvas coordinates.
struct CMouseInput {
  CPoint point;  // canvas coordinates
  bool leftDown = false;
  bool rightDown = false;
  bool ctrl = false;
  bool shift = false;
};

struct CKeyEvent {
  int key = 0;  // the shell's key code, passed through to the modes
  bool ctrl = false;
  bool shift = false;
};

}  // namespace nuvel
