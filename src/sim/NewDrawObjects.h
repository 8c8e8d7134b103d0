#pragma once
// The objects the drawing tools make, with the defaults of new objects.

#include <memory>
#include <span>
#include <string>

#include "model/DrawObj.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "sim/DrawGestures.h"

namespace nuvel {

// The shape of a frame tool (line, rectangle, circle, ellipse, elbow): a
// line runs from where the button went down to where it came up, the others
// fill the frame. nullptr for any other tool.
std::unique_ptr<CDrawObj> MakeShape(int tool, const CFrameGesture& frame);

// A polygon through the points, its position the rectangle that bounds
// them; nullptr for fewer than three points.
std::unique_ptr<CDrawPoly> MakePolygon(std::span<const CPoint> points);

// The font of a new text: the face and height the number displays use.
LOGFONT NewTextFont();
// A black text in that font at the position.
std::unique_ptr<CDrawText> MakeText(const std::string& text, const CRect& position);

// A frame of the size with its top left corner at the point.
CRect FrameAt(CPoint point, CSize size);

}  // namespace nuvel
