/*
 * Decides which groups of the Properties dialog each drawing object takes, from its dynamic type:
 * rectangles get fill style, fill colour and canvas, elbows get fill colour, polygons get canvas,
 * and anything else gets none. PropertiesOf fills a CDrawProperties from the first selected object
 * that has a group. ApplyProperties then writes back, to every selected object, only the values
 * that differ between what the dialog showed and what the user chose. The static name tables are
 * indexed by the same integer values the properties hold, so the validity checks and the dialog
 * lists use one ordering.
 */
#include "sim/DrawProperties.h"

#include <algorithm>

#include "model/DrawElbow.h"
#include "model/DrawObj.h"
#include "model/DrawPoly.h"

namespace nuvel {

namespace {

// Brush values as stored in both lbStyle and CDrawProperties::brushStyle; they match the indexes
// of kBrushStyles.
constexpr int kBrushSolid = 0;
constexpr int kBrushHollow = 1;
// Index of "None" in kPenStyles; shown whenever an object's pen is switched off.
constexpr int kPenNone = 5;

constexpr std::string_view kFillStyles[] = {"Horizontal", "Vertical", "No Fill", "irregular"};
constexpr std::string_view kBrushStyles[] = {"Solid", "Hollow"};
constexpr std::string_view kPenStyles[] = {"Solid",        "Dash", "Dot",         "Dash Dot",
                                           "Dash Dot Dot", "None", "Inside Frame"};
constexpr CNamedColor kColors[] = {
    {"Black", RGB(0, 0, 0)},      {"White", RGB(255, 255, 255)}, {"Silver", RGB(192, 192, 192)},
    {"Gray", RGB(128, 128, 128)}, {"Red", RGB(255, 0, 0)},       {"Maroon", RGB(128, 0, 0)},
    {"Yellow", RGB(255, 255, 0)}, {"Olive", RGB(128, 128, 0)},   {"Lime", RGB(0, 255, 0)},
    {"Green", RGB(0, 128, 0)},    {"Aqua", RGB(0, 255, 255)},    {"Teal", RGB(0, 128, 128)},
    {"Blue", RGB(0, 0, 255)},     {"Navy", RGB(0, 0, 128)},      {"Fuchsia", RGB(255, 0, 255)},
    {"Purple", RGB(128, 0, 128)},
};

// Rejects negative values before the unsigned comparison, so -1 never counts as a list index.
bool InList(int value, size_t size) {
  return value >= 0 && static_cast<size_t>(value) < size;
}

// Sets `field` to the chosen value when the user changed it in the dialog.
template <typename T>
bool Take(T& field, const T& shown, const T& chosen) {
  // The field stays as it is when the dialog value was not touched, or when the field already
  // holds the choice. Either way the object is not counted as changed.
  if (shown == chosen || field == chosen) return false;
  field = chosen;
  return true;
}

}  // namespace

unsigned PropertyGroupsOf(const CDrawObj& obj) {
  if (dynamic_cast<const CDrawRect*>(&obj)) return kFillStyleGroup | kFillColorGroup | kCanvasGroup;
  if (dynamic_cast<const CDrawElbow*>(&obj)) return kFillColorGroup;
  if (dynamic_cast<const CDrawPoly*>(&obj)) return kCanvasGroup;
  return 0;
}

CDrawProperties PropertiesOf(std::span<CDrawObj* const> selection) {
  CDrawProperties p;
  for (const CDrawObj* obj : selection) {
    const unsigned groups = PropertyGroupsOf(*obj);
    // Objects without groups are skipped, so a text or picture selected first does not decide what
    // the dialog shows.
    if (groups == 0) continue;
    if (const auto* r = dynamic_cast<const CDrawRect*>(obj)) {
      p.fillStyle = r->m_nFillStyle;
      p.start = r->m_clrStart;
      p.middle = r->m_clrMiddle;
      p.end = r->m_clrEnd;
    } else if (const auto* e = dynamic_cast<const CDrawElbow*>(obj)) {
      p.start = e->m_clrStart;
      p.middle = e->m_clrMiddle;
      p.end = e->m_clrEnd;
    }
    if (groups & kCanvasGroup) {
      // A missing brush and a hollow brush both show as hollow. For example, m_bBrush=1 with
      // lbStyle=1 gives 1, and m_bBrush=0 gives 1 whatever lbStyle holds.
      p.brushStyle =
          obj->m_bBrush && obj->m_logbrush.lbStyle != kBrushHollow ? kBrushSolid : kBrushHollow;
      p.brushColor = obj->m_logbrush.lbColor;
      // A switched-off pen shows as 5 ("None"). A stored style outside the list falls back to 0,
      // so the result passes PropertiesValid.
      p.penStyle = obj->m_bPen ? obj->m_logpen.lopnStyle : kPenNone;
      if (!InList(p.penStyle, std::size(kPenStyles))) p.penStyle = 0;
      p.penColor = obj->m_logpen.lopnColor;
      // Only the x width is read. It is clamped into 1..10, so 0 shows as 1 and 15 shows as 10.
      p.penWidth = std::clamp(obj->m_logpen.lopnWidth.x, CDrawProperties::kMinPenWidth,
                              CDrawProperties::kMaxPenWidth);
    }
    // Stops at the first object with groups; the later selected objects do not affect the shown
    // values.
    return p;
  }
  return p;
}

bool PropertiesValid(const CDrawProperties& p) {
  return InList(p.fillStyle, std::size(kFillStyles)) &&
         InList(p.brushStyle, std::size(kBrushStyles)) &&
         InList(p.penStyle, std::size(kPenStyles)) && p.penWidth >= CDrawProperties::kMinPenWidth &&
         p.penWidth <= CDrawProperties::kMaxPenWidth;
}

int ApplyProperties(std::span<CDrawObj* const> selection, const CDrawProperties& shown,
                    const CDrawProperties& chosen) {
  // An out-of-range choice changes no object and reports 0.
  if (!PropertiesValid(chosen)) return 0;
  int changed = 0;
  for (CDrawObj* obj : selection) {
    const unsigned groups = PropertyGroupsOf(*obj);
    bool any = false;
    if (auto* r = dynamic_cast<CDrawRect*>(obj)) {
      any |= Take(r->m_nFillStyle, shown.fillStyle, chosen.fillStyle);
      any |= Take(r->m_clrStart, shown.start, chosen.start);
      any |= Take(r->m_clrMiddle, shown.middle, chosen.middle);
      any |= Take(r->m_clrEnd, shown.end, chosen.end);
    } else if (auto* e = dynamic_cast<CDrawElbow*>(obj)) {
      any |= Take(e->m_clrStart, shown.start, chosen.start);
      any |= Take(e->m_clrMiddle, shown.middle, chosen.middle);
      any |= Take(e->m_clrEnd, shown.end, chosen.end);
    }
    if (groups & kCanvasGroup) {
      // Only a change of hollow-ness is written. A hollow choice keeps m_bBrush at 1 and records
      // hollow through lbStyle instead.
      if (shown.brushStyle != chosen.brushStyle) {
        const bool wasHollow = !obj->m_bBrush || obj->m_logbrush.lbStyle == kBrushHollow;
        if (wasHollow != (chosen.brushStyle == kBrushHollow)) {
          obj->m_bBrush = 1;
          obj->m_logbrush.lbStyle = chosen.brushStyle;
          any = true;
        }
      }
      any |= Take(obj->m_logbrush.lbColor, shown.brushColor, chosen.brushColor);
      if (shown.penStyle != chosen.penStyle) {
        const int now = obj->m_bPen ? obj->m_logpen.lopnStyle : kPenNone;
        if (now != chosen.penStyle) {
          // Choosing "None" clears m_bPen but still stores style 5, which PropertiesOf reads back
          // as "None" either way.
          obj->m_bPen = chosen.penStyle == kPenNone ? 0 : 1;
          obj->m_logpen.lopnStyle = chosen.penStyle;
          any = true;
        }
      }
      any |= Take(obj->m_logpen.lopnColor, shown.penColor, chosen.penColor);
      // Done by hand rather than through Take because only the x member of the width is compared
      // and written.
      if (shown.penWidth != chosen.penWidth && obj->m_logpen.lopnWidth.x != chosen.penWidth) {
        obj->m_logpen.lopnWidth.x = chosen.penWidth;
        any = true;
      }
    }
    // The count is of objects, not of values, so three colour changes on one rectangle count once.
    if (any) ++changed;
  }
  return changed;
}

// Each list is returned in value order, so a list index is the stored value.
std::span<const std::string_view> FillStyleNames() {
  return kFillStyles;
}
std::span<const std::string_view> BrushStyleNames() {
  return kBrushStyles;
}
std::span<const std::string_view> PenStyleNames() {
  return kPenStyles;
}
std::span<const CNamedColor> CanvasColors() {
  return kColors;
}

}  // namespace nuvel
