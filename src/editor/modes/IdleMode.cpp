/*
 * Handles the mouse while no gesture runs. A left press on a window edge starts a resize;
 * otherwise the thing under the click picks a move, a segment drag or a rubber band. Moves set the
 * edge cursor and the pin tooltips. The right button adjusts the selection before opening a
 * context menu.
 */
#include "editor/modes/IdleMode.h"

#include <algorithm>

#include "doc/VynDoc.h"
#include "editor/VynView.h"
#include "editor/modes/MoveMode.h"
#include "editor/modes/RubberBandMode.h"
#include "editor/modes/WindowResizeMode.h"

namespace nuvel {

namespace {

// Maps the edge code from HitTestWindowEdge (1 right, 2 bottom, 3 corner) to its sizing cursor; 0,
// meaning no edge, gives the arrow.
ViewCursor EdgeCursor(int edge) {
  switch (edge) {
    case 1:
      return ViewCursor::sizeWE;
    case 2:
      return ViewCursor::sizeNS;
    case 3:
      return ViewCursor::windowCorner;
    default:
      return ViewCursor::arrow;
  }
}

// A click grabs a connection line first, otherwise a label line: the
// segments of both can be dragged.
CConnectLineObj* LineOrLabelAt(const CVynView& view, CPoint point) {
  CConnectLineObj* line = view.LineAt(point);
  return line ? line : view.LineAt(point, true);
}

void SelectOnly(CVynView& view, CBlockObj& block) {
  view.ClearSelection();
  view.SelectBlock(block);
}

}  // namespace

void CIdleMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  if (const int edge = view.HitTestWindowEdge(in.point)) {
    CWindowResizeMode::Start(view, edge);
    return;
  }
  OnClick(view, in);
}

void CIdleMode::OnClick(CVynView& view, const CMouseInput& in) {
  if (CBlockObj* block = view.BlockAt(in.point)) {
    ClickOnBlock(view, *block, in);
    view.Selection().SetCurLine(nullptr);
  } else if (CConnectLineObj* line = LineOrLabelAt(view, in.point)) {
    view.ClearSelection();
    line->m_bTagsSelected = 1;
    view.Selection().SetCurLine(line, line->m_bNumbered != 0);
    // CSegmentDragMode::Enter starts measuring the drag from this grab point.
    line->m_pointGrab = in.point;
    view.SetMode(EditMode::segmentDrag);
  } else {
    view.Selection().SetCurBlock(nullptr);
    CRubberBandMode::Start(view, in.point);
  }
  view.Host().Invalidate();
}

void CIdleMode::ClickOnBlock(CVynView& view, CBlockObj& block, const CMouseInput& in) {
  // Ctrl toggles the block in or out of the selection and stays idle, so no move starts.
  if (in.ctrl) {
    if (block.m_bSelected) {
      view.Selection().RemoveBlock(block);
    } else {
      view.SelectBlock(block);
    }
    return;
  }
  // A click on a block that is already selected keeps the whole selection, so the group is dragged
  // together.
  if (!block.m_bSelected) SelectOnly(view, block);
  // Each selected block's anchor is set to where it stands as the move begins.
  for (CBlockObj* b : view.Selection().Blocks()) b->m_pointAnchor = b->m_pointLeftTop;
  view.SetMode(EditMode::moving);
}

void CIdleMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  const int edge = view.HitTestWindowEdge(in.point);
  view.Host().SetCursor(EdgeCursor(edge));
  std::string tip;
  int hit = -1;
  // Over an edge the tip stays empty, which clears any pin text.
  if (edge == 0) {
    if (const CBlockObj* block = view.BlockAt(in.point, &hit)) {
      tip = view.PinLabels().TextFor(*block, hit);
    }
  }
  view.Host().SetTooltipText(tip);
}

void CIdleMode::OnRButtonDown(CVynView& view, const CMouseInput& in) {
  CBlockObj* block = view.BlockAt(in.point);
  // With blocks selected, a right click on an unselected block reselects only that block, and a
  // click on empty canvas clears the selection; the clicked block, or none, becomes current.
  if (view.Selection().HasBlocks()) {
    view.Selection().SetCurBlock(block);
    if (!block) {
      view.Selection().Clear();
    } else if (!block->m_bSelected) {
      SelectOnly(view, *block);
    }
  } else if (block) {
    view.SelectBlock(*block);
    view.Selection().SetCurBlock(block);
  } else if (CConnectLineObj* line = view.LineAt(in.point)) {
    view.ClearSelection();
    view.Selection().SetCurLine(line, line->m_bNumbered != 0);
    line->m_bTagsSelected = 1;
    view.Host().Invalidate();
    view.Host().ShowContextMenu(ViewMenu::line, in.point);
    // A connection line gets its own menu and returns before the edit menu is shown.
    return;
  } else if (CConnectLineObj* label = view.LineAt(in.point, true)) {
    view.Selection().SetCurLine(label, true);
    label->m_bTagsSelected = 1;
  } else {
    view.Selection().Clear();
  }
  view.Host().Invalidate();
  view.Host().ShowContextMenu(ViewMenu::edit, in.point);
}

}  // namespace nuvel
