/*
 * Finishes a link drawn with the rubber line. A press finds a block pin, or else taps an existing
 * line and takes over that line's source pin; StartRubberLine then lays the rubber line at that
 * pin. FinishLinkAtPin, or FinishLabelLine for a click in free space, checks the refusal rules,
 * fixes the route, appends a copy of the rubber line to the document and hands out the link codes.
 */
#include "editor/LinkLine.h"

#include <cstdlib>
#include <memory>

#include "doc/LineChecks.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"
#include "editor/LinkCodes.h"
#include "editor/LinkRules.h"

namespace nuvel {

namespace {

// The ends themselves are excluded, and a and b may come in either order.
bool StrictlyBetween(int32_t v, int32_t a, int32_t b) {
  return (v > a && v < b) || (v > b && v < a);
}

// Only horizontal or vertical segments can be hit, with up to 2 units of play across them; a
// diagonal segment is never hit.
bool OnSegment(CPoint p, CPoint a, CPoint b) {
  if (a.y == b.y) return StrictlyBetween(p.x, a.x, b.x) && std::abs(p.y - a.y) <= 2;
  if (a.x == b.x) return StrictlyBetween(p.y, a.y, b.y) && std::abs(p.x - a.x) <= 2;
  return false;
}

int PinKind(int pin) {
  return pin == 0 ? pinkind::kOutput : pinkind::kInput;
}

// The four-point route of Auto mode: across at the middle.
std::vector<CPoint> AutoRoute(CPoint s, CPoint e) {
  // For example, s (10, 20) and e (50, 80) give m = 30 and the route (10, 20), (30, 20), (30, 80),
  // (50, 80).
  const int32_t m = (s.x + e.x) / 2;
  return {s, {m, s.y}, {m, e.y}, e};
}

// The document takes ownership of the copy; the returned reference stays valid only while the
// document holds the line.
CConnectLineObj& Append(CVynDoc& doc, const CConnectLineObj& rubber) {
  auto line = std::make_unique<CConnectLineObj>();
  line->CopyFrom(rubber);
  line->m_pDocument = &doc;
  CConnectLineObj& ref = *line;
  doc.AddLine(std::move(line));
  return ref;
}

}  // namespace

CPinRef TapLine(CVynDoc& doc, CPoint point) {
  for (const auto& l : doc.m_listLines) {
    if (l->m_bDeleted) continue;
    // Lines that touch an output terminal cannot be tapped.
    if ((l->m_pStartBlock && l->m_pStartBlock->IsOutputTerminal()) ||
        (l->m_pEndBlock && l->m_pEndBlock->IsOutputTerminal())) {
      continue;
    }
    const auto& r = l->m_arrRoute;
    bool hit = false;
    for (size_t i = 0; i + 1 < r.size() && !hit; ++i) hit = OnSegment(point, r[i], r[i + 1]);
    if (!hit) continue;
    CPinRef ref;
    // The tap takes the line's output end: its start block when it starts at pin 0, otherwise its
    // end block and pin.
    if (l->m_nPinStartBlock == 0) {
      ref.block = l->m_pStartBlock;
      ref.pin = 0;
    } else {
      ref.block = l->m_pEndBlock;
      ref.pin = l->m_nPinEndBlock;
    }
    ref.tapped = l.get();
    ref.tapPoint = point;
    return ref;
  }
  return {};
}

CPinRef PinUnderPoint(CVynDoc& doc, CPoint point) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    // Pins 0 to 3 of every live block are tested before any line, so a pin wins over a line
    // passing under it.
    for (int pin = 0; pin < 4; ++pin) {
      const auto r = doc.GetBlockPinRect(*b, pin);
      if (r && r->PtInRect(point)) return {b.get(), pin, nullptr, {}};
    }
  }
  return TapLine(doc, point);
}

void StartRubberLine(CVynDoc& doc, CConnectLineObj& rubber, const CPinRef& start) {
  // The rubber line is reset, then both of its ends and its two-point route sit at the start pin's
  // centre.
  rubber = CConnectLineObj();
  rubber.m_pDocument = &doc;
  rubber.m_pStartBlock = start.block;
  rubber.m_nPinStartBlock = start.pin;
  rubber.m_nStartMidRelay = start.block->m_nMidRelay;
  const CPoint c = PinCentre(*start.block, start.pin);
  rubber.m_pointStart = c;
  rubber.m_pointEnd = c;
  rubber.m_arrRoute = {c, c};
  rubber.m_fZoom = doc.m_fZoom;
}

CLinkResult FinishLinkAtPin(CVynDoc& doc, CConnectLineObj& rubber, const CPinRef& end,
                            const CLinkStyle& style) {
  if (const int refusal =
          RefuseLinkEnd(doc, *rubber.m_pStartBlock, rubber.m_nPinStartBlock, *end.block, end.pin)) {
    // A refused link leaves the rubber line and the document untouched and returns the refusal
    // code.
    return {nullptr, refusal};
  }
  const CPoint e = PinCentre(*end.block, end.pin);
  rubber.m_pointEnd = e;
  auto& route = rubber.m_arrRoute;
  if (route.size() < 2) route = {rubber.m_pointStart, e};
  if (!style.autoRoute) {
    // One corner before the end pin, along the longer distance.
    const CPoint p = route[route.size() - 2];
    // The last route point is turned into a corner. For example, p (10, 10) and e (40, 100): 90 is
    // at least 30, so the corner becomes (10, 100), and e is appended after it.
    route.back() = std::abs(e.y - p.y) >= std::abs(e.x - p.x) ? CPoint{p.x, e.y} : CPoint{e.x, p.y};
    route.push_back(e);
  }
  rubber.m_pEndBlock = end.block;
  rubber.m_nPinEndBlock = end.pin;
  rubber.m_nEndMidRelay = end.block->m_nMidRelay;
  rubber.m_fZoom = doc.m_fZoom;
  // Auto mode throws away any route drawn by hand and uses the four-point shape.
  if (style.autoRoute) route = AutoRoute(rubber.m_pointStart, e);
  rubber.SetShowMode(style.connectMode);

  CConnectLineObj& line = Append(doc, rubber);
  if (style.autoRoute) {
    ReRouteEnd(line, line.m_pointStart, true, PinKind(line.m_nPinStartBlock));
    ReRouteEnd(line, line.m_pointEnd, false, PinKind(line.m_nPinEndBlock));
  }
  PropagateLinkCodes(doc, line);
  return {&line, 0};
}

CLinkResult FinishLabelLine(CVynDoc& doc, CConnectLineObj& rubber, CPoint click) {
  // The refusal is decided by how many label lines the document already holds.
  if (const int refusal = RefuseLabelLine(CountLabelLines(doc))) return {nullptr, refusal};
  rubber.m_pointEnd = click;
  rubber.m_pEndBlock = nullptr;
  rubber.m_nEndMidRelay = 0;
  rubber.m_nPinEndBlock = -1;
  rubber.m_fZoom = doc.m_fZoom;
  // Label lines keep the four-point shape in both routing modes.
  rubber.m_arrRoute = AutoRoute(rubber.m_pointStart, click);
  rubber.m_bNumbered = 1;
  // The number is picked before Append, so the new line's own default number is not counted among
  // the labels.
  rubber.m_nLineNo = NextLabelNumber(doc, *rubber.m_pStartBlock, rubber.m_nPinStartBlock);
  CConnectLineObj& line = Append(doc, rubber);
  ++doc.m_nNextLabelNo;
  PropagateLinkCodes(doc, line);
  return {&line, 0};
}

}  // namespace nuvel
