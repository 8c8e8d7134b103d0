/*
 * Exercises the edit commands on a laid-out view whose document keeps real undo snapshots: delete,
 * cut, copy and paste, next-free-value picking, block renumbering, searches, Select All, the
 * commands tied to the current block, and label-line editing. Function blocks are numbered from
 * 100 in list order, so display number Bn is block 99 + n; input terminal 10 and output terminal
 * 50 are also used. Most tests build a fresh CEditView, place gates with PlaceRow and link them
 * with Link. They then check block order, numbers, lines, pin link codes, shown messages and the
 * undo level.
 */
#include <gtest/gtest.h>

#include <set>

#include "EditTestSupport.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/BlockNumbers.h"
#include "doc/DiagramClipboard.h"
#include "doc/LineChecks.h"
#include "editor/EditCommands.h"
#include "editor/LinkLine.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

using test::CEditView;

// B1 .. B`count` in a row.
void PlaceRow(CEditView& v, int count) {
  // Each gate goes 60 right of the previous one at y 200, with comments c1, c2 and so on. Each
  // Place ends with EditComplete, and the gates get numbers 100, 101 and onward in order.
  for (int i = 0; i < count; ++i) v.Place({200 + 60 * i, 200}, "c" + std::to_string(i + 1));
}

CConnectLineObj& Link(CEditView& v, CBlockObj& from, CBlockObj& to, int toPin) {
  // Always from pin 0, the output. CheckLines then copies the output's link code onto the target
  // input; in the delete-line test, B1's 40 reaches B2's input 1 this way.
  CConnectLineObj* line = v.doc.AddAutoLine(from, 0, to, toPin);
  v.doc.CheckLines();
  return *line;
}

std::vector<std::string> Comments(const CVynDoc& doc) {
  std::vector<std::string> out;
  // Only function blocks, in list order, so the result shows the order that renumbering left them
  // in.
  for (const auto& b : doc.m_listBlocks)
    if (b->IsFunctionBlock()) out.push_back(b->m_strComment);
  return out;
}

TEST(EditCommandsTest, NextFreeValueTakesTheFirstGapOrTheNextAboveAll) {
  struct Case {
    std::vector<int> used;
    int start;
    bool belowSmallest;
    int expected;
  };
  // Without belowSmallest, a start below every used value is not offered: {211, 212} from 210
  // gives 213. With it, 210 itself is returned, and {210, 211, 215, 216} gives the first gap, 212.
  const Case cases[] = {
      {{}, 100, false, 100},
      {{100, 101, 102}, 100, false, 103},
      {{100, 102, 103}, 100, false, 101},
      {{211, 212}, 210, true, 210},
      {{211, 212}, 210, false, 213},
      {{210, 211, 215, 216}, 210, true, 212},
      {{34}, 34, true, 35},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextFreeValue(c.used, c.start, c.belowSmallest), c.expected);
  }
}

TEST(EditCommandsTest, DeletingB2RenumbersTheRestAndTheNextPlacedBlockFollows) {
  CEditView v;
  PlaceRow(v, 5);
  // Deleting B2 closes the gap: c3 to c5 move down to 101..103, the used count drops to 4, and the
  // next placed gate becomes B5.
  v.view.SelectBlock(v.Block(101));
  ASSERT_TRUE(v.view.OnCommand(cmd::kEditDelete));
  EXPECT_EQ(Comments(v.doc), (std::vector<std::string>{"c1", "c3", "c4", "c5"}));
  EXPECT_EQ(v.Numbers(), (std::vector<int>{100, 101, 102, 103}));
  EXPECT_EQ(v.doc.m_nBlocksUsed, 4);
  EXPECT_TRUE(!v.view.Selection().HasBlocks());
  CBlockObj& next = v.Place({600, 400});
  EXPECT_EQ(next.m_nNoBlock - 99, 5);
}

TEST(EditCommandsTest, DeletingALineReleasesItsPinsAsTheOtherLinesAllow) {
  CEditView v;
  PlaceRow(v, 3);
  CBlockObj& b1 = v.Block(100);
  CBlockObj& b2 = v.Block(101);
  CBlockObj& b3 = v.Block(102);
  // Link code 40 on B1's output, which each Link from B1 copies onto the input it reaches.
  b1.m_nPinLink[0] = 40;
  CConnectLineObj& toB2 = Link(v, b1, b2, 1);
  CConnectLineObj& toB3 = Link(v, b1, b3, 2);
  ASSERT_EQ(b2.m_nPinLink[1], 40);

  // A second line still leaves B1: its code stays; B2's input opens.
  v.view.Selection().SetCurLine(&toB2);
  // Selecting B3 as well checks that Delete removes only the highlighted line. All 13 blocks
  // remain: the ten terminals of the default 6-input, 4-output view plus the three gates.
  v.view.SelectBlock(b3);  // a highlighted line is deleted alone
  v.view.OnCommand(cmd::kEditDelete);
  EXPECT_EQ(v.doc.m_listLines.size(), 1u);
  // Another line still leaves B1's output, so its code is kept, while B2's input 1 becomes open.
  EXPECT_EQ(b1.m_nPinLink[0], 40);
  EXPECT_EQ(b2.m_nPinLink[1], links::kOpen);
  EXPECT_EQ(v.doc.m_listBlocks.size(), 13u);
  EXPECT_EQ(v.view.Selection().CurLine(), nullptr);

  // B1's only line: its output forgets the code.
  v.view.ClearSelection();
  v.view.Selection().SetCurLine(&toB3);
  v.view.OnCommand(cmd::kEditDelete);
  EXPECT_TRUE(v.doc.m_listLines.empty());
  // With its last line gone, B1's output drops back to kNothing.
  EXPECT_EQ(b1.m_nPinLink[0], links::kNothing);
  EXPECT_EQ(b3.m_nPinLink[2], links::kOpen);
}

TEST(EditCommandsTest, DeleteTakesBlocksWithTheirLinesAndLeavesTerminals) {
  struct Case {
    const char* selection;
    std::vector<int> selected;  // block numbers
    size_t blocksLeft;
    size_t linesLeft;
  };
  // Both lines end at 101, so removing 101 takes both. Removing 100 takes only its line and keeps
  // the one from terminal 10. Terminals are never removed, only deselected.
  const Case cases[] = {
      {"terminals only", {10, 50}, 13, 2},
      {"a terminal and a gate", {10, 101}, 12, 0},
      {"the source gate", {100}, 12, 1},
      {"nothing", {}, 13, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    CEditView v;
    PlaceRow(v, 3);
    auto* input = dynamic_cast<CBlockInOut*>(&v.Block(10));
    // A nonzero picture on input 10 shows that deleting with that terminal selected resets the
    // picture to 0 but keeps the terminal.
    input->m_nPicture = 10;
    Link(v, v.Block(100), v.Block(101), 1);
    Link(v, v.Block(10), v.Block(101), 2);
    for (int n : c.selected) v.view.SelectBlock(v.Block(n));
    const int levelBefore = v.doc.m_nUndoLevel;
    // Delete is enabled exactly when something is selected. An enabled delete adds one undo level
    // and shows no message.
    const bool enabled = *EditCommandEnabled(v.view, cmd::kEditDelete);
    EXPECT_EQ(enabled, !c.selected.empty());
    v.view.OnCommand(cmd::kEditDelete);
    EXPECT_EQ(v.doc.m_listBlocks.size(), c.blocksLeft);
    EXPECT_EQ(v.doc.m_listLines.size(), c.linesLeft);
    EXPECT_TRUE(v.Shown().empty());
    if (enabled) {
      EXPECT_EQ(v.doc.m_nUndoLevel, levelBefore + 1);
      EXPECT_FALSE(v.Block(10).m_bSelected);
      if (c.selected.front() == 10) {
        EXPECT_EQ(input->m_nPicture, 0);
      }
    }
  }
}

TEST(EditCommandsTest, CopyAndCutNeedASelectionOfGatesAndFunctionBlocksOnly) {
  struct Case {
    const char* selection;
    std::vector<int> selected;
    bool simulating;
    bool enabled;
  };
  // Copy and Cut need a non-empty selection made only of function blocks, with simulation off.
  // Paste needs only simulation to be off.
  const Case cases[] = {
      {"two gates", {100, 101}, false, true},
      {"nothing", {}, false, false},
      {"a gate and an input terminal", {100, 10}, false, false},
      {"an output terminal", {50}, false, false},
      {"while simulating", {100}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selection);
    CEditView v;
    PlaceRow(v, 2);
    for (int n : c.selected) v.view.SelectBlock(v.Block(n));
    v.view.m_bSimulating = c.simulating;
    EXPECT_EQ(*EditCommandEnabled(v.view, cmd::kEditCopy), c.enabled);
    EXPECT_EQ(*EditCommandEnabled(v.view, cmd::kEditCut), c.enabled);
    EXPECT_EQ(*EditCommandEnabled(v.view, cmd::kEditPaste), !c.simulating);
  }
}

TEST(EditCommandsTest, CutThenPasteGivesTheBlockTheNextNumber) {
  CEditView v;
  PlaceRow(v, 5);
  // Empties the in-process clipboard, so only the cut's data can be pasted.
  CClipboardHost::InProcess().SetDiagramData({});
  v.view.SelectBlock(v.Block(101));
  ASSERT_TRUE(v.view.OnCommand(cmd::kEditCut));
  EXPECT_EQ(Comments(v.doc), (std::vector<std::string>{"c1", "c3", "c4", "c5"}));
  // The pasted c2 takes the number after the four renumbered blocks, 104, and lands at the given
  // point as the only selected block. The next number becomes 105.
  ASSERT_EQ(PasteClipboard(v.view, CPoint{500, 420}), 1);
  EXPECT_EQ(Comments(v.doc), (std::vector<std::string>{"c1", "c3", "c4", "c5", "c2"}));
  EXPECT_EQ(v.Numbers(), (std::vector<int>{100, 101, 102, 103, 104}));
  const CBlockObj& pasted = v.Block(104);
  EXPECT_EQ(pasted.m_pointLeftTop, (CPoint{500, 420}));
  EXPECT_TRUE(pasted.m_bSelected);
  EXPECT_EQ(v.view.Selection().Blocks().size(), 1u);
  EXPECT_EQ(v.doc.m_nNextBlockNo, 105);
  EXPECT_EQ(v.doc.m_nBlocksUsed, 5);
}

// What is copied comes back whole: the line between two blocks selected
// with Ctrl+click, and a counter's "display parameters".
TEST(EditCommandsTest, CopyKeepsLinesBetweenCtrlClickedBlocksAndShownParameters) {
  CEditView v;
  CBlockObj& gate = v.AddBlock(300, {300, 200});
  CBlockObj& counter = v.AddBlock(407, {500, 200});
  counter.m_bShowParam = 1;
  Link(v, gate, counter, 1);
  v.view.EditComplete();
  for (const CBlockObj* b : {&gate, &counter}) {
    // Clicks 10 inside each block's corner; the press flags make it the Ctrl+click named above,
    // which adds the block to the selection.
    const CPoint c{b->m_pointLeftTop.x + 10, b->m_pointLeftTop.y + 10};
    v.view.OnLButtonDown({c, true, false, true});
    v.view.OnLButtonUp({c});
  }
  ASSERT_EQ(v.view.Selection().Blocks().size(), 2u);
  ASSERT_TRUE(CopySelection(v.view));
  ASSERT_EQ(PasteClipboard(v.view, CPoint{300, 400}), 2);
  // The original line plus its copy between the pasted gate and the pasted counter.
  ASSERT_EQ(v.doc.m_listLines.size(), 2u);
  const CBlockObj& pasted = *v.doc.m_listBlocks.back();
  EXPECT_EQ(pasted.m_nTypeCom, 407);
  EXPECT_EQ(pasted.m_bShowParam, 1);
}

TEST(EditCommandsTest, PastingTwoLinkedBlocksGivesNewNumbersIdentitiesAndRelayAndTheirLine) {
  CEditView v;
  PlaceRow(v, 3);
  CBlockObj& b2 = v.Block(101);
  CBlockObj& b3 = v.Block(102);
  // B1 holds M1 and B2 holds M0, so both codes are taken when the copy arrives.
  v.Block(100).m_nPinLink[0] = 35;  // M1
  b2.m_nPinLink[0] = 34;            // M0
  Link(v, b2, b3, 1);
  v.view.SelectBlock(b2);
  v.view.SelectBlock(b3);
  // Adds the line between the selected B2 and B3, so it is copied with them.
  v.view.SelectLinesBetween(b2);
  ASSERT_EQ(v.view.Selection().Lines().size(), 1u);
  ASSERT_TRUE(CopySelection(v.view));
  std::set<int> identitiesBefore;
  // Every relay identity in use before the paste, to show that the pasted blocks get fresh ones.
  for (const auto& b : v.doc.m_listBlocks) identitiesBefore.insert(b->m_nMidRelay);

  ASSERT_EQ(PasteClipboard(v.view, CPoint{400, 400}), 2);
  EXPECT_EQ(v.Numbers(), (std::vector<int>{100, 101, 102, 103, 104}));
  CBlockObj& p4 = v.Block(103);
  CBlockObj& p5 = v.Block(104);
  EXPECT_EQ(p4.m_strComment, "c2");
  EXPECT_EQ(p5.m_strComment, "c3");
  EXPECT_EQ(identitiesBefore.count(p4.m_nMidRelay), 0u);
  EXPECT_EQ(identitiesBefore.count(p5.m_nMidRelay), 0u);
  EXPECT_NE(p4.m_nMidRelay, p5.m_nMidRelay);
  // The copy of B2's output cannot keep 34, and 35 is taken, so it gets 36. The pasted line
  // carries 36 onto p5's input 1, and both ends sit on the new blocks' pin centres.
  EXPECT_EQ(p4.m_nPinLink[0], 36);  // M2: M0 and M1 are taken
  ASSERT_EQ(v.doc.m_listLines.size(), 2u);
  const CConnectLineObj& line = *v.doc.m_listLines.back();
  EXPECT_EQ(line.m_pStartBlock, &p4);
  EXPECT_EQ(line.m_pEndBlock, &p5);
  EXPECT_EQ(line.m_nStartMidRelay, p4.m_nMidRelay);
  EXPECT_EQ(line.m_nEndMidRelay, p5.m_nMidRelay);
  EXPECT_EQ(p5.m_nPinLink[1], 36);
  EXPECT_EQ(line.m_pointStart, PinCentre(p4, 0));
  EXPECT_EQ(line.m_pointEnd, PinCentre(p5, 1));
  EXPECT_TRUE(line.m_bTagsSelected);
  // The blocks copied from are untouched.
  EXPECT_EQ(b2.m_nPinLink[0], 34);
  EXPECT_EQ(b3.m_nPinLink[1], 34);
}

TEST(EditCommandsTest, PasteIntoATwelveInputDiagramOfBlocksCopiedFromASixInputOne) {
  CEditView small(6, 4);
  PlaceRow(small, 2);
  // I1's link code on an input that has no line behind it.
  small.Block(100).m_nPinLink[1] = links::kFirstInput;  // from I1, without a line
  small.Block(101).m_nPinLink[1] = links::kHigh;
  small.view.SelectBlock(small.Block(100));
  small.view.SelectBlock(small.Block(101));
  ASSERT_TRUE(CopySelection(small.view));

  CEditView large(12, 8);
  ASSERT_EQ(PasteClipboard(large.view, CPoint{300, 300}), 2);
  const CBlockObj& first = large.Block(100);
  // In the 12-input diagram the pasted gates get identities 220 and 221, new to that diagram.
  EXPECT_EQ(first.m_nMidRelay, 220);
  EXPECT_EQ(large.Block(101).m_nMidRelay, 221);
  // A bare input code with no copied line is not kept, but the fixed kHigh level is.
  EXPECT_EQ(first.m_nPinLink[1], links::kOpen);  // no line from I1 came along
  EXPECT_EQ(large.Block(101).m_nPinLink[1], links::kHigh);
  EXPECT_EQ(large.doc.m_nBlocksUsed, 2);
  // The undo store took the paste.
  EXPECT_EQ(large.doc.m_nUndoLevel, 2);
}

TEST(EditCommandsTest, APasteBeyond127BlocksIsRefusedWhole) {
  CEditView v;
  PlaceRow(v, 2);
  v.view.SelectBlock(v.Block(100));
  v.view.SelectBlock(v.Block(101));
  ASSERT_TRUE(CopySelection(v.view));
  // 126 used plus two pasted would pass 127. Nothing is pasted, the maximum-blocks message is
  // shown and no undo level is spent.
  v.doc.m_nBlocksUsed = 126;
  const auto before = v.doc.m_listBlocks.size();
  const int level = v.doc.m_nUndoLevel;
  EXPECT_EQ(PasteClipboard(v.view), 0);
  EXPECT_EQ(v.doc.m_listBlocks.size(), before);
  ASSERT_EQ(v.Shown().size(), 1u);
  EXPECT_EQ(v.Shown()[0].text, LoadString(ids::kMaxBlocks));
  EXPECT_EQ(v.doc.m_nUndoLevel, level);
}

TEST(EditCommandsTest, ADamagedClipboardPastesNothingAndSaysSo) {
  CEditView v;
  // Three bytes that are not diagram data. The paste shows one error message, and the view stays
  // idle instead of starting a move.
  CClipboardHost::InProcess().SetDiagramData({1, 2, 3});
  EXPECT_EQ(PasteClipboard(v.view), 0);
  ASSERT_EQ(v.Shown().size(), 1u);
  EXPECT_EQ(v.Shown()[0].icon, MsgIcon::error);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
}

TEST(EditCommandsTest, PasteWithoutAPlaceFollowsTheMouse) {
  CEditView v;
  PlaceRow(v, 1);
  v.view.SelectBlock(v.Block(100));
  CopySelection(v.view);
  // With no point given, the pasted copy, block 101, follows the mouse in a copying move that
  // starts from its own left-top corner.
  ASSERT_EQ(PasteClipboard(v.view), 1);
  EXPECT_EQ(v.view.Mode(), EditMode::moving);
  EXPECT_TRUE(v.view.IsCopying());
  EXPECT_EQ(v.view.LastPoint(), v.Block(101).m_pointLeftTop);
}

TEST(EditCommandsTest, ChangeBlockNumberMovesTheBlockOrRefuses) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> order;
    bool refused;
  };
  // B2 to 4 pulls c3 and c4 down one place, and B4 to 1 pushes c1 to c3 up. B3 to 3 changes
  // nothing and costs no undo level. 6 is past B5, so the order stays and the message names B5.
  // Numbers stay 100..104 in every case.
  const Case cases[] = {
      {2, 4, {"c1", "c3", "c4", "c2", "c5"}, false}, {4, 1, {"c4", "c1", "c2", "c3", "c5"}, false},
      {2, 5, {"c1", "c3", "c4", "c5", "c2"}, false}, {3, 3, {"c1", "c2", "c3", "c4", "c5"}, false},
      {2, 6, {"c1", "c2", "c3", "c4", "c5"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    CEditView v;
    PlaceRow(v, 5);
    // from is a display number, so B2 is block 101.
    v.view.Selection().SetCurBlock(&v.Block(99 + c.from));
    const int level = v.doc.m_nUndoLevel;
    const BlockNumberChange result = ChangeCurrentBlockNumber(v.view, c.to);
    EXPECT_EQ(Comments(v.doc), c.order);
    EXPECT_EQ(v.Numbers(), (std::vector<int>{100, 101, 102, 103, 104}));
    EXPECT_EQ(result == BlockNumberChange::outOfRange, c.refused);
    if (c.refused) {
      ASSERT_EQ(v.Shown().size(), 1u);
      EXPECT_EQ(v.Shown()[0].text, "The current setting is outside the active widow frame B5");
    }
    EXPECT_EQ(v.doc.m_nUndoLevel, level + (result == BlockNumberChange::changed ? 1 : 0));
  }
}

TEST(EditCommandsTest, SearchesSelectWhatMatchesAndSayWhenNothingDoes) {
  struct Case {
    bool byNumber;
    std::string text;
    std::vector<int> found;  // selected afterwards
  };
  // A comment search needs the whole comment and ignores case, including Latin-1 Ö, so "pu" finds
  // nothing. An empty text is refused with B1 still selected, while a failed search leaves nothing
  // selected. By number, "B-89" reaches terminal 10 (99 - 89), and a trailing space matches
  // nothing.
  const Case cases[] = {
      {false, "pump", {101}},
      {false, "PUMP", {101}},
      {false, "pu", {}},
      {false, "", {100}},
      {false, "\xF6lpumpe", {102}},  // "ölpumpe" finds "ÖLPUMPE"
      {true, "b3", {102}},
      {true, "B7", {}},
      {true, "B-89", {10}},
      {true, "b2 ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CEditView v;
    PlaceRow(v, 3);
    v.Block(101).m_strComment = "Pump";
    v.Block(102).m_strComment = "\xD6LPUMPE";
    v.view.SelectBlock(v.Block(100));
    const bool found =
        c.byNumber ? SearchByNumber(v.view, c.text) : SearchByComment(v.view, c.text);
    std::vector<int> selected;
    for (const CBlockObj* b : v.view.Selection().Blocks()) selected.push_back(b->m_nNoBlock);
    EXPECT_EQ(selected, c.found);
    // An empty comment is refused before the selection is touched.
    const bool refusedEmpty = !c.byNumber && c.text.empty();
    EXPECT_EQ(found, !c.found.empty() && !refusedEmpty);
    if (!found) {
      ASSERT_EQ(v.Shown().size(), 1u);
      // Both kinds of search show this same text when they find nothing.
      EXPECT_EQ(v.Shown()[0].text, "No Block found with this comment");
    }
  }
}

TEST(EditCommandsTest, SelectAllTakesGatesAndTheirLinesButNoTerminals) {
  CEditView v;
  // A diagram of terminals only has nothing to select or find.
  EXPECT_FALSE(*EditCommandEnabled(v.view, cmd::kEditSelectAll));
  EXPECT_FALSE(*EditCommandEnabled(v.view, cmd::kFindByName));
  PlaceRow(v, 2);
  Link(v, v.Block(100), v.Block(101), 1);
  Link(v, v.Block(10), v.Block(101), 2);
  ASSERT_TRUE(*EditCommandEnabled(v.view, cmd::kEditSelectAll));
  v.view.OnCommand(cmd::kEditSelectAll);
  EXPECT_EQ(v.view.Selection().Blocks().size(), 2u);
  // Only the gate-to-gate line is selected, because the line from terminal 10 has an end outside
  // the selection.
  EXPECT_EQ(v.view.Selection().Lines().size(), 1u);
  EXPECT_FALSE(v.Block(10).m_bSelected);
}

TEST(EditCommandsTest, CommandsThatNeedTheCurrentBlockFollowIt) {
  CEditView v;
  PlaceRow(v, 1);
  for (int id : {cmd::kChangeBlockNumber, cmd::kProperties}) {
    // No current block has been set yet.
    EXPECT_FALSE(*EditCommandEnabled(v.view, id));
  }
  struct Case {
    const char* name;
    int block;
    bool simulating;
    bool number;
    bool properties;
  };
  // While simulating, the number is fixed but Properties stays enabled. A terminal supports
  // neither command.
  const Case cases[] = {
      {"gate", 100, false, true, true},
      {"gate while simulating: properties read-only, numbers kept", 100, true, false, true},
      {"input terminal", 10, false, false, false},
  };
  for (const Case& c : cases) {
    v.view.Selection().SetCurBlock(&v.Block(c.block));
    v.view.m_bSimulating = c.simulating;
    EXPECT_EQ(*EditCommandEnabled(v.view, cmd::kChangeBlockNumber), c.number) << c.name;
    EXPECT_EQ(*EditCommandEnabled(v.view, cmd::kProperties), c.properties) << c.name;
  }
  v.view.m_bSimulating = 0;
  v.view.Selection().SetCurBlock(&v.Block(100));
  EXPECT_TRUE(*EditCommandEnabled(v.view, cmd::kSetWexlType12));
  // Converting to 12 inputs disables the command and drops the current block. As an undo step of
  // its own, it is taken back by one Undo.
  v.view.OnCommand(cmd::kSetWexlType12);
  EXPECT_EQ(v.doc.m_nInputs, 12);
  EXPECT_FALSE(*EditCommandEnabled(v.view, cmd::kSetWexlType12));
  EXPECT_EQ(v.view.Selection().CurBlock(), nullptr);
  // The conversion is an edit of its own: one Undo takes it back.
  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_EQ(v.doc.m_nInputs, 6);
}

// A label line from a block's pin to a free point, as line drawing makes it.
CConnectLineObj& Label(CEditView& v, CBlockObj& from, int pin, CPoint click) {
  CConnectLineObj rubber;
  // Starts a rubber line at the pin, then finishes it as a label line at the click. A refused
  // label throws, so no test runs on without its line.
  StartRubberLine(v.doc, rubber, {&from, pin, nullptr, {}});
  CConnectLineObj* line = FinishLabelLine(v.doc, rubber, click).line;
  if (!line) throw std::runtime_error("label line refused");
  return *line;
}

// A left click on a label line highlights it, enables Change Line No and
// grabs the segment under it, as a click on a connection line does.
TEST(EditCommandsTest, ALeftClickOnALabelLineHighlightsItAndDragsItsSegment) {
  CEditView v;
  PlaceRow(v, 1);
  Label(v, v.Block(100), 0, {400, 150});
  v.view.EditComplete();
  const CConnectLineObj& label = *v.doc.m_listLines[0];
  // m_bNumbered marks a label line, and the route has at least three points, so the last segment
  // has a free end.
  ASSERT_TRUE(label.m_bNumbered);
  ASSERT_GE(label.m_arrRoute.size(), 3u);
  // The last segment of a label line moves; grab it in its middle.
  const CPoint a = label.m_arrRoute[label.m_arrRoute.size() - 2];
  const CPoint b = label.m_arrRoute.back();
  const CPoint grab{(a.x + b.x) / 2, (a.y + b.y) / 2};
  // The drag goes across the segment: down for a horizontal one, right for a vertical one.
  const bool horizontal = a.y == b.y;
  const int level = v.doc.m_nUndoLevel;

  // Hover, press and release on the segment select the label and enter segment dragging. The next
  // press drops it.
  v.view.OnMouseMove({grab});
  v.view.OnLButtonDown({grab, true});
  v.view.OnLButtonUp({grab});
  EXPECT_EQ(v.view.Mode(), EditMode::segmentDrag);
  EXPECT_EQ(v.view.Selection().CurLine(), &label);
  EXPECT_TRUE(v.view.Selection().CurLineIsLabel());
  EXPECT_TRUE(label.m_bTagsSelected);
  EXPECT_TRUE(*EditCommandEnabled(v.view, cmd::kChangeLineNo));

  const CPoint to = horizontal ? grab.Offset(0, 30) : grab.Offset(30, 0);
  v.view.OnMouseMove({to});
  v.view.OnLButtonDown({to, true});
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  const CConnectLineObj& moved = *v.doc.m_listLines[0];
  EXPECT_EQ(horizontal ? moved.m_arrRoute.back().y : moved.m_arrRoute.back().x,
            horizontal ? b.y + 30 : b.x + 30);
  // The line's end follows its moved last route point, and the drag costs exactly one undo level.
  EXPECT_EQ(moved.m_pointEnd, moved.m_arrRoute.back());
  EXPECT_EQ(v.doc.m_nUndoLevel, level + 1);
}

TEST(EditCommandsTest, ChangeLineNoAsksForTheNumberAndKeepsOneUndoStep) {
  // B1's output carries label 0 and B2's output label 1; B3's input 1 reads
  // label 0. The input side may move to label 1; B2's output may not take 0.
  CEditView v;
  PlaceRow(v, 3);
  CConnectLineObj& out0 = Label(v, v.Block(100), 0, {400, 150});
  CConnectLineObj& out1 = Label(v, v.Block(101), 0, {400, 350});
  CConnectLineObj& in = Label(v, v.Block(102), 1, {560, 150});
  // A drawn connection line, which never enables Change Line No.
  CConnectLineObj& drawn = Link(v, v.Block(100), v.Block(101), 1);
  ASSERT_EQ(out0.m_nLineNo, 0);
  ASSERT_EQ(out1.m_nLineNo, 1);
  ASSERT_EQ(in.m_nLineNo, 0);
  v.view.EditComplete();

  // Only a highlighted label line enables the command.
  EXPECT_FALSE(*EditCommandEnabled(v.view, cmd::kChangeLineNo));
  v.view.ClearSelection();
  // Neither a connection line nor a label whose tags are not highlighted enables the command. The
  // cases below set the tags first.
  for (CConnectLineObj* l : {&drawn, &in}) {
    v.view.Selection().SetCurLine(l);
    EXPECT_FALSE(*EditCommandEnabled(v.view, cmd::kChangeLineNo));
  }

  struct Case {
    const char* name;
    CConnectLineObj* line;
    std::optional<int> answer;  // nothing: Cancel
    bool changed;
  };
  const Case cases[] = {
      {"Cancel", &in, std::nullopt, false},
      {"an output side may not share an output label", &out1, 0, false},
      {"the input side moves to the other label", &in, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v.view.Selection().SetCurLine(c.line);
    c.line->m_bTagsSelected = 1;
    ASSERT_TRUE(*EditCommandEnabled(v.view, cmd::kChangeLineNo));
    const auto before = v.Bytes();
    const int level = v.doc.m_nUndoLevel;
    const int old = c.line->m_nLineNo;
    std::vector<int> shownNumbers;
    // The host is asked once, with the current number. Returning nothing is Cancel.
    v.host.m_fnAskLineNumber = [&](int current) {
      shownNumbers.push_back(current);
      return c.answer;
    };
    v.host.m_messages.m_messages.clear();
    v.view.OnCommand(cmd::kChangeLineNo);
    EXPECT_EQ(shownNumbers, std::vector<int>{old});
    EXPECT_EQ(v.doc.m_nUndoLevel, level + (c.changed ? 1 : 0));
    if (c.changed) {
      EXPECT_EQ(c.line->m_nLineNo, *c.answer);
      EXPECT_TRUE(v.Shown().empty());
    } else {
      // A cancelled or refused change leaves the saved bytes identical, and only a refusal shows
      // Line Error.
      EXPECT_TRUE(test::SameBytes(v.Bytes(), before));
      EXPECT_EQ(v.Shown().size(), c.answer ? 1u : 0u);
      if (c.answer) {
        EXPECT_EQ(v.Shown()[0].text, "Line Error");
      }
    }
  }
  // After the change, B3's input 1 reads the code of B2's output, which is label 1.
  EXPECT_EQ(v.Block(102).m_nPinLink[1], v.Block(101).m_nPinLink[0]);
  // The change is one step: Undo gives label 0 back to the input side.
  v.view.OnCommand(cmd::kEditUndo);
  for (const auto& l : v.doc.m_listLines) {
    // The label starting at pin 1 is B3's input-side one.
    if (l->m_bNumbered && l->m_nPinStartBlock == 1) {
      EXPECT_EQ(l->m_nLineNo, 0);
    }
  }
}

}  // namespace
}  // namespace nuvel
