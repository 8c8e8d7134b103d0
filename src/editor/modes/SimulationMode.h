#pragma once
// Mode 100: the simulation owns the clicks. Editing gestures are off; a left
// click toggles the input terminal under it, asks for an analog input's
// value, or inverts the P value of the function block pin it hits; a double
// click shows a gate's or function block's properties, read-only.

#include "editor/modes/ViewMode.h"

namespace nuvel {

class CSimulationMode : public CViewMode {
 public:
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;
  void OnLButtonDblClk(CVynView& view, const CMouseInput& in) override;
  void OnRButtonDown(CVynView& /*view*/, const CMouseInput& /*in*/) override {}
  void OnKeyDown(CVynView& /*view*/, const CKeyEvent& /*key*/) override {}
};

}  // namespace nuvel
