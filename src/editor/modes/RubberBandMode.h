#pragma once
// Mode 6: a band drawn from a click on empty canvas selects every block it
// touches and the lines between selected blocks.

#include "base/Geometry.h"
#include "editor/modes/ViewMode.h"

namespace nuvel {

class CRubberBandMode : public CViewMode {
 public:
  explicit CRubberBandMode(CPoint point = {}) : m_rectBand{point.x, point.y, point.x, point.y} {}
  // Starts a band at a point: nothing is selected.
  static void Start(CVynView& view, CPoint point);
  const CRect& Band() const { return m_rectBand; }

  void Enter(CVynView& view) override;
  void Exit(CVynView& view) override;
  void Abort(CVynView& view) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void OnLButtonUp(CVynView& view, const CMouseInput& in) override;
  void Draw(CVynView& view, CDrawContext& dc) override;

 private:
  CRect m_rectBand;
};

}  // namespace nuvel
