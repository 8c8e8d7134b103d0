#pragma once
// Mode 1: the block type chosen in the palette waits for the click that
// places it. Gates and function blocks must land in the window area, every
// block in the placing area; an input or output icon goes onto the terminal
// under the click.

#include "editor/modes/ViewMode.h"

namespace nuvel {

class CPlacingMode : public CViewMode {
 public:
  explicit CPlacingMode(int typeCode = 0) : m_nPlaceType(typeCode) {}
  // Enters placing mode for a palette type code.
  static void Start(CVynView& view, int typeCode);
  int PlaceType() const { return m_nPlaceType; }

  void Enter(CVynView& view) override;
  void Exit(CVynView& view) override;
  void OnLButtonDown(CVynView& view, const CMouseInput& in) override;

 private:
  int m_nPlaceType = 0;
};

}  // namespace nuvel
