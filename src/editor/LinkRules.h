#pragma once
// The rules that refuse a link while a line is drawn, as plain functions:
// each answers the number of the message the user sees, or 0 when the link
// may go ahead.

#include "base/Geometry.h"

namespace nuvel {

class CBlockObj;
class CVynDoc;

namespace linktext {
constexpr int kLineError = 201;
constexpr int kInvalidLink = 327;
constexpr int kOutsideWindow = 453;
constexpr int kInvalidNumber = 900;
constexpr int kNumberBelowOne = 901;
constexpr int kTooManyLabelLines = 932;
}  // namespace linktext

// At most this many label lines ("indirect connections") in one diagram.
constexpr int kMaxLabelLines = 100;

// The pin a line starts from: an input pin must be free and not connected
// (code 23); a function block's output that drives an output terminal takes
// no more lines.
int RefuseLinkStart(const CVynDoc& doc, const CBlockObj& block, int pin);

// The pin a line ends at, given where it started (S, s) and the pin found
// (E, e).
int RefuseLinkEnd(const CVynDoc& doc, const CBlockObj& s, int sPin, const CBlockObj& e, int ePin);

// A new label line when `count` label lines exist already.
int RefuseLabelLine(int count);

// Where clicks may link: the active window widened by 25 to the right and
// ending at the print label's top; left and top edges included.
bool IsInLinkArea(const CRect& window, int32_t labelTop, CPoint point);

// Label lines that are not deleted.
int CountLabelLines(const CVynDoc& doc);

}  // namespace nuvel
