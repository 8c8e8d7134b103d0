#pragma once
// Mode 3: the selected blocks follow the mouse, their lines with them. A
// step that would take a line out of the window is refused and put back; a
// block that ends outside the move area is pulled back inside. Both end the
// gesture, followed by a short pause of the mouse. After a paste the pasted
// blocks follow the mouse without a button until it is released, and are
// held inside the window where they are dropped.

#include "editor/modes/GestureStart.h"
#include "editor/modes/ViewMode.h"

namespace nuvel {

class CMoveMode : public CViewMode {
 public:
  // `copying`: the move after a paste, which needs no button and passes the area checks.
  explicit CMoveMode(bool copying = false) : m_bCopying(copying) {}
  bool IsCopying() const { return m_bCopying; }

  void Enter(CVynView& view) override;
  void Exit(CVynView& view) override;
  void Abort(CVynView& view) override;
  void OnMouseMove(CVynView& view, const CMouseInput& in) override;
  void OnLButtonUp(CVynView& view, const CMouseInput& in) override;
  // The right button ends the move with the blocks where they were dragged,
  // as the release does; Escape puts them back.
  void OnRButtonDown(CVynView& view, const CMouseInput& in) override;

 private:
  // Ends the gesture after a refused or pulled-back step.
  void EndRefused(CVynView& view, bool clamped);

  CGestureStart m_start;
  bool m_bCopying = false;
};

}  // namespace nuvel
