#pragma once
// Mode 0: the sizing cursors over the active window's edges, the pin
// tooltips over gates and function blocks, and the start of a window resize.
// Clicks away from the edges go to OnClick, where selecting by click sits.

#include "editor/ViewMode.h"

namespace nuvel {

class CIdleMode : public CViewMode {
 public:
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;

 protected:
  // A left click that is not on an edge of the active window.
  virtual void OnClick(CVynView& /*view*/, const CMouseInput& /*in*/) {}
};

}  // namespace nuvel
