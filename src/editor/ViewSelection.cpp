// Selection, remembered positions and line ends of the editor view.

#include <algorithm>
#include <cstdlib>

#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"
#include "editor/VynView.h"

namespace nuvel {

namespace {

// Lines are matched to a block by m_nMidRelay values, not by their block pointers.
bool TouchesBlock(const CConnectLineObj& line, const CBlockObj& block) {
  return line.m_nStartMidRelay == block.m_nMidRelay || line.m_nEndMidRelay == block.m_nMidRelay;
}

}  // namespace

// Does nothing while simulating. Sets each live block's anchor to its corner and, for each line at
// a live block, marks its serial for replay and copies its route and ends as the backup
// ReplayEditedRoutes compares with; in replay-all, non-label routes are snapped before being
// copied.
void CVynView::RememberPositions() {
  if (m_bSimulating) return;
  for (const auto& b : m_doc.m_listBlocks) {
    if (!b->m_bDeleted) b->m_pointAnchor = b->m_pointLeftTop;
  }
  for (const auto& line : m_doc.m_listLines) {
    const bool atLiveBlock =
        std::any_of(m_doc.m_listBlocks.begin(), m_doc.m_listBlocks.end(),
                    [&](const auto& b) { return !b->m_bDeleted && TouchesBlock(*line, *b); });
    if (!atLiveBlock) continue;
    m_setReplayPending.insert(line->m_serial.Value());
    if (m_bReplayAll && !line->m_bNumbered) SnapRouteToEnds(*line, 2);
    line->m_arrBackupRoute = line->m_arrRoute;
    line->m_pointBackupStart = line->m_pointStart;
    line->m_pointBackupEnd = line->m_pointEnd;
  }
}

void CVynView::ClearSelection() {
  m_selection.ClearBlocksAndLines();
}

void CVynView::SelectBlock(CBlockObj& block) {
  m_selection.AddBlock(block);
}

// A line joins the selection only when both its ends are selected, so labels, having no end block,
// never do; any other line at the block has its tags unmarked.
void CVynView::SelectLinesBetween(CBlockObj& block) {
  for (const auto& line : m_doc.m_listLines) {
    if (line->m_bDeleted || !TouchesBlock(*line, block)) continue;
    CBlockObj* other = line->m_pStartBlock == &block ? line->m_pEndBlock : line->m_pStartBlock;
    if (block.m_bSelected && other && other->m_bSelected) {
      m_selection.AddLine(*line);
    } else {
      line->m_bTagsSelected = 0;
    }
  }
}

void CVynView::SelectByBand(const CRect& rect) {
  // A band starts on empty canvas: the current line loses its highlight and
  // Delete must not reach it any more.
  m_selection.Clear();
  const CRect band = rect.Normalized();
  for (const auto& b : m_doc.m_listBlocks) {
    const CRect r = CRect(b->m_pointLeftTop, CSize{b->m_nWidth, b->m_nHeight}).Normalized();
    if (!b->m_bDeleted && r.Intersects(band)) {
      SelectBlock(*b);
      SelectLinesBetween(*b);
    }
  }
}

// The first live block in list order whose HitTest is not negative; the part hit is written only
// when a block is found.
CBlockObj* CVynView::BlockAt(CPoint point, int* hit) const {
  for (const auto& b : m_doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    const int h = b->HitTest(point);
    if (h < 0) continue;
    if (hit) *hit = h;
    return b.get();
  }
  return nullptr;
}

// label picks numbered lines when true and plain lines when false.
CConnectLineObj* CVynView::LineAt(CPoint point, bool label) const {
  for (const auto& line : m_doc.m_listLines) {
    int segment = 0;
    int kind = 0;
    if (!line->m_bDeleted && (line->m_bNumbered != 0) == label &&
        line->HitTest(point, segment, kind)) {
      return line.get();
    }
  }
  return nullptr;
}

// With blocks selected, a click on a selected block keeps the group, one on another block selects
// it alone, and one on empty canvas drops everything. Without any, a block is tried first, then a
// plain line, then a label.
void CVynView::SelectAfterClick(CPoint point) {
  CBlockObj* block = BlockAt(point);
  if (m_selection.HasBlocks()) {
    m_selection.SetCurBlock(block);
    if (!block) {
      m_selection.Clear();
    } else if (!block->m_bSelected) {
      ClearSelection();
      SelectBlock(*block);
    }
  } else if (block) {
    SelectBlock(*block);
    m_selection.SetCurBlock(block);
  } else if (CConnectLineObj* line = LineAt(point)) {
    m_selection.SetCurLine(line, false);
  } else if (CConnectLineObj* label = LineAt(point, true)) {
    m_selection.SetCurLine(label, true);
  } else {
    // A click on empty canvas drops everything, the current line too.
    m_selection.Clear();
  }
  m_host.Invalidate();
}

void CVynView::ReRouteLinesAt(CBlockObj& block) {
  for (const auto& line : m_doc.m_listLines) {
    if (line->m_bDeleted) continue;
    // A line with both ends on this block is re-routed at each of them.
    for (bool atStart : {true, false}) {
      CBlockObj* end = atStart ? line->m_pStartBlock : line->m_pEndBlock;
      if (end != &block) continue;
      const int pin = atStart ? line->m_nPinStartBlock : line->m_nPinEndBlock;
      if (const auto r = m_doc.GetBlockPinRect(block, pin)) {
        ReRouteEnd(*line, r->CenterPoint(), atStart, pin == 0 ? pinkind::kOutput : pinkind::kInput);
      }
    }
  }
}

// One past the highest label number in use, not a count: labels 0 and 3 give 4, none gives 0.
int CVynView::CountLabelLines() const {
  int next = 0;
  for (const auto& line : m_doc.m_listLines) {
    if (!line->m_bDeleted && line->m_bNumbered) next = std::max(next, line->m_nLineNo + 1);
  }
  return next;
}

}  // namespace nuvel
