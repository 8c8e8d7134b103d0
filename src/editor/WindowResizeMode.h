#pragma once
// Mode 5: dragging the right edge, the bottom edge or the corner of the
// active window. On a standard sheet the window keeps the sheet's
// proportions; it never gets smaller than the minimum, never onto a block,
// and never into the last 100 units of the canvas. Output terminals follow
// the right edge.

#include "editor/ViewMode.h"

namespace nuvel {

class CWindowResizeMode : public CViewMode {
 public:
  // Starts the drag of an edge (1 right, 2 bottom, 3 corner).
  void Begin(CVynView& view, int edge);
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void OnLButtonUp(CVynView& view, const CMouseInput& in) override;
  void Draw(CVynView& view, CDrawContext& dc) override;

 private:
  // Ends the gesture: idle mode, nothing selected, the document modified.
  void Finish(CVynView& view);
  // Whether shrinking to the new edges would bring a block closer than 20 units to them.
  static bool WouldCoverBlock(const CVynView& view, int32_t right, int32_t bottom, bool narrower,
                              bool lower);
};

}  // namespace nuvel
