#pragma once
// Playing the animation objects of the emulation view: one clock for all of
// them, each clip stepping by its own frame period, and where a frame shows
// inside the object's rectangle.

#include <cstdint>

#include "base/Archive.h"
#include "base/Geometry.h"

namespace nuvel {

class CDrawObj;

// The clock period the loaded clips of the list need: the shortest frame
// period among them in milliseconds (at least 10); 0 when none is loaded.
int AnimationPeriodMs(const CObList<CDrawObj>& list);
// Moves every loaded clip of the list on by `elapsedMs`; true when any of
// them shows another frame now.
bool AdvanceAnimations(CObList<CDrawObj>& list, int64_t elapsedMs);
// A picture of the given size made as large as fits into `box` without
// changing its shape, centred in it.
CRect FitInto(CSize picture, const CRect& box);

}  // namespace nuvel
