/*
 * Routes are lists of points whose first and last points are the line's ends. SyncEnds copies
 * those two back into m_pointStart and m_pointEnd after every change. ReRouteEnd moves one end and
 * keeps the next segment orthogonal, then adds a stub with AddStub. It then calls SimplifyRoute,
 * which removes collinear points, caps the route at six points and calls RebuildRoute wherever
 * IsDetourWindow finds a detour. Numbered lines skip the stub and the simplification.
 */
#include "doc/RouteRepair.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "doc/LineChecks.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

namespace {

// The four-point route between P and N, listed from P.
std::vector<CPoint> ZRoute(CPoint p, CPoint n, int endHeight) {
  // If the neighbour's height differs from the end's old height, the route turns vertical first at
  // mid height. Otherwise it turns at mid x. For example, p (0,0), n (40,20) and height 5 give
  // (0,0), (0,10), (40,10), (40,20).
  if (n.y != endHeight) {
    const int32_t m = (p.y + n.y) / 2;
    return {p, {p.x, m}, {n.x, m}, n};
  }
  const int32_t m = (p.x + n.x) / 2;
  return {p, {m, p.y}, {m, n.y}, n};
}

void SyncEnds(CConnectLineObj& line) {
  if (line.m_arrRoute.empty()) return;
  line.m_pointStart = line.m_arrRoute.front();
  line.m_pointEnd = line.m_arrRoute.back();
}

void RemoveCollinearPoints(std::vector<CPoint>& r) {
  size_t i = 0;
  // After an erase the same index is tested again, because the next point has moved into it.
  while (i + 2 < r.size()) {
    const bool sameX = r[i].x == r[i + 1].x && r[i + 1].x == r[i + 2].x;
    const bool sameY = r[i].y == r[i + 1].y && r[i + 1].y == r[i + 2].y;
    if (sameX || sameY) {
      r.erase(r.begin() + static_cast<long>(i) + 1);
    } else {
      ++i;
    }
  }
}

void CutToSixPoints(std::vector<CPoint>& r) {
  // Keeps the first three and the last two points, joined by a point at the x of r[n-3] and the y
  // of r[2]. From 8 points: r0, r1, r2, (r5.x, r2.y), r6, r7.
  if (r.size() <= 6) return;
  const size_t n = r.size();
  r = {r[0], r[1], r[2], {r[n - 3].x, r[2].y}, r[n - 2], r[n - 1]};
}

// The inner points of a fresh route, from the output side O to the input side I
// (input pin k), or from I to O when the line was drawn from the input.
std::vector<CPoint> FreshInnerPoints(CPoint o, CPoint in, int k, bool fromOutput) {
  // h is how far the input lies below the output. g is 10 to the right of the output.
  const int32_t h = in.y - o.y;
  const int32_t g = o.x + 10;
  // When the input lies left of the output, the route leaves rightward and comes back. With 60 or
  // more of height it crosses at half the height; otherwise it crosses above, offset by 5 per
  // input pin number.
  if (in.x < o.x) {
    if (std::abs(h) >= 60) {
      const int32_t h2 = h / 2;
      const int32_t c = in.x - 10;
      if (fromOutput) return {{g, o.y}, {g, o.y + h2}, {c, o.y + h2}, {c, in.y}};
      return {{c, in.y}, {c, in.y - h2}, {g, in.y - h2}, {g, o.y}};
    }
    const int32_t c = in.x - 5 * k - 10;
    // When the input is not below the output (h < 1), the crossing is 5k+30 above the input;
    // otherwise it is 30 above the output.
    const int32_t y = h < 1 ? in.y - 5 * k - 30 : o.y - 30;
    if (fromOutput) return {{g, o.y}, {g, y}, {c, y}, {c, in.y}};
    return {{c, in.y}, {c, y}, {g, y}, {g, o.y}};
  }
  const int32_t m = in.x - o.x;
  // An input at least 30 to the right gets a two-bend route at mid x. For example, o (0,0) and in
  // (40,20) give (20,0), (20,20).
  if (m >= 30) {
    if (fromOutput) return {{o.x + m / 2, o.y}, {o.x + m / 2, in.y}};
    return {{in.x - m / 2, in.y}, {in.x - m / 2, o.y}};
  }
  // An input less than 30 to the right gets a detour out 10 right of the output and 5k+12 left of
  // the input.
  const int32_t l = std::abs(h) / 2;
  const int32_t c = in.x - 5 * k - 12;
  if (fromOutput) {
    const int32_t y1 = h < 1 ? o.y - l - 5 * k : o.y + l;
    return {{g, o.y}, {g, y1}, {c, y1}, {c, in.y}};
  }
  const int32_t y1 = h < 1 ? in.y + l + 5 * k : in.y - l;
  return {{c, in.y}, {c, y1}, {o.x + 12, y1}, {o.x + 12, o.y}};
}

}  // namespace

void ReRouteEnd(CConnectLineObj& line, CPoint p, bool atStart, int kind) {
  auto& route = line.m_arrRoute;
  // For a numbered line, only the start moves, and the first segment is levelled to it.
  if (line.m_bNumbered) {
    line.m_pointStart = p;
    if (!route.empty()) route.front() = p;
    if (route.size() >= 2) route[1].y = route[0].y;
    return;
  }
  // A route with fewer than two points is left unchanged.
  if (route.size() < 2) return;

  CBlockObj* block = atStart ? line.m_pStartBlock : line.m_pEndBlock;
  const int pin = atStart ? line.m_nPinStartBlock : line.m_nPinEndBlock;
  const CPoint centre = block ? PinCentre(*block, pin) : p;
  CPoint& a = atStart ? route.front() : route.back();
  // The neighbour's segment is judged by the height the end had before it moved.
  const int32_t height = a.y;
  a = centre;
  const CPoint n = atStart ? route[1] : route[route.size() - 2];

  // A two-point route becomes a Z from p to the other end. It is reversed when the end moved, so
  // the route still runs from start to end.
  if (route.size() == 2) {
    route = ZRoute(p, n, height);
    if (!atStart) std::reverse(route.begin(), route.end());
  } else {
    a = p;
    CPoint& next = atStart ? route[1] : route[route.size() - 2];
    // A neighbour at another height was on a vertical segment and follows p's x. Otherwise it was
    // on a horizontal segment and follows p's y, so the segment stays orthogonal.
    if (next.y != height) {
      next.x = p.x;
    } else {
      next.y = p.y;
    }
  }
  SyncEnds(line);
  // The stub is added before simplifying, so the collinear cleanup also sees the stub's points.
  AddStub(line, atStart, kind);
  SimplifyRoute(line);
  // Lines shown in cut mode rebuild their tags from the new route.
  if (line.m_nShowMode == CConnectLineObj::kCut) line.BuildTags();
}

void AddStub(CConnectLineObj& line, bool atStart, int kind) {
  auto& r = line.m_arrRoute;
  if (line.m_bNumbered || r.size() < 2) return;
  const size_t ia = atStart ? 0 : r.size() - 1;
  const size_t in = atStart ? 1 : r.size() - 2;
  const CPoint a = r[ia];
  const CPoint b = atStart ? r.back() : r.front();
  const CPoint n = r[in];
  int32_t x = 0;
  // An output end needs no stub when its neighbour already lies more than 6 to its right.
  // Otherwise the stub reaches 12 to the right. Input ends mirror this to the left.
  if (kind == pinkind::kOutput) {
    if (a.x < n.x - 6) return;
    x = a.x + 12;
  } else {
    if (n.x + 6 < a.x) return;
    x = a.x - 12;
  }
  // y is midway between the two ends when their heights differ by 5 or more, otherwise 5 below the
  // lower one. Heights 100 and 140 give 120; heights 100 and 102 give 107.
  const int32_t y = std::abs(b.y - a.y) >= 5 ? (a.y + b.y) / 2 : std::max(a.y, b.y) + 5;
  // The neighbour and the end move to height y. Then (x, a.y) and the original end are added back,
  // so the route still ends on the pin, with a 12-unit horizontal stub.
  r[in] = {n.x, y};
  r[ia] = {x, y};
  const std::array<CPoint, 2> stub{CPoint{x, a.y}, a};
  if (atStart) {
    r.insert(r.begin(), stub.rbegin(), stub.rend());
  } else {
    r.insert(r.end(), stub.begin(), stub.end());
  }
  SyncEnds(line);
}

bool IsDetourWindow(const std::vector<CPoint>& route, size_t first) {
  // The caller guarantees that first+3 is a valid index. The points are sorted by x, and each side
  // pair is then ordered top to bottom.
  std::array<size_t, 4> order{first, first + 1, first + 2, first + 3};
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t i, size_t j) { return route[i].x < route[j].x; });
  auto topBottom = [&](size_t i, size_t j) {
    return route[i].y <= route[j].y ? std::array<size_t, 2>{i, j} : std::array<size_t, 2>{j, i};
  };
  const auto left = topBottom(order[0], order[1]);
  const auto right = topBottom(order[2], order[3]);
  // The two tops and the two bottoms must share heights, or the four points make no box-like
  // shape.
  if (route[left[0]].y != route[right[0]].y || route[left[1]].y != route[right[1]].y) return false;
  const bool leftVertical = route[left[0]].x == route[left[1]].x;
  const bool rightVertical = route[right[0]].x == route[right[1]].x;
  if (leftVertical && rightVertical) return true;
  if (!leftVertical && !rightVertical) return false;
  const int32_t topWidth = std::abs(route[right[0]].x - route[left[0]].x);
  const int32_t bottomWidth = std::abs(route[right[1]].x - route[left[1]].x);
  // The narrower horizontal edge is chosen. The window is a detour only when neither of that
  // edge's points is an end of the route.
  const std::array<size_t, 2> edge = topWidth > bottomWidth
                                         ? std::array<size_t, 2>{left[1], right[1]}
                                         : std::array<size_t, 2>{left[0], right[0]};
  const size_t last = route.size() - 1;
  return std::none_of(edge.begin(), edge.end(), [&](size_t i) { return i == 0 || i == last; });
}

void SimplifyRoute(CConnectLineObj& line) {
  if (line.m_bNumbered) return;
  auto& r = line.m_arrRoute;
  RemoveCollinearPoints(r);
  CutToSixPoints(r);
  // Every window of four points is tested, and each hit rebuilds the route in place.
  if (r.size() >= 5) {
    for (size_t first = 0; first + 4 <= r.size(); ++first) {
      if (IsDetourWindow(r, first)) RebuildRoute(line);
    }
  }
  SyncEnds(line);
}

void SnapRouteToEnds(CConnectLineObj& line, int reach) {
  const CPoint s = line.m_pointStart;
  const CPoint e = line.m_pointEnd;
  // The first and last points are the ends themselves. An inner point
  // within reach of both ends takes the nearer one, a tie the end on its own
  // half of the route: taking always the same end would pull the line's end
  // off its pin or leave a segment slanting by a unit or two.
  auto& r = line.m_arrRoute;
  const size_t n = r.size();
  if (n >= 2) {
    // The ends are forced to the line's stored start and end before inner points are snapped.
    r.front() = s;
    r.back() = e;
  }
  auto snap = [reach](int32_t& v, int32_t atStart, int32_t atEnd, bool startHalf) {
    const int32_t toStart = std::abs(v - atStart);
    const int32_t toEnd = std::abs(v - atEnd);
    const bool nearStart = toStart <= reach;
    const bool nearEnd = toEnd <= reach;
    // Example with reach 3: x 102 between a start x of 100 and an end x of 104 is a tie, so a
    // point in the first half takes 100.
    if (nearStart && (!nearEnd || toStart < toEnd || (toStart == toEnd && startHalf))) {
      v = atStart;
    } else if (nearEnd) {
      v = atEnd;
    }
  };
  for (size_t i = 1; i + 1 < n; ++i) {
    // A point is in the start half when i < n/2. With 6 points, i 1 and 2 are in the start half.
    const bool startHalf = 2 * i < n;
    snap(r[i].x, s.x, e.x, startHalf);
    snap(r[i].y, s.y, e.y, startHalf);
  }
}

void RebuildRoute(CConnectLineObj& line) {
  auto& r = line.m_arrRoute;
  if (r.size() < 2) return;
  // The direction comes from whichever end sits on pin 0. A line with neither end on pin 0 is left
  // unchanged.
  const bool fromOutput = line.m_nPinStartBlock == 0;
  if (!fromOutput && line.m_nPinEndBlock != 0) return;  // no output side to route from
  const CPoint start = r.front();
  const CPoint end = r.back();
  const CPoint o = fromOutput ? start : end;
  const CPoint in = fromOutput ? end : start;
  // k is the input pin, which sets the offsets in FreshInnerPoints.
  const int k = fromOutput ? line.m_nPinEndBlock : line.m_nPinStartBlock;
  std::vector<CPoint> fresh{start};
  for (const CPoint& p : FreshInnerPoints(o, in, k, fromOutput)) fresh.push_back(p);
  fresh.push_back(end);
  r = std::move(fresh);
  SyncEnds(line);
}

}  // namespace nuvel
