// Placing blocks, the areas blocks must keep to, moving the selection and
// pulling it back inside, and the straightening of short lines after a click.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "base/StringTable.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"
#include "editor/ViewStrings.h"
#include "editor/VynView.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Truncates toward zero after scaling, so sizes at fractional zooms lose their fraction:
// Scaled(35, 0.75f) gives 26.
int32_t Scaled(int32_t units, float zoom) {
  return static_cast<int32_t>(static_cast<float>(units) * zoom);
}

struct LineState {
  CConnectLineObj* line;
  CPoint start;
  CPoint end;
  std::vector<CPoint> route;
  std::vector<CPoint> tags;
};

void Shift(CConnectLineObj& line, int32_t dx, int32_t dy) {
  for (CPoint& p : line.m_arrRoute) p = p.Offset(dx, dy);
  // A cut line's stubs and tags travel with it.
  for (CPoint& p : line.m_arrTags) p = p.Offset(dx, dy);
  line.m_pointStart = line.m_pointStart.Offset(dx, dy);
  line.m_pointEnd = line.m_pointEnd.Offset(dx, dy);
}

}  // namespace

CRect CVynView::WindowArea() const {
  const CRect& w = m_doc.m_rectLogic;
  return {w.left, w.top, w.right, LabelBand().top};
}

// The window area less another 60 scaled units at the bottom; at zoom 1 it ends 120 units above
// the logic window's bottom.
CRect CVynView::PlacingArea() const {
  CRect r = WindowArea();
  r.bottom -= Scaled(60, m_doc.m_fZoom);
  return r;
}

// Block corners are held inside this rectangle, inset 10 left and top, 40 right and 53 bottom,
// each scaled; at zoom 0.5 the insets are 5, 5, 20 and 26.
CRect CVynView::MoveArea() const {
  const float z = m_doc.m_fZoom;
  const CRect w = WindowArea();
  return {w.left + Scaled(10, z), w.top + Scaled(10, z), w.right - Scaled(40, z),
          w.bottom - Scaled(53, z)};
}

bool CVynView::IsInWindowArea(CPoint point) {
  // While a copy is being moved every point passes.
  if (IsCopying() || WindowArea().PtInRect(point)) return true;
  m_host.Messages().Beep(viewtext::kBeepWarning);
  return false;
}

bool CVynView::IsInPlacingArea(CPoint point) {
  if (PlacingArea().PtInRect(point)) return true;
  m_host.Messages().Beep(viewtext::kBeepWarning);
  return false;
}

// Icon codes make no block: 10 to 49 set the picture of the input terminal under the point, 50 to
// 99 that of an output terminal, and that terminal is returned. Any other code makes a new block
// owned by the document; null comes back on a refusal.
CBlockObj* CVynView::PlaceBlock(int typeCode, CPoint point) {
  const bool inputIcon = typeCode >= 10 && typeCode < 50;
  const bool outputIcon = typeCode >= 50 && typeCode < 100;
  if (inputIcon || outputIcon) {
    CBlockObj* under = BlockAt(point);
    // Null both when nothing lies under the point and when the block there is no in/out block.
    auto* terminal = dynamic_cast<CBlockInOut*>(under);
    const bool fits =
        terminal && (inputIcon ? under->IsInputTerminal() : under->IsOutputTerminal());
    if (!fits) {
      m_host.Messages().ShowId(inputIcon ? ids::kInputIconPlace : ids::kOutputIconPlace,
                               MsgIcon::warning);
      return nullptr;
    }
    terminal->m_nPicture = typeCode;
    m_host.Invalidate();
    m_doc.SetModifiedFlag();
    m_host.UpdateAllViews();
    return terminal;
  }
  // Codes below 10 are plain blocks; the factory would make a terminal of 0.
  std::unique_ptr<CBlockObj> block =
      typeCode < 10 ? std::make_unique<CBlockObj>(typeCode) : CreateBlock(typeCode);
  if (!block) return nullptr;
  // The limit is checked after the block is made; on refusal the unique_ptr drops it.
  if (m_doc.m_nBlocksUsed >= kMaxProgramSteps) {
    m_host.Messages().ShowId(ids::kMaxBlocks, MsgIcon::warning);
    return nullptr;
  }
  const float z = m_doc.m_fZoom;
  block->m_pointLeftTop = point;
  // The anchor starts at the placing point, so a later pull-back by ClampSelection returns the
  // block there.
  block->m_pointAnchor = point;
  block->m_fZoom = z;
  block->m_nWidth = Scaled(35, z);
  block->m_nHeight = Scaled(50, z);
  CBlockObj* placed = block.get();
  if (!m_doc.AddBlock(std::move(block))) return nullptr;
  m_host.Invalidate();
  return placed;
}

// Moves each selected, live block by the offset and carries its lines along; if a shifted line's
// route leaves the window area, everything is put back and false comes back, unless a copy is
// being moved.
bool CVynView::MoveSelection(int32_t dx, int32_t dy) {
  std::vector<std::pair<CBlockObj*, CPoint>> blocksBefore;
  std::vector<LineState> linesBefore;
  // handled records each line's state once, at its first sight and so before any change; shifted
  // keeps a line between two moving blocks from being offset twice.
  std::set<CConnectLineObj*> handled;
  std::set<CConnectLineObj*> shifted;
  const CRect window = WindowArea();
  bool refused = false;
  for (const auto& b : m_doc.m_listBlocks) {
    if (!b->m_bSelected || b->m_bDeleted) continue;
    // Terminals stay on their edge: from the first one on, the walk moves vertically only.
    if (!b->IsFunctionBlock()) dx = 0;
    blocksBefore.emplace_back(b.get(), b->m_pointLeftTop);
    b->m_pointLeftTop = b->m_pointLeftTop.Offset(dx, dy);
    for (const auto& line : m_doc.m_listLines) {
      CConnectLineObj& l = *line;
      if (l.m_bDeleted || (l.m_pStartBlock != b.get() && l.m_pEndBlock != b.get())) continue;
      if (handled.insert(&l).second) {
        linesBefore.push_back({&l, l.m_pointStart, l.m_pointEnd, l.m_arrRoute, l.m_arrTags});
      }
      const bool label = l.m_pEndBlock == nullptr;
      const bool whole =
          label || (l.m_pStartBlock && l.m_pStartBlock->m_bSelected && l.m_pEndBlock->m_bSelected);
      // With only this end moving, the end is re-routed to its pin's centre; pin 0 counts as an
      // output, any other as an input, and such lines are not checked against the window.
      if (!whole) {
        const bool atStart = l.m_pStartBlock == b.get();
        const int pin = atStart ? l.m_nPinStartBlock : l.m_nPinEndBlock;
        if (const auto r = m_doc.GetBlockPinRect(*b, pin)) {
          ReRouteEnd(l, r->CenterPoint(), atStart, pin == 0 ? pinkind::kOutput : pinkind::kInput);
        }
        continue;
      }
      // A line between two moving blocks moves once, with the first of them.
      if (!shifted.insert(&l).second) continue;
      Shift(l, dx, dy);
      // A label follows its start block's pin, its route's first point kept equal to its start.
      if (label && l.m_pStartBlock) {
        if (const auto r = m_doc.GetBlockPinRect(*l.m_pStartBlock, l.m_nPinStartBlock)) {
          l.m_pointStart = r->CenterPoint();
          if (!l.m_arrRoute.empty()) l.m_arrRoute.front() = l.m_pointStart;
        }
      }
      // Labels are never tested; any other shifted line refuses the whole move if one route point
      // lies outside the window.
      if (!label && std::any_of(l.m_arrRoute.begin(), l.m_arrRoute.end(),
                                [&](CPoint p) { return !window.PtInRect(p); })) {
        refused = true;
      }
    }
  }
  if (!refused || IsCopying()) return true;
  m_host.Messages().ShowId(viewtext::kOutsideWindow, MsgIcon::warning);
  for (auto& [block, at] : blocksBefore) block->m_pointLeftTop = at;
  for (LineState& s : linesBefore) {
    s.line->m_pointStart = s.start;
    s.line->m_pointEnd = s.end;
    s.line->m_arrRoute = std::move(s.route);
    s.line->m_arrTags = std::move(s.tags);
  }
  return false;
}

// Pulls selected blocks that ended outside back to their anchors: a function block's corner must
// lie in MoveArea and out of the label band, a terminal's y only between the area's top and
// bottom. Returns whether any block was pulled.
bool CVynView::ClampSelection() {
  if (IsCopying() || !m_selection.HasBlocks()) return false;
  const CRect area = MoveArea();
  const CRect label = LabelBand();
  std::vector<CBlockObj*> pulled;
  for (CBlockObj* b : m_selection.Blocks()) {
    const CPoint at = b->m_pointLeftTop;
    const bool outside = b->IsFunctionBlock() ? !area.PtInRect(at) || label.PtInRect(at)
                                              : at.y >= area.bottom || at.y <= area.top;
    if (!outside) continue;
    b->m_pointLeftTop = b->m_pointAnchor;
    if (b->IsFunctionBlock()) {
      CPoint& p = b->m_pointLeftTop;
      const CPoint anchor = b->m_pointAnchor;
      // Where the anchor itself lies on or beyond an edge, the corner is held inside: with
      // area.right 500 and the anchor at x 520, x becomes 495.
      if (anchor.x <= area.left) p.x = std::max(p.x, area.left + 5);
      if (anchor.x >= area.right) p.x = area.right - 5;
      if (anchor.y <= area.top) p.y = std::max(p.y, area.top + 5);
      if (anchor.y >= area.bottom) p.y = area.bottom - 5;
    }
    pulled.push_back(b);
  }
  if (pulled.empty()) return false;
  for (CBlockObj* b : pulled) ReRouteLinesAt(*b);
  // The selection is replaced by the pulled blocks alone.
  ClearSelection();
  for (CBlockObj* b : pulled) SelectBlock(*b);
  m_host.Messages().Beep(viewtext::kBeepWarning);
  return true;
}

namespace {

// Whether a route already has the straightened shape, its middle leg within
// four units of where it would go: a line straightened at 50 % or 75 % is
// stored with its leg up to four units (of 100 %) off, as the halved
// coordinates and distance are truncated, and straightening it again would
// change a diagram nobody touched.
bool IsStraightened(const std::vector<CPoint>& route, const std::vector<CPoint>& straight) {
  constexpr int32_t kTolerance = 4;
  if (route.size() != 4 || route.front() != straight.front() || route.back() != straight.back())
    return false;
  const int32_t leg = route[1].x;
  return route[2].x == leg && route[1].y == straight[1].y && route[2].y == straight[2].y &&
         std::abs(leg - straight[1].x) <= kTolerance;
}

// The shift along one axis that brings [low, high] into [begin, end).
std::optional<int32_t> ShiftInto(int32_t low, int32_t high, int32_t begin, int32_t end) {
  // A span as wide as the range or wider cannot fit. With begin 30 and end 200, low 150 and high
  // 210 give 200 - 1 - 210 = -11, putting high at 199.
  if (high - low >= end - begin) return std::nullopt;
  if (low < begin) return begin - low;
  if (high >= end) return end - 1 - high;
  return 0;
}

}  // namespace

// Brings the selected blocks' top-left corners, their sizes left out, into MoveArea: no blocks or
// all inside gives {0, 0}, and a spread too wide on either axis gives nothing.
std::optional<CPoint> CVynView::PasteShiftInside() const {
  const std::vector<CBlockObj*> blocks = m_selection.Blocks();
  if (blocks.empty()) return CPoint{0, 0};
  const CPoint first = blocks.front()->m_pointLeftTop;
  CRect corners{first.x, first.y, first.x, first.y};
  for (const CBlockObj* b : blocks) {
    corners.left = std::min(corners.left, b->m_pointLeftTop.x);
    corners.top = std::min(corners.top, b->m_pointLeftTop.y);
    corners.right = std::max(corners.right, b->m_pointLeftTop.x);
    corners.bottom = std::max(corners.bottom, b->m_pointLeftTop.y);
  }
  const CRect area = MoveArea();
  const auto dx = ShiftInto(corners.left, corners.right, area.left, area.right);
  const auto dy = ShiftInto(corners.top, corners.bottom, area.top, area.bottom);
  if (!dx || !dy) return std::nullopt;
  return CPoint{*dx, *dy};
}

bool CVynView::HoldPasteInside() {
  const std::optional<CPoint> shift = PasteShiftInside();
  if (!shift) {
    m_host.Messages().ShowId(viewtext::kOutsideWindow, MsgIcon::warning);
    return false;
  }
  if (*shift == CPoint{0, 0}) return true;
  m_host.Messages().Beep(viewtext::kBeepWarning);
  ShiftPasted(shift->x, shift->y);
  return true;
}

void CVynView::ShiftPasted(int32_t dx, int32_t dy) {
  for (CBlockObj* b : m_selection.Blocks()) {
    b->m_pointLeftTop = b->m_pointLeftTop.Offset(dx, dy);
    // The anchor follows, so that a later pull-back returns to the shifted place.
    b->m_pointAnchor = b->m_pointLeftTop;
  }
  for (CConnectLineObj* line : m_selection.Lines()) Shift(*line, dx, dy);
}

// Gives a line with a function block at either end and ends 5 to 30 units apart horizontally a
// four-point route with its vertical leg halfway: start (100, 40) and end (120, 60) give d 20 and
// inner points (110, 40) and (110, 60). Returns whether any route changed.
bool CVynView::ReshapeShortLines() {
  bool changed = false;
  for (const auto& line : m_doc.m_listLines) {
    CConnectLineObj& l = *line;
    if (l.m_bDeleted || l.m_bNumbered || !l.m_pEndBlock) continue;
    const bool atGate =
        (l.m_pStartBlock && l.m_pStartBlock->IsFunctionBlock()) || l.m_pEndBlock->IsFunctionBlock();
    if (!atGate) continue;
    const CPoint s = l.m_pointStart;
    const CPoint e = l.m_pointEnd;
    const int32_t d = std::abs(s.x - e.x);
    if (d <= 4 || d > 30) continue;
    const std::vector<CPoint> route{s, {s.x + d / 2, s.y}, {s.x + d / 2, e.y}, e};
    if (IsStraightened(l.m_arrRoute, route)) continue;
    l.m_arrRoute = route;
    changed = true;
  }
  return changed;
}

}  // namespace nuvel
