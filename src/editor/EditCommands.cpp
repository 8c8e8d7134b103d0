/*
 * Carries out the editor's Edit and Find commands on the view's selection and the document.
 * RunEditCommand first asks EditCommandEnabled: an id it does not know is passed on, and a
 * disabled one is accepted but does nothing. Commands that change the diagram call view.OpenEdit
 * before they change anything and end with EditComplete, mostly through FinishEdit. Paste collects
 * the numbers, identities and middle-relay codes already in use and hands out free ones through
 * NextFreeValue. It then maps each clipboard line from the old identities of its two ends to the
 * new ones before it places the line.
 */
#include "editor/EditCommands.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "base/TextCase.h"
#include "doc/DiagramClipboard.h"
#include "doc/DocHost.h"
#include "doc/LineChecks.h"
#include "doc/RouteRepair.h"
#include "doc/UnlinkBlockPin.h"
#include "doc/VynDoc.h"
#include "editor/HeldPoint.h"
#include "editor/LineMenu.h"
#include "editor/ViewStrings.h"
#include "editor/VynView.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Middle-relay codes a pasted block may be given: M0 to M126.
constexpr int kFirstMidRelayCode = links::kFirstM;
constexpr int kLastMidRelayCode = links::kFirstM + links::kMaxEditorM;

bool IsMidRelayCode(int code) {
  return code >= kFirstMidRelayCode && code <= kLastMidRelayCode;
}

bool Simulating(const CVynView& view) {
  return view.m_bSimulating || view.GetDocument().m_bSimulating;
}

// Terminals count too, so this is true only when the live blocks outnumber the terminal total. For
// example, with 6 inputs and 4 outputs, 11 live blocks are needed before Select All and the two
// searches are enabled.
bool HasMoreBlocksThanTerminals(const CVynView& view) {
  const CVynDoc& doc = view.GetDocument();
  const auto live = std::count_if(doc.m_listBlocks.begin(), doc.m_listBlocks.end(),
                                  [](const auto& b) { return !b->m_bDeleted; });
  return live > doc.m_nInputs + doc.m_nOutputs;
}

// Selection().Blocks() returns only live selected blocks. An empty selection, a terminal among
// them, or a running simulation therefore refuses the copy.
bool CanCopy(const CVynView& view) {
  const std::vector<CBlockObj*> blocks = view.Selection().Blocks();
  return !Simulating(view) && !blocks.empty() &&
         std::all_of(blocks.begin(), blocks.end(),
                     [](const CBlockObj* b) { return b->IsFunctionBlock(); });
}

// Upper-cases byte by byte with the C locale's toupper. The cast to unsigned char keeps bytes
// above 127 from reaching toupper as negative values.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What every command that changed the diagram ends with.
void FinishEdit(CVynView& view) {
  // The label-line counter is recounted from the view after every change, so the next label number
  // follows from whatever the command deleted or added.
  view.SetMode(EditMode::idle);
  view.GetDocument().m_nNextLabelNo = view.CountLabelLines();
  view.EditComplete();
  view.Host().UpdateAllViews();
}

// The caller makes sure there is a current line. Its serial is taken out of the replay set, and
// the selection lets go of it, before RemoveLineReleasingPins removes the line from the document.
void DeleteCurrentLine(CVynView& view) {
  CVynDoc& doc = view.GetDocument();
  CConnectLineObj* line = view.Selection().CurLine();
  view.m_setReplayPending.erase(line->m_serial.Value());
  view.Selection().SetCurLine(nullptr);
  RemoveLineReleasingPins(doc, *line);
  doc.SetModifiedFlag();
  doc.CheckLines();
}

// Terminals are only deselected and lose their picture. Function blocks are marked deleted first,
// so the line scan below can find every line touching them through FindBlockByMidRelay.
void DeleteSelectedBlocks(CVynView& view) {
  CVynDoc& doc = view.GetDocument();
  std::vector<CBlockObj*> doomed;
  for (CBlockObj* b : view.Selection().Blocks()) {
    if (!b->IsFunctionBlock()) {
      b->m_bSelected = 0;
      if (auto* terminal = dynamic_cast<CBlockInOut*>(b)) terminal->m_nPicture = 0;
      continue;
    }
    b->m_bDeleted = 1;
    doomed.push_back(b);
  }
  // Lines are gathered first and removed afterwards, so m_listLines is not changed while it is
  // being walked. A line end with no block behind it does not make the line a candidate.
  std::vector<const CConnectLineObj*> lines;
  for (const auto& line : doc.m_listLines) {
    const CBlockObj* start = doc.FindBlockByMidRelay(line->m_nStartMidRelay);
    const CBlockObj* end = doc.FindBlockByMidRelay(line->m_nEndMidRelay);
    if ((start && start->m_bDeleted) || (end && end->m_bDeleted)) lines.push_back(line.get());
  }
  for (const CConnectLineObj* line : lines) {
    view.m_setReplayPending.erase(line->m_serial.Value());
    RemoveLineReleasingPins(doc, *line);
  }
  // Steps are subtracted before erase_if destroys the block, because b must not be used after the
  // erase. Renumbering runs only when at least one block went.
  for (CBlockObj* b : doomed) {
    doc.m_nBlocksUsed -= b->CountSteps();
    std::erase_if(doc.m_listBlocks, [b](const auto& p) { return p.get() == b; });
  }
  if (!doomed.empty()) {
    RenumberBlocks(doc);
    doc.SetModifiedFlag();
  }
  doc.CheckLines();
  view.ClearSelection();
}

// ---- paste -------------------------------------------------------------------

// The "used" values that new numbers, identities and middle-relay codes avoid.
struct CUsedValues {
  std::vector<int> numbers;
  std::vector<int> identities;
  std::vector<int> relays;

  // Example: with used {100,101,103} and start 100 (startBelowSmallest false), Take returns 102
  // and leaves {100,101,103,102}. The next call sorts that list and returns 104.
  static int Take(std::vector<int>& used, int start, bool startBelowSmallest) {
    std::sort(used.begin(), used.end());
    const int value = NextFreeValue(used, start, startBelowSmallest);
    used.push_back(value);
    return value;
  }
};

// Only live function blocks are collected. An output code is recorded as a used relay only when it
// lies in the M range.
CUsedValues CollectUsed(const CVynDoc& doc) {
  CUsedValues used;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsFunctionBlock()) continue;
    used.numbers.push_back(b->m_nNoBlock);
    used.identities.push_back(b->m_nMidRelay);
    if (IsMidRelayCode(b->m_nPinLink[0])) used.relays.push_back(b->m_nPinLink[0]);
  }
  return used;
}

int PastedSteps(const CDiagramClip& clip) {
  int steps = 0;
  for (const auto& b : clip.blocks) steps += b->CountSteps();
  return steps;
}

// Pins of pasted blocks that no line reaches lose codes from elsewhere; HI,
// LO, the markers and a comparator's fixed value stay.
void ClearUnlinkedPins(const CVynDoc& doc, std::span<CBlockObj* const> blocks) {
  for (CBlockObj* b : blocks) {
    for (int pin = 0; pin < 4; ++pin) {
      if (doc.IsPinLinked(*b, pin)) continue;
      int32_t& code = b->m_nPinLink[static_cast<size_t>(pin)];
      if (code >= links::kHigh && code <= links::kLastP) continue;
      if (code == links::kComparatorValue && b->m_nTypeCom == types::kComparator) continue;
      code = pin == 0 ? links::kNothing : links::kOpen;
    }
  }
}

// The clipboard route is scaled by the document zoom. The whole shape, route and tags alike, is
// then moved by the offset from its old start to the new start pin's centre. Example: a start at
// (100,50) and a pin centre at (340,210) shift every point by (240,160).
void PlacePastedLine(CVynView& view, CConnectLineObj& line, CBlockObj& start, CBlockObj& end,
                     float zoom) {
  CVynDoc& doc = view.GetDocument();
  if (zoom != 1.0f) {
    for (CPoint& p : line.m_arrRoute) {
      p = {static_cast<int32_t>(static_cast<float>(p.x) * zoom),
           static_cast<int32_t>(static_cast<float>(p.y) * zoom)};
    }
    line.m_pointStart = {static_cast<int32_t>(static_cast<float>(line.m_pointStart.x) * zoom),
                         static_cast<int32_t>(static_cast<float>(line.m_pointStart.y) * zoom)};
  }
  const CPoint oldStart = line.m_pointStart;
  const CPoint newStart = PinCentre(start, line.m_nPinStartBlock);
  const CPoint newEnd = PinCentre(end, line.m_nPinEndBlock);
  const int dx = newStart.x - oldStart.x;
  const int dy = newStart.y - oldStart.y;
  for (CPoint& p : line.m_arrRoute) p = {p.x + dx, p.y + dy};
  for (CPoint& p : line.m_arrTags) p = {p.x + dx, p.y + dy};
  line.m_pStartBlock = &start;
  line.m_pEndBlock = &end;
  line.m_pDocument = &doc;
  line.m_fZoom = zoom;
  line.m_pointStart = newStart;
  line.m_pointEnd = newEnd;
  // A route with fewer than two points gets a plain route before both ends are re-routed to their
  // pins.
  if (line.m_arrRoute.size() < 2) line.MakeRoute(newStart.x, newStart.y, newEnd.x, newEnd.y);
  ReRouteEnd(line, newStart, true, line.m_nPinStartBlock == 0 ? pinkind::kOutput : pinkind::kInput);
  ReRouteEnd(line, newEnd, false, line.m_nPinEndBlock == 0 ? pinkind::kOutput : pinkind::kInput);
  line.m_bTagsSelected = 1;
  // The driven pin takes the driving pin's code, as a line drawn by hand does.
  CBlockObj& source = line.StartIsSource() ? start : end;
  CBlockObj& dest = line.StartIsSource() ? end : start;
  const int destPin = line.StartIsSource() ? line.m_nPinEndBlock : line.m_nPinStartBlock;
  // Only input pins 1 to 3 take a code; a destination on pin 0 keeps its own code.
  if (destPin >= 1 && destPin <= 3) {
    dest.m_nPinLink[static_cast<size_t>(destPin)] = source.m_nPinLink[0];
  }
}

}  // namespace

// Works on a sorted list. With used {100,101,103} the result is 102. With start 210,
// startBelowSmallest set and used {215,216}, the result is 210. With used {50,52} and start 210
// the result is 51: start bounds the result only when it lies below the smallest value.
int NextFreeValue(std::span<const int> used, int start, bool startBelowSmallest) {
  if (used.empty()) return start;
  if (startBelowSmallest && start < used.front()) return start;
  for (size_t i = 0; i + 1 < used.size(); ++i) {
    if (used[i + 1] - used[i] > 1) return used[i] + 1;
  }
  return used.back() + 1;
}

// When there is a current line, only that line is deleted, even if blocks are selected.
void DeleteSelection(CVynView& view) {
  view.OpenEdit();
  if (view.Selection().CurLine()) {
    DeleteCurrentLine(view);
  } else {
    DeleteSelectedBlocks(view);
  }
  FinishEdit(view);
}

bool CopySelection(CVynView& view) {
  if (!CanCopy(view)) return false;
  // Every line whose two ends are both copied goes with them, however the
  // blocks were selected (a band also selects those lines, Ctrl+click not).
  const std::vector<CBlockObj*> blocks = view.Selection().Blocks();
  const auto copied = [&](const CBlockObj* b) {
    return b && std::find(blocks.begin(), blocks.end(), b) != blocks.end();
  };
  std::vector<CConnectLineObj*> lines;
  for (const auto& line : view.GetDocument().m_listLines) {
    if (line->m_bDeleted) continue;
    if (copied(line->m_pStartBlock) && copied(line->m_pEndBlock)) lines.push_back(line.get());
  }
  view.Host().Clipboard().SetDiagramData(WriteDiagramClipboard(blocks, lines));
  return true;
}

bool CutSelection(CVynView& view) {
  if (!CopySelection(view)) return false;
  // The current line is dropped first, so DeleteSelection removes the copied blocks instead of
  // only a highlighted line.
  view.Selection().SetCurLine(nullptr);
  DeleteSelection(view);
  return true;
}

int PasteClipboard(CVynView& view, std::optional<CPoint> at) {
  CVynDoc& doc = view.GetDocument();
  view.Selection().Clear();
  // The used values are collected before any clipboard block joins the document, so a pasted block
  // cannot take a value from another pasted block.
  CUsedValues used = CollectUsed(doc);

  CDiagramClip clip;
  const std::vector<uint8_t> data = view.Host().Clipboard().GetDiagramData();
  std::string error;
  // Empty clipboard data leaves the clip empty without a message. Damaged data shows the reader's
  // error and the paste goes on with nothing in it.
  if (!data.empty() && !ReadDiagramClipboard(data, clip, error)) {
    view.Host().Messages().ShowText("The clipboard holds a damaged diagram: " + error,
                                    MsgIcon::error);
    clip = {};
  }
  // Only gates and function blocks are pasted: terminals never leave a diagram.
  std::erase_if(clip.blocks, [](const auto& b) { return !b->IsFunctionBlock(); });
  // The step limit is checked before OpenEdit, so a refused paste leaves no edit open.
  if (PastedSteps(clip) + doc.m_nBlocksUsed > kMaxProgramSteps) {
    view.Host().Messages().ShowId(ids::kMaxBlocks, MsgIcon::information);
    return 0;
  }

  view.OpenEdit();
  for (const auto& b : doc.m_listBlocks) b->m_nOldMidRelay = 0;
  // Where the search for free identities starts depends on the input count.
  const int identityStart = doc.m_nInputs == 6 ? 210 : 220;
  std::vector<CBlockObj*> pasted;
  for (auto& owned : clip.blocks) {
    CBlockObj& b = *owned;
    // The clipboard identity is kept so the clipboard lines, which name their ends by identity,
    // can be matched to the renumbered blocks below.
    b.m_nOldMidRelay = b.m_nMidRelay;
    b.m_nNoBlock = CUsedValues::Take(used.numbers, kFirstFunctionBlockNo, false);
    b.m_nMidRelay = CUsedValues::Take(used.identities, identityStart, true);
    if (IsMidRelayCode(b.m_nPinLink[0])) {
      const int code = CUsedValues::Take(used.relays, kFirstMidRelayCode, true);
      // Once the M range is used up, the block keeps the output code it came with.
      if (code <= kLastMidRelayCode) b.m_nPinLink[0] = code;
    }
    b.SetZoom(doc.m_fZoom, 0);
    b.m_pointAnchor = b.m_pointLeftTop;
    b.m_bDeleted = 0;
    pasted.push_back(&b);
  }
  // Ownership moves to the document list, but the pointers in pasted stay valid because the
  // objects themselves do not move. m_nNextMidRelay grows by at least one per block. Example: 200
  // with identities 210 and 211 becomes 211, then 212.
  for (auto& owned : clip.blocks) {
    doc.m_nNextBlockNo = std::max(doc.m_nNextBlockNo, owned->m_nNoBlock + 1);
    doc.m_nNextMidRelay = std::max(doc.m_nNextMidRelay + 1, owned->m_nMidRelay + 1);
    doc.m_nBlocksUsed += owned->CountSteps();
    doc.m_listBlocks.push_back(std::move(owned));
  }
  for (auto& owned : clip.lines) {
    CConnectLineObj& line = *owned;
    auto byOld = [&](int identity) -> CBlockObj* {
      for (CBlockObj* b : pasted)
        if (b->m_nOldMidRelay == identity) return b;
      return nullptr;
    };
    CBlockObj* start = byOld(line.m_nStartMidRelay);
    CBlockObj* end = byOld(line.m_nEndMidRelay);
    // A line whose two ends are not both among the pasted blocks is skipped and is destroyed with
    // the clip.
    if (!start || !end) continue;
    line.m_nStartMidRelay = start->m_nMidRelay;
    line.m_nEndMidRelay = end->m_nMidRelay;
    PlacePastedLine(view, line, *start, *end, doc.m_fZoom);
    doc.m_listLines.push_back(std::move(owned));
    view.Selection().AddLine(line);
  }
  for (CBlockObj* b : pasted) view.SelectBlock(*b);
  ClearUnlinkedPins(doc, pasted);
  RenumberBlocks(doc);

  if (!pasted.empty()) {
    const CPoint first = pasted.front()->m_pointLeftTop;
    // The group moves so that the first pasted block's left-top corner lands on the held point.
    if (at) {
      // Both corners lie within the area a diagram can hold, so the shift cannot overflow.
      const CPoint target = HoldPoint(at->x, at->y);
      const int32_t dx = target.x - first.x;
      const int32_t dy = target.y - first.y;
      view.ShiftPasted(dx, dy);
      // A group that would not lie wholly inside the window is not dropped:
      // the paste is put back, as placing refuses a click outside.
      if (view.PasteShiftInside() != CPoint{0, 0}) {
        view.Host().Messages().ShowId(viewtext::kOutsideWindow, MsgIcon::warning);
        view.CloseEdit();
        view.Host().UpdateAllViews();
        return 0;
      }
    }
  }
  doc.SetModifiedFlag();
  doc.m_nNextLabelNo = view.CountLabelLines();
  // Pasted blocks follow the mouse until the next button release; the paste
  // and that drop are one edit, committed when the blocks are dropped.
  if (!pasted.empty() && !at) {
    view.StartCopyMove(pasted.front()->m_pointLeftTop);
  } else {
    view.EditComplete();
    view.SetMode(EditMode::idle);
  }
  view.Host().UpdateAllViews();
  return static_cast<int>(pasted.size());
}

// A line is selected when its start is a function block and its end is either absent or a function
// block. A line with no start block is left out.
void SelectAllBlocks(CVynView& view) {
  CVynDoc& doc = view.GetDocument();
  view.ClearSelection();
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && b->IsFunctionBlock()) view.SelectBlock(*b);
  }
  for (const auto& line : doc.m_listLines) {
    if (line->m_bDeleted) continue;
    const CBlockObj* start = line->m_pStartBlock;
    const CBlockObj* end = line->m_pEndBlock;
    if (!start || !start->IsFunctionBlock() || (end && !end->IsFunctionBlock())) continue;
    view.Selection().AddLine(*line);
  }
  view.Host().Invalidate();
}

// OpenEdit runs even when no function block is current. EditComplete follows only an actual
// change, and an out-of-range number reports HighestBlockNumber.
BlockNumberChange ChangeCurrentBlockNumber(CVynView& view, int n) {
  CVynDoc& doc = view.GetDocument();
  view.OpenEdit();
  CBlockObj* block = view.Selection().CurBlock();
  if (!block || !block->IsFunctionBlock()) return BlockNumberChange::unchanged;
  const BlockNumberChange result = ChangeBlockNumber(doc, *block, n);
  if (result == BlockNumberChange::outOfRange) {
    view.Host().Messages().ShowText(
        StrFormat(LoadString(viewtext::kNumberOutsideWindow), HighestBlockNumber(doc)),
        MsgIcon::information);
    return result;
  }
  if (result == BlockNumberChange::changed) view.EditComplete();
  view.Host().Invalidate();
  return result;
}

// Beeps and messages come even when the number is refused. After a change the line is made current
// again, with the label flag cleared.
bool ChangeCurrentLineNumber(CVynView& view, int n) {
  CConnectLineObj* line = view.Selection().CurLine();
  if (!line || !line->m_bNumbered) return false;
  view.OpenEdit();
  const CLineNumberChange result = ChangeLineNo(view.GetDocument(), *line, n);
  CMessageHost& messages = view.Host().Messages();
  if (result.beep) messages.Beep(viewtext::kBeepWarning);
  for (const std::string& text : result.messages) messages.ShowText(text, MsgIcon::warning);
  if (result.changed) {
    view.GetDocument().SetModifiedFlag();
    view.EditComplete();
    view.Selection().SetCurLine(line, false);
  }
  view.Host().UpdateAllViews();
  return result.changed;
}

namespace {

// Every live block is tested, terminals included; the match decides. The not-found message is
// shown only when nothing ends up selected.
template <typename Match>
bool SelectMatching(CVynView& view, int notFoundId, Match match) {
  view.ClearSelection();
  for (const auto& b : view.GetDocument().m_listBlocks) {
    if (!b->m_bDeleted && match(*b)) view.SelectBlock(*b);
  }
  view.Host().Invalidate();
  if (view.Selection().HasBlocks()) return true;
  view.Host().Messages().ShowId(notFoundId, MsgIcon::information);
  return false;
}

}  // namespace

// Empty text is refused with the not-found message. A block matches only when its whole comment
// equals the text, not when it merely contains it.
bool SearchByComment(CVynView& view, const std::string& text) {
  if (text.empty()) {
    view.Host().Messages().ShowId(viewtext::kNoCommentFound, MsgIcon::information);
    return false;
  }
  // Any case, in every letter of the code page ("ölpumpe" finds "ÖLPUMPE").
  const std::u32string wanted = UpperStoredText(text);
  return SelectMatching(view, viewtext::kNoCommentFound, [&](const CBlockObj& b) {
    return UpperStoredText(b.m_strComment) == wanted;
  });
}

// The label is the block number minus 99, so block 100 is "B1". The input is upper-cased, so "b1"
// matches, but "B01" does not.
bool SearchByNumber(CVynView& view, const std::string& text) {
  const std::string wanted = Upper(text);
  return SelectMatching(view, viewtext::kNoNumberFound, [&](const CBlockObj& b) {
    return StrFormat("B%d", b.m_nNoBlock - 99) == wanted;
  });
}

namespace {

// The gesture is aborted before the snapshot is read. The relayout is passed to the store as a
// callback, and the views are refreshed only when something was restored.
bool Restore(CVynView& view, bool undo) {
  CUndoRedoProcess& store = view.GetDocument().m_undo;
  // A gesture under way puts back what it changed while its objects still exist.
  view.AbortGesture();
  view.SetMode(EditMode::idle);
  auto after = [&view] { view.ReloadLayout(); };
  const bool restored = undo ? store.Undo(after) : store.Redo(after);
  if (restored) view.Host().UpdateAllViews();
  return restored;
}

}  // namespace

bool UndoEdit(CVynView& view) {
  return Restore(view, true);
}
bool RedoEdit(CVynView& view) {
  return Restore(view, false);
}

// Refused during simulation and when the document already has 12 inputs. The selection is cleared
// before the conversion changes the blocks.
bool ConvertTo12Inputs(CVynView& view) {
  CVynDoc& doc = view.GetDocument();
  if (Simulating(view) || doc.m_nInputs == 12) return false;
  view.OpenEdit();
  view.Selection().Clear();
  doc.ConvertTo12In8Out(12, 8);
  doc.SetModifiedFlag();
  FinishEdit(view);
  return true;
}

// nullopt means the id is not an edit command. Delete checks only that a block is selected or a
// line is current.
std::optional<bool> EditCommandEnabled(const CVynView& view, int id) {
  const CVynDoc& doc = view.GetDocument();
  switch (id) {
    case cmd::kEditDelete:
    case cmd::kLineMenuDelete:
      return view.Selection().HasBlocks() || view.Selection().CurLine() != nullptr;
    case cmd::kEditCut:
    case cmd::kEditCopy:
      return CanCopy(view);
    case cmd::kEditPaste:
      return !Simulating(view);
    case cmd::kEditSelectAll:
    case cmd::kFindByName:
    case cmd::kFindByNumber:
      return HasMoreBlocksThanTerminals(view);
    // Terminals have neither properties nor a number to change; during the
    // simulation the properties only show (read-only) and the numbers stay,
    // since the live states are kept by block number.
    case cmd::kChangeBlockNumber:
    case cmd::kProperties: {
      const CBlockObj* block = view.Selection().CurBlock();
      if (!block || !block->IsFunctionBlock()) return false;
      return id == cmd::kProperties || !Simulating(view);
    }
    case cmd::kChangeLineNo:
      // Only the highlighted label line: the current line stays set after a
      // click elsewhere has taken its highlight away.
      if (const CConnectLineObj* line = view.Selection().CurLine()) {
        return !Simulating(view) && line->m_bNumbered && line->m_bTagsSelected;
      }
      return false;
    case cmd::kSetWexlType12:
      return !Simulating(view) && doc.m_nInputs != 12;
    case cmd::kEditUndo:
      return !Simulating(view) && doc.m_undo.CanUndo();
    case cmd::kEditRedo:
      return !Simulating(view) && doc.m_undo.CanRedo();
    default:
      return std::nullopt;
  }
}

// Every case that dereferences CurBlock() or CurLine() is reached only after its enabled test has
// found that object. The number dialog offers the block number minus 99, and cancelling it only
// repaints.
bool RunEditCommand(CVynView& view, int id) {
  const std::optional<bool> enabled = EditCommandEnabled(view, id);
  if (!enabled) return false;
  if (!*enabled) return true;
  switch (id) {
    case cmd::kEditDelete:
    case cmd::kLineMenuDelete:
      DeleteSelection(view);
      break;
    case cmd::kEditCut:
      CutSelection(view);
      break;
    case cmd::kEditCopy:
      CopySelection(view);
      break;
    case cmd::kEditPaste:
      PasteClipboard(view);
      break;
    case cmd::kEditSelectAll:
      SelectAllBlocks(view);
      break;
    case cmd::kChangeBlockNumber:
      if (const auto n = view.Host().AskBlockNumber(view.Selection().CurBlock()->m_nNoBlock - 99)) {
        ChangeCurrentBlockNumber(view, *n);
      } else {
        view.Host().Invalidate();
      }
      break;
    case cmd::kChangeLineNo:
      if (const auto n = view.Host().AskLineNumber(view.Selection().CurLine()->m_nLineNo)) {
        ChangeCurrentLineNumber(view, *n);
      }
      break;
    case cmd::kProperties:
      view.OpenProperties(*view.Selection().CurBlock());
      break;
    case cmd::kFindByName:
    case cmd::kFindByNumber:
      if (const auto text = view.Host().AskSearchText(id == cmd::kFindByNumber)) {
        if (id == cmd::kFindByName) {
          SearchByComment(view, *text);
        } else {
          SearchByNumber(view, *text);
        }
      }
      break;
    case cmd::kSetWexlType12:
      ConvertTo12Inputs(view);
      break;
    case cmd::kEditUndo:
      UndoEdit(view);
      break;
    case cmd::kEditRedo:
      RedoEdit(view);
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace nuvel
