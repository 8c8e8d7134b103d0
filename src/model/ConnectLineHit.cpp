// Finding which piece of a line lies under a point, for selecting and
// dragging segments.

#include "model/ConnectLineObj.h"

namespace nuvel {

namespace {

// A segment widened by 5 pixels on each side: a vertical one sideways, any
// other up and down.
CRect SegmentArea(CPoint a, CPoint b) {
  CRect r = CRect(a.x, a.y, b.x, b.y).Normalized();
  if (a.x == b.x) {
    r.InflateRect(5, 0);
  } else {
    r.InflateRect(0, 5);
  }
  return r;
}

// The 20 x 40 area of a tag with its text: on the side the tag points to,
// right of the point for the tag at the driving block, left for the other.
CRect TagArea(CPoint at, bool sourceTag) {
  const int32_t left = sourceTag ? at.x : at.x - 20;
  return {left, at.y - 20, left + 20, at.y + 20};
}

}  // namespace

bool CConnectLineObj::HitTest(CPoint point, int& segment, int& kind) {
  const bool alongRoute = m_bNumbered || m_nShowMode == kPolyline || m_nShowMode == kLabel;
  if (alongRoute) {
    const size_t n = m_arrRoute.size();
    for (size_t i = 0; i + 1 < n; ++i) {
      if (!SegmentArea(m_arrRoute[i], m_arrRoute[i + 1]).PtInRect(point)) continue;
      segment = static_cast<int>(i) + 1;
      // The first segment, and the last one of a line between two pins, stay
      // fixed to their pins.
      const bool fixed = i == 0 || (!m_bNumbered && i + 2 == n);
      kind = fixed ? kHitFixed : (i % 2 == 0 ? kHitHorizontal : kHitVertical);
      return true;
    }
    return false;
  }
  if (m_nShowMode != kCut || !HasTags()) return false;
  for (size_t i : {0u, 1u, 2u, 4u, 5u, 6u}) {
    if (SegmentArea(m_arrTags[i], m_arrTags[i + 1]).PtInRect(point)) {
      segment = static_cast<int>(i) + 1;
      kind = kHitStub;
      return true;
    }
  }
  if (TagArea(m_arrTags[3], StartIsSource()).PtInRect(point)) {
    segment = 3;
    kind = kHitTag;
    m_nSelTag = 1;
    return true;
  }
  if (TagArea(m_arrTags[4], !StartIsSource()).PtInRect(point)) {
    segment = 4;
    kind = kHitTag;
    m_nSelTag = 2;
    return true;
  }
  return false;
}

}  // namespace nuvel
