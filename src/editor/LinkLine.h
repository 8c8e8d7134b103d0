#pragma once
// Linking two pins as named operations: finding the pin (or the line) under
// a point, starting the line being drawn, and finishing it at a pin or as a
// label line ending at a free point. The line drawing mode and the command
// line work out the arguments; these do the rest.

#include "base/Geometry.h"

namespace nuvel {

class CBlockObj;
class CConnectLineObj;
class CVynDoc;

struct CPinRef {
  CBlockObj* block = nullptr;
  int pin = -1;
  CConnectLineObj* tapped = nullptr;  // the line tapped instead of a pin
  CPoint tapPoint;                    // where it was tapped
  explicit operator bool() const { return block != nullptr && pin >= 0; }
};

// The first used pin of a block (not deleted) whose rectangle holds the
// point; else a tapped line's output side (TapLine).
CPinRef PinUnderPoint(CVynDoc& doc, CPoint point);

// The first line (not deleted, neither end at an output terminal) with a
// horizontal or vertical segment that has the point strictly between its
// ends and within 2 units of it; answers the line's output side.
CPinRef TapLine(CVynDoc& doc, CPoint point);

// How new lines are made: Auto (four-point route, ends re-routed) or Manual
// (one corner before the end pin), and the connect mode (0 drawn line, 1 no
// line, 2 cut line).
struct CLinkStyle {
  bool autoRoute = true;
  int connectMode = 0;
};

// The line being drawn starts at a pin: start and end at its centre, route
// [start, start].
void StartRubberLine(CVynDoc& doc, CConnectLineObj& rubber, const CPinRef& start);

// What finishing a line gave: the new line, or the number of the message
// that refused it.
struct CLinkResult {
  CConnectLineObj* line = nullptr;
  int refusal = 0;
};

// Finishes the line being drawn at a pin that the link rules accept: the
// line is added to the document, its ends re-routed in Auto mode, and the
// link codes propagated.
CLinkResult FinishLinkAtPin(CVynDoc& doc, CConnectLineObj& rubber, const CPinRef& end,
                            const CLinkStyle& style);

// Finishes the line being drawn as a numbered label line ending at `click`
// (refused when 100 label lines exist).
CLinkResult FinishLabelLine(CVynDoc& doc, CConnectLineObj& rubber, CPoint click);

}  // namespace nuvel
