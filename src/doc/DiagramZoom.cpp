/*
 * Scales a whole diagram to a new zoom and keeps its lines on their pins. When leaving 100 %,
 * ZoomDiagram records each object's geometry. It then scales the window and blocks by the ratio of
 * new to old zoom, and RescaleLinesAfterZoom rebuilds the lines from pin centres. On the way back
 * to 100 %, objects whose geometry still matches what the last step left get their record back
 * exactly, and all records are then forgotten.
 */
#include "doc/DiagramZoom.h"

#include <optional>
#include <vector>

#include "doc/LineChecks.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Truncates toward zero. At 0.5, a width of 35 becomes 17, and 17 at 2.0 gives only 34.
int32_t Times(int32_t v, float f) {
  return static_cast<int32_t>(static_cast<float>(v) * f);
}
CPoint Times(CPoint p, float f) {
  return {Times(p.x, f), Times(p.y, f)};
}

// Pin 0 is the output; every other number counts as an input.
int PinKind(int pin) {
  return pin == 0 ? pinkind::kOutput : pinkind::kInput;
}

// Only the start is re-routed. The end follows the last route point, or the scaled end when the
// route is empty.
void RescaleLabelLine(CConnectLineObj& line, float f) {
  for (CPoint& p : line.m_arrRoute) p = Times(p, f);
  CPoint start = Times(line.m_pointStart, f);
  if (line.m_pStartBlock) start = PinCentre(*line.m_pStartBlock, line.m_nPinStartBlock);
  ReRouteEnd(line, start, true, PinKind(line.m_nPinStartBlock));
  line.m_pointEnd = line.m_arrRoute.empty() ? Times(line.m_pointEnd, f) : line.m_arrRoute.back();
}

void RescalePlainLine(CConnectLineObj& line, float f) {
  const std::vector<CPoint> old = line.m_arrRoute;
  const CPoint start = line.m_pStartBlock ? PinCentre(*line.m_pStartBlock, line.m_nPinStartBlock)
                                          : line.m_pointStart;
  const CPoint end = line.m_pEndBlock ? PinCentre(*line.m_pEndBlock, line.m_nPinEndBlock)
                                      : Times(line.m_pointEnd, f);
  line.m_pointStart = start;
  line.m_pointEnd = end;
  auto& r = line.m_arrRoute;
  // Two points stay straight, and three keep an L that bends the same way as before. Four keep a Z
  // whose middle leg keeps the old horizontal offset d, unscaled: old points (0,0),(40,0) give d =
  // 40.
  switch (old.size()) {
    case 2:
      r = {start, end};
      break;
    case 3: {
      const bool firstVertical = old[0].x == old[1].x && old[0].y != old[1].y;
      r = {start, firstVertical ? CPoint{start.x, end.y} : CPoint{end.x, start.y}, end};
      break;
    }
    case 4: {
      const int32_t d = old[1].x - old[0].x;
      r = {start, {start.x + d, start.y}, {start.x + d, end.y}, end};
      break;
    }
    default:
      // Only the two end points move onto the pins; inner points stay as the line holds them.
      if (r.size() >= 2) {
        r.front() = start;
        r.back() = end;
      }
      break;
  }
  ReRouteEnd(line, start, true, PinKind(line.m_nPinStartBlock));
  // A loose end keeps its scaled point and is not re-routed.
  if (line.m_pEndBlock) ReRouteEnd(line, end, false, PinKind(line.m_nPinEndBlock));
}

}  // namespace

void RescaleLinesAfterZoom(CVynDoc& doc, float factor) {
  for (const auto& line : doc.m_listLines) {
    if (line->m_bDeleted) continue;
    if (line->m_bNumbered) {
      RescaleLabelLine(*line, factor);
    } else {
      RescalePlainLine(*line, factor);
    }
  }
}

void ZoomDiagram(CVynDoc& doc, float zoom, const std::function<void(float)>& afterLines) {
  // Zoom outside (0, 1.5] falls back to 1.0.
  if (zoom <= 0.0f || zoom > 1.5f) zoom = 1.0f;
  const float from = doc.m_fZoom;
  const float ratio = zoom / from;
  const bool toOne = zoom == 1.0f;

  // Records are left only when leaving 100 %, so a step from another zoom keeps the 100 % records
  // it already has.
  if (from == 1.0f) {
    doc.m_zoomHomeLogic.Leave(doc.m_rectLogic);
    for (const auto& b : doc.m_listBlocks) b->m_zoomHome.Leave(b->Geometry());
    for (const auto& line : doc.m_listLines) line->m_zoomHome.Leave(line->Geometry());
  }
  // Which objects still stand as the last step left them, taken before anything moves.
  std::optional<CRect> logicHome;
  std::vector<std::optional<CBlockGeometry>> blockHomes(doc.m_listBlocks.size());
  std::vector<std::optional<CLineGeometry>> lineHomes(doc.m_listLines.size());
  // The snapshot comes before anything moves, since afterwards no geometry would match what Arrive
  // recorded.
  if (toOne) {
    logicHome = doc.m_zoomHomeLogic.HomeIfUnchanged(doc.m_rectLogic);
    for (size_t i = 0; i < doc.m_listBlocks.size(); ++i) {
      const CBlockObj& b = *doc.m_listBlocks[i];
      blockHomes[i] = b.m_zoomHome.HomeIfUnchanged(b.Geometry());
    }
    for (size_t i = 0; i < doc.m_listLines.size(); ++i) {
      const CConnectLineObj& l = *doc.m_listLines[i];
      lineHomes[i] = l.m_zoomHome.HomeIfUnchanged(l.Geometry());
    }
  }

  CRect& w = doc.m_rectLogic;
  w = logicHome ? *logicHome
                : CRect{Times(w.left, ratio), Times(w.top, ratio), Times(w.right, ratio),
                        Times(w.bottom, ratio)};
  doc.m_fZoom = zoom;
  // blockHomes is indexed in list order, so the list must not change between the snapshot and
  // here.
  for (size_t i = 0; i < doc.m_listBlocks.size(); ++i) {
    CBlockObj& b = *doc.m_listBlocks[i];
    if (b.m_bDeleted) continue;
    b.SetZoom(zoom, 0);
    if (blockHomes[i]) {
      b.SetGeometry(*blockHomes[i]);
    } else if (toOne) {
      // A block placed or changed at another zoom comes back with its 100 %
      // size, not one truncated twice (a 17 wide block at 50 % is 35 wide
      // again, not 34).
      const bool terminal = b.IsInputTerminal() || b.IsOutputTerminal();
      b.m_nWidth = terminal ? 25 : 35;
      b.m_nHeight = terminal ? 25 : 50;
    }
  }
  // Lines take the zoom, then their ends and routes are rebuilt, and only then does the callback
  // replay hand-edited routes with the same ratio.
  for (const auto& line : doc.m_listLines) line->Rescale(zoom, 0);
  doc.RecomputeLineEnds(ratio);
  RescaleLinesAfterZoom(doc, ratio);
  if (afterLines) afterLines(ratio);

  // Restored line geometry is applied after the callback so that it overrides the rebuilt and
  // replayed routes.
  if (toOne) {
    for (size_t i = 0; i < doc.m_listLines.size(); ++i) {
      if (lineHomes[i]) doc.m_listLines[i]->SetGeometry(*lineHomes[i]);
    }
    doc.m_zoomHomeLogic.Forget();
    for (const auto& b : doc.m_listBlocks) b->m_zoomHome.Forget();
    for (const auto& line : doc.m_listLines) line->m_zoomHome.Forget();
    return;
  }
  // What this step left is recorded, so that the way back can tell which objects were not touched.
  doc.m_zoomHomeLogic.Arrive(doc.m_rectLogic);
  for (const auto& b : doc.m_listBlocks) b->m_zoomHome.Arrive(b->Geometry());
  for (const auto& line : doc.m_listLines) line->m_zoomHome.Arrive(line->Geometry());
}

}  // namespace nuvel
