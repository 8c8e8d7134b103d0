#pragma once
// Repairs of a line's orthogonal route after one of its ends moved: the
// re-routing of an end, the stub that keeps a line leaving a pin in the
// right direction, the removal of needless points and detours, and a fresh
// route between output and input. Used by linking, moving and zooming.

#include <span>
#include <vector>

#include "base/Geometry.h"
#include "doc/VynDoc.h"

namespace nuvel {

class CConnectLineObj;

namespace pinkind {
constexpr int kOutput = 1;  // lines leave to the right
constexpr int kInput = 2;   // lines arrive from the left
}  // namespace pinkind

void ReRouteEnd(CConnectLineObj& line, CPoint p, bool atStart, int kind);
void AddStub(CConnectLineObj& line, bool atStart, int kind);
void SimplifyRoute(CConnectLineObj& line);
void RebuildRoute(CConnectLineObj& line);
// The route's first and last points become the start and the end; inner
// points whose x lies within `reach` of the start's or the end's x take the
// nearer one; y likewise.
void SnapRouteToEnds(CConnectLineObj& line, int reach);

// Whether four consecutive route points, starting at `first`, make a detour
// that a fresh route should replace.
bool IsDetourWindow(const std::vector<CPoint>& route, size_t first);

// The view's re-routing as the line rebuild asks for it.
class CRouteRepairer : public CLineRouter {
 public:
  void ReRouteEnd(CConnectLineObj& line, CPoint p, bool atStart, int kind) override {
    nuvel::ReRouteEnd(line, p, atStart, kind);
  }
};

}  // namespace nuvel
