/*
 * Checks that ConnectAllByLinkCodes turns the pin link codes of a diagram that has no lines into
 * drawn lines. ImportedDiagram builds a 6-input, 4-output diagram with one AND block that carries
 * codes, and the document's m_nRebuiltLineMode becomes each new line's m_nShowMode. The lines come
 * out in a fixed order, each with a route whose ends sit on the line's end points, and the
 * terminals they touch are marked as linked. When the document has lines hidden, nothing is built.
 */
#include <gtest/gtest.h>

#include "doc/LinkRebuild.h"
#include "doc/RouteRepair.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

// One AND block fed by I1 and I2 and driving Q1, with no lines yet, as a
// transfer-file import or a read-back leaves it.
struct ImportedDiagram {
  CVynDoc doc;
  CBlockObj* b1 = nullptr;

  explicit ImportedDiagram(int lineMode) {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
    doc.m_nRebuiltLineMode = lineMode;
    auto block = std::make_unique<CBlockObj>(types::kAnd);
    block->m_pointLeftTop = {300, 200};
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    // These four codes give only three lines, and terminal 50's pin 2 ends up with code 13, the
    // same code as this block's pin 0.
    block->m_nPinLink = {13, 1, 2, 23};
    b1 = block.get();
    doc.AddBlock(std::move(block));
  }
  // Finds a terminal by its block number; throwing makes a wrong number fail the test instead of
  // returning a bad reference.
  CBlockInOut& Terminal(int number) {
    for (auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return dynamic_cast<CBlockInOut&>(*b);
    }
    throw std::runtime_error("no terminal");
  }
};

TEST(ConnectAllByLinkCodesTest, OneAndBlockGetsItsThreeLines) {
  for (int mode : {0, 2}) {
    ImportedDiagram d(mode);
    CRouteRepairer router;
    ConnectAllByLinkCodes(d.doc, &router);

    ASSERT_EQ(d.doc.m_listLines.size(), 3u) << mode;
    struct End {
      CBlockObj* start;
      int startPin;
      CBlockObj* end;
      int endPin;
    };
    const End expected[] = {{&d.Terminal(50), 2, d.b1, 0},
                            {d.b1, 1, &d.Terminal(10), 0},
                            {d.b1, 2, &d.Terminal(11), 0}};
    for (size_t i = 0; i < 3; ++i) {
      const CConnectLineObj& l = *d.doc.m_listLines[i];
      EXPECT_EQ(l.m_pStartBlock, expected[i].start) << i;
      EXPECT_EQ(l.m_nPinStartBlock, expected[i].startPin) << i;
      EXPECT_EQ(l.m_pEndBlock, expected[i].end) << i;
      EXPECT_EQ(l.m_nPinEndBlock, expected[i].endPin) << i;
      EXPECT_EQ(l.m_nShowMode, mode);
      EXPECT_EQ(l.m_arrTags.size(), mode == 2 ? 8u : 0u);
      EXPECT_EQ(l.m_arrRoute.front(), l.m_pointStart);
      EXPECT_EQ(l.m_arrRoute.back(), l.m_pointEnd);
    }
    EXPECT_EQ(d.Terminal(10).m_bMainPinLinked, 1);
    EXPECT_EQ(d.Terminal(11).m_bMainPinLinked, 1);
    EXPECT_EQ(d.Terminal(12).m_bMainPinLinked, 0);
    EXPECT_EQ(d.Terminal(50).m_bMainPinLinked, 1);
    EXPECT_EQ(d.Terminal(50).m_nPinLink[2], 13);
  }
}

TEST(ConnectAllByLinkCodesTest, NothingWhenTheDocumentShowsLabels) {
  ImportedDiagram d(0);
  d.doc.m_bLinesShown = 0;
  ConnectAllByLinkCodes(d.doc, nullptr);
  EXPECT_TRUE(d.doc.m_listLines.empty());
}

}  // namespace
}  // namespace nuvel
