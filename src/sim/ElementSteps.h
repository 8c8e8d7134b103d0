#pragma once
// The animation steps of the emulation elements, one per view timer tick,
// and how each element is drawn in its current step. The steps change only
// the element's own state; drawing repaints the whole element, so no
// element needs to erase what it drew before.

#include "base/DrawContext.h"
#include "base/OleDate.h"

namespace nuvel {

class CCharwnd;
class CElementWnd;
class CRevolvewnd;

// The pointer's tip: the angle in degrees counter-clockwise from the right,
// on a circle of half the smaller side around the rectangle's middle.
CPoint RevolveTip(const CRect& position, int angle);
// Gives `text` the clock of `now` ("%.2d:%.2d:%.2d") in clock mode, or the
// next value of the ramp ("%.2f") in modes 1 to 3.
void CharStep(CCharwnd& display, const SYSTEMTIME& now);
// One step of any element; `now` is the local time for the clock display.
void AnimateElement(CElementWnd& element, const SYSTEMTIME& now);
void PaintElement(CElementWnd& element, CDrawContext& dc);

}  // namespace nuvel
