/*
 * Resizes the active window by dragging an edge. Enter records the starting rectangle and selects
 * the blocks on the right edge. Each move derives a step, keeps a standard sheet in proportion,
 * and refuses steps that would crowd a block or reach the canvas reserve; accepted steps put the
 * output terminals on the new right edge. Release moves the selection by the right edge's total
 * change and records one edit if the window changed.
 */
#include "editor/modes/WindowResizeMode.h"

#include <cstdlib>

#include "doc/VynDoc.h"
#include "editor/ViewStrings.h"
#include "editor/VynView.h"
#include "print/PageSheet.h"

namespace nuvel {

namespace {

constexpr int kMinGap = 20;          // between a block and the window's edges
constexpr int kCanvasReserve = 100;  // the window stays this far inside the canvas
// A pointer this close to the canvas's right or bottom sets that window edge kCanvasMargin inside
// the canvas.
constexpr int kSnapToCanvas = 15;
constexpr int kCanvasMargin = 60;

ViewCursor CursorOf(int edge) {
  return edge == 1 ? ViewCursor::sizeWE : edge == 2 ? ViewCursor::sizeNS : ViewCursor::windowCorner;
}

// Truncates toward zero, so 6.67 becomes 6 and -6.67 becomes -6.
int32_t Trunc(double v) {
  return static_cast<int32_t>(v);
}

}  // namespace

void CWindowResizeMode::Start(CVynView& view, int edge) {
  view.SetMode(EditMode::windowResize, std::make_unique<CWindowResizeMode>(edge));
}

void CWindowResizeMode::Enter(CVynView& view) {
  CVynDoc& doc = view.GetDocument();
  view.Host().SetCursor(CursorOf(m_nResizeEdge));
  const CRect& w = doc.m_rectLogic;
  m_rectStart = w;
  // A two-unit band on the right edge selects the blocks standing there, which the release moves
  // with the edge.
  view.SelectByBand({w.right - 2, w.top, w.right, w.bottom});
  m_rectFocus = w;
  view.Host().SetCapture(true);
  view.Host().Invalidate();
}

void CWindowResizeMode::Exit(CVynView& view) {
  m_nResizeEdge = 0;
  m_rectFocus = {};
  view.Host().SetCapture(false);
  view.Host().SetCursor(ViewCursor::arrow);
}

void CWindowResizeMode::Abort(CVynView& view) {
  // The window, the terminals and their lines go back with the gesture's edit.
  view.ClearSelection();
}

void CWindowResizeMode::Refuse(CVynView& view, int textId, MsgIcon icon) {
  view.Host().Messages().ShowId(textId, icon);
  // The message box takes the button's release, so the drag ends here, with
  // what it did before the refused step.
  OnLButtonUp(view, {});
}

bool CWindowResizeMode::WouldCoverBlock(const CVynView& view, int32_t right, int32_t bottom,
                                        bool narrower, bool lower) {
  const CVynDoc& doc = view.GetDocument();
  const float z = doc.m_fZoom;
  const int32_t width = static_cast<int32_t>(35 * z);
  const int32_t height = static_cast<int32_t>(50 * z);
  const int32_t labelHeight = static_cast<int32_t>(60 * z);
  for (const auto& b : doc.m_listBlocks) {
    // Output terminals are skipped because they follow the right edge.
    if (b->m_bDeleted || b->IsOutputTerminal()) continue;
    // Block size and label band scale with zoom. At zoom 1, a block at x 450 with right 500 leaves
    // 500-(450+35)=15, which is under 20, so the narrowing is refused.
    if (narrower && right - (b->m_pointLeftTop.x + width) < kMinGap) return true;
    if (lower && bottom - labelHeight - (b->m_pointLeftTop.y + height) < kMinGap) return true;
  }
  return false;
}

void CWindowResizeMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  if (!in.leftDown || m_nResizeEdge == 0) return;
  CVynDoc& doc = view.GetDocument();
  const bool custom = doc.m_nPageSizeType == pages::kCustom;
  const double k = SheetAspect(doc.m_nPageSizeType);
  int32_t dw = 0;
  int32_t dh = 0;
  switch (m_nResizeEdge) {
    case 1:
      dw = in.point.x - view.LastPoint().x;
      // A standard sheet keeps its proportion: with aspect 1.5, dw 10 gives dh Trunc(6.67)=6.
      dh = custom ? 0 : Trunc(dw / k);
      break;
    case 2:
      dh = in.point.y - view.LastPoint().y;
      dw = custom ? 0 : Trunc(k * dh);
      break;
    default:
      dw = in.point.x - view.LastPoint().x;
      dh = in.point.y - view.LastPoint().y;
      if (dw == 0 || dh == 0) return;
      if (!custom) {
        // Uses the integer quotient of dw by dh. With dw 30, dh 10 and aspect 1.5, 3 exceeds 1.5,
        // so dh becomes Trunc(30/1.5)=20; otherwise dh sets dw.
        if (k < std::abs(dw / dh)) {
          dh = Trunc(dw / k);
        } else {
          dw = Trunc(k * dh);
        }
      }
      break;
  }
  if (dw == 0 && dh == 0) return;

  CRect& w = doc.m_rectLogic;
  const int32_t minHeight = MinWindowHeight(doc.m_nInputs, doc.m_nOutputs);
  const int32_t right = w.right + dw;
  const int32_t bottom = w.bottom + dh;
  // A step that only shrinks and would go under the minimum width or height is dropped without a
  // message.
  if (dw <= 0 && dh <= 0 && (right - w.left < pages::kMinWidth || bottom - w.top < minHeight)) {
    return;
  }
  if (WouldCoverBlock(view, right, bottom, dw < 0, dh < 0)) {
    Refuse(view, viewtext::kWindowOverBlocks, MsgIcon::warning);
    view.Host().UpdateAllViews();
    return;
  }
  const CSize canvas = view.CanvasSize();
  if (right > canvas.cx - kCanvasReserve || bottom > canvas.cy - kCanvasReserve) {
    Refuse(view, viewtext::kMaxWindowSize, MsgIcon::information);
    return;
  }

  // Growing along one axis while shrinking the other can still undercut a minimum; these clamps
  // keep it.
  w.right = std::max(right, w.left + pages::kMinWidth);
  w.bottom = std::max(bottom, w.top + minHeight);
  if (in.point.x >= canvas.cx - kSnapToCanvas) w.right = canvas.cx - kCanvasMargin;
  if (in.point.y >= canvas.cy - kSnapToCanvas) w.bottom = canvas.cy - kCanvasMargin;

  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsOutputTerminal()) continue;
    // Each output terminal is centred on the right edge: a width of 20 puts its left at right
    // minus 10.
    b->m_pointLeftTop.x = w.right - b->m_nWidth / 2;
    view.ReRouteLinesAt(*b);
    view.SelectBlock(*b);
  }
  m_rectFocus = w;
  view.Host().Invalidate();
}

void CWindowResizeMode::OnLButtonUp(CVynView& view, const CMouseInput& /*in*/) {
  CVynDoc& doc = view.GetDocument();
  const bool changed = doc.m_rectLogic != m_rectStart;
  const int32_t dRight = doc.m_rectLogic.right - m_rectStart.right;
  view.SetMode(EditMode::idle);
  // The blocks that stood at the old right edge follow it; terminals only
  // keep the place the resize gave them.
  if (dRight != 0 && view.Selection().HasBlocks() && !view.MoveSelection(dRight, 0)) {
    // A refused move of the selection pauses input.
    view.PauseInput();
  } else {
    view.ClampSelection();
    view.ClearSelection();
  }
  view.Host().Invalidate();
  if (changed) {
    doc.SetModifiedFlag();
    view.EditComplete();
  }
}

void CWindowResizeMode::Draw(CVynView& /*view*/, CDrawContext& dc) {
  dc.SelectPen(PenStyle::dot, 1, clr::kBlack);
  dc.SelectNullBrush();
  // Draws m_rectFocus dotted: the starting rectangle from Enter, then the window after each
  // accepted step.
  dc.Rectangle(m_rectFocus);
}

}  // namespace nuvel
