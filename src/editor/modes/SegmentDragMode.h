#pragma once
// Mode 4: dragging one segment of a line. A click on a line grabs the
// segment under it (idle mode records the line and the grab point); the
// segment then follows the pointer, with or without a button, until the
// next click of either button, which ends the drag as one edit with the
// segment where it was dragged. Escape puts the route back.

#include "base/Geometry.h"
#include "editor/modes/ViewMode.h"

namespace nuvel {

class CSegmentDragMode : public CViewMode {
 public:
  void Enter(CVynView& view) override;
  void Abort(CVynView& view) override;
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnRButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;

 private:
  CPoint m_ptLast;
};

}  // namespace nuvel
