// Replaying hand-edited routes after a zoom step: a line whose dragged
// route still bends the way it did gets its remembered inner points back,
// scaled to the new zoom, instead of the shape the re-routing gave it.

#include <cmath>
#include <cstdlib>
#include <optional>

#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"
#include "editor/VynView.h"

namespace nuvel {

namespace {

enum class Corner { none, topLeft, topRight, bottomLeft, bottomRight };
enum class Dir { none, up, down, left, right };

Dir DirectionOf(CPoint a, CPoint b) {
  if (a.x == b.x && b.y < a.y) return Dir::up;
  if (a.x == b.x && b.y > a.y) return Dir::down;
  if (a.y == b.y && b.x < a.x) return Dir::left;
  if (a.y == b.y && b.x > a.x) return Dir::right;
  return Dir::none;
}

// The shape of the corner of a route's first bend (its first three points).
Corner FirstBend(const std::vector<CPoint>& r) {
  if (r.size() < 3) return Corner::none;
  const Dir first = DirectionOf(r[0], r[1]);
  const Dir second = DirectionOf(r[1], r[2]);
  auto is = [&](Dir a, Dir b) { return first == a && second == b; };
  if (is(Dir::up, Dir::right) || is(Dir::left, Dir::down)) return Corner::topLeft;
  if (is(Dir::right, Dir::down) || is(Dir::up, Dir::left)) return Corner::topRight;
  if (is(Dir::down, Dir::right) || is(Dir::left, Dir::up)) return Corner::bottomLeft;
  if (is(Dir::right, Dir::up) || is(Dir::down, Dir::left)) return Corner::bottomRight;
  return Corner::none;
}

// Length of the first leg over the second; none when the points make no bend.
std::optional<float> LegRatio(const std::vector<CPoint>& r) {
  if (FirstBend(r) == Corner::none) return std::nullopt;
  const int32_t first = std::abs(r[1].x - r[0].x) + std::abs(r[1].y - r[0].y);
  const int32_t second = std::abs(r[2].x - r[1].x) + std::abs(r[2].y - r[1].y);
  return static_cast<float>(first) / static_cast<float>(second);
}

}  // namespace

void CVynView::ReplayEditedRoutes() {
  const float factor = m_fOldZoom != 0.0f ? m_fNewZoom / m_fOldZoom : 1.0f;
  const int reach = m_doc.m_fZoom == 1.5f ? 3 : 1;
  for (const auto& b : m_doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    for (const auto& line : m_doc.m_listLines) {
      if (line->m_nStartMidRelay != b->m_nMidRelay && line->m_nEndMidRelay != b->m_nMidRelay) {
        continue;
      }
      CConnectLineObj& l = *line;
      const bool pending = m_setReplayPending.count(l.m_serial.Value()) != 0;
      if (l.m_arrBackupRoute.size() > 2 && pending &&
          (m_bReplayAll || m_setReplayMarked.count(l.m_serial.Value()))) {
        m_setReplayPending.erase(l.m_serial.Value());
        const auto& backup = l.m_arrBackupRoute;
        if (backup.size() != l.m_arrRoute.size()) {
          m_setReplayMarked.insert(l.m_serial.Value());
        } else if (const Corner shape = FirstBend(backup); shape != Corner::none) {
          m_setReplayMarked.insert(l.m_serial.Value());
          const auto was = LegRatio(backup);
          const auto now = LegRatio(l.m_arrRoute);
          const bool keep = FirstBend(l.m_arrRoute) == shape && (!was || !now || *was == *now);
          if (!keep) {
            for (size_t i = 1; i + 1 < l.m_arrRoute.size(); ++i) {
              l.m_arrRoute[i] = {static_cast<int32_t>(static_cast<float>(backup[i].x) * factor),
                                 static_cast<int32_t>(static_cast<float>(backup[i].y) * factor)};
            }
          }
        }
      }
      SnapRouteToEnds(l, reach);
    }
  }
  m_bReplayAll = 0;
}

}  // namespace nuvel
