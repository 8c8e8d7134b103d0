#pragma once
// The interaction modes of the editor view. The values are the mode numbers
// the rest of the program stores and compares (`m_nMode`).

#include <cstdint>

namespace nuvel {

enum class EditMode : int32_t {
  idle = 0,
  placing = 1,       // a block chosen in the palette waits for its click
  lineDrawing = 2,   // a line is being drawn pin to pin
  moving = 3,        // the selection follows the mouse
  segmentDrag = 4,   // one segment of a line is dragged
  windowResize = 5,  // an edge of the active window is dragged
  rubberBand = 6,    // a band selects the blocks it touches
  simulation = 100,  // the simulation or the monitor owns the clicks
};

// A mode in which the mouse is drawing out a gesture that Escape and the
// right button can abort.
constexpr bool IsGestureMode(EditMode mode) {
  return mode != EditMode::idle && mode != EditMode::simulation;
}

}  // namespace nuvel
