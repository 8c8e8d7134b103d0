#pragma once
// The small looping animation beside an active telephone or voice block.
// The block keeps its state; the view shows a 40 x 40 picture at `Rect()`
// (shifted by its scroll position) while `IsShown()`.

#include <cstdint>
#include <string>

#include "base/Geometry.h"

namespace nuvel {

class CBlockAnimation {
 public:
  static constexpr int kControlId = 900;
  static constexpr int kSize = 40;

  // Follows the block's active flag. Active: the control is made on first
  // use (opened on `file`), moved beside the block, shown and looped; the
  // block's `hidden` flag is cleared. Not active: a shown control is stopped
  // and hidden and `hidden` is set.
  void Follow(bool active, CPoint blockLeftTop, const std::string& file, int32_t& hidden);
  // Stops and hides an existing control (the blocks' state reset).
  void Stop(int32_t& hidden);

  bool Exists() const { return m_bExists; }
  bool IsShown() const { return m_bExists && m_bShown; }
  const std::string& File() const { return m_strFile; }
  // 40 x 40 at (x + 40, y + 5) of the block, in view pixels before scrolling.
  const CRect& Rect() const { return m_rect; }

 private:
  bool m_bExists = false;
  bool m_bShown = false;
  std::string m_strFile;
  CRect m_rect;
};

}  // namespace nuvel
