/*
 * Handles the pointer while no gesture runs. A press over an edge of the active window hands the
 * gesture to the window-resize mode, and any other press goes to OnClick; presses do nothing while
 * the diagram's m_bMonitor is set. A move sets the cursor from the edge under the pointer and
 * shows pin tooltips only away from the edges.
 */
#include "editor/IdleMode.h"

#include "doc/VynDoc.h"
#include "editor/VynView.h"
#include "editor/WindowResizeMode.h"

namespace nuvel {

namespace {

// Maps the edge code from HitTestWindowEdge to a cursor; 0 and any code other than 1 to 3 get the
// arrow.
ViewCursor EdgeCursor(int edge) {
  switch (edge) {
    case 1:
      return ViewCursor::sizeWE;
    case 2:
      return ViewCursor::sizeNS;
    case 3:
      return ViewCursor::windowCorner;
    default:
      return ViewCursor::arrow;
  }
}

}  // namespace

void CIdleMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  if (view.GetDocument().m_bMonitor) return;
  if (const int edge = view.HitTestWindowEdge(in.point)) {
    // When the resizing handler is missing or of another type, the press falls through to OnClick.
    if (auto* resize = dynamic_cast<CWindowResizeMode*>(view.ModeHandler(modes::kResizingWindow))) {
      resize->Begin(view, edge);
      return;
    }
  }
  OnClick(view, in);
}

void CIdleMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  const int edge = view.HitTestWindowEdge(in.point);
  view.Host().SetCursor(EdgeCursor(edge));
  std::string tip;
  int hit = -1;
  // An empty tip is still sent, so leaving a pin or reaching an edge clears the tooltip.
  if (edge == 0) {
    if (const CBlockObj* block = view.BlockAt(in.point, &hit)) {
      tip = view.PinLabels().TextFor(*block, hit);
    }
  }
  view.Host().SetTooltipText(tip);
}

}  // namespace nuvel
