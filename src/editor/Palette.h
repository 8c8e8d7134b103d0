#pragma once
// The block palette's logic: four groups of pictures ("Log", "Fun", "In",
// "Out") laid out in a grid that fits the palette's width, the item under a
// point, the highlighted ("hot") item, and the type code a click hands to the
// main frame to start placing.

#include <optional>
#include <string>

#include "base/Geometry.h"

namespace nuvel {

// The message the palette sends to the main frame, with wParam kPlacingMode
// and lParam the chosen type code.
constexpr int kPaletteChoiceMessage = 0x8001;
constexpr int kPlacingMode = 1;
constexpr const char* kPaletteFirstTip = "Thanks to use Nuvel!";
constexpr int kPaletteTipDelayMs = 100;
constexpr CSize kPaletteScrollSize{200, 500};
constexpr int kPaletteGroups = 4;
constexpr int kPaletteGap = 20;
constexpr unsigned kPaletteHotColor = 0xFF0000;  // blue, as 0x00BBGGRR

struct CPaletteGroup {
  const char* tab;
  int strip;     // picture strip number
  int cells;     // cells in the strip
  int items;     // cells offered
  int baseCode;  // item i has the type code baseCode + i
  CSize cell;    // size of one cell
};

// The group of a tab index 0..3; out-of-range indexes give group 0.
const CPaletteGroup& PaletteGroup(int group);

class CToolPalette {
 public:
  explicit CToolPalette(int group = 0) { SetGroup(group); }

  void SetGroup(int group);
  int Group() const { return m_nGroup; }
  const CPaletteGroup& Info() const { return PaletteGroup(m_nGroup); }

  // Columns for a client width: (width) / (cell width + 20), at least one.
  int Columns(int clientWidth) const;
  // Item i's hit rectangle: its cell plus the gaps to the right and below.
  CRect ItemRect(int item, int clientWidth) const;
  // Where item i's picture goes, and the blue rectangle behind a hot item.
  CPoint PicturePos(int item, int clientWidth) const;
  CRect HotRect(int item, int clientWidth) const;
  // The type code of the item whose rectangle holds the point (in scrolled
  // coordinates), or nothing.
  std::optional<int> HitTestItem(CPoint point, int clientWidth) const;

  // Mouse over an item: it becomes hot; true when the palette must repaint.
  bool OnMouseMove(CPoint point, int clientWidth);
  // Left button: the hot item becomes the one hit; the answer is the type
  // code to send with kPaletteChoiceMessage, or nothing.
  std::optional<int> OnLeftButtonDown(CPoint point, int clientWidth);

  // The tooltip text of an item by its type code: the block's name for the
  // gate and function groups, empty for the terminal icons.
  std::string ItemName(int typeCode) const;
  bool IsHot(int item) const { return Info().baseCode + item == m_nHotType; }

  int m_nHotType = 0;

 private:
  int m_nGroup = 0;
};

}  // namespace nuvel
