#pragma once
// The Properties dialog of drawing objects (dialog 117) without its window:
// the values it shows, which of them an object has, and what OK changes.
// "Fill gradual color" shows the same dialog with the fill groups only.
//
// With several objects selected the dialog shows the values of the first
// one that has properties; OK changes on every selected object only the
// values the user changed, so objects keep what the dialog did not touch.

#include <array>
#include <span>
#include <string_view>

#include "base/Colorref.h"

namespace nuvel {

class CDrawObj;

struct CDrawProperties {
  static constexpr int kMinPenWidth = 1;
  static constexpr int kMaxPenWidth = 10;

  // "Set Fill Style": 0 "Horizontal", 1 "Vertical", 2 "No Fill", 3 "irregular".
  int fillStyle = 2;
  // "Set Fill Color".
  COLORREF start = RGB(40, 40, 40);
  COLORREF middle = RGB(255, 255, 255);
  COLORREF end = RGB(40, 40, 40);
  // "Canvas": brush and pen of the shape.
  int brushStyle = 0;  // 0 solid, 1 hollow
  COLORREF brushColor = RGB(192, 192, 192);
  int penStyle = 6;  // 0 solid .. 5 none, 6 inside frame
  COLORREF penColor = RGB(0, 0, 0);
  int penWidth = 1;

  friend bool operator==(const CDrawProperties&, const CDrawProperties&) = default;
};

// Which groups of the dialog an object takes.
enum PropertyGroup : unsigned {
  kFillStyleGroup = 1,  // fill style (rectangles, round rectangles, ellipses, lines)
  kFillColorGroup = 2,  // start, middle and end colour (those and elbows)
  kCanvasGroup = 4,     // brush and pen (shapes and polygons)
};
unsigned PropertyGroupsOf(const CDrawObj& obj);

// The values the dialog opens with: those of the first selected object
// that has any, else the defaults.
CDrawProperties PropertiesOf(std::span<CDrawObj* const> selection);
// The dialog's limits: pen width 1 to 10, every style one of its list.
bool PropertiesValid(const CDrawProperties& props);
// Applies the values that differ between `shown` and `chosen` to every
// object that has them. The number of objects that changed.
int ApplyProperties(std::span<CDrawObj* const> selection, const CDrawProperties& shown,
                    const CDrawProperties& chosen);

// The texts of the dialog's lists, in value order.
struct CNamedColor {
  std::string_view name;
  COLORREF color;
};
std::span<const std::string_view> FillStyleNames();
std::span<const std::string_view> BrushStyleNames();
std::span<const std::string_view> PenStyleNames();
std::span<const CNamedColor> CanvasColors();

}  // namespace nuvel
