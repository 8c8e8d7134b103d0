/*
 * Tests of resizing the active window by dragging its right edge, its bottom edge or its corner.
 * On the A4 and A3 formats the other side follows to keep the sheet's proportions; on the custom
 * format (page type 1) each axis moves on its own. A resize is refused when it would go under a
 * minimum height set by the terminal counts, onto a block, into the print label's band or within
 * 100 units of the canvas end. Output terminals follow the right edge, Escape or the right button
 * restore the window, and each completed resize makes one snapshot. The free function
 * HitTestWindowEdge returns 0 for none, 1 for right, 2 for bottom and 3 for corner.
 */
#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/StringTable.h"
#include "editor/ViewKeys.h"
#include "editor/ViewStrings.h"
#include "print/PageSheet.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

// On the right edge (x 1040) of the laid-out A4 window, which spans 70 to 705 in y.
constexpr CPoint kRightEdge{1040, 400};
constexpr CPoint kBottomEdge{500, 705};
// Two units inside the bottom-right corner, which the hit test still takes as the corner.
constexpr CPoint kCorner{1038, 703};

struct ResizeCase {
  const char* name;
  int pageSizeType;
  CPoint grab;
  CSize drag;
  // Added to width and height of a 970 by 635 window; A4 dragged 100 to the right becomes 1070 by
  // 700.
  CSize grown;  // change of width and height
};

class WindowResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(WindowResizeTest, DraggingAnEdgeKeepsTheSheetsProportions) {
  const ResizeCase& c = GetParam();
  CLaidOutView v(c.pageSizeType);
  // The same start lets the grown sizes of all page formats be compared with one expected
  // rectangle.
  v.doc.m_rectLogic = {70, 70, 1040, 705};  // the same start for every page format
  v.Drag(c.grab, c.grab + c.drag);
  EXPECT_EQ(v.doc.m_rectLogic, CRect(70, 70, 1040 + c.grown.cx, 705 + c.grown.cy));
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_TRUE(v.doc.m_bModified);
  EXPECT_EQ(v.m_nSnapshots, 1);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_TRUE(!v.view.Selection().HasBlocks());
}

// Custom cases show the axis that is not dragged stays put: a right-edge drag ignores its 37 down,
// a bottom drag its 30 across. On A4 the corner follows the larger step: 200 across gives width,
// 100 down gives height.
INSTANTIATE_TEST_SUITE_P(
    Edges, WindowResizeTest,
    ::testing::Values(ResizeCase{"A4Right", 4, kRightEdge, {100, 0}, {100, 65}},
                      ResizeCase{"CustomRight", 1, kRightEdge, {100, 37}, {100, 0}},
                      ResizeCase{"A3Right", 3, kRightEdge, {100, 0}, {100, 68}},
                      ResizeCase{"A4Bottom", 4, kBottomEdge, {0, 100}, {152, 100}},
                      ResizeCase{"CustomBottom", 1, kBottomEdge, {30, 100}, {0, 100}},
                      ResizeCase{"A4CornerWide", 4, kCorner, {200, 10}, {200, 130}},
                      ResizeCase{"A4CornerTall", 4, kCorner, {10, 100}, {152, 100}},
                      ResizeCase{"CustomCorner", 1, kCorner, {40, 90}, {40, 90}},
                      ResizeCase{"A4Shrink", 4, kRightEdge, {-100, 0}, {-100, -65}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowResizeRulesTest, OutputTerminalsFollowTheRightEdgeAndInputsStay) {
  CLaidOutView v;
  const CBlockObj& q1 = v.Block(50);
  const CBlockObj& i1 = v.Block(10);
  const CPoint i1Before = i1.m_pointLeftTop;
  const int32_t q1Top = q1.m_pointLeftTop.y;
  v.view.OnMouseMove({kRightEdge});
  v.view.OnLButtonDown({kRightEdge, true});
  EXPECT_EQ(v.view.Mode(), EditMode::windowResize);
  EXPECT_EQ(v.host.m_cursor, ViewCursor::sizeWE);
  v.view.OnMouseMove({kRightEdge.Offset(100, 0), true});
  // During the drag the terminal stands 12 left of the new edge at 1140 and is selected; its top
  // and the inputs do not move.
  EXPECT_EQ(q1.m_pointLeftTop, CPoint(1140 - 12, q1Top));
  EXPECT_EQ(q1.m_bSelected, 1);
  EXPECT_EQ(i1.m_pointLeftTop, i1Before);
  // The release rebuilds the blocks, so q1 and i1 must not be read after this; the terminal is
  // looked up again.
  v.view.OnLButtonUp({kRightEdge.Offset(100, 0)});
  // The resize was read back from its bytes: the terminal is found anew.
  EXPECT_EQ(v.Block(50).m_bSelected, 0);
}

TEST(WindowResizeRulesTest, LinesAtOutputTerminalsFollowThem) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(300, {800, 300});
  CBlockObj& q1 = v.Block(50);
  auto line = std::make_unique<CConnectLineObj>();
  CConnectLineObj& l = *line;
  l.m_pStartBlock = &gate;
  l.m_pEndBlock = &q1;
  l.m_nStartMidRelay = gate.m_nMidRelay;
  l.m_nEndMidRelay = q1.m_nMidRelay;
  l.m_nPinEndBlock = 2;
  CRect out, in;
  gate.GetPinRect(out, 0);
  q1.GetPinRect(in, 2);
  // The route runs from the gate's output pin to q1's pin 2, so its last point should track that
  // pin.
  l.MakeRoute(out.CenterPoint().x, out.CenterPoint().y, in.CenterPoint().x, in.CenterPoint().y);
  v.doc.AddLine(std::move(line));

  v.Drag(kRightEdge, kRightEdge.Offset(100, 0));
  // The resize was read back from its bytes: blocks and lines are found anew.
  const CConnectLineObj& moved = *v.doc.m_listLines[0];
  v.Block(50).GetPinRect(in, 2);
  EXPECT_EQ(moved.m_pointEnd, in.CenterPoint());
  EXPECT_EQ(moved.m_arrRoute.back(), in.CenterPoint());
  EXPECT_EQ(moved.m_pointStart, out.CenterPoint());
}

TEST(WindowResizeRulesTest, BelowTheMinimumHeightTheWindowStaysSilently) {
  struct Case {
    int inputs, outputs, minimum;
  };
  for (const Case c : {Case{6, 4, 350}, Case{12, 8, 500}}) {
    CLaidOutView v(1, c.inputs, c.outputs);
    v.doc.m_rectLogic = {70, 70, 1040, 705};
    // Without blocks, the block rule cannot refuse first, so the height rule alone decides.
    v.doc.m_listBlocks.clear();  // nothing to run into
    // For 6 inputs and 4 outputs the minimum is 350, so reach is 705 minus 420, 285 units up from
    // the bottom.
    const int reach = 705 - (70 + c.minimum);
    // One unit too far is refused; exactly the minimum is taken.
    v.Drag(kBottomEdge, kBottomEdge.Offset(0, -reach - 1));
    EXPECT_EQ(v.doc.m_rectLogic.bottom, 705) << c.inputs;
    v.Drag(kBottomEdge, kBottomEdge.Offset(0, -reach));
    EXPECT_EQ(v.doc.m_rectLogic.bottom, 70 + c.minimum) << c.inputs;
    EXPECT_TRUE(v.host.m_messages.m_messages.empty());
  }
}

TEST(WindowResizeRulesTest, ShrinkingOntoABlockIsRefusedWithAMessage) {
  CLaidOutView v(1);
  v.AddBlock(300, {800, 200});     // right side at 835
  // Right at 855 is 20 beyond the block's right side of 835 and is allowed; 854 is refused below.
  v.Drag(kRightEdge, {855, 400});  // 20 units left: still allowed
  EXPECT_EQ(v.doc.m_rectLogic.right, 855);
  const int snapshots = v.m_nSnapshots;
  v.doc.SetModifiedFlag(false);
  v.view.OnMouseMove({855, 400});
  v.view.OnLButtonDown({{855, 400}, true});
  const int updates = v.host.m_nUpdateAll;
  v.view.OnMouseMove({{854, 400}, true});
  EXPECT_EQ(v.doc.m_rectLogic.right, 855);
  ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(viewtext::kWindowOverBlocks));
  // The refusal costs one full update.
  EXPECT_EQ(v.host.m_nUpdateAll, updates + 1);
  // The message box takes the button's release: the refusal ends the drag
  // with the window as it was, and a drag of nothing but the refused step
  // leaves nothing to undo.
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  v.view.OnMouseMove({840, 400});
  EXPECT_EQ(v.doc.m_rectLogic.right, 855);
  EXPECT_FALSE(v.doc.m_bModified);
  EXPECT_EQ(v.m_nSnapshots, snapshots);
  // A drag that grows first keeps what it grew when a later step is refused.
  v.view.OnLButtonDown({{855, 400}, true});
  // The drag first grows to 904, then asks for 834, inside the block; the 904 already taken stays
  // and becomes the one snapshot.
  v.view.OnMouseMove({{904, 400}, true});
  v.view.OnMouseMove({{834, 400}, true});
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_EQ(v.doc.m_rectLogic.right, 904);
  EXPECT_TRUE(v.doc.m_bModified);
  EXPECT_EQ(v.m_nSnapshots, snapshots + 1);
}

TEST(WindowResizeRulesTest, EscapeAndTheRightButtonPutTheWindowBack) {
  for (const bool escape : {true, false}) {
    CLaidOutView v;
    const CRect before = v.doc.m_rectLogic;
    const CPoint q1 = v.Block(50).m_pointLeftTop;
    v.view.OnMouseMove({kRightEdge});
    v.view.OnLButtonDown({kRightEdge, true});
    v.view.OnMouseMove({kRightEdge.Offset(120, 0), true});
    // Checked while the button is still down, before the cancel.
    ASSERT_NE(v.doc.m_rectLogic, before);
    if (escape) {
      v.view.OnKeyDown({keys::kEscape});
    } else {
      v.view.OnRButtonDown({kRightEdge.Offset(120, 0), true, true});
    }
    EXPECT_EQ(v.view.Mode(), EditMode::idle) << escape;
    EXPECT_EQ(v.doc.m_rectLogic, before) << escape;
    EXPECT_EQ(v.Block(50).m_pointLeftTop, q1) << escape;
    EXPECT_FALSE(v.host.m_bCaptured);
    // The release after a cancel finds no resize to finish, so no snapshot is taken.
    v.view.OnLButtonUp({kRightEdge.Offset(120, 0)});
    EXPECT_EQ(v.m_nSnapshots, 0) << escape;
  }
}

TEST(WindowResizeRulesTest, TheBottomKeepsRoomForThePrintLabel) {
  CLaidOutView v(1);
  // Bottom 630 minus the 60-unit band is 570, 20 below the block's bottom of 550; 629 is refused
  // with a message.
  v.AddBlock(300, {300, 500});  // bottom at 550; label band 60 high
  v.Drag(kBottomEdge, {500, 629});
  EXPECT_EQ(v.doc.m_rectLogic.bottom, 705);
  EXPECT_EQ(v.host.m_messages.m_messages.size(), 1u);
  v.Drag(kBottomEdge, {500, 630});
  EXPECT_EQ(v.doc.m_rectLogic.bottom, 630);
}

TEST(WindowResizeRulesTest, TheWindowStaysOneHundredUnitsInsideTheCanvas) {
  CLaidOutView v(1);
  // A client area as large as the canvas means the drag never scrolls, so pointer points equal
  // canvas points.
  v.host.m_sizeClient = CVynView::kInitialCanvas;  // the whole canvas in view: no scrolling
  const int32_t limit = CVynView::kInitialCanvas.cx - 100;
  v.Drag(kRightEdge, {limit, 400});
  EXPECT_EQ(v.doc.m_rectLogic.right, limit);
  v.Drag({limit, 400}, {limit + 1, 400});
  EXPECT_EQ(v.doc.m_rectLogic.right, limit);
  ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
  // Growing one unit past the canvas width less 100 is refused with this message.
  EXPECT_EQ(v.host.m_messages.m_messages[0].text, "Maximal window size reached");
}

TEST(WindowEdgeTest, HitTestFindsCornerThenRightThenBottom) {
  const CRect w{70, 70, 1040, 705};
  struct Case {
    CPoint p;
    int edge;
  };
  // The corner zone reaches at least 5 inside and 1 outside, e.g. (1035, 700) and (1041, 706),
  // while the right edge is taken only at x 1039 to 1040 and the bottom only at y 704 to 705, both
  // from the window's left or top.
  const Case cases[] = {
      {{1035, 700}, 3}, {{1041, 706}, 3}, {{1042, 700}, 0}, {{1039, 300}, 1},
      {{1040, 70}, 1},  {{1041, 300}, 0}, {{1040, 705}, 3}, {{500, 704}, 2},
      {{70, 705}, 2},   {{500, 706}, 0},  {{69, 705}, 0},   {{500, 400}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestWindowEdge(w, c.p), c.edge) << c.p.x << "," << c.p.y;
  }
}

TEST(WindowEdgeTest, SimulationHasNoEdges) {
  CLaidOutView v;
  v.view.SetMode(EditMode::simulation);
  // The view's own hit test reports no edge while simulating, so no resize can start.
  EXPECT_EQ(v.view.HitTestWindowEdge(kRightEdge), 0);
}

}  // namespace
}  // namespace nuvel
