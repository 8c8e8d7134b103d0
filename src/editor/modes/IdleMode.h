#pragma once
// Mode 0: the sizing cursors over the active window's edges and the pin
// tooltips; a left click starts a window resize on an edge, a move on a
// block (Ctrl toggles the block's selection instead), a segment drag on a
// line, and a rubber band on empty canvas. The right button selects and
// shows the context menus.

#include "editor/modes/ViewMode.h"

namespace nuvel {

class CBlockObj;

class CIdleMode : public CViewMode {
 public:
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void OnRButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnKeyDown(CVynView& /*view*/, const CKeyEvent& /*key*/) override {}

 private:
  void OnClick(CVynView& view, const CMouseInput& in);
  void ClickOnBlock(CVynView& view, CBlockObj& block, const CMouseInput& in);
};

}  // namespace nuvel
