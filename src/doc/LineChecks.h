#pragma once
// Queries of the line checks that other modules share.

#include "base/Geometry.h"

namespace nuvel {

class CBlockObj;
class CConnectLineObj;

// True when a line that is not numbered joins two known blocks at pins they
// have, and the codes at its two ends differ. The code at an end is the
// block's link code at that pin, or its output code for a terminal.
bool IsLinkMismatch(const CConnectLineObj& line);

// The centre of a pin's rectangle, or (0, 0) for a pin the block lacks.
CPoint PinCentre(CBlockObj& block, int pin);

}  // namespace nuvel
