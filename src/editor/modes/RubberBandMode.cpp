/*
 * Starts a zero-size band at the click and moves its bottom-right corner with each drag move,
 * reselecting by the band each time. Release keeps that selection; Abort clears it.
 */
#include "editor/modes/RubberBandMode.h"

#include "editor/VynView.h"

namespace nuvel {

void CRubberBandMode::Start(CVynView& view, CPoint point) {
  view.ClearSelection();
  view.SetMode(EditMode::rubberBand, std::make_unique<CRubberBandMode>(point));
}

void CRubberBandMode::Enter(CVynView& view) {
  view.Host().SetCapture(true);
}

void CRubberBandMode::Exit(CVynView& view) {
  view.Host().SetCapture(false);
  m_rectBand = {};
}

void CRubberBandMode::Abort(CVynView& view) {
  view.ClearSelection();
}

void CRubberBandMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  // Moves without the left button leave the band as it is.
  if (!in.leftDown) return;
  m_rectBand.right = in.point.x;
  // Dragging up or left inverts the band; Draw normalizes it.
  m_rectBand.bottom = in.point.y;
  view.SelectByBand(m_rectBand);
  view.Host().Invalidate();
}

void CRubberBandMode::OnLButtonUp(CVynView& view, const CMouseInput& /*in*/) {
  view.SetMode(EditMode::idle);
  view.Host().Invalidate();
}

void CRubberBandMode::Draw(CVynView& /*view*/, CDrawContext& dc) {
  dc.SelectPen(PenStyle::solid, 1, CVynView::kBandColor);
  dc.SelectNullBrush();
  dc.Rectangle(m_rectBand.Normalized());
}

}  // namespace nuvel
