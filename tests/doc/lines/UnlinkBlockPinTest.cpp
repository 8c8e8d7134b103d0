// Taking the line at a pin out of the diagram and releasing both of its ends.

#include <gtest/gtest.h>

#include "doc/UnlinkBlockPin.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"

namespace nuvel::test {
namespace {

class UnlinkBlockPinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.InitNewDiagram();  // I1..I6 are blocks 0..5, Q1..Q4 blocks 6..9
    for (int i = 0; i < 3; ++i) {
      auto block = std::make_unique<CBlockObj>(300);
      block->m_pointLeftTop = {200 + 100 * i, 200};
      doc.AddBlock(std::move(block));
    }
  }

  CBlockObj& Block(size_t i) { return *doc.m_listBlocks[i]; }
  CBlockInOut& Terminal(size_t i) { return dynamic_cast<CBlockInOut&>(Block(i)); }
  CBlockObj& Function(size_t i) { return Block(10 + i); }

  // A line from `from`'s pin to `to`'s pin, with the link code taken over
  // by the input, as the editor leaves it.
  CConnectLineObj& Link(CBlockObj& from, int fromPin, CBlockObj& to, int toPin) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pStartBlock = &from;
    line->m_pEndBlock = &to;
    line->m_nStartMidRelay = from.m_nMidRelay;
    line->m_nEndMidRelay = to.m_nMidRelay;
    line->m_nPinStartBlock = fromPin;
    line->m_nPinEndBlock = toPin;
    CConnectLineObj& ref = *line;
    doc.AddLine(std::move(line));
    return ref;
  }

  CVynDoc doc;
};

TEST_F(UnlinkBlockPinTest, LastLineFromAnOutputClearsItsCode) {
  Function(0).m_nPinLink[0] = 39;
  Function(1).m_nPinLink[1] = 39;
  CConnectLineObj& line = Link(Function(0), 0, Function(1), 1);

  auto taken = UnlinkBlockPin(doc, Function(1), 1);
  ASSERT_EQ(taken.get(), &line);
  EXPECT_TRUE(doc.m_listLines.empty());
  EXPECT_EQ(Function(1).m_nPinLink[1], 23);
  EXPECT_EQ(Function(0).m_nPinLink[0], 0);
}

TEST_F(UnlinkBlockPinTest, OutputKeepsItsCodeWhileAnotherLineLeavesIt) {
  Function(0).m_nPinLink[0] = 39;
  Function(1).m_nPinLink[1] = 39;
  Function(2).m_nPinLink[2] = 39;
  Link(Function(0), 0, Function(1), 1);
  CConnectLineObj& other = Link(Function(0), 0, Function(2), 2);

  ASSERT_NE(UnlinkBlockPin(doc, Function(0), 0), nullptr);  // the first line at the output
  ASSERT_EQ(doc.m_listLines.size(), 1u);
  EXPECT_EQ(doc.m_listLines[0].get(), &other);
  EXPECT_EQ(Function(0).m_nPinLink[0], 39);
  EXPECT_EQ(Function(1).m_nPinLink[1], 23);
  EXPECT_EQ(Function(2).m_nPinLink[2], 39);
}

TEST_F(UnlinkBlockPinTest, TerminalsLoseTheirLinkedFlags) {
  // I1 -> B1 input 1, and B2 -> Q1 (the output terminal's input is pin 2).
  Terminal(0).m_bMainPinLinked = 1;
  Function(0).m_nPinLink[1] = 1;
  Link(Terminal(0), 0, Function(0), 1);
  Terminal(6).m_bMainPinLinked = 1;
  Function(1).m_nPinLink[0] = 13;
  Link(Function(1), 0, Terminal(6), 2);

  ASSERT_NE(UnlinkBlockPin(doc, Function(0), 1), nullptr);
  EXPECT_EQ(Terminal(0).m_bMainPinLinked, 0);
  EXPECT_EQ(Terminal(0).m_nPinLink[0], 1);  // a terminal keeps its own code
  EXPECT_EQ(Function(0).m_nPinLink[1], 23);

  ASSERT_NE(UnlinkBlockPin(doc, Terminal(6), 2), nullptr);
  EXPECT_EQ(Terminal(6).m_bMainPinLinked, 0);
  EXPECT_EQ(Terminal(6).m_nPinLink[2], 23);
  EXPECT_EQ(Function(1).m_nPinLink[0], 0);
  EXPECT_TRUE(doc.m_listLines.empty());
}

TEST_F(UnlinkBlockPinTest, OutputTerminalDrivenAtItsOwnPinLosesOutFlag) {
  Terminal(7).m_bOutPinLinked = 1;
  Function(0).m_nPinLink[2] = 14;
  Link(Function(0), 2, Terminal(7), 0);  // drawn from the input
  ASSERT_NE(UnlinkBlockPin(doc, Function(0), 2), nullptr);
  EXPECT_EQ(Terminal(7).m_bOutPinLinked, 0);
  EXPECT_EQ(Function(0).m_nPinLink[2], 23);
}

TEST_F(UnlinkBlockPinTest, StaleTerminalLinesGoWithIt) {
  Function(0).m_nPinLink[0] = 39;
  Function(1).m_nPinLink[1] = 39;
  Link(Function(0), 0, Function(1), 1);
  Function(2).m_nPinLink[1] = 22;  // LO, yet a line from I2 still ends there
  Link(Terminal(1), 0, Function(2), 1);
  Function(2).m_nPinLink[2] = 3;  // I3 really feeds this one
  CConnectLineObj& live = Link(Terminal(2), 0, Function(2), 2);
  CConnectLineObj& deleted = Link(Terminal(3), 0, Function(2), 3);
  deleted.m_bDeleted = 1;  // marked lines are left for undo to deal with

  ASSERT_NE(UnlinkBlockPin(doc, Function(1), 1), nullptr);
  ASSERT_EQ(doc.m_listLines.size(), 2u);
  EXPECT_EQ(doc.m_listLines[0].get(), &live);
  EXPECT_EQ(doc.m_listLines[1].get(), &deleted);
}

TEST_F(UnlinkBlockPinTest, NoLineAtThePinChangesNothing) {
  Function(0).m_nPinLink[0] = 39;
  Function(1).m_nPinLink[1] = 39;
  CConnectLineObj& line = Link(Function(0), 0, Function(1), 1);
  line.m_nPinEndBlock = 1;
  EXPECT_EQ(UnlinkBlockPin(doc, Function(1), 2), nullptr);
  CConnectLineObj& marked = Link(Function(0), 0, Function(2), 3);
  marked.m_bDeleted = 1;
  EXPECT_EQ(UnlinkBlockPin(doc, Function(2), 3), nullptr);
  EXPECT_EQ(doc.m_listLines.size(), 2u);
  EXPECT_EQ(Function(0).m_nPinLink[0], 39);
}

}  // namespace
}  // namespace nuvel::test
