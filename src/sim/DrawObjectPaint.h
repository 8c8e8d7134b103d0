#pragma once
// How the emulation view draws its drawing objects: shapes with their pen
// and brush, the gradient fills and elbow rings with their colour
// arithmetic, rectangles bound to terminals showing the terminal's state,
// texts, polygons, pictures and the animated elements in their current step.

#include <vector>

#include "base/DrawContext.h"
#include "sim/EmulationPanel.h"

namespace nuvel {

class CDrawObj;
class CDrawRect;
struct LOGFONT;

// One channel of a gradient between two colours at step `num` of `den`:
// from + (to - from) x num / den, truncated toward zero.
COLORREF BlendColor(COLORREF from, COLORREF to, int num, int den);

// The 1-pixel lines of a gradient over a length L, in painting order: offset
// i from 0 to L / 2 runs start to middle, offset L / 2 + i middle to end.
struct CGradientLine {
  int offset;
  COLORREF color;
};
std::vector<CGradientLine> GradientLines(COLORREF start, COLORREF middle, COLORREF end, int length);
// Half the chord of an ellipse with half axes a (along the offsets) and b at
// offset i: the integer part of the root of b^2 - b^2 (i - a)^2 / a^2, or
// -1 where that is negative (the painting stops there).
int EllipseHalfChord(int a, int b, int offset);

// The concentric quarter arcs of an elbow ring, outermost first.
struct CElbowArc {
  CRect box;
  CPoint start;
  CPoint end;
  COLORREF color;
};
std::vector<CElbowArc> ElbowArcs(const CRect& position, int style, COLORREF start, COLORREF middle,
                                 COLORREF end);

// A rectangle bound to a terminal is drawn 25 x 25 from its top-left corner;
// "I1".."I12" or "O1".."O8" above it.
std::string BoundRectLabel(int terminal);
// The file name a picture or animation frame shows: the path's last part.
std::string FrameName(const std::string& path);
// Where an object shows: its position, or the 25 x 25 box of a bound rectangle.
CRect ShownRect(const CDrawObj& obj);
bool IsBoundRectOn(const CEmulationIo& io, int terminal);

// The font a stored LOGFONT asks for; an empty face or a zero height takes
// the drawing's defaults.
CFontRequest FontRequestOf(const LOGFONT& font);

// Draws one object as the view shows it. `simType` 0 ("Standard") labels
// terminal rectangles.
void PaintDrawObject(CDrawObj& obj, CDrawContext& dc, const CEmulationIo& io, int simType);

}  // namespace nuvel
