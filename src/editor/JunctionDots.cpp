#include "editor/JunctionDots.h"

#include <algorithm>

#include "doc/VynDoc.h"

namespace nuvel {

namespace {

bool StrictlyInside(CPoint p, CPoint a, CPoint b) {
  if (a.y == b.y && p.y == a.y) return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
  if (a.x == b.x && p.x == a.x) return p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
  return false;
}

bool OnAnySegment(CPoint p, const std::vector<CPoint>& route) {
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    if (StrictlyInside(p, route[i], route[i + 1])) return true;
  }
  return false;
}

// The identity of the block a line's signal comes from: the end at an input
// terminal or at a gate's or function block's output. A line drawn by the
// user starts there; a line read back from the controller may start at the
// input it feeds, and two such lines into one gate share no signal.
int32_t SourceOf(const CConnectLineObj& line) {
  const auto isSource = [](const CBlockObj* b, int pin) {
    return b && (b->IsInputTerminal() || (b->IsFunctionBlock() && pin == 0));
  };
  if (!isSource(line.m_pStartBlock, line.m_nPinStartBlock) &&
      isSource(line.m_pEndBlock, line.m_nPinEndBlock)) {
    return line.m_nEndMidRelay;
  }
  return line.m_nStartMidRelay;
}

}  // namespace

std::vector<CPoint> FindJunctionDots(const CVynDoc& doc) {
  std::vector<CPoint> dots;
  for (const auto& block : doc.m_listBlocks) {
    if (block->m_bDeleted) continue;
    std::vector<const CConnectLineObj*> leaving;
    for (const auto& line : doc.m_listLines) {
      if (!line->m_bDeleted && SourceOf(*line) == block->m_nMidRelay) {
        leaving.push_back(line.get());
      }
    }
    if (leaving.size() < 2) continue;
    std::erase_if(leaving, [](const CConnectLineObj* line) {
      return line->m_bNumbered || line->m_nShowMode == CConnectLineObj::kCut ||
             line->m_arrRoute.size() <= 3;
    });
    for (const CConnectLineObj* line : leaving) {
      const auto& route = line->m_arrRoute;
      for (size_t i = 1; i + 1 < route.size(); ++i) {
        for (const CConnectLineObj* other : leaving) {
          if (other != line && OnAnySegment(route[i], other->m_arrRoute)) {
            dots.push_back(route[i]);
          }
        }
      }
    }
  }
  return dots;
}

}  // namespace nuvel
