// The edit target: the input is a script of what a hand does in the editor
// view (place, click, drag, band, link, segment drag, zoom, delete, cut,
// copy, paste, undo, redo, Escape in the middle of a move), played on a new
// diagram in the headless view. Afterwards the promises of editing must
// hold: save, open and save give the same bytes; a harmless edit after
// opening saves the same bytes again; undoing every level gives back the
// diagram as it started and redoing them the end state, byte for byte;
// every line's ends lie on the pins it links; a cut line's stubs start at
// its ends.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "base/CommandIds.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/LineChecks.h"
#include "doc/VynDoc.h"
#include "editor/EditCommands.h"
#include "editor/EditTransaction.h"
#include "editor/HeadlessViewHost.h"
#include "editor/ViewKeys.h"
#include "editor/VynView.h"
#include "model/Catalogue.h"

namespace nuvel::fuzz {

namespace {

// Fewer steps than the undo store has levels, so that every one can be undone.
constexpr int kMaxSteps = 40;

class CEditFuzzDocHost : public CDocHost {
 public:
  std::filesystem::path UndoFolder() const override { return ScratchFolder() / "edit-undo"; }
};

// A diagram in a laid-out view, as the window shows a new or opened one.
struct CEditBench {
  CEditFuzzDocHost docHost;
  std::unique_ptr<CVynDoc> doc = std::make_unique<CVynDoc>(&docHost);
  CHeadlessViewHost host;
  std::unique_ptr<CVynView> view;

  void Show(bool fromFile) {
    view = std::make_unique<CVynView>(*doc, host);
    view->SetLayoutFromDocument(fromFile);
    view->OnInitialUpdate();
    view->OnTimer(CVynView::kLayoutTimer);
    doc->m_undo.Submit(*doc);
  }
  std::vector<uint8_t> Save() {
    doc->PrepareSave();
    return SaveDocumentToBytes(*doc);
  }
};

// A point in the active window from two bytes each way.
CPoint PointIn(const CVynDoc& doc, CInputReader& in) {
  const CRect& w = doc.m_rectLogic;
  const int x = (in.Byte() << 8) | in.Byte();
  const int y = (in.Byte() << 8) | in.Byte();
  return {w.left - 20 + x % (w.Width() + 40), w.top - 20 + y % (w.Height() + 40)};
}

CBlockObj* BlockByByte(CVynDoc& doc, uint8_t b) {
  std::vector<CBlockObj*> live;
  for (const auto& block : doc.m_listBlocks)
    if (!block->m_bDeleted) live.push_back(block.get());
  return live.empty() ? nullptr : live[b % live.size()];
}

std::optional<CPoint> PinOf(CVynDoc& doc, CBlockObj* block, int pin) {
  if (!block) return std::nullopt;
  if (const auto r = doc.GetBlockPinRect(*block, pin)) return r->CenterPoint();
  return std::nullopt;
}

void Press(CVynView& view, CPoint p, bool ctrl = false) {
  view.OnMouseMove({p, false, false, ctrl});
  view.OnLButtonDown({p, true, false, ctrl});
}

void Drag(CVynView& view, CPoint from, CPoint to, bool ctrl = false) {
  Press(view, from, ctrl);
  view.OnMouseMove({CPoint{(from.x + to.x) / 2, (from.y + to.y) / 2}, true, false, ctrl});
  view.OnMouseMove({to, true, false, ctrl});
  view.OnLButtonUp({to, false, false, ctrl});
}

void Click(CVynView& view, CPoint p, bool ctrl = false) {
  Press(view, p, ctrl);
  view.OnLButtonUp({p, false, false, ctrl});
}

constexpr std::array<int, 14> kPlaceable{300, 301, 302, 303, 304, 305, 400,
                                         401, 402, 403, 406, 407, 409, 410};
constexpr std::array<int, 4> kZooms{cmd::kZoom150, cmd::kZoom100, cmd::kZoom75, cmd::kZoom50};

void PlayStep(CEditBench& b, CInputReader& in) {
  CVynView& view = *b.view;
  CVynDoc& doc = *b.doc;
  switch (in.Byte() % 14) {
    case 0:  // place a block from the palette
      view.StartPlacing(1, kPlaceable[in.Byte() % kPlaceable.size()]);
      Click(view, PointIn(doc, in));
      break;
    case 1:
      Click(view, PointIn(doc, in), in.Byte() & 1);
      break;
    case 2: {  // a drag: a move, a band or a segment drag, by where it starts
      const CPoint from = PointIn(doc, in);
      Drag(view, from, PointIn(doc, in), in.Byte() & 1);
      break;
    }
    case 3: {  // drag a block by its body
      CBlockObj* block = BlockByByte(doc, in.Byte());
      const CPoint to = PointIn(doc, in);
      if (block) Drag(view, block->m_pointLeftTop.Offset(2, 2), to);
      break;
    }
    case 4: {  // link two pins in the link mode
      const auto from = PinOf(doc, BlockByByte(doc, in.Byte()), in.Byte() % 4);
      const auto to = PinOf(doc, BlockByByte(doc, in.Byte()), in.Byte() % 4);
      if (!from || !to) break;
      view.OnCommand(cmd::kLink);
      Click(view, *from);
      Click(view, *to);
      if (view.Mode() == EditMode::lineDrawing) view.OnCommand(cmd::kLink);
      break;
    }
    case 5:
      view.OnCommand(kZooms[in.Byte() % kZooms.size()]);
      break;
    case 6:
      view.OnCommand(cmd::kEditDelete);
      break;
    case 7:
      view.OnCommand(in.Byte() & 1 ? cmd::kEditCut : cmd::kEditCopy);
      break;
    case 8: {  // paste; the copies follow the mouse until the button comes up
      view.OnCommand(cmd::kEditPaste);
      // Dropped anywhere in and around the window: the drop is held inside.
      const CPoint to = PointIn(view.GetDocument(), in);
      view.OnMouseMove({to});
      if (in.Byte() & 1) {
        view.OnKeyDown({keys::kEscape});
      } else {
        view.OnLButtonUp({to});
      }
      break;
    }
    case 9:
      view.OnCommand(cmd::kEditUndo);
      break;
    case 10:
      view.OnCommand(cmd::kEditRedo);
      break;
    case 11: {  // a move given up half way, by Escape or the right button
      CBlockObj* block = BlockByByte(doc, in.Byte());
      const CPoint to = PointIn(doc, in);
      if (!block) break;
      Press(view, block->m_pointLeftTop.Offset(2, 2));
      view.OnMouseMove({to, true});
      if (in.Byte() & 1) {
        view.OnKeyDown({keys::kEscape});
      } else {
        view.OnRButtonDown({to, false, true});
      }
      view.OnLButtonUp({to});
      break;
    }
    case 12: {  // the line menu on a line under the point
      const CPoint at = PointIn(doc, in);
      if (CConnectLineObj* line = view.LineAt(at)) {
        line->m_bTagsSelected = 1;  // as the right button leaves it
        view.Selection().SetCurLine(line);
        view.OnCommand(in.Byte() & 1 ? cmd::kCutLine : cmd::kJoinLine);
      }
      break;
    }
    default:
      view.OnCommand(cmd::kEditSelectAll);
      break;
  }
  b.host.FireTimers(view);
}

std::string LineOffItsPins(CVynDoc& doc) {
  for (const auto& l : doc.m_listLines) {
    if (l->m_bDeleted || l->m_bNumbered || !l->m_pStartBlock || !l->m_pEndBlock) continue;
    const auto s = PinOf(doc, l->m_pStartBlock, l->m_nPinStartBlock);
    const auto e = PinOf(doc, l->m_pEndBlock, l->m_nPinEndBlock);
    if (!s || !e) continue;
    const bool onPins = l->m_pointStart == *s && l->m_pointEnd == *e && !l->m_arrRoute.empty() &&
                        l->m_arrRoute.front() == *s && l->m_arrRoute.back() == *e;
    if (!onPins) return "a line's end is off its pin";
    if (l->m_nShowMode == CConnectLineObj::kCut && l->m_arrTags.size() == 8 &&
        (l->m_arrTags.front() != *s || l->m_arrTags.back() != *e)) {
      return "a cut line's stub stands away from its line";
    }
  }
  return {};
}

// A point of the window where a press meets no block, line or window edge.
std::optional<CPoint> EmptyPoint(const CVynView& view) {
  const CRect& w = view.GetDocument().m_rectLogic;
  for (int32_t y = w.top + 60; y < w.bottom - 80; y += 13) {
    for (int32_t x = w.left + 30; x < w.right - 30; x += 17) {
      bool empty = true;
      for (const CPoint p : {CPoint{x, y}, CPoint{x + 2, y + 2}}) {
        empty = empty && !view.BlockAt(p) && !view.LineAt(p) && !view.LineAt(p, true) &&
                view.HitTestWindowEdge(p) == 0;
      }
      if (empty) return CPoint{x, y};
    }
  }
  return std::nullopt;
}

void Require(bool promise, const std::string& what) {
  if (!promise) FuzzFinding("edit: " + what);
}

}  // namespace

CFuzzOutcome FuzzEdit(std::span<const uint8_t> data) {
  CInputReader in(data);
  CClipboardHost::InProcess().SetDiagramData({});
  CEditBench b;
  b.doc->OnNewDocument();
  const bool big = in.Byte() & 1;
  b.doc->m_nInputs = big ? 12 : 6;
  b.doc->m_nOutputs = big ? 8 : 4;
  b.doc->InitNewDiagram();
  b.Show(false);
  const std::vector<uint8_t> start = ContentBytes(*b.doc);
  for (int step = 0; step < kMaxSteps && !in.AtEnd(); ++step) PlayStep(b, in);
  if (b.view->Mode() != EditMode::idle) b.view->AbortGesture();
  b.view->SettleEdit();
  Require(LineOffItsPins(*b.doc).empty(), LineOffItsPins(*b.doc));

  // Undo to the start and redo to the end, exactly. Going back to 100 % is
  // no undo level, so the states are compared at 100 %.
  b.view->OnCommand(cmd::kZoom100);
  const std::vector<uint8_t> end = ContentBytes(*b.doc);
  int levels = 0;
  while (b.doc->m_undo.CanUndo() && levels <= kMaxSteps * 4) {
    b.view->OnCommand(cmd::kEditUndo);
    ++levels;
  }
  b.view->OnCommand(cmd::kZoom100);
  Require(ContentBytes(*b.doc) == start, "undoing every level did not give the start");
  for (int i = 0; i < levels; ++i) b.view->OnCommand(cmd::kEditRedo);
  b.view->OnCommand(cmd::kZoom100);
  Require(ContentBytes(*b.doc) == end, "redoing every level did not give the end state");

  // Saved, opened and saved again: the same bytes; a harmless edit changes
  // nothing. The first opening drops the blocks' "display parameters" flags,
  // as every opening does, so the promise holds from the second save on.
  CEditBench first;
  Require(static_cast<bool>(LoadDocumentFromBytes(*first.doc, b.Save())),
          "the saved diagram does not open");
  first.Show(true);
  const std::vector<uint8_t> saved = first.Save();
  CEditBench opened;
  Require(static_cast<bool>(LoadDocumentFromBytes(*opened.doc, saved)),
          "the saved diagram does not open");
  opened.Show(true);
  Require(LineOffItsPins(*opened.doc).empty(), "opened: " + LineOffItsPins(*opened.doc));
  Require(opened.Save() == saved, "save, open and save changed the diagram");
  if (const auto empty = EmptyPoint(*opened.view)) {
    opened.view->OnMouseMove({*empty});
    opened.view->OnLButtonDown({*empty, true});
    opened.view->OnMouseMove({empty->Offset(2, 2), true});
    opened.view->OnLButtonUp({empty->Offset(2, 2)});
    opened.view->OnKeyDown({keys::kEscape});
    Require(opened.Save() == saved, "a harmless band after opening changed the diagram");
  }
  return {true, {}};
}

}  // namespace nuvel::fuzz
