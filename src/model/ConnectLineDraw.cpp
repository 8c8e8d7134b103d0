// Drawing a line: as its polyline, as a label at the input, cut into two
// tagged stubs, or as a numbered line; and its selected form.

#include <algorithm>
#include <array>

#include "base/StringTable.h"
#include "model/ConnectLineObj.h"
#include "model/DocContext.h"

namespace nuvel {

namespace {

// The fill of both tags when a cut line is drawn.
constexpr COLORREF kTagBrush = 0x80C812;
constexpr COLORREF kSelectedBrush = 0xFF8080;
constexpr COLORREF kLineNoColor = 0x8000FF;
constexpr COLORREF kTagMarkBrush = 0x000080;

// The font of the line texts, as the blocks write their pin labels.
CFontRequest TextFont(float zoom) {
  CFontRequest font;
  // Only a zoom of exactly 0.5 changes the request, to 8 x 4; any other zoom keeps the default
  // request unscaled.
  if (zoom == 0.5f) {
    font.height = 8;
    font.width = 4;
  }
  return font;
}

// The tag at the driving block: a pentagon pointing away from the block.
std::array<CPoint, 5> SourceTag(CPoint at, int32_t o) {
  // With o = 5 at (100, 50) the points are (100,45), (105,45), (110,50), (105,55) and (100,55),
  // with the tip 2o to the right.
  const int32_t c = at.x, d = at.y;
  return {{{c, d - o}, {c + o, d - o}, {c + 2 * o, d}, {c + o, d + o}, {c, d + o}}};
}

// The tag at the driven block: a flag with a notch.
std::array<CPoint, 5> DestinationTag(CPoint at, int32_t o) {
  // With o = 5 at (100, 50) the points are (100,45), (90,45), (95,50), (90,55) and (100,55), with
  // the notch pointing inward.
  const int32_t c = at.x, d = at.y;
  return {{{c, d - o}, {c - 2 * o, d - o}, {c - o, d}, {c - 2 * o, d + o}, {c, d + o}}};
}

}  // namespace

void CConnectLineObj::Draw(const CDocContext& /*doc*/, CDrawContext& dc, COLORREF color) {
  // Lines are left out of printouts entirely.
  if (dc.IsPrinting()) return;
  dc.SelectPen(PenStyle::solid, 2, color);
  if (m_bNumbered) {
    // Numbered lines are straightened before each draw, and their number goes 15 units above the
    // route's last point.
    OrthogonalizeNumbered();
    dc.Polyline(m_arrRoute);
    const CPoint last = m_arrRoute.back();
    dc.SetBkMode(BkMode::transparent);
    dc.SelectFont(TextFont(m_fZoom));
    dc.SetTextColor(kLineNoColor);
    dc.TextOut(last.x, last.y - 15, StrFormat("L%d", m_nLineNo));
    return;
  }
  switch (m_nShowMode) {
    case kPolyline:
      dc.Polyline(m_arrRoute);
      break;
    case kLabel: {
      const std::string text = LabelText();
      if (text.empty()) break;
      // The label sits at the input end, the end that is not the source.
      const CPoint at = StartIsSource() ? m_pointEnd : m_pointStart;
      // Zooms up to 1 scale the 27-unit offset, e.g. 0.5 gives 13; larger zooms keep 27.
      const int32_t dx = m_fZoom <= 1.0f ? Scaled(27) : 27;
      dc.SetBkMode(BkMode::transparent);
      dc.SelectFont(TextFont(m_fZoom));
      dc.SetTextColor(clr::kBlack);
      dc.TextOut(at.x - dx, at.y - 5, text);
      break;
    }
    case kCut:
      // Tags are drawn only when both blocks are resolved and tag points exist.
      if (m_pStartBlock && m_pEndBlock && HasTags()) DrawTags(dc, color, kTagBrush, true);
      break;
    default:
      break;
  }
}

void CConnectLineObj::DrawTags(CDrawContext& dc, COLORREF pen, COLORREF brush, bool withTexts) {
  const int32_t o = Scaled(5);
  const std::array<CPoint, 4> startStub{m_arrTags[0], m_arrTags[1], m_arrTags[2], m_arrTags[3]};
  // The end stub is taken in reverse so that for both stubs the last point is the outer one, where
  // the tag sits.
  const std::array<CPoint, 4> endStub{m_arrTags[7], m_arrTags[6], m_arrTags[5], m_arrTags[4]};
  // The start stub's outer point is tag point 3, the end stub's tag point 4.
  const bool startIsSource = StartIsSource();
  const auto startTag =
      startIsSource ? SourceTag(startStub.back(), o) : DestinationTag(startStub.back(), o);
  const auto endTag =
      startIsSource ? DestinationTag(endStub.back(), o) : SourceTag(endStub.back(), o);
  // The source text goes 15 units above the tag's top edge, and the destination text 20 above the
  // point and o to its left.
  auto textOf = [&](bool sourceSide) -> std::pair<CPoint, std::string> {
    const CPoint at = sourceSide == startIsSource ? startStub.back() : endStub.back();
    if (sourceSide) return {{at.x, at.y - o - 15}, SourceTagText()};
    return {{at.x - o, at.y - 20}, DestinationTagText()};
  };

  if (withTexts) {
    dc.SetBkMode(BkMode::transparent);
    dc.SelectFont(TextFont(m_fZoom));
    dc.SetTextColor(clr::kBlack);
  }
  // Side 1 is the start stub and side 2 the end stub, the same numbers that m_nSelTag holds.
  for (int side = 1; side <= 2; ++side) {
    const bool atStart = side == 1;
    dc.Polyline(atStart ? startStub : endStub);
    dc.SelectBrush(brush);
    const auto& tag = atStart ? startTag : endTag;
    dc.Polygon(tag);
    if (!withTexts) continue;
    const auto [at, text] = textOf(atStart == startIsSource);
    dc.TextOut(at.x, at.y, text);
    if (m_bTagsSelected && m_nSelTag == side) {
      // Each tag vertex gets a 6 x 6 mark; afterwards the width-2 pen that Draw uses is restored.
      dc.SelectPen(PenStyle::solid, 1, clr::kRed);
      dc.SelectBrush(kTagMarkBrush);
      for (const CPoint& p : tag) dc.Rectangle({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
      dc.SelectPen(PenStyle::solid, 2, pen);
    }
  }
}

void CConnectLineObj::DrawSelected(CDrawContext& dc, COLORREF color) {
  dc.SelectPen(PenStyle::solid, 3, color);
  dc.SelectBrush(kSelectedBrush);
  if (m_bNumbered) {
    dc.Polyline(m_arrRoute);
    return;
  }
  if (m_nShowMode == kCut) {
    // Selected cut lines redraw the stubs and tags with the selection fill, but without texts or
    // marks.
    if (HasTags()) DrawTags(dc, color, kSelectedBrush, false);
    return;
  }
  std::vector<CPoint> points;
  points.reserve(m_arrRoute.size() + 1);
  // m_pointStart goes first, ahead of the route's own points.
  points.push_back(m_pointStart);
  points.insert(points.end(), m_arrRoute.begin(), m_arrRoute.end());
  dc.Polyline(points);
  // Each route vertex gets a handle square reaching 3 units left and up and 4 right and down.
  for (const CPoint& p : m_arrRoute) dc.Rectangle({p.x - 3, p.y - 3, p.x + 4, p.y + 4});
}

}  // namespace nuvel
