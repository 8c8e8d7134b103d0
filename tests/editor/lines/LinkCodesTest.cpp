// Link codes after a link, and the numbers label lines get.

#include <gtest/gtest.h>

#include "LineTestDiagram.h"
#include "editor/LinkCodes.h"

namespace nuvel {
namespace {

using test::CLineDiagram;

TEST(LinkCodesTest, TerminalsGiveTheirCodeAndBlocksShareAMiddleRelay) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {500, 200});
  CBlockObj& b3 = d.Add(types::kOr, {500, 400});
  ASSERT_EQ(d.Link(d.I(3), 0, b1, 1), 0);
  EXPECT_EQ(b1.m_nPinLink[1], 3);
  EXPECT_EQ(d.I(3).m_bMainPinLinked, 1);

  ASSERT_EQ(d.Link(b1, 0, b2, 2), 0);
  EXPECT_EQ(b1.m_nPinLink[0], 34);  // M0, the first free middle relay
  EXPECT_EQ(b2.m_nPinLink[2], 34);
  ASSERT_EQ(d.Link(b3, 1, b1, 0), 0);  // drawn from the input this time
  EXPECT_EQ(b1.m_nPinLink[0], 34);     // reused
  EXPECT_EQ(b3.m_nPinLink[1], 34);

  ASSERT_EQ(d.Link(b2, 0, d.Q(2), 2), 0);
  EXPECT_EQ(b2.m_nPinLink[0], 14);  // Q2's own code
  EXPECT_EQ(d.Q(2).m_bMainPinLinked, 1);
  EXPECT_EQ(d.Q(2).m_bOutPinLinked, 0);
}

TEST(LinkCodesTest, LabelLinesOfOneNumberShareTheirCode) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {600, 200});
  // The input side first: it learns the code once its partner exists.
  CConnectLineObj* in = d.Label(b2, 1, {560, 150});
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->m_nLineNo, 0);
  CConnectLineObj* out = d.Label(b1, 0, {380, 150});
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->m_nLineNo, 0);  // partners the input side
  EXPECT_EQ(b1.m_nPinLink[0], 34);
  EXPECT_EQ(b2.m_nPinLink[1], 34);

  // An output terminal's input side gives the block its terminal code.
  CBlockObj& b3 = d.Add(types::kNot, {300, 400});
  CConnectLineObj* q = d.Label(d.Q(1), 2, {900, 150});
  CConnectLineObj* o = d.Label(b3, 0, {400, 400});
  ASSERT_TRUE(q && o);
  o->m_nLineNo = q->m_nLineNo;
  PropagateLabelCodes(d.doc);
  EXPECT_EQ(b3.m_nPinLink[0], 13);
  EXPECT_EQ(d.Q(1).m_bMainPinLinked, 1);
}

TEST(LinkCodesTest, NextLabelNumber) {
  CLineDiagram d;
  CBlockObj& b1 = d.Add(types::kAnd, {300, 200});
  CBlockObj& b2 = d.Add(types::kOr, {300, 400});
  CBlockObj& b3 = d.Add(types::kOr, {600, 200});
  CBlockObj& cmp = d.Add(types::kComparator, {600, 400});
  // Output-side labels 0 and 1: a new output side gets 2, an input side 0.
  ASSERT_EQ(d.Label(b1, 0, {400, 150})->m_nLineNo, 0);
  ASSERT_EQ(d.Label(b2, 0, {400, 350})->m_nLineNo, 1);
  EXPECT_EQ(NextLabelNumber(d.doc, b3, 0), 2);
  EXPECT_EQ(NextLabelNumber(d.doc, b3, 1), 0);
  // Not a number already used at the same block.
  ASSERT_EQ(d.Label(b3, 1, {560, 150})->m_nLineNo, 0);
  EXPECT_EQ(NextLabelNumber(d.doc, b3, 2), 1);
  // A comparator's input never shares a number with an output of a block
  // numbered 50 and up, nor with a terminal's label.
  EXPECT_EQ(NextLabelNumber(d.doc, cmp, 1), 2);
  // An output terminal's input side avoids the number of the partnered pair.
  ASSERT_EQ(d.Label(d.Q(1), 2, {900, 150})->m_nLineNo, 1);
  // A terminal's output side avoids output-side numbers and those terminals use.
  EXPECT_EQ(NextLabelNumber(d.doc, d.I(1), 0), 2);
}

}  // namespace
}  // namespace nuvel
