#pragma once
// One interaction mode of the editor view: the view hands every mouse and key
// event of the current mode to its handler. Each gesture keeps its working
// state in its own handler class. CVynView::SetMode runs the old handler's
// Exit and the new one's Enter; Escape and the right button run Abort, which
// puts back what the gesture changed, before the view returns to idle.

#include "base/DrawContext.h"
#include "editor/ViewInput.h"
#include "editor/modes/EditMode.h"

namespace nuvel {

class CVynView;

class CViewMode {
 public:
  virtual ~CViewMode() = default;

  virtual void Enter(CVynView& /*view*/) {}
  virtual void Exit(CVynView& /*view*/) {}
  // Undoes what the gesture changed so far; the view switches to idle after it.
  virtual void Abort(CVynView& /*view*/) {}

  virtual void OnLButtonDown(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnMouseMove(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnLButtonUp(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  // The right button aborts a gesture unless the mode says otherwise.
  virtual void OnRButtonDown(CVynView& view, const CMouseInput& in);
  virtual void OnLButtonDblClk(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  // Escape aborts a gesture unless the mode says otherwise.
  virtual void OnKeyDown(CVynView& view, const CKeyEvent& key);
  // What the mode adds on top of the diagram while it is active.
  virtual void Draw(CVynView& /*view*/, CDrawContext& /*dc*/) {}
};

}  // namespace nuvel
