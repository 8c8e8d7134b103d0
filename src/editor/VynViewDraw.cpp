// Painting of the editor view, in this order: background, page frame, active
// window, lines, blocks, the mode's overlay, print label, junction dots and
// label lines on top.

#include <algorithm>

#include "base/DebugLog.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "editor/JunctionDots.h"
#include "editor/VynView.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"
#include "print/PrintLabel.h"

namespace nuvel {

namespace {

constexpr COLORREF kFrameGrey = 0x808080;
constexpr int kDotRadius = 4;

bool IsAnalogInput(const CBlockObj* block) {
  const auto* t = dynamic_cast<const CBlockInOut*>(block);
  return t && t->IsInputTerminal() && t->m_bAnalog;
}

}  // namespace

// Printing skips the background fill around the window, so a printout shows only the page that
// PaintDiagram draws.
void CVynView::OnDraw(CDrawContext& dc) {
  DebugLog("OnDraw  begin  ");
  if (!dc.IsPrinting()) FillAroundWindow(dc);
  PaintDiagram(dc);
  // The host's frame background is set only when it differs from the document's colour, so a
  // repaint with no change makes no call.
  if (m_doc.m_clrFrameBk != m_doc.Host().GetFrameBkColor()) {
    m_doc.Host().SetFrameBkColor(m_doc.m_clrFrameBk);
  }
  DebugLog("OnDraw  end  ");
}

// Later steps paint over earlier ones: the mode's overlay lies above the blocks, and numbered
// label lines are drawn again last. m_pMode is called without a check, so a current mode object
// must exist whenever the view paints. m_rectLabel is refreshed here from LabelBand on each paint.
void CVynView::PaintDiagram(CDrawContext& dc) {
  DrawPageFrame(dc);
  DrawActiveWindow(dc);
  DrawLines(dc);
  DrawBlocks(dc);
  if (m_doc.m_bMonitor) PublishTerminalStates();
  m_pMode->Draw(*this, dc);
  m_rectLabel = LabelBand();
  DrawPrintLabel(dc, m_doc, m_strPathName, m_rectLabel);
  DrawJunctionDots(dc);
  DrawLabelLines(dc);
}

void CVynView::DrawPageFrame(CDrawContext& dc) const {
  const CRect& w = m_doc.m_rectLogic;
  // The frame starts 25 above the active window at 50 % zoom and 40 above it at every other zoom.
  const int32_t o = m_doc.m_fZoom == 0.5f ? 25 : 40;
  const int32_t t = w.top - o;
  dc.SelectPen(PenStyle::solid, 1, kFrameGrey);
  dc.SelectNullBrush();
  // Two nested rectangles 5 apart. Ticks every 65 cross the gap between them along the top and
  // bottom edges: with w.right = 1000 they fall at x = 45, 110, … 1020.
  dc.Rectangle({25, t, w.right + 50, w.bottom + 50});
  dc.Rectangle({30, t + 5, w.right + 45, w.bottom + 45});
  for (int32_t x = 45; x < w.right + 45; x += 65) {
    dc.MoveTo({x, t});
    dc.LineTo({x, t + 5});
    dc.MoveTo({x, w.bottom + 45});
    dc.LineTo({x, w.bottom + 50});
  }
  // The side ticks start 20 above the window's top, on the left and right edges.
  for (int32_t y = w.top - 20; y < w.bottom + 45; y += 65) {
    dc.MoveTo({25, y});
    dc.LineTo({30, y});
    dc.MoveTo({w.right + 50, y});
    dc.LineTo({w.right + 45, y});
  }
}

void CVynView::FillAroundWindow(CDrawContext& dc) const {
  // The active window is filled with its own colour right after; filling it
  // twice would cost a whole extra fill of the largest area on every repaint.
  const CRect v = VisibleRect();
  const CRect& w = m_doc.m_rectLogic;
  const COLORREF c = m_doc.m_clrLibraryWindow;
  // A visible area that misses the window entirely is filled in one call.
  if (!v.Intersects(w)) {
    dc.FillSolidRect(v, c);
    return;
  }
  // The fill splits into four bands: full-width bands above and below the window, and side strips
  // limited to the window's vertical span. Example: v = {0,0,800,600} and w = {100,50,700,1000}
  // give top 50 and bottom 600. The band below is then empty and skipped.
  const int32_t top = std::max(v.top, w.top);
  const int32_t bottom = std::min(v.bottom, w.bottom);
  for (const CRect& band :
       {CRect{v.left, v.top, v.right, top}, CRect{v.left, bottom, v.right, v.bottom},
        CRect{v.left, top, std::max(v.left, w.left), bottom},
        CRect{std::min(v.right, w.right), top, v.right, bottom}}) {
    if (!band.IsRectEmpty()) dc.FillSolidRect(band, c);
  }
}

void CVynView::DrawActiveWindow(CDrawContext& dc) const {
  dc.FillSolidRect(m_doc.m_rectLogic, m_doc.m_clrWindow);
  dc.SelectPen(PenStyle::solid, m_doc.m_nBorderPenWidth, m_doc.m_clrBorderPen);
  dc.SelectNullBrush();
  dc.Rectangle(m_doc.m_rectLogic);
}

COLORREF CVynView::LineColor(const CConnectLineObj& line) const {
  // Outside simulation and monitoring, every line takes the plain wire colour.
  if (m_nMode != EditMode::simulation && !m_doc.m_bMonitor) return m_doc.m_clrWire;
  const CBlockObj* start = line.m_pStartBlock;
  const CBlockObj* end = line.m_pEndBlock;
  int32_t v = 0;
  // The state is read from the start block's pin 0, or else from the end block's pin 0. A line
  // with no end block instead reads its start pin when that pin is at most 3. If none of these
  // applies, the state stays 0.
  if (line.m_nPinStartBlock == 0) {
    if (start) v = start->m_nPinState[0];
  } else if (end && line.m_nPinEndBlock == 0) {
    v = end->m_nPinState[0];
  } else if (!end && start && line.m_nPinStartBlock <= 3) {
    v = start->m_nPinState[static_cast<size_t>(line.m_nPinStartBlock)];
  }
  if (v == 1) return kStateOn;
  // For analog sources, values above 60 also count as on. Example: a value of 75 from an analog
  // input terminal is drawn in kStateOn, while 75 from a digital source keeps the wire colour.
  const bool analog = IsAnalogInput(start) || IsAnalogInput(end) ||
                      (!end && start && start->m_nTypeCom == types::kComparator);
  return v > 60 && analog ? kStateOn : m_doc.m_clrWire;
}

void CVynView::DrawLines(CDrawContext& dc) const {
  for (const auto& line : m_doc.m_listLines) {
    if (line->m_bDeleted) continue;
    line->Draw(m_doc, dc, LineColor(*line));
    if (line->m_bTagsSelected) line->DrawSelected(dc, kHighlight);
  }
}

void CVynView::DrawBlocks(CDrawContext& dc) const {
  for (const auto& b : m_doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    int group = 0;
    int cell = 0;
    if (b->GetImageCell(group, cell)) {
      dc.DrawImageCell(StripOfGroup(group), cell, b->GetBodyRect());
    }
    // Simulation drawing takes precedence over monitor drawing, and both take precedence over the
    // selected look. A selection is therefore not shown while simulating or monitoring.
    if (m_nMode == EditMode::simulation) {
      b->DrawSimulation(m_doc, dc);
    } else if (m_doc.m_bMonitor) {
      b->DrawMonitor(m_doc, dc);
    } else if (b->m_bSelected) {
      b->DrawSelected(m_doc, dc);
    } else {
      b->Draw(m_doc, dc, 0);
    }
  }
}

void CVynView::PublishTerminalStates() const {
  std::vector<CTerminalState> states;
  for (const auto& b : m_doc.m_listBlocks) {
    // Blocks numbered 100 or above are not published. Only input terminals report a voltage; the
    // others report 0.
    if (b->m_bDeleted || b->m_nNoBlock >= 100) continue;
    CTerminalState s{b->m_nNoBlock, b->m_nPinState[0], 0.0f};
    if (const auto* t = dynamic_cast<const CBlockInOut*>(b.get()); t && t->IsInputTerminal()) {
      s.voltage = t->m_fVoltage;
    }
    states.push_back(s);
  }
  m_host.PublishTerminalStates(states);
}

void CVynView::DrawJunctionDots(CDrawContext& dc) const {
  const auto dots = FindJunctionDots(m_doc);
  if (dots.empty()) return;
  dc.SelectPen(PenStyle::solid, 1, m_doc.m_clrWire);
  dc.SelectBrush(m_doc.m_clrWire);
  for (CPoint p : dots) {
    dc.Ellipse({p.x - kDotRadius, p.y - kDotRadius, p.x + kDotRadius, p.y + kDotRadius});
  }
}

void CVynView::DrawLabelLines(CDrawContext& dc) const {
  for (const auto& line : m_doc.m_listLines) {
    if (line->m_bDeleted || !line->m_bNumbered) continue;
    // Selected label lines take the highlight colour itself, rather than the separate selection
    // overlay that DrawLines uses.
    line->Draw(m_doc, dc, line->m_bTagsSelected ? kHighlight : LineColor(*line));
  }
}

}  // namespace nuvel
