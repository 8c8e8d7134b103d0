/*
 * Drives the selection and moving gestures through the view's mouse, key and timer handlers on a
 * laid-out test view. It checks the blocks, lines, selection and mode, and what the host recorded:
 * cursor, capture, messages, beeps, timers, menus and snapshots. The helpers build clicks and
 * stepped drags from a move, a press and a release. The cases cover click and Ctrl+click
 * selection, the rubber band, dragging blocks with their lines, refusal and clamping at the move
 * area's edges with the input pause that follows, extreme coordinates, paste placement, Escape and
 * right-button exits, line straightening, context menus and double clicks.
 */
#include <gtest/gtest.h>

#include "../view/ViewTestHost.h"
#include "base/StringTable.h"
#include "doc/LineChecks.h"
#include "editor/ViewKeys.h"
#include "editor/ViewStrings.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

// The integer centre of the rectangle built from the block's top-left and size. A 35 by 50 block
// at (300,200) gives (317,225).
CPoint Centre(const CBlockObj& b) {
  return CRect(b.m_pointLeftTop, CSize{b.m_nWidth, b.m_nHeight}).CenterPoint();
}

// The ctrl flag goes into all three events, so Ctrl is held for the whole click. The second field
// is set only on the press.
void Click(CLaidOutView& v, CPoint at, bool ctrl = false) {
  v.view.OnMouseMove({at, false, false, ctrl});
  v.view.OnLButtonDown({at, true, false, ctrl});
  v.view.OnLButtonUp({at, false, false, ctrl});
}

// Press, move in steps of `step`, release.
void DragBy(CLaidOutView& v, CPoint from, CSize by, int step = 10) {
  v.view.OnMouseMove({from});
  v.view.OnLButtonDown({from, true});
  // The number of moves is the larger offset divided by step, rounded up, and at least 1. Each
  // move reaches i/n of the offset with integer division, so the last move hits the target
  // exactly. For example, (50,20) with step 10 gives n = 5 and moves to (10,4), (20,8) and so on
  // up to (50,20). A step of 1000 makes a single move for any drag used here.
  const int n = std::max(1, (std::max(std::abs(by.cx), std::abs(by.cy)) + step - 1) / step);
  for (int i = 1; i <= n; ++i) {
    v.view.OnMouseMove({from.Offset(by.cx * i / n, by.cy * i / n), true});
  }
  v.view.OnLButtonUp({from.Offset(by.cx, by.cy)});
}

// Copies the selection's blocks into a vector so EXPECT_EQ can compare them with a list of
// pointers, in order.
std::vector<const CBlockObj*> Selected(const CLaidOutView& v) {
  const auto blocks = v.view.Selection().Blocks();
  return {blocks.begin(), blocks.end()};
}

// Ctrl+click adds blocks in click order, and that order is part of each expectation.
TEST(SelectingTest, ClickCtrlClickAndTheRuleAfterEveryClick) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {400, 200});
  CBlockObj& c = v.AddBlock(300, {500, 200});
  Click(v, Centre(a));
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&a}));
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  Click(v, Centre(b), true);
  Click(v, Centre(c), true);
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&a, &b, &c}));
  // Ctrl+click on a selected block among three leaves only that one selected.
  Click(v, Centre(b), true);
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&b}));
  // The sum of m_bSelected shows that the blocks' own flags agree with the Selection list.
  EXPECT_EQ(a.m_bSelected + b.m_bSelected + c.m_bSelected, 1);
  EXPECT_EQ(v.view.Selection().CurBlock(), &b);
  // A plain click on empty canvas clears the selection (a band of nothing).
  Click(v, {700, 400});
  EXPECT_TRUE(Selected(v).empty());
  EXPECT_EQ(b.m_bSelected, 0);
  // Clicks that moved nothing change nothing.
  EXPECT_EQ(v.m_nSnapshots, 0);
}

TEST(SelectingTest, TheRubberBandSelectsWhatItTouchesAndTheLinesBetween) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {400, 300});
  CBlockObj& c = v.AddBlock(300, {600, 300});
  CConnectLineObj& ab = v.Link(a, b);
  CConnectLineObj& bc = v.Link(b, c);
  // From bottom right to top left: the band is normalized; it touches a's corner.
  v.view.OnMouseMove({{450, 400}});
  v.view.OnLButtonDown({{450, 400}, true});
  EXPECT_EQ(v.view.Mode(), EditMode::rubberBand);
  v.view.OnMouseMove({{334, 249}, true});
  // The band from (450,400) to (334,249) becomes 334..450 by 249..400. It holds b, touches a, and
  // misses c at x 600. Only line ab, whose two ends are both selected, gets its tags selected and
  // goes into Selection().Lines().
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&a, &b}));
  EXPECT_EQ(ab.m_bTagsSelected, 1);
  EXPECT_EQ(bc.m_bTagsSelected, 0);
  EXPECT_EQ(v.view.Selection().Lines(), (std::vector<CConnectLineObj*>{&ab}));
  // Shrinking the band drops what it no longer touches.
  v.view.OnMouseMove({{420, 320}, true});
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&b}));
  v.view.OnLButtonUp({{420, 320}});
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_EQ(c.m_bSelected, 0);
}

// The block already moves during the drag: (40,30) takes it from (500,300) to (540,330). The
// line's end and its last route point follow b's pin 1, while its start stays on a's pin 0. The
// release ends the move with one snapshot.
TEST(MovingTest, DraggingABlockMovesItAndItsLinesEnd) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  CConnectLineObj& ab = v.Link(a, b);
  const CPoint grab = Centre(b);
  v.view.OnMouseMove({grab});
  v.view.OnLButtonDown({grab, true});
  EXPECT_EQ(v.view.Mode(), EditMode::moving);
  EXPECT_EQ(v.host.m_cursor, ViewCursor::move);
  EXPECT_TRUE(v.host.m_bCaptured);
  v.view.OnMouseMove({grab.Offset(40, 30), true});
  EXPECT_EQ(b.m_pointLeftTop, CPoint(540, 330));
  EXPECT_EQ(ab.m_pointEnd, v.doc.GetBlockPinRect(b, 1)->CenterPoint());
  EXPECT_EQ(ab.m_arrRoute.back(), ab.m_pointEnd);
  EXPECT_EQ(ab.m_pointStart, v.doc.GetBlockPinRect(a, 0)->CenterPoint());
  v.view.OnLButtonUp({grab.Offset(40, 30)});
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_TRUE(v.doc.m_bModified);
  EXPECT_EQ(v.m_nSnapshots, 1);
}

// With both ends selected, every route point shifts by (50,20), so the route keeps its points and
// shape and is not rebuilt at one end.
TEST(MovingTest, ALineBetweenTwoMovingBlocksMovesWholeAndOnlyOnce) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  CConnectLineObj& ab = v.Link(a, b);
  const std::vector<CPoint> before = ab.m_arrRoute;
  Click(v, Centre(a));
  Click(v, Centre(b), true);
  DragBy(v, Centre(a), {50, 20});
  ASSERT_EQ(ab.m_arrRoute.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ab.m_arrRoute[i], before[i].Offset(50, 20));
  EXPECT_EQ(a.m_pointLeftTop, CPoint(350, 220));
  EXPECT_EQ(b.m_pointLeftTop, CPoint(550, 320));
}

// With terminal block 10 in the selection, a horizontal drag of 60 moves nothing, while a vertical
// drag of 40 moves the gate and the terminal by 40.
TEST(MovingTest, ASelectionWithATerminalMovesOnlyVertically) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(300, {300, 200});
  CBlockObj& i1 = v.Block(10);
  const CPoint i1Before = i1.m_pointLeftTop;
  Click(v, Centre(i1));
  Click(v, Centre(gate), true);
  DragBy(v, Centre(gate), {60, 0});
  EXPECT_EQ(gate.m_pointLeftTop, CPoint(300, 200));
  EXPECT_EQ(i1.m_pointLeftTop, i1Before);
  DragBy(v, Centre(gate), {0, 40});
  EXPECT_EQ(gate.m_pointLeftTop, CPoint(300, 240));
  EXPECT_EQ(i1.m_pointLeftTop, i1Before.Offset(0, 40));
}

TEST(MovingTest, AStepThatTakesALineOutOfTheWindowIsRefusedAndPutBack) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  CConnectLineObj& ab = v.Link(a, b);
  // The route is given a horizontal run at y 80, and that run decides when a move up is refused.
  ab.m_arrRoute = {ab.m_pointStart, {480, ab.m_pointStart.y}, {480, 80},
                   {490, 80},       {490, ab.m_pointEnd.y},   ab.m_pointEnd};
  Click(v, Centre(a));
  Click(v, Centre(b), true);
  const CPoint grab = Centre(a);
  v.view.OnMouseMove({grab});
  v.view.OnLButtonDown({grab, true});
  v.view.OnMouseMove({grab.Offset(0, -5), true});  // the route's top reaches 75: still inside
  EXPECT_EQ(a.m_pointLeftTop, CPoint(300, 195));
  // Moving up 15 would put the run at 65. That step is refused, and everything stays at the -5
  // position with the run at 75, so the top edge for lines lies between 65 and 75.
  v.view.OnMouseMove({grab.Offset(0, -15), true});  // 65: outside
  EXPECT_EQ(a.m_pointLeftTop, CPoint(300, 195));
  EXPECT_EQ(b.m_pointLeftTop, CPoint(500, 295));
  EXPECT_EQ(ab.m_arrRoute[2], CPoint(480, 75));
  ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(viewtext::kOutsideWindow));
  // The gesture ends; the selection stays; the mouse pauses on the view's timer.
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_EQ(Selected(v).size(), 2u);
  EXPECT_EQ(v.host.m_timers.at(CVynView::kPauseTimer), CVynView::kRefusedPauseMs);
  EXPECT_TRUE(v.view.IsInputPaused());
  EXPECT_EQ(v.m_nSnapshots, 1);        // the step that was taken
  v.view.OnLButtonDown({grab, true});  // ignored while paused
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  v.view.OnTimer(CVynView::kPauseTimer);
  EXPECT_FALSE(v.view.IsInputPaused());
  EXPECT_EQ(v.host.m_timers.count(CVynView::kPauseTimer), 0u);
}

// A point a window could never give (a pointer held far outside) is held at
// the edge of the area a diagram can hold before any gesture works with it.
TEST(MovingTest, PointsFarBeyondTheAreaAreHeldAtItsEdge) {
  // Each axis of the extreme point is held at plus or minus kMaxCoordinate by its sign, so
  // LastPoint reports the held point. Moving the block there counts as outside, so the block goes
  // back to (500,300) and the gesture ends.
  for (const CPoint far : {CPoint{INT32_MAX, INT32_MIN}, CPoint{INT32_MIN, INT32_MAX}}) {
    const CPoint held{far.x > 0 ? kMaxCoordinate : -kMaxCoordinate,
                      far.y > 0 ? kMaxCoordinate : -kMaxCoordinate};
    CLaidOutView v;
    CBlockObj& b = v.AddBlock(300, {500, 300});
    const CPoint grab = Centre(b);
    v.view.OnMouseMove({grab});
    v.view.OnLButtonDown({grab, true});
    v.view.OnMouseMove({far, true});
    EXPECT_EQ(v.view.LastPoint(), held);
    EXPECT_EQ(b.m_pointLeftTop, CPoint(500, 300));  // pulled back inside
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
    // A band from empty canvas to the far point.
    v.view.OnTimer(CVynView::kPauseTimer);
    v.view.OnMouseMove({{700, 400}});
    v.view.OnLButtonDown({{700, 400}, true});
    ASSERT_EQ(v.view.Mode(), EditMode::rubberBand);
    v.view.OnMouseMove({far, true});
    EXPECT_EQ(v.view.LastPoint(), held);
    v.view.OnLButtonUp({far});
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
  }
}

// Where a block dragged from (500, 300) ends, by the move area: left 80,
// top 80, right 1000, bottom 592 (the print label starts at 645).
struct ClampCase {
  const char* name;
  CSize drag;
  CPoint end;
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

// DragBy with a step of 1000 makes the drag one move. A block that would land outside the area
// comes back to (500,300) with the message, a beep and the refused cursor.
TEST_P(ClampTest, ABlockOutsideTheMoveAreaIsPulledBack) {
  const ClampCase& c = GetParam();
  CLaidOutView v;
  CBlockObj& b = v.AddBlock(300, {500, 300});
  DragBy(v, Centre(b), c.drag, 1000);  // one step
  EXPECT_EQ(b.m_pointLeftTop, c.end);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  // A case counts as pulled back when its expected end differs from the start plus the drag.
  const bool pulled = c.end != CPoint(500, 300).Offset(c.drag.cx, c.drag.cy);
  if (pulled) {
    ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
    EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(viewtext::kOutsideWindow));
    EXPECT_FALSE(v.host.m_messages.m_beeps.empty());
    EXPECT_EQ(v.host.m_cursor, ViewCursor::refused);
    // The pulled-back block alone stays selected.
    EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&b}));
  } else {
    EXPECT_TRUE(v.host.m_messages.m_messages.empty());
  }
}

// From x 500: +499 gives 999 and is kept, +500 gives 1000 and is refused, so the right limit is
// exclusive. -420 reaches 80 and is kept, while -421 is refused. Downward, +291 gives 591 and is
// kept, while +350 gives 650 and is refused.
INSTANTIATE_TEST_SUITE_P(Edges, ClampTest,
                         ::testing::Values(ClampCase{"Inside", {400, 200}, {900, 500}},
                                           ClampCase{"JustInsideRight", {499, 0}, {999, 300}},
                                           ClampCase{"PastRight", {500, 0}, {500, 300}},
                                           ClampCase{"OnLeftLimit", {-420, 0}, {80, 300}},
                                           ClampCase{"PastLeft", {-421, 0}, {500, 300}},
                                           ClampCase{"IntoTheLabel", {0, 350}, {500, 300}},
                                           ClampCase{"JustAboveBottom", {0, 291}, {500, 591}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The anchor decides here, not the top-left. Anchor (60,700) lies outside the area, so
// ClampSelection moves the block to top-left (85,587) and returns true, and a second call finds
// nothing left to move.
TEST(ClampSelectionTest, ABlockWhoseAnchorIsOutsideIsPushedInside) {
  CLaidOutView v;
  CBlockObj& b = v.AddBlock(300, {60, 300});
  b.m_pointAnchor = {60, 700};
  v.view.SelectBlock(b);
  EXPECT_TRUE(v.view.ClampSelection());
  EXPECT_EQ(b.m_pointLeftTop, CPoint(85, 587));
  EXPECT_FALSE(v.view.ClampSelection());
  v.view.StartCopyMove(b.m_pointLeftTop);
  b.m_pointLeftTop = {5, 5};
  EXPECT_FALSE(v.view.ClampSelection());  // a paste being placed is never clamped
}

// Escape puts a dragged selection back; the right button ends the move with
// the blocks where they were dragged, as one edit.
TEST(MovingTest, EscapePutsTheSelectionBackTheRightButtonKeepsIt) {
  // After five moves of (10,7), the block is at (550,335).
  for (const bool escape : {true, false}) {
    CLaidOutView v;
    CBlockObj& a = v.AddBlock(300, {300, 200});
    CBlockObj& b = v.AddBlock(300, {500, 300});
    CConnectLineObj& ab = v.Link(a, b);
    const std::vector<CPoint> route = ab.m_arrRoute;
    const int number = b.m_nNoBlock;
    const CPoint grab = Centre(b);
    v.view.OnMouseMove({grab});
    v.view.OnLButtonDown({grab, true});
    for (int i = 1; i <= 5; ++i) v.view.OnMouseMove({grab.Offset(10 * i, 7 * i), true});
    ASSERT_NE(b.m_pointLeftTop, CPoint(500, 300));
    // Escape brings back (500,300) and the original route with no snapshot. The right button keeps
    // the dragged position, and one snapshot exists by the time of the later left release, with no
    // menu opened.
    if (escape) {
      v.view.OnKeyDown({keys::kEscape});
    } else {
      v.view.OnRButtonDown({grab.Offset(50, 35), true, true});
    }
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
    // The blocks and lines are found anew: a put-back reads the diagram again.
    EXPECT_EQ(v.Block(number).m_pointLeftTop, escape ? CPoint(500, 300) : CPoint(550, 335));
    EXPECT_EQ(v.doc.m_listLines[0]->m_arrRoute == route, escape);
    v.view.OnLButtonUp({grab.Offset(50, 35)});
    EXPECT_EQ(v.m_nSnapshots, escape ? 0 : 1);
    EXPECT_TRUE(v.host.m_menus.empty());
  }
}

// StartCopyMove makes the selection follow plain moves with no button held. The test checks that
// IsInWindowArea reports (5,5) as inside while copying.
TEST(MovingTest, APasteFollowsTheMouseWithoutAButtonAndPassesTheAreaChecks) {
  CLaidOutView v;
  CBlockObj& b = v.AddBlock(300, {500, 300});
  v.view.SelectBlock(b);
  v.view.StartCopyMove({500, 300});
  EXPECT_TRUE(v.view.IsCopying());
  v.view.OnMouseMove({{560, 620}});  // into the print label: no clamping while copying
  EXPECT_EQ(b.m_pointLeftTop, CPoint(560, 620));
  EXPECT_TRUE(v.view.IsInWindowArea({5, 5}));
  v.view.OnLButtonDown({{560, 620}, true});
  v.view.OnLButtonUp({{560, 620}});
  EXPECT_FALSE(v.view.IsCopying());
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  // Dropped, it is held inside the window, above the print label.
  EXPECT_EQ(b.m_pointLeftTop.x, 560);
  // The drop keeps x 560 and moves y to MoveArea().bottom - 1, the last row inside the area. It
  // makes one snapshot.
  EXPECT_EQ(b.m_pointLeftTop.y, v.view.MoveArea().bottom - 1);
  EXPECT_EQ(v.m_nSnapshots, 1);
}

TEST(LineShapeTest, ReleasingTheMouseStraightensShortLinesIntoOneStep) {
  struct Case {
    int gap;  // from the output pin's centre to the input pin's centre
    bool reshaped;
  };
  // Of the gaps tried, 20 and 30 are straightened, while 4 and 31 are left as they are.
  for (const Case c : {Case{20, true}, Case{30, true}, Case{4, false}, Case{31, false}}) {
    CLaidOutView v;
    CBlockObj& a = v.AddBlock(300, {300, 200});
    const CPoint s = PinCentre(a, 0);
    // B's first input pin lies `gap` right of A's output and 60 below it.
    CBlockObj& b = v.AddBlock(300, {s.x + c.gap + 3, s.y + 48});
    CConnectLineObj& l = v.Link(a, b);
    ASSERT_EQ(l.m_pointEnd, CPoint(s.x + c.gap, s.y + 60));
    l.m_arrRoute = {s, {s.x, s.y + 30}, {s.x + c.gap, s.y + 30}, l.m_pointEnd};
    const auto before = l.m_arrRoute;
    // The modified flag is cleared first so that it shows whether the release reshaped the line.
    v.doc.SetModifiedFlag(false);
    Click(v, {700, 500});
    // A reshape is an edit: the lines are looked up again after it.
    const CConnectLineObj& after = *v.doc.m_listLines[0];
    if (c.reshaped) {
      // The straightened route turns at the midpoint. Gap 20 gives s.x + 10 for both bends, one at
      // the output's height and one 60 lower.
      const int32_t mid = s.x + c.gap / 2;
      EXPECT_EQ(after.m_arrRoute,
                (std::vector<CPoint>{s, {mid, s.y}, {mid, s.y + 60}, after.m_pointEnd}))
          << c.gap;
    } else {
      EXPECT_EQ(after.m_arrRoute, before) << c.gap;
    }
    EXPECT_EQ(v.doc.m_bModified, c.reshaped) << c.gap;
  }
}

// A right press on empty canvas shows the edit menu and clears the selection. On a block it
// selects only that block and makes it current, then shows the edit menu.
TEST(ContextMenuTest, TheRightButtonSelectsAndShowsTheMenuOfWhatIsUnderIt) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  CConnectLineObj& ab = v.Link(a, b);
  v.view.OnRButtonDown({{700, 500}, false, true});
  ASSERT_EQ(v.host.m_menus.size(), 1u);
  EXPECT_EQ(v.host.m_menus[0].menu, ViewMenu::edit);
  v.view.OnRButtonDown({Centre(a), false, true});
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&a}));
  EXPECT_EQ(v.view.Selection().CurBlock(), &a);
  EXPECT_EQ(v.host.m_menus.back().menu, ViewMenu::edit);
  v.view.OnRButtonDown({Centre(b), false, true});
  EXPECT_EQ(Selected(v), (std::vector<const CBlockObj*>{&b}));
  v.view.OnRButtonDown({{700, 500}, false, true});
  EXPECT_TRUE(Selected(v).empty());
  // On a line: only that line is highlighted, and the line menu shows.
  const CPoint onLine = ab.m_arrRoute[1].Offset(0, 10);
  v.view.OnRButtonDown({onLine, false, true});
  EXPECT_EQ(v.host.m_menus.back().menu, ViewMenu::line);
  EXPECT_EQ(v.host.m_menus.back().point, onLine);
  EXPECT_EQ(v.view.Selection().CurLine(), &ab);
  EXPECT_EQ(ab.m_bTagsSelected, 1);
}

// A double click on pin 1 normally shows the properties-not-yet message and selects nothing. With
// m_nConnectMode 1 it records a pin popup for that block and pin instead. A double click on
// terminal 10, or on a block while m_bMonitor is set, adds no message.
TEST(DoubleClickTest, APinInConnectModeOneOpensThePopupElseTheProperties) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  const CPoint pin1 = v.doc.GetBlockPinRect(a, 1)->CenterPoint();
  v.view.OnLButtonDblClk({pin1, true});
  ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(viewtext::kPropertiesNotYet));
  EXPECT_EQ(v.view.Selection().CurBlock(), nullptr);
  EXPECT_EQ(a.m_bSelected, 0);
  v.view.m_nConnectMode = 1;
  v.view.OnLButtonDblClk({pin1, true});
  ASSERT_EQ(v.host.m_pinPopups.size(), 1u);
  EXPECT_EQ(v.host.m_pinPopups[0].block, &a);
  EXPECT_EQ(v.host.m_pinPopups[0].pin, 1);
  EXPECT_EQ(v.host.m_messages.m_messages.size(), 1u);
  // Terminals have no property dialog.
  v.view.OnLButtonDblClk({Centre(v.Block(10)), true});
  EXPECT_EQ(v.host.m_messages.m_messages.size(), 1u);
  v.doc.m_bMonitor = 1;
  v.view.m_nConnectMode = 0;
  v.view.OnLButtonDblClk({Centre(a), true});
  EXPECT_EQ(v.host.m_messages.m_messages.size(), 1u);
}

}  // namespace
}  // namespace nuvel
