// The document's services to its lines: which pins are linked, and the line
// ends put back on their pins after a zoom.

#include <gtest/gtest.h>

#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

// Two AND blocks, each 35 by 50, with top-left corners at (200, 100) and (400, 200); the pin
// centres that the later tests expect follow from these sizes and places.
struct TwoBlocks {
  CVynDoc doc;
  CBlockObj* b1 = nullptr;
  CBlockObj* b2 = nullptr;

  TwoBlocks() {
    b1 = Add({200, 100});
    b2 = Add({400, 200});
  }
  CBlockObj* Add(CPoint at) {
    auto block = std::make_unique<CBlockObj>(types::kAnd);
    block->m_pointLeftTop = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    // The raw pointer is read before the unique_ptr is handed to the document, which then holds
    // the block.
    CBlockObj* raw = block.get();
    doc.AddBlock(std::move(block));
    return raw;
  }
  // A line from B1's output to B2's first input whose ends are stale.
  CConnectLineObj& Line(std::vector<CPoint> route) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pStartBlock = b1;
    line->m_nStartMidRelay = b1->m_nMidRelay;
    line->m_nPinStartBlock = 0;
    line->m_pEndBlock = b2;
    line->m_nEndMidRelay = b2->m_nMidRelay;
    line->m_nPinEndBlock = 1;
    line->m_arrRoute = std::move(route);
    line->m_pointStart = line->m_arrRoute.front();
    line->m_pointEnd = line->m_arrRoute.back();
    // The line lives on the heap, so handing its unique_ptr to the document does not move it, and
    // this reference keeps naming the stored line.
    CConnectLineObj& l = *line;
    doc.AddLine(std::move(line));
    return l;
  }
};

TEST(PinLinkedTest, EitherEndLinksItsPinWhileTheLineIsNotDeleted) {
  TwoBlocks d;
  CConnectLineObj& line = d.Line({{0, 0}, {10, 10}});
  EXPECT_TRUE(d.doc.IsPinLinked(*d.b1, 0));
  EXPECT_TRUE(d.doc.IsPinLinked(*d.b2, 1));
  EXPECT_FALSE(d.doc.IsPinLinked(*d.b2, 2));
  EXPECT_FALSE(d.doc.IsPinLinked(*d.b1, 1));  // the pin index counts, not only the block
  // A deleted line stays in the document's list but no longer links either of its pins.
  line.m_bDeleted = 1;
  EXPECT_FALSE(d.doc.IsPinLinked(*d.b1, 0));
  EXPECT_FALSE(d.doc.IsPinLinked(*d.b2, 1));
}

TEST(RecomputeLineEndsTest, EndsGoToPinCentresAndInnerPointsScaleAndSnap) {
  // B1's output pin centre is (238, 125), B2's first input (397, 212).
  struct Case {
    const char* what;
    float factor;
    std::vector<CPoint> route;
    std::vector<CPoint> expected;
  };
  // In the second case (150, 62) doubles to (300, 124), whose y is within 1 of the start's 125 and
  // snaps to it, while (150, 106) doubles to (300, 212), already at the end's height. In the third
  // case (239, 124) snaps onto the start at (238, 125), and (396, 300) takes the end's x of 397
  // but keeps its own y. The old ends (1, 1) and (5, 5) are never scaled, only replaced by the pin
  // centres.
  const Case cases[] = {
      {"same zoom: points within 1 of an end's height snap to it",
       1.0f,
       {{1, 1}, {300, 124}, {300, 213}, {5, 5}},
       {{238, 125}, {300, 125}, {300, 212}, {397, 212}}},
      {"inner points doubled, then snapped",
       2.0f,
       {{1, 1}, {150, 62}, {150, 106}, {5, 5}},
       {{238, 125}, {300, 125}, {300, 212}, {397, 212}}},
      {"x within 1 of the start's x snaps to it",
       1.0f,
       {{1, 1}, {239, 124}, {396, 300}, {5, 5}},
       {{238, 125}, {238, 125}, {397, 300}, {397, 212}}},
  };
  for (const Case& c : cases) {
    TwoBlocks d;
    CConnectLineObj& line = d.Line(c.route);
    d.doc.RecomputeLineEnds(c.factor);
    EXPECT_EQ(line.m_pointStart, (CPoint{238, 125})) << c.what;
    EXPECT_EQ(line.m_pointEnd, (CPoint{397, 212})) << c.what;
    EXPECT_EQ(line.m_arrRoute, c.expected) << c.what;
  }
}

TEST(RecomputeLineEndsTest, NumberedAndDeletedLinesStayAndAMissingEndKeepsItsPoint) {
  TwoBlocks d;
  CConnectLineObj& label = d.Line({{1, 1}, {50, 1}, {50, 9}, {90, 9}});
  label.m_bNumbered = 1;
  CConnectLineObj& deleted = d.Line({{1, 1}, {50, 1}, {50, 9}, {90, 9}});
  deleted.m_bDeleted = 1;
  CConnectLineObj& open = d.Line({{1, 1}, {150, 1}, {150, 90}, {90, 90}});
  // With no end block the start still moves to B1's pin, while the end point and the last route
  // point both stay at (90, 90).
  open.m_pEndBlock = nullptr;
  d.doc.RecomputeLineEnds(1.0f);
  for (const CConnectLineObj* l : {&label, &deleted}) {
    EXPECT_EQ(l->m_arrRoute, (std::vector<CPoint>{{1, 1}, {50, 1}, {50, 9}, {90, 9}}));
    EXPECT_EQ(l->m_pointStart, (CPoint{1, 1}));
  }
  EXPECT_EQ(open.m_pointStart, (CPoint{238, 125}));
  EXPECT_EQ(open.m_pointEnd, (CPoint{90, 90}));
  EXPECT_EQ(open.m_arrRoute.back(), (CPoint{90, 90}));
}

}  // namespace
}  // namespace nuvel
