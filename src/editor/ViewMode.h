#pragma once
// One interaction mode of the editor view (`m_nMode`): the view hands every
// mouse event of the current mode to its handler. Placing, linking, moving,
// dragging segments, the rubber band and the simulation's clicks each get a
// handler of their own.

#include "base/DrawContext.h"
#include "editor/ViewInput.h"

namespace nuvel {

class CVynView;

namespace modes {
constexpr int kIdle = 0;
constexpr int kPlacing = 1;
constexpr int kLinking = 2;
constexpr int kMoving = 3;
constexpr int kDraggingSegment = 4;
constexpr int kResizingWindow = 5;
constexpr int kRubberBand = 6;
constexpr int kSimulation = 100;
}  // namespace modes

class CViewMode {
 public:
  virtual ~CViewMode() = default;
  virtual void OnLButtonDown(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnMouseMove(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnLButtonUp(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnRButtonDown(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnLButtonDblClk(CVynView& /*view*/, const CMouseInput& /*in*/) {}
  virtual void OnKeyDown(CVynView& /*view*/, const CKeyEvent& /*key*/) {}
  // What the mode adds on top of the diagram while it is active.
  virtual void Draw(CVynView& /*view*/, CDrawContext& /*dc*/) {}
};

}  // namespace nuvel
