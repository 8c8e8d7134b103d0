#pragma once
// Where lines leaving the same output branch off one another: a dot marks
// each inner route point of such a line that lies inside a segment of
// another line from the same block.

#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;

std::vector<CPoint> FindJunctionDots(const CVynDoc& doc);

}  // namespace nuvel
