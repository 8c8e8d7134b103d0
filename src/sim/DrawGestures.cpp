#include "sim/DrawGestures.h"

#include <algorithm>
#include <cstdlib>

namespace nuvel {

namespace {

bool Near(CPoint a, CPoint b, int slop) {
  return std::abs(a.x - b.x) <= slop && std::abs(a.y - b.y) <= slop;
}

void SelectRubberPen(CDrawContext& dc) {
  dc.SelectPen(PenStyle::dot, 1, RGB(0, 0, 0));
  dc.SelectNullBrush();
}

}  // namespace

void CFrameGesture::DragTo(CPoint point) {
  m_to = point;
  if (!m_bSquare) return;
  const int side = std::min(std::abs(point.x - m_from.x), std::abs(point.y - m_from.y));
  m_to = {m_from.x + (point.x < m_from.x ? -side : side),
          m_from.y + (point.y < m_from.y ? -side : side)};
}

CRect CFrameGesture::Box() const {
  return CRect{m_from.x, m_from.y, m_to.x, m_to.y}.Normalized();
}

bool CFrameGesture::IsClick(bool line) const {
  const CRect box = Box();
  return line ? std::max(box.Width(), box.Height()) < kSmallest
              : std::min(box.Width(), box.Height()) < kSmallest;
}

void CFrameGesture::DrawRubber(CDrawContext& dc) const {
  SelectRubberPen(dc);
  dc.Rectangle(Box());
}

bool CPolygonGesture::Click(CPoint point) {
  m_mouse = point;
  if (m_points.size() > 1 && Near(point, m_points.front(), kSnap)) return true;
  if (!Near(point, m_points.back(), kSnap)) m_points.push_back(point);
  return false;
}

void CPolygonGesture::DrawRubber(CDrawContext& dc) const {
  SelectRubberPen(dc);
  std::vector<CPoint> line = m_points;
  line.push_back(m_mouse);
  dc.Polyline(line);
}

}  // namespace nuvel
