/*
 * Converts between page pixels and the user's millimetres or inches and decides which pages a
 * diagram may take. Scale gives pixels per unit and BackScale units per pixel, separately for each
 * axis. UnitsReaching rounds a pixel minimum up to three decimals, so the minimum shown converts
 * back to at least those pixels. AreaForBlocks measures the blocks at zoom 1, and BlocksFitPage,
 * CustomMinimum and PageSizeAcceptable compare pages with it. ParsePageSpec turns the command-line
 * form into a CPageSizeChoice.
 */
#include "print/PageSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "print/PageSheet.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

// A standard page's shown width and height, in that order, for each unit, found by page code.
struct CStandardTexts {
  int code;
  const char* mm[2];
  const char* inches[2];
};

constexpr CStandardTexts kStandardTexts[] = {
    {pages::kA4, {"297.000", "210.000"}, {"9.700", "7.200"}},
    {pages::kA3, {"420.000", "297.000"}, {"15.200", "9.700"}},
    {pages::kA2, {"594.000", "420.000"}, {"20.200", "15.200"}},
};

// The scale differs by axis: about 3.266 pixels per millimetre across but 3.024 down.
double Scale(bool horizontal, bool millimetres) {
  if (millimetres) return horizontal ? pagescale::kMmX : pagescale::kMmY;
  return horizontal ? pagescale::kInchX : pagescale::kInchY;
}

double BackScale(bool horizontal, bool millimetres) {
  if (millimetres) return horizontal ? pagescale::kPixelMmX : pagescale::kPixelMmY;
  return horizontal ? pagescale::kPixelInchX : pagescale::kPixelInchY;
}

// The smallest three-decimal size whose pixels reach `pixels`.
double UnitsReaching(int pixels, bool horizontal, bool millimetres) {
  // For 500 pixels across in mm: 500 / 3.2659934 = 153.09277, rounded up to 153.093, which scales
  // back to 500.0002 pixels; the 1e-6 keeps an exact thousandth from rising one step by rounding
  // noise.
  return std::ceil(pixels / Scale(horizontal, millimetres) * 1000.0 - 1e-6) / 1000.0;
}

double Largest(bool millimetres) {
  return millimetres ? pagescale::kMaxMm : pagescale::kMaxInches;
}

}  // namespace

std::string FormatPageLength(double value) {
  return StrFormat("%.3f", value);
}

std::string UnitName(bool millimetres) {
  return LoadString(millimetres ? printtext::kMillimeters : printtext::kInches);
}

std::pair<std::string, std::string> StandardPageTexts(int pageCode, bool millimetres) {
  for (const auto& t : kStandardTexts) {
    if (t.code != pageCode) continue;
    const auto& pair = millimetres ? t.mm : t.inches;
    return {pair[0], pair[1]};
  }
  // An unknown code, Custom included, gives two empty texts.
  return {};
}

double PixelsToUnits(int pixels, bool horizontal, bool millimetres) {
  // Multiplies by the reciprocal table: 960 pixels across at 0.01 inch per pixel is 9.6 in.
  return pixels * BackScale(horizontal, millimetres);
}

// Truncates, so 153.093 mm across gives floor(500.0002) = 500 pixels.
int UnitsToPixels(double units, bool horizontal, bool millimetres) {
  // A hair above the product, so that a size shown with three decimals comes
  // back to the pixels it was made from.
  return static_cast<int>(std::floor(Scale(horizontal, millimetres) * units + 1e-7));
}

CPageSizeChoice CurrentPageSize(const CVynDoc& doc) {
  CPageSizeChoice c;
  c.millimetres = doc.m_bPageMillimeters != 0;
  // A stored page type outside Custom..A4 opens as A4, so the dialog always starts on a known
  // code.
  c.pageCode = doc.m_nPageSizeType >= pages::kCustom && doc.m_nPageSizeType <= pages::kA4
                   ? doc.m_nPageSizeType
                   : pages::kA4;
  // A zoom of zero or less counts as 1 so the division stays finite; dividing the window by the
  // zoom gives its size at zoom 1, e.g. 1000 pixels at zoom 2 become 500.
  const float z = doc.m_fZoom > 0.0f ? doc.m_fZoom : 1.0f;
  const int w = static_cast<int>(std::lround(static_cast<float>(doc.m_rectLogic.Width()) / z));
  const int h = static_cast<int>(std::lround(static_cast<float>(doc.m_rectLogic.Height()) / z));
  c.width = PixelsToUnits(w, true, c.millimetres);
  c.height = PixelsToUnits(h, false, c.millimetres);
  return c;
}

CSize PagePixels(const CPageSizeChoice& choice) {
  if (choice.pageCode != pages::kCustom) return SheetSize(choice.pageCode);
  // The margin is added on both sides: 153.093 mm across gives 500 + 140 = 640 pixels.
  return {UnitsToPixels(choice.width, true, choice.millimetres) + 2 * pages::kMargin,
          UnitsToPixels(choice.height, false, choice.millimetres) + 2 * pages::kMargin};
}

CSize AreaForBlocks(const CVynDoc& doc) {
  constexpr int kGap = 20;
  constexpr int kLabelHeight = 60;
  const float z = doc.m_fZoom > 0.0f ? doc.m_fZoom : 1.0f;
  auto atOne = [z](int32_t v) { return static_cast<int>(std::lround(static_cast<float>(v) / z)); };
  CSize area{0, 0};
  for (const auto& b : doc.m_listBlocks) {
    // Deleted blocks still in the list take no room.
    if (b->m_bDeleted || b->IsOutputTerminal()) continue;
    const int right = atOne(b->m_pointLeftTop.x + b->m_nWidth);
    const int bottom = atOne(b->m_pointLeftTop.y + b->m_nHeight);
    // Block positions count from the sheet's edge, and the drawing area starts one margin in, so a
    // block ending at x 600 needs 600 + 20 - 70 = 550 pixels of width.
    area.cx = std::max(area.cx, right + kGap - pages::kMargin);
    area.cy = std::max(area.cy, bottom + kGap + kLabelHeight - pages::kMargin);
  }
  // A diagram without counted blocks needs 0 by 0.
  return area;
}

bool BlocksFitPage(const CVynDoc& doc, CSize page) {
  const CSize need = AreaForBlocks(doc);
  // The drawing area is the page less the two margins that PagePixels added.
  return page.cx - 2 * pages::kMargin >= need.cx && page.cy - 2 * pages::kMargin >= need.cy;
}

CCustomMinimum CustomMinimum(const CVynDoc& doc, bool millimetres) {
  CSize area{pages::kMinWidth, MinWindowHeight(doc.m_nInputs, doc.m_nOutputs)};
  const CSize blocks = AreaForBlocks(doc);
  area.cx = std::max(area.cx, blocks.cx);
  area.cy = std::max(area.cy, blocks.cy);
  // The pixel minimum is the larger of the window rule and the blocks' need, then rounded up into
  // units.
  return {UnitsReaching(area.cx, true, millimetres), UnitsReaching(area.cy, false, millimetres)};
}

bool PageSizeInRange(const CVynDoc& doc, const CPageSizeChoice& choice) {
  if (choice.pageCode < pages::kCustom || choice.pageCode > pages::kA4) return false;
  if (choice.pageCode != pages::kCustom) return true;
  // NaN fails no comparison below, so it is refused here first.
  if (!std::isfinite(choice.width) || !std::isfinite(choice.height)) return false;
  const double largest = Largest(choice.millimetres);
  // The lower bounds use UnitsReaching, so the minimum the dialog shows passes itself.
  if (choice.width > largest || choice.height > largest) return false;
  const bool mm = choice.millimetres;
  return choice.width >= UnitsReaching(pages::kMinWidth, true, mm) &&
         choice.height >= UnitsReaching(MinWindowHeight(doc.m_nInputs, doc.m_nOutputs), false, mm);
}

bool PageSizeAcceptable(const CVynDoc& doc, const CPageSizeChoice& choice) {
  // Only a custom page is measured against the blocks here; the page size command's Change checks
  // every page before applying it.
  if (choice.pageCode != pages::kCustom) return PageSizeInRange(doc, choice);
  return PageSizeInRange(doc, choice) && BlocksFitPage(doc, PagePixels(choice));
}

bool ParsePageSpec(const std::string& text, CPageSizeChoice& choice) {
  std::string t;
  // Lower-cased first, so "A4" and "300X200MM" are read as well.
  for (char ch : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (t == "a4" || t == "a3" || t == "a2") {
    choice.pageCode = t == "a4" ? pages::kA4 : t == "a3" ? pages::kA3 : pages::kA2;
    return true;
  }
  bool mm = false;
  // The length test demands text before the unit, so "mm" alone fails.
  if (t.size() > 2 && t.ends_with("mm")) {
    mm = true;
  } else if (!(t.size() > 2 && t.ends_with("in"))) {
    return false;
  }
  const std::string dims = t.substr(0, t.size() - 2);
  // The first 'x' splits the text; in "300x200x5mm" the height text "200x5" stops strtod early and
  // is refused.
  const size_t x = dims.find('x');
  if (x == std::string::npos) return false;
  const std::string ws = dims.substr(0, x);
  const std::string hs = dims.substr(x + 1);
  char* end = nullptr;
  const double w = std::strtod(ws.c_str(), &end);
  if (ws.empty() || *end != '\0') return false;
  const double h = std::strtod(hs.c_str(), &end);
  if (hs.empty() || *end != '\0') return false;
  // Only zero, negative and infinite sizes are refused here; the page limits are left to
  // PageSizeInRange.
  if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) return false;
  // A standard page sets only pageCode and keeps the units and sizes already in choice; a custom
  // one replaces all four.
  choice = {mm, pages::kCustom, w, h};
  return true;
}

}  // namespace nuvel
