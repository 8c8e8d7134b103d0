/*
 * Drags the current line's segment from the grab point that idle mode recorded, by the pointer's
 * step since the last move. The next click of either button marks the document modified and
 * records the edit.
 */
#include "editor/modes/SegmentDragMode.h"

#include "doc/VynDoc.h"
#include "editor/SegmentDrag.h"
#include "editor/VynView.h"

namespace nuvel {

void CSegmentDragMode::Enter(CVynView& view) {
  if (const CConnectLineObj* line = view.Selection().CurLine()) m_ptLast = line->m_pointGrab;
}

void CSegmentDragMode::Abort(CVynView& view) {
  // The route goes back with the gesture's edit.
  view.Host().Invalidate();
}

void CSegmentDragMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  CVynDoc& doc = view.GetDocument();
  CConnectLineObj* line = view.Selection().CurLine();
  if (!line) return;
  // Outside the simulation, routes are pulled back into the window before each step.
  if (!view.m_bSimulating && PullRoutesIntoWindow(doc)) view.Host().Invalidate();
  int segment = 0;
  int kind = 0;
  // A vertical segment under the last point shows the left-right cursor, a horizontal one the
  // up-down cursor.
  if (line->HitTest(m_ptLast, segment, kind)) {
    if (kind == CConnectLineObj::kHitVertical) view.Host().SetCursor(ViewCursor::sizeWE);
    if (kind == CConnectLineObj::kHitHorizontal) view.Host().SetCursor(ViewCursor::sizeNS);
  }
  if (DragSegment(doc, *line, m_ptLast, in.point - m_ptLast)) view.Host().Invalidate();
  m_ptLast = in.point;
}

void CSegmentDragMode::OnLButtonDown(CVynView& view, const CMouseInput& /*in*/) {
  view.GetDocument().SetModifiedFlag();
  view.Host().Invalidate();
  view.SetMode(EditMode::idle);
  view.EditComplete();
}

void CSegmentDragMode::OnRButtonDown(CVynView& view, const CMouseInput& in) {
  OnLButtonDown(view, in);
}

}  // namespace nuvel
