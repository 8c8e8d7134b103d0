#pragma once
// The drawing page of a diagram in the units the user chooses: the pixel
// scale of millimetres and inches, the sizes shown for the standard pages,
// the pixels of a custom page and the smallest custom page that the window
// rules and the diagram's blocks allow.

#include <string>
#include <utility>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;

namespace pagescale {
// Pixels of the drawing page per unit.
constexpr double kMmX = 3.2659934;
constexpr double kMmY = 3.0238094;
constexpr double kInchX = 100.0;
constexpr double kInchY = 88.19444;
// Units per pixel, for the sizes shown.
constexpr double kPixelMmX = 0.30618557;
constexpr double kPixelMmY = 0.33070865;
constexpr double kPixelInchX = 0.01;
constexpr double kPixelInchY = 0.011338582;
// The largest custom page, so that its pixels stay well inside the integers.
constexpr double kMaxMm = 5000.0;
constexpr double kMaxInches = 196.0;
}  // namespace pagescale

// A page as the page size dialog holds it: units, page code (pages::kA4 ..
// pages::kCustom) and, for a custom page, the drawing area's width and
// height in those units.
struct CPageSizeChoice {
  bool millimetres = true;
  int pageCode = 4;
  double width = 0.0;
  double height = 0.0;
  friend bool operator==(const CPageSizeChoice&, const CPageSizeChoice&) = default;
};

// Three decimals, as the dialog shows sizes: "297.000".
std::string FormatPageLength(double value);
// The unit's name: "millimeters" or "inches".
std::string UnitName(bool millimetres);

// The width and height texts of a standard page (A4, A3, A2) in the unit.
std::pair<std::string, std::string> StandardPageTexts(int pageCode, bool millimetres);

// The document's page as the dialog opens: its units and page code and the
// drawing area's size (at zoom 1) converted into the units.
CPageSizeChoice CurrentPageSize(const CVynDoc& doc);

// The page in pixels, margins included: a standard page from its table, a
// custom page from its size (integer part of the scaled size plus two margins).
CSize PagePixels(const CPageSizeChoice& choice);

// Converts a drawing-area size in pixels into the chosen units and back.
double PixelsToUnits(int pixels, bool horizontal, bool millimetres);
int UnitsToPixels(double units, bool horizontal, bool millimetres);

// The smallest drawing area, in pixels at zoom 1, that keeps every block
// other than an output terminal at least 20 pixels before its right edge and
// 20 above the print label's band, as the window's own edges do when dragged:
// a block must never be left outside the active window or under the label.
// Output terminals follow the right edge.
CSize AreaForBlocks(const CVynDoc& doc);
// Whether the page (margins included, pixels at zoom 1) holds every block so.
bool BlocksFitPage(const CVynDoc& doc, CSize page);

// The smallest custom drawing area in the chosen units: at least 500 by 350
// pixels (500 by 500 for the larger controller) and room for every block
// the page change would keep on the page.
struct CCustomMinimum {
  double width = 0.0;
  double height = 0.0;
};
CCustomMinimum CustomMinimum(const CVynDoc& doc, bool millimetres);

// A known page code and, for a custom page, a size between the window's
// smallest (500 by 350 or 500 pixels) and the largest page.
bool PageSizeInRange(const CVynDoc& doc, const CPageSizeChoice& choice);
// Whether the dialog's OK is enabled: a standard page always; a custom page
// in range and with room for every block.
bool PageSizeAcceptable(const CVynDoc& doc, const CPageSizeChoice& choice);

// Parses a page given on the command line: "A4", "A3", "A2", or a custom
// drawing area such as "300x200mm" or "9.7x7.2in". Nothing on a bad text.
bool ParsePageSpec(const std::string& text, CPageSizeChoice& choice);

}  // namespace nuvel
