/*
 * Places one block per click. Start swaps in a handler that holds the palette type code. The next
 * left click places the block and records the edit, or returns to idle when it falls outside the
 * allowed area.
 */
#include "editor/modes/PlacingMode.h"

#include "doc/VynDoc.h"
#include "editor/ViewStrings.h"
#include "editor/VynView.h"

namespace nuvel {

void CPlacingMode::Start(CVynView& view, int typeCode) {
  // A line being drawn is dropped when placing starts.
  if (view.Mode() == EditMode::lineDrawing) view.AbortGesture();
  view.SetMode(EditMode::placing, std::make_unique<CPlacingMode>(typeCode));
  view.Host().Invalidate();
}

void CPlacingMode::Enter(CVynView& view) {
  view.Host().SetCursor(ViewCursor::place);
  view.Host().SetCapture(true);
}

void CPlacingMode::Exit(CVynView& view) {
  view.Host().SetCapture(false);
  view.Host().SetCursor(ViewCursor::arrow);
}

void CPlacingMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  // Type codes above 100 must land in the window area, with a warning when they miss it.
  const bool gateOrFunction = m_nPlaceType > 100;
  if (gateOrFunction && !view.IsInWindowArea(in.point)) {
    view.SetMode(EditMode::idle);
    view.Host().Messages().ShowId(viewtext::kOutsideWindow, MsgIcon::warning);
    return;
  }
  if (!view.IsInPlacingArea(in.point)) {
    view.SetMode(EditMode::idle);
    return;
  }
  CBlockObj* placed = view.PlaceBlock(m_nPlaceType, in.point);
  view.SetMode(EditMode::idle);
  // Only a placed block records an edit; the mode goes idle either way.
  if (placed) view.EditComplete();
}

}  // namespace nuvel
