/*
 * Edits line routes in place. DragSegment classifies the grab through the line's hit test and
 * shifts both ends of the held segment, or a cut line's stub and tag points. It then simplifies
 * the route and sets m_bRoutesEdited. PullRoutesIntoWindow separately walks every line attached to
 * a block, moves stray route points back horizontally, and resyncs each line's start and end with
 * its route.
 */
#include "editor/SegmentDrag.h"

#include <algorithm>

#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Moves the two middle points of a cut line's stub (tag points first+1 and
// first+2) sideways, keeping them 5 units inside the stub's ends and inside
// the active window.
void MoveStubMiddle(CConnectLineObj& line, size_t first, int32_t dx, const CRect& window) {
  auto& t = line.m_arrTags;
  // With stub ends at x 100 and 160, the middle stays between 105 and 155. When the ends are under
  // 10 apart, lo exceeds hi and only the window clamp applies.
  const int32_t lo = std::min(t[first].x, t[first + 3].x) + 5;
  const int32_t hi = std::max(t[first].x, t[first + 3].x) - 5;
  int32_t x = t[first + 1].x + dx;
  if (lo <= hi) x = std::clamp(x, lo, hi);
  // The max keeps the range valid even when the window's right edge lies left of its left edge.
  x = std::clamp(x, window.left, std::max(window.left, window.right));
  t[first + 1].x = x;
  t[first + 2].x = x;
}

// Moves a cut line's tag (point 3 or 4) with the stub's third point
// following its height, inside the active window.
void MoveTag(CConnectLineObj& line, size_t tag, CSize d, const CRect& window) {
  auto& t = line.m_arrTags;
  // Tag 3 pairs with point 2 of the first stub, and tag 4 with point 5 of the second.
  const size_t inner = tag == 3 ? 2 : 5;
  CPoint p = t[tag] + d;
  p.x = std::clamp(p.x, window.left + 5, std::max(window.left + 5, window.right - 5));
  p.y = std::clamp(p.y, window.top + 5, std::max(window.top + 5, window.bottom - 5));
  t[tag] = p;
  t[inner].y = p.y;
}

}  // namespace

bool PullRoutesIntoWindow(CVynDoc& doc) {
  const CRect& w = doc.m_rectLogic;
  bool moved = false;
  for (const auto& line : doc.m_listLines) {
    // Deleted lines and lines with no block at either end are left alone.
    if (line->m_bDeleted || (!line->m_pStartBlock && !line->m_pEndBlock)) continue;
    for (CPoint& p : line->m_arrRoute) {
      const bool inside = p.x >= w.left && p.x < w.right + 50 && p.y >= w.top && p.y < w.bottom;
      if (inside) continue;
      // Only x is repaired; points above or below the window stay put. With a window from 0 to
      // 1000, x -20 becomes 30 and x 1100 becomes 1030.
      if (p.x < w.left) {
        p.x = w.left + 30;
        moved = true;
      } else if (p.x > w.right + 50) {
        p.x = w.right + 30;
        moved = true;
      }
    }
    if (!line->m_arrRoute.empty()) {
      // The ends follow the repaired route so they cannot drift from its first and last points.
      line->m_pointStart = line->m_arrRoute.front();
      line->m_pointEnd = line->m_arrRoute.back();
    }
  }
  return moved;
}

bool DragSegment(CVynDoc& doc, CConnectLineObj& line, CPoint grab, CSize delta) {
  int segment = 0;
  int kind = 0;
  if (!line.HitTest(grab, segment, kind) || kind == CConnectLineObj::kHitFixed) return false;
  auto& r = line.m_arrRoute;
  const size_t i = static_cast<size_t>(segment);
  switch (kind) {
    case CConnectLineObj::kHitVertical:
      // Segment i runs from point i-1 to point i, so both move together to keep it straight.
      if (i == 0 || i >= r.size()) return false;
      r[i - 1].x += delta.cx;
      r[i].x += delta.cx;
      break;
    case CConnectLineObj::kHitHorizontal:
      if (i == 0 || i >= r.size()) return false;
      r[i - 1].y += delta.cy;
      r[i].y += delta.cy;
      if (line.m_bNumbered) line.m_pointEnd = r.back();
      break;
    case CConnectLineObj::kHitStub:
      if (!line.HasTags()) return false;
      // Segments below 4 belong to the first stub (points 0 to 3); the rest belong to the second,
      // starting at point 4.
      MoveStubMiddle(line, i < 4 ? 0 : 4, delta.cx, doc.m_rectLogic);
      break;
    case CConnectLineObj::kHitTag:
      if (!line.HasTags()) return false;
      MoveTag(line, i == 3 ? 3 : 4, delta, doc.m_rectLogic);
      break;
    default:
      return false;
  }
  // Reached only for an accepted move, so a refused drag leaves both the route and m_bRoutesEdited
  // untouched.
  SimplifyRoute(line);
  doc.m_bRoutesEdited = 1;
  return true;
}

}  // namespace nuvel
