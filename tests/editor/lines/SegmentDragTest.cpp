// Dragging one segment of a line.

#include <gtest/gtest.h>

#include "LineTestDiagram.h"
#include "editor/SegmentDrag.h"

namespace nuvel {
namespace {

using test::CLineDiagram;

// B1's output (338, 225) to B2's input 2 (538, 325): a Z through x = 438.
struct CZLine : CLineDiagram {
  CConnectLineObj* line = nullptr;
  CZLine() {
    CBlockObj& b1 = Add(types::kAnd, {300, 200});
    CBlockObj& b2 = Add(types::kOr, {541, 300});
    Link(b1, 0, b2, 2, {}, &line);
    // The flag is cleared so each test sees only what its own drag sets.
    doc.m_bRoutesEdited = 0;
  }
};

TEST(SegmentDragTest, InnerSegmentsMoveAcrossTheirDirection) {
  struct Case {
    const char* name;
    CPoint grab;
    CSize delta;
    bool moved;
    std::vector<CPoint> route;
  };
  // A vertical leg takes only the x part of the drag: 438 + 30 = 468, and the 17 in y is dropped;
  // segments joined to a pin stay put.
  const Case cases[] = {
      {"vertical leg sideways",
       {440, 280},
       {30, 17},
       true,
       {{338, 225}, {468, 225}, {468, 325}, {538, 325}}},
      {"first segment is fixed",
       {380, 226},
       {0, 20},
       false,
       {{338, 225}, {438, 225}, {438, 325}, {538, 325}}},
      {"last segment is fixed",
       {500, 324},
       {0, 20},
       false,
       {{338, 225}, {438, 225}, {438, 325}, {538, 325}}},
      {"nothing under the grab",
       {600, 600},
       {5, 5},
       false,
       {{338, 225}, {438, 225}, {438, 325}, {538, 325}}},
  };
  for (const Case& c : cases) {
    CZLine d;
    // DragSegment reports whether any segment moved, and the route must match either way.
    EXPECT_EQ(DragSegment(d.doc, *d.line, c.grab, c.delta), c.moved) << c.name;
    EXPECT_EQ(d.line->m_arrRoute, c.route) << c.name;
    // The routes-edited flag is set exactly when a segment moved.
    EXPECT_EQ(d.doc.m_bRoutesEdited, c.moved ? 1 : 0) << c.name;
  }
}

TEST(SegmentDragTest, AHorizontalLegMovesUpAndDownAndALabelEndFollows) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CConnectLineObj* label = d.Label(b1, 0, {400, 150});
  ASSERT_NE(label, nullptr);
  // (338,225) (369,225) (369,150) (400,150): the last leg of a label line moves.
  EXPECT_TRUE(DragSegment(d.doc, *label, {390, 151}, {7, -20}));
  EXPECT_EQ(label->m_arrRoute,
            (std::vector<CPoint>{{338, 225}, {369, 225}, {369, 130}, {400, 130}}));
  EXPECT_EQ(label->m_pointEnd, CPoint(400, 130));
}

TEST(SegmentDragTest, DraggingTwoLegsTogetherLeavesNoNeedlessPoints) {
  CZLine d;
  // Moving the vertical leg onto the end pin's x makes the last two legs one.
  EXPECT_TRUE(DragSegment(d.doc, *d.line, {438, 300}, {100, 0}));
  EXPECT_EQ(d.line->m_arrRoute, (std::vector<CPoint>{{338, 225}, {538, 225}, {538, 325}}));
}

TEST(SegmentDragTest, RoutePointsOutsideTheWindowArePulledIn) {
  CZLine d;
  d.line->m_arrRoute[1].x = 20;
  d.line->m_arrRoute[2].x = 1200;
  // Points left and right of the link window are brought back to fixed x values; the call returns
  // true only while it still changes something.
  EXPECT_TRUE(PullRoutesIntoWindow(d.doc));
  EXPECT_EQ(d.line->m_arrRoute[1].x, 100);
  EXPECT_EQ(d.line->m_arrRoute[2].x, 1070);
  // A second pass finds every point inside and returns false.
  EXPECT_FALSE(PullRoutesIntoWindow(d.doc));
}

}  // namespace
}  // namespace nuvel
