/*
 * Lays the palette's items out in a grid whose column count follows the client width, hit-tests
 * points against the cells, and remembers the hot item by its type code. The group table fixes
 * each tab's strip, offered item count, first type code and cell size. Every geometry method goes
 * through ItemRect, so a change to the gap or cell size moves hit tests and drawing together.
 */
#include "editor/Palette.h"

#include <algorithm>
#include <span>

#include "base/DrawContext.h"
#include "base/StringTable.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Strip sizes: gates 210 x 50, functions 490 x 50, inputs 400 x 25, outputs 200 x 25.
constexpr CPaletteGroup kGroups[kPaletteGroups] = {
    {"Log", strips::kGates, 6, 6, 300, {210 / 6, 50}},
    {"Fun", strips::kFunctions, 14, 11, 400, {490 / 14, 50}},
    {"In", strips::kInputs, 16, 16, 10, {400 / 16, 25}},
    {"Out", strips::kOutputs, 8, 8, 50, {200 / 8, 25}},
};

}  // namespace

// An index outside 0..3 falls back to the gates group instead of reading past the table.
const CPaletteGroup& PaletteGroup(int group) {
  return kGroups[group >= 0 && group < kPaletteGroups ? group : 0];
}

void CToolPalette::SetGroup(int group) {
  // Clamped the same way, so Info() always finds a group.
  m_nGroup = group >= 0 && group < kPaletteGroups ? group : 0;
}

int CToolPalette::Columns(int clientWidth) const {
  // Gate cells are 35 wide, so a width of 300 gives 300 / 55 = 5 columns; a width under 55 still
  // gives one.
  return std::max(1, clientWidth / (Info().cell.cx + kPaletteGap));
}

// Items fill rows left to right. With 5 gate columns, item 7 is column 2, row 1: rectangle (110,
// 70) to (165, 140).
CRect CToolPalette::ItemRect(int item, int clientWidth) const {
  const int c = Columns(clientWidth);
  const int w = Info().cell.cx + kPaletteGap;
  const int h = Info().cell.cy + kPaletteGap;
  const int col = item % c;
  const int row = item / c;
  return CRect(w * col, h * row, w * (col + 1), h * (row + 1));
}

CPoint CToolPalette::PicturePos(int item, int clientWidth) const {
  return ItemRect(item, clientWidth).TopLeft().Offset(10, 20);
}

CRect CToolPalette::HotRect(int item, int clientWidth) const {
  // The picture sits at +10, +20, so this rectangle, at +5, +15 and 10 larger than a cell, frames
  // it by 5 on each side.
  return CRect(ItemRect(item, clientWidth).TopLeft().Offset(5, 15),
               CSize{Info().cell.cx + 10, Info().cell.cy + 10});
}

std::optional<int> CToolPalette::HitTestItem(CPoint point, int clientWidth) const {
  // Only the offered items are scanned, so the functions strip's last three cells never hit.
  for (int i = 0; i < Info().items; ++i)
    if (ItemRect(i, clientWidth).PtInRect(point)) return Info().baseCode + i;
  return std::nullopt;
}

bool CToolPalette::OnMouseMove(CPoint point, int clientWidth) {
  const std::optional<int> hit = HitTestItem(point, clientWidth);
  // Moving off every item keeps the last hot item and answers false, so nothing is repainted.
  if (!hit) return false;
  m_nHotType = *hit;
  return true;
}

std::optional<int> CToolPalette::OnLeftButtonDown(CPoint point, int clientWidth) {
  const std::optional<int> hit = HitTestItem(point, clientWidth);
  if (hit) m_nHotType = *hit;
  return hit;
}

std::string CToolPalette::ItemName(int typeCode) const {
  // Groups 2 and 3 (inputs and outputs) have no tooltip names.
  if (m_nGroup >= 2) return {};
  const int item = typeCode - Info().baseCode;
  // This checks against the strip's cells, not the offered items; a code from another group gives
  // empty.
  if (item < 0 || item >= Info().cells) return {};
  const CBlockTypeInfo* type = FindBlockType(typeCode);
  // A code the catalogue lacks also gives empty.
  return type ? LoadString(type->nameId) : std::string();
}

}  // namespace nuvel
