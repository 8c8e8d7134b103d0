#pragma once
// Mode 5: dragging the right edge, the bottom edge or the corner of the
// active window. On a standard sheet the window keeps the sheet's
// proportions; it never gets smaller than the minimum, never onto a block,
// and never into the last 100 units of the canvas. Output terminals follow
// the right edge. A step refused with a message ends the drag with the
// window as the steps before it left it; a step below the minimum size is
// only skipped.

#include "base/Geometry.h"
#include "base/MessageHost.h"
#include "editor/modes/ViewMode.h"

namespace nuvel {

class CWindowResizeMode : public CViewMode {
 public:
  explicit CWindowResizeMode(int edge = 0) : m_nResizeEdge(edge) {}
  // Starts the drag of an edge (1 right, 2 bottom, 3 corner).
  static void Start(CVynView& view, int edge);
  int Edge() const { return m_nResizeEdge; }

  void Enter(CVynView& view) override;
  void Exit(CVynView& view) override;
  void Abort(CVynView& view) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void OnLButtonUp(CVynView& view, const CMouseInput& in) override;
  void Draw(CVynView& view, CDrawContext& dc) override;

 private:
  // Shows the refusal and ends the drag.
  void Refuse(CVynView& view, int textId, MsgIcon icon);
  // Whether shrinking to the new edges would bring a block closer than 20 units to them.
  static bool WouldCoverBlock(const CVynView& view, int32_t right, int32_t bottom, bool narrower,
                              bool lower);

  int m_nResizeEdge = 0;
  CRect m_rectFocus;  // the window as it is being dragged
  CRect m_rectStart;  // the window when the drag began
};

}  // namespace nuvel
