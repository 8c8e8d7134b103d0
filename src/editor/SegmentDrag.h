#pragma once
// Dragging one segment of a line (mode 4) as a named operation: which
// segment a grab point holds, and moving it by the pointer's movement.

#include "base/Geometry.h"

namespace nuvel {

class CConnectLineObj;
class CVynDoc;

// Route points of lines at blocks that lie left of the active window or more
// than 50 right of it are pulled back in (to 30 inside each edge); true when
// anything moved.
bool PullRoutesIntoWindow(CVynDoc& doc);

// Moves the segment that the line's hit test finds at `grab` by `delta`:
// a vertical segment sideways, a horizontal one up and down (a label line's
// end follows its last point), the pieces of a cut line inside the active
// window. Fixed end segments do not move. Then the route is simplified and
// the document marked as having hand-edited routes. False when nothing
// movable is under `grab`.
bool DragSegment(CVynDoc& doc, CConnectLineObj& line, CPoint grab, CSize delta);

}  // namespace nuvel
