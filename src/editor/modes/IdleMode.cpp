#include "editor/modes/IdleMode.h"

#include <algorithm>

#include "doc/VynDoc.h"
#include "editor/VynView.h"
#include "editor/modes/MoveMode.h"
#include "editor/modes/RubberBandMode.h"
#include "editor/modes/WindowResizeMode.h"

namespace nuvel {

namespace {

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

void SelectOnly(CVynView& view, CBlockObj& block) {
  view.ClearSelection();
  view.SelectBlock(block);
}

}  // namespace

void CIdleMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  if (const int edge = view.HitTestWindowEdge(in.point)) {
    if (auto* resize = view.Handler<CWindowResizeMode>(EditMode::windowResize)) {
      resize->Begin(view, edge);
      return;
    }
  }
  OnClick(view, in);
}

void CIdleMode::OnClick(CVynView& view, const CMouseInput& in) {
  if (CBlockObj* block = view.BlockAt(in.point)) {
    ClickOnBlock(view, *block, in);
    view.m_pCurLine = nullptr;
  } else if (CConnectLineObj* line = view.LineAt(in.point)) {
    view.ClearSelection();
    line->m_bTagsSelected = 1;
    view.m_pCurLine = line;
    line->m_pointGrab = in.point;
    // The segment drag comes with line drawing; without it the click only selects.
    if (view.ModeHandler(EditMode::segmentDrag)) view.SetMode(EditMode::segmentDrag);
  } else if (auto* band = view.Handler<CRubberBandMode>(EditMode::rubberBand)) {
    view.m_pCurBlock = nullptr;
    band->Begin(view, in.point);
  }
  view.Host().Invalidate();
}

void CIdleMode::ClickOnBlock(CVynView& view, CBlockObj& block, const CMouseInput& in) {
  auto& sel = view.m_listSelBlocks;
  if (in.ctrl) {
    if (block.m_bSelected) {
      block.m_bSelected = 0;
      sel.erase(std::remove(sel.begin(), sel.end(), &block), sel.end());
    } else {
      view.SelectBlock(block);
    }
    return;
  }
  if (!block.m_bSelected) SelectOnly(view, block);
  for (CBlockObj* b : sel) b->m_pointAnchor = b->m_pointLeftTop;
  view.SetMode(EditMode::moving);
}

void CIdleMode::OnMouseMove(CVynView& view, const CMouseInput& in) {
  const int edge = view.HitTestWindowEdge(in.point);
  view.Host().SetCursor(EdgeCursor(edge));
  std::string tip;
  int hit = -1;
  if (edge == 0) {
    if (const CBlockObj* block = view.BlockAt(in.point, &hit)) {
      tip = view.PinLabels().TextFor(*block, hit);
    }
  }
  view.Host().SetTooltipText(tip);
}

void CIdleMode::OnRButtonDown(CVynView& view, const CMouseInput& in) {
  CBlockObj* block = view.BlockAt(in.point);
  if (!view.m_listSelBlocks.empty()) {
    view.m_pCurBlock = block;
    if (!block) {
      view.ClearSelection();
    } else if (!block->m_bSelected) {
      SelectOnly(view, *block);
    }
  } else if (block) {
    view.SelectBlock(*block);
    view.m_pCurBlock = block;
  } else if (CConnectLineObj* line = view.LineAt(in.point)) {
    view.m_pCurLine = line;
    view.m_bCurLineIsLabel = line->m_bNumbered;
    view.ClearSelection();
    line->m_bTagsSelected = 1;
    view.Host().Invalidate();
    view.Host().ShowContextMenu(ViewMenu::line, in.point);
    return;
  } else if (CConnectLineObj* label = view.LineAt(in.point, true)) {
    view.m_pCurLine = label;
    label->m_bTagsSelected = 1;
    view.m_bCurLineIsLabel = 1;
  } else {
    view.ClearSelection();
  }
  view.Host().Invalidate();
  view.Host().ShowContextMenu(ViewMenu::edit, in.point);
}

}  // namespace nuvel
