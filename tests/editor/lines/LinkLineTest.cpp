// Finishing a line at a pin or as a label line: routes, connect modes,
// tapping an existing line.

#include <gtest/gtest.h>

#include "LineTestDiagram.h"
#include "editor/LinkRules.h"

namespace nuvel {
namespace {

using test::CLineDiagram;

// B1 at (300, 200) has its output pin's centre at (338, 225).
TEST(LinkLineTest, AutoRouteCrossesHalfWay) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {541, 300});  // input 2 at (538, 325)
  CConnectLineObj* line = nullptr;
  ASSERT_EQ(d.Link(b1, 0, b2, 2, {}, &line), 0);
  // Auto routing turns half way between the pins, at x = (338 + 538) / 2 = 438, so the route runs
  // right, down that x and right again into the input.
  EXPECT_EQ(line->m_arrRoute,
            (std::vector<CPoint>{{338, 225}, {438, 225}, {438, 325}, {538, 325}}));
  EXPECT_EQ(line->m_pointStart, CPoint(338, 225));
  EXPECT_EQ(line->m_pointEnd, CPoint(538, 325));
  // The finished line records the end block's middle relay as it stands when the link is made.
  EXPECT_EQ(line->m_nEndMidRelay, b2.m_nMidRelay);
  EXPECT_EQ(line->m_nShowMode, 0);
  EXPECT_TRUE(d.doc.m_bModified);
}

TEST(LinkLineTest, AnInputLeftOfTheOutputGetsStubs) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {329, 300});  // input 2 at (326, 325)
  CConnectLineObj* line = nullptr;
  ASSERT_EQ(d.Link(b1, 0, b2, 2, {}, &line), 0);
  const auto& r = line->m_arrRoute;
  // The input at x 326 lies left of the output at x 338, so a half-way turn would run backwards;
  // stubs on both ends need at least four points.
  ASSERT_GE(r.size(), 4u);
  // Leaves the output to the right for 12 units and reaches the input from the left.
  EXPECT_EQ(r[0], CPoint(338, 225));
  EXPECT_EQ(r[1], CPoint(350, 225));
  EXPECT_EQ(r[r.size() - 2], CPoint(314, 325));
  EXPECT_EQ(r.back(), CPoint(326, 325));
  // Whatever the middle of the route looks like, every segment stays horizontal or vertical.
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    EXPECT_TRUE(r[i].x == r[i + 1].x || r[i].y == r[i + 1].y) << i;
  }
}

TEST(LinkLineTest, ManualRouteTurnsOnceBeforeTheEndPin) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {541, 300});
  CConnectLineObj* line = nullptr;
  // With auto routing off ({false, 0}), the route runs along the output's y to the input's x, then
  // down to the pin: one corner, three points.
  ASSERT_EQ(d.Link(b1, 0, b2, 2, {false, 0}, &line), 0);
  EXPECT_EQ(line->m_arrRoute, (std::vector<CPoint>{{338, 225}, {538, 225}, {538, 325}}));
}

TEST(LinkLineTest, ConnectModesGiveTheLinesDisplay) {
  // Each connect mode starts from a fresh diagram, so no line from an earlier mode is counted.
  for (int mode : {0, 1, 2}) {
    CLineDiagram d;
    CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
    CBlockObj& b2 = d.Add(types::kOr, {541, 300});
    CConnectLineObj* line = nullptr;
    ASSERT_EQ(d.Link(b1, 0, b2, 2, {true, mode}, &line), 0);
    EXPECT_EQ(line->m_nShowMode, mode);
    // Only mode 2 gives the line tags, and its first tag lies on the line's start point.
    EXPECT_EQ(line->HasTags(), mode == 2);
    if (mode == 2) {
      EXPECT_EQ(line->m_arrTags.front(), line->m_pointStart);
    }
  }
}

TEST(LinkLineTest, LabelLinesEndAtTheClickAndStopAtOneHundred) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  int refusal = -1;
  CConnectLineObj* first = d.Label(b1, 0, {400, 150}, &refusal);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(refusal, 0);
  EXPECT_EQ(first->m_bNumbered, 1);
  EXPECT_EQ(first->m_pEndBlock, nullptr);
  EXPECT_EQ(first->m_nPinEndBlock, -1);
  // A label line turns half way to the click as well: (338 + 400) / 2 = 369.
  EXPECT_EQ(first->m_arrRoute,
            (std::vector<CPoint>{{338, 225}, {369, 225}, {369, 150}, {400, 150}}));
  // The first label line leaves the document's next label number at 1.
  EXPECT_EQ(d.doc.m_nNextLabelNo, 1);
  // The first line plus kMaxLabelLines - 1 more must reach the count of 100 checked next.
  for (int i = 1; i < kMaxLabelLines; ++i) ASSERT_NE(d.Label(b1, 0, {400, 150}), nullptr) << i;
  EXPECT_EQ(CountLabelLines(d.doc), 100);
  // The 101st label line is refused with kTooManyLabelLines and adds nothing to the count.
  EXPECT_EQ(d.Label(b1, 0, {400, 150}, &refusal), nullptr);
  EXPECT_EQ(refusal, linktext::kTooManyLabelLines);
  EXPECT_EQ(CountLabelLines(d.doc), 100);
}

TEST(LinkLineTest, PinsAndTappedLines) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {541, 300});
  ASSERT_EQ(d.Link(b1, 0, b2, 2), 0);
  // One unit off the pin centre still finds the pin itself, not the line that ends there.
  const CPinRef pin = PinUnderPoint(d.doc, {537, 324});
  EXPECT_EQ(pin.block, &b2);
  EXPECT_EQ(pin.pin, 2);
  EXPECT_EQ(pin.tapped, nullptr);
  // On the vertical leg (within 2 units), the line's output side answers.
  const CPinRef tap = PinUnderPoint(d.doc, {440, 280});
  EXPECT_EQ(tap.block, &b1);
  EXPECT_EQ(tap.pin, 0);
  EXPECT_EQ(tap.tapped, d.doc.m_listLines.back().get());
  // x 441 is three units from the leg at x 438, beyond the two-unit reach.
  EXPECT_FALSE(PinUnderPoint(d.doc, {441, 280}));
  EXPECT_FALSE(PinUnderPoint(d.doc, {438, 225}));  // a corner is no segment's inside
}

}  // namespace
}  // namespace nuvel
