#include "editor/modes/MoveMode.h"

#include "doc/VynDoc.h"
#include "editor/ViewStrings.h"
#include "editor/VynView.h"

namespace nuvel {

void CMoveMode::Enter(CVynView& view) {
  m_start.Take(view.GetDocument());
  view.Host().SetCursor(ViewCursor::move);
  view.Host().SetCapture(true);
}

void CMoveMode::Exit(CVynView& view) {
  m_bCopying = false;
  view.Host().SetCapture(false);
  view.Host().SetCursor(ViewCursor::arrow);
  m_start.Clear();
}

void CMoveMode::Abort(CVynView& /*view*/) {
  // The blocks and lines go back with the gesture's edit; after a paste the
  // pasted blocks go with it.
  m_bCopying = false;
}

void CMoveMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  view.RememberPositions();
  const int32_t dx = in.point.x - view.LastPoint().x;
  const int32_t dy = in.point.y - view.LastPoint().y;
  if (dx == 0 && dy == 0) return;
  if (!view.MoveSelection(dx, dy)) {
    EndRefused(view, false);
    return;
  }
  if (view.ClampSelection()) {
    EndRefused(view, true);
    return;
  }
  view.Host().Invalidate();
}

void CMoveMode::EndRefused(CVynView& view, bool clamped) {
  // Steps before the refused one stay done: they are the edit this gesture made.
  const bool moved = m_start.AnyBlockMoved();
  view.SetMode(EditMode::idle);
  if (clamped) {
    view.Host().Messages().ShowId(viewtext::kOutsideWindow, MsgIcon::warning);
    view.Host().SetCursor(ViewCursor::refused);
  } else {
    view.PauseInput();
  }
  view.Host().Invalidate();
  if (moved) {
    view.GetDocument().SetModifiedFlag();
    view.EditComplete();
  }
}

void CMoveMode::OnLButtonUp(CVynView& view, const CMouseInput& /*in*/) {
  const bool copying = m_bCopying;
  if (!copying) view.ClampSelection();
  // Pasted blocks are held inside the window where they are dropped; a group
  // too large for it is not pasted at all.
  if (copying && !view.HoldPasteInside()) {
    view.AbortGesture();
    return;
  }
  m_bCopying = false;
  // A click that moved nothing leaves the diagram as it was.
  const bool changed = copying || m_start.AnyBlockMoved();
  view.SetMode(EditMode::idle);
  view.Host().Invalidate();
  if (changed) {
    view.GetDocument().SetModifiedFlag();
    view.EditComplete();
  }
}

void CMoveMode::OnRButtonDown(CVynView& view, const CMouseInput& in) {
  OnLButtonUp(view, in);
}

}  // namespace nuvel
