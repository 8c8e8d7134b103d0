#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "model/BlockInOut.h"
#include "print/PageSheet.h"

namespace nuvel {
namespace {

using test::CLaidOutView;
using test::CTestViewHost;

TEST(InitialLayoutTest, RunsOnceFromTimerOneAndPlacesTheSheetsWindow) {
  CVynDoc doc;
  doc.m_nPageSizeType = 3;
  doc.InitNewDiagram();
  CTestViewHost host;
  CVynView view(doc, host);
  view.OnInitialUpdate();
  EXPECT_EQ(host.m_timers.at(CVynView::kLayoutTimer), 100);
  EXPECT_EQ(host.m_strTooltip, "Thanks to use Nuvel!");
  EXPECT_EQ(doc.m_rectLogic, CRect(70, 70, 850, 600));  // not laid out yet

  view.OnTimer(CVynView::kLayoutTimer);
  EXPECT_TRUE(host.m_timers.empty());
  EXPECT_EQ(doc.m_rectLogic, CRect(70, 70, 1495, 1040));
  EXPECT_EQ(host.m_sizeScroll, CVynView::kInitialCanvas);
  EXPECT_EQ(host.m_profile.at("Printer/BackColor"), 0xEEFFF7);
  EXPECT_EQ(host.m_profile.at("Printer/ClientColor_x"), 80);
  // Output terminals move to the new right edge; inputs keep their place.
  for (const auto& b : doc.m_listBlocks) {
    const int32_t x = b->IsOutputTerminal() ? 1485 : 60;
    EXPECT_EQ(b->m_pointLeftTop.x, x) << b->m_nNoBlock;
  }

  // A second timer tick (another of the view's timers) does not lay out again.
  doc.m_rectLogic = {70, 70, 900, 700};
  view.OnTimer(CVynView::kLayoutTimer);
  EXPECT_EQ(doc.m_rectLogic, CRect(70, 70, 900, 700));
}

TEST(InitialLayoutTest, AnOpenedDiagramKeepsItsWindowAndZoomWithoutBecomingModified) {
  CVynDoc doc;
  doc.InitNewDiagram();
  doc.m_rectNormLogic = {70, 70, 900, 650};
  doc.m_fStoredZoom = 0.5f;
  doc.SetModifiedFlag(false);
  CTestViewHost host;
  CVynView view(doc, host);
  int snapshots = 0;
  view.m_fnEditComplete = [&] { ++snapshots; };
  view.SetLayoutFromDocument(true);
  view.OnInitialUpdate();
  view.OnTimer(CVynView::kLayoutTimer);
  EXPECT_EQ(doc.m_fZoom, 0.5f);
  EXPECT_EQ(doc.m_rectLogic, CRect(35, 35, 450, 325));
  EXPECT_FALSE(doc.m_bModified);
  EXPECT_EQ(snapshots, 0);
}

TEST(EnlargeForBlocksTest, GrowsToHoldOutsideBlocksInTheSheetsProportions) {
  const CRect window{70, 70, 1040, 705};
  struct Case {
    const char* name;
    int page;
    std::vector<CPoint> corners;
    CRect expected;
  };
  const Case cases[] = {
      {"AllInside", 4, {{100, 100}, {1039, 704}}, window},
      // X = 1200, Y = trunc(1200 / 1.5275) = 785; bottom Y + 370.
      {"WideA4", 4, {{1200, 300}, {500, 500}}, {70, 70, 1570, 1155}},
      // Y × f = trunc(900 × 1.5275) = 1374 beats X = 400.
      {"TallA4", 4, {{400, 900}}, {70, 70, 1744, 1270}},
      // The right edge counts as outside, the left edge inside.
      {"OnTheRightEdge", 3, {{1040, 100}, {70, 70}}, {70, 70, 1410, 1077}},
      // Custom: not fitted; q = 1600 div 700 = 2 gives bottom Y + 70 + 150.
      {"Custom", 1, {{1600, 700}}, {70, 70, 1970, 920}},
      // Custom taller than wide: q would be 0; the bottom holds the blocks,
      // and the right edge stays where it was.
      {"CustomTall", 1, {{300, 900}}, {70, 70, 1040, 1270}},
      // Outside blocks never shrink the window: X = 10, Y = 100 fitted to
      // X = 152 would give (70, 70, 522, 470).
      {"LeftOfTheWindowKeepsIt", 4, {{10, 100}}, window},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnlargeForBlocks(window, c.corners, c.page), c.expected) << c.name;
  }
}

TEST(InitialLayoutTest, LoadedBlocksOutsideTheWindowEnlargeIt) {
  CVynDoc doc;
  doc.InitNewDiagram();
  doc.m_rectNormLogic = {70, 70, 1040, 705};
  auto gate = std::make_unique<CBlockObj>(300);
  gate->m_pointLeftTop = {1200, 300};
  gate->m_nWidth = 35;
  gate->m_nHeight = 50;
  doc.AddBlock(std::move(gate));
  CTestViewHost host;
  CVynView view(doc, host);
  view.SetLayoutFromDocument(true);
  view.OnInitialUpdate();
  view.OnTimer(CVynView::kLayoutTimer);
  EXPECT_EQ(doc.m_rectLogic, CRect(70, 70, 1570, 1155));
  EXPECT_EQ(doc.m_rectNormLogic, doc.m_rectLogic);
}

}  // namespace
}  // namespace nuvel
