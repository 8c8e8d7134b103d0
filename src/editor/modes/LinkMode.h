#pragma once
// Mode 2: drawing a line. The first click picks the start pin (or taps an
// existing line for its output side), the rubber line follows the pointer,
// and the next click finishes the line at a pin or, in free space, as a
// numbered label line. Clicks are sorted first: inside a block's body they
// count for nothing, outside the link area they end line drawing.

#include "base/Geometry.h"
#include "editor/modes/ViewMode.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

class CLinkMode : public CViewMode {
 public:
  // Command "Link": enters line drawing, or leaves it when it is on.
  static void Toggle(CVynView& view);

  void Enter(CVynView& view) override;
  void Exit(CVynView& view) override;
  // The right button and Escape drop the line being drawn and leave line drawing.
  void Abort(CVynView& view) override;
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void Draw(CVynView& view, CDrawContext& dc) override;

  // Clicks made so far: 0 waiting for a start pin, 1 or more drawing.
  int Clicks() const { return m_nLinkClicks; }
  const CConnectLineObj& RubberLine() const { return m_lineRubber; }

 private:
  void LinkClick(CVynView& view, CPoint point);
  void Refuse(CVynView& view, int message);

  CConnectLineObj m_lineRubber;
  CPoint m_ptRubberAnchor;
  CPoint m_ptPointer;
  int m_nLinkClicks = 0;
};

}  // namespace nuvel
