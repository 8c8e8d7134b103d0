/*
 * Builds the drawing objects that the drawing tools make from a finished gesture: frame shapes,
 * polygons and text, each given new-object defaults and returned as an owned pointer. The shape
 * and polygon builders return nullptr when the tool or the point count does not fit, so callers
 * must check the result before adding the object.
 */
#include "sim/NewDrawObjects.h"

#include <algorithm>

#include "model/DrawElbow.h"
#include "sim/DrawTool.h"

namespace nuvel {

std::unique_ptr<CDrawObj> MakeShape(int tool, const CFrameGesture& frame) {
  if (tool == drawtool::kElbow) {
    auto elbow = std::make_unique<CDrawElbow>();
    elbow->m_position = frame.Box();
    return elbow;
  }
  if (tool == drawtool::kLine) {
    const CPoint from = frame.From();
    const CPoint to = frame.To();
    // The rectangle runs from the press point to the release point as given, while the other
    // shapes take frame.Box().
    auto line = std::make_unique<CDrawRect>(CRect{from.x, from.y, to.x, to.y});
    line->m_nShape = CDrawRect::line;
    return line;
  }
  if (tool != drawtool::kRectangle && tool != drawtool::kCircle && tool != drawtool::kEllipse) {
    return nullptr;
  }
  auto rect = std::make_unique<CDrawRect>(frame.Box());
  // Circle and ellipse both become an ellipse; only the frame decides how round it is.
  rect->m_nShape = tool == drawtool::kRectangle ? CDrawRect::rectangle : CDrawRect::ellipse;
  return rect;
}

std::unique_ptr<CDrawPoly> MakePolygon(std::span<const CPoint> points) {
  if (points.size() < CPolygonGesture::kFewestPoints || points.size() > CDrawPoly::kMaxPoints) {
    return nullptr;
  }
  auto poly = std::make_unique<CDrawPoly>();
  poly->m_points.assign(points.begin(), points.end());
  poly->m_nAllocPoints = poly->GetPointCount();
  const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                 [](CPoint a, CPoint b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                 [](CPoint a, CPoint b) { return a.y < b.y; });
  // The bounds take the smallest and largest x and y separately. For example, the points (10,5),
  // (4,9) and (7,2) give left 4, top 2, right 10 and bottom 9.
  poly->m_position = {left->x, top->y, right->x, bottom->y};
  return poly;
}

LOGFONT NewTextFont() {
  LOGFONT font;
  font.lfHeight = 16;
  font.lfWeight = 400;
  font.SetFaceName("Times New Roman");
  return font;
}

std::unique_ptr<CDrawText> MakeText(const std::string& text, const CRect& position) {
  auto made = std::make_unique<CDrawText>();
  made->m_position = position;
  made->m_strText = text;
  made->m_logfont = NewTextFont();
  made->m_clrText = RGB(0, 0, 0);
  return made;
}

CRect FrameAt(CPoint point, CSize size) {
  return {point.x, point.y, point.x + size.cx, point.y + size.cy};
}

}  // namespace nuvel
