/*
 * Draws a line in two clicks. The first click picks a start pin and begins a rubber line that
 * follows the pointer; the second finishes it at a pin, or as a label line in free space. The
 * click count decides which step a click is. A refused start or end sets the count back to 0
 * without leaving line drawing, and a finished line also resets it.
 */
#include "editor/modes/LinkMode.h"

#include <cstdlib>

#include "base/StringTable.h"
#include "doc/LineChecks.h"
#include "doc/VynDoc.h"
#include "editor/LinkLine.h"
#include "editor/LinkRules.h"
#include "editor/VynView.h"

namespace nuvel {

namespace {

constexpr int kBeepWarning = 0x30;   // MB_ICONWARNING
constexpr int kBeepQuestion = 0x20;  // MB_ICONQUESTION
// Pen colour of the manual rubber line, which is drawn in XOR mode.
constexpr COLORREF kManualRubber = 0x808080;

// A gate's or function block's body (pins lie outside it).
bool InBlockBody(const CVynDoc& doc, CPoint p) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsFunctionBlock()) continue;
    if (CRect(b->m_pointLeftTop, CSize{b->m_nWidth, b->m_nHeight}).PtInRect(p)) return true;
  }
  return false;
}

// A pin a line may start from or end at, for the cursor: an output, a free input, a tapped line.
bool OffersLink(CVynDoc& doc, CPoint p) {
  const CPinRef pin = PinUnderPoint(doc, p);
  if (!pin) return false;
  return pin.pin == 0 || pin.tapped || !doc.IsPinLinked(*pin.block, pin.pin);
}

}  // namespace

void CLinkMode::Toggle(CVynView& view) {
  // A line can't be drawn while the monitor is on or the simulation owns the clicks; the command
  // only beeps.
  if (view.GetDocument().m_bMonitor || view.Mode() == EditMode::simulation) {
    view.Host().Messages().Beep(kBeepQuestion);
    return;
  }
  view.SetMode(view.Mode() == EditMode::lineDrawing ? EditMode::idle : EditMode::lineDrawing);
}

void CLinkMode::Enter(CVynView& view) {
  m_nLinkClicks = 0;
  view.Host().SetCursor(ViewCursor::link);
}

void CLinkMode::Exit(CVynView& view) {
  m_nLinkClicks = 0;
  // Releases the capture taken by a first click, in case the mode ends while a line is half drawn.
  view.Host().SetCapture(false);
  view.Host().SetCursor(ViewCursor::arrow);
}

void CLinkMode::Abort(CVynView& view) {
  m_nLinkClicks = 0;
  view.Host().Invalidate();
}

void CLinkMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  CVynDoc& doc = view.GetDocument();
  if (doc.m_bMonitor) return;
  // A click inside a block body only repaints and keeps the click count, so a line in progress
  // goes on.
  if (InBlockBody(doc, in.point)) {
    view.Host().Invalidate();
    return;
  }
  if (!IsInLinkArea(doc.m_rectLogic, view.LabelBand().top, in.point)) {
    view.SetMode(EditMode::idle);
    view.Host().Invalidate();
    view.Host().Messages().ShowId(linktext::kOutsideWindow, MsgIcon::error);
    return;
  }
  LinkClick(view, in.point);
}

void CLinkMode::Refuse(CVynView& view, int message) {
  view.Host().Messages().Beep(kBeepWarning);
  view.Host().Messages().ShowId(message, MsgIcon::warning);
  m_nLinkClicks = 0;
  view.Host().SetCapture(false);
  view.Host().Invalidate();
}

void CLinkMode::LinkClick(CVynView& view, CPoint point) {
  CVynDoc& doc = view.GetDocument();
  const CPinRef pin = PinUnderPoint(doc, point);
  if (m_nLinkClicks == 0) {
    if (!pin) {
      view.Host().Invalidate();
      return;
    }
    if (const int refusal = RefuseLinkStart(doc, *pin.block, pin.pin)) {
      Refuse(view, refusal);
      return;
    }
    StartRubberLine(doc, m_lineRubber, pin);
    // The rubber line is drawn from the tap point when an existing line is tapped, otherwise from
    // the start of the rubber line.
    m_ptRubberAnchor = pin.tapped ? pin.tapPoint : m_lineRubber.m_pointStart;
    m_ptPointer = point;
    m_nLinkClicks = 1;
    // Capture keeps the pointer's moves coming until the second click.
    view.Host().SetCapture(true);
    return;
  }

  view.Host().SetCapture(false);
  ++m_nLinkClicks;
  const CLinkStyle style{view.m_bAutoRoute != 0, view.m_nConnectMode};
  // On a pin the link is finished with the view's auto-route flag and connect mode; in free space
  // a label line ends at the clicked point.
  const CLinkResult made = pin ? FinishLinkAtPin(doc, m_lineRubber, pin, style)
                               : FinishLabelLine(doc, m_lineRubber, point);
  if (made.refusal) {
    Refuse(view, made.refusal);
    return;
  }
  // The new line becomes current, and the count returns to 0, so the next click picks a new start
  // pin.
  view.Selection().SetCurLine(made.line);
  m_nLinkClicks = 0;
  view.EditComplete();
  view.Host().Invalidate();
}

void CLinkMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  view.Host().SetCursor(OffersLink(view.GetDocument(), in.point) ? ViewCursor::linkPin
                                                                 : ViewCursor::link);
  if (m_nLinkClicks < 1) return;
  m_ptPointer = in.point;
  // The last route point follows the pointer, so the final manual leg ends at it.
  if (!m_lineRubber.m_arrRoute.empty()) m_lineRubber.m_arrRoute.back() = in.point;
  m_lineRubber.m_pointEnd = in.point;
  view.Host().Invalidate();
}

void CLinkMode::Draw(CVynView& view, CDrawContext& dc) {
  if (m_nLinkClicks < 1) return;
  // With auto-routing the rubber line is one straight line in the wire colour, from the anchor to
  // the pointer.
  if (view.m_bAutoRoute) {
    dc.SelectPen(PenStyle::solid, 1, view.GetDocument().m_clrWire);
    dc.MoveTo(m_ptRubberAnchor);
    dc.LineTo(m_ptPointer);
    return;
  }
  // Manual: legs through the route points, each along the longer distance.
  dc.SetRop(RopMode::xorPen);
  dc.SelectPen(PenStyle::solid, 1, kManualRubber);
  CPoint from = m_ptRubberAnchor;
  dc.MoveTo(from);
  const auto& r = m_lineRubber.m_arrRoute;
  // The legs start at the anchor and run through the route points from index 1 on.
  for (size_t i = 1; i < r.size(); ++i) {
    const CPoint to = r[i];
    // Each leg turns at a corner chosen by the longer distance. From (0,0) to (10,30) the vertical
    // distance 30 is the longer, so the leg runs to (0,30) and then to (10,30).
    const CPoint corner = std::abs(to.y - from.y) >= std::abs(to.x - from.x) ? CPoint{from.x, to.y}
                                                                             : CPoint{to.x, from.y};
    dc.LineTo(corner);
    dc.LineTo(to);
    from = to;
  }
  // Restores copy mode for the drawing that follows.
  dc.SetRop(RopMode::copy);
}

}  // namespace nuvel
