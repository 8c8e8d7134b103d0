#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/CommandIds.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

TEST(ViewZoomTest, ZoomInAndOutStepThroughOneHundredPercent) {
  CLaidOutView v;
  const float in[] = {1.5f, 1.5f};
  for (float expected : in) {
    v.view.OnCommand(cmd::kZoomIn);
    EXPECT_EQ(v.doc.m_fZoom, expected);
  }
  const float out[] = {1.0f, 0.75f, 0.5f, 0.5f};
  for (float expected : out) {
    v.view.OnCommand(cmd::kZoomOut);
    EXPECT_EQ(v.doc.m_fZoom, expected);
  }
  const float backIn[] = {0.75f, 1.0f};
  for (float expected : backIn) {
    v.view.OnCommand(cmd::kZoomIn);
    EXPECT_EQ(v.doc.m_fZoom, expected);
  }
}

TEST(ViewZoomTest, SeventyFivePercentFromOneFiftyGoesThroughOneHundred) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(300, {300, 200});
  v.view.OnCommand(cmd::kZoom150);
  EXPECT_EQ(v.doc.m_rectLogic, CRect(105, 105, 1560, 1057));
  EXPECT_EQ(gate.m_nWidth, 52);
  v.view.OnCommand(cmd::kZoom75);
  // Down to 100 % (truncated), then to 75 % of that (truncated again).
  EXPECT_EQ(v.doc.m_rectLogic, CRect(52, 52, 780, 528));
  EXPECT_EQ(v.view.m_fOldZoom, 1.0f);
  EXPECT_EQ(v.view.m_fNewZoom, 0.75f);
  EXPECT_EQ(gate.m_fZoom, 0.75f);
  EXPECT_TRUE(v.view.IsCommandChecked(cmd::kZoom75));
  EXPECT_FALSE(v.view.IsCommandChecked(cmd::kZoom100));
  EXPECT_TRUE(v.doc.m_bModified);
}

TEST(ViewZoomTest, OnlyLoudZoomsAwayFromOneHundredTakeSnapshots) {
  CLaidOutView v;
  v.view.OnCommand(cmd::kZoom150);  // a menu choice
  EXPECT_EQ(v.m_nSnapshots, 1);
  v.view.OnCommand(cmd::kZoom100);  // 100 % never takes one
  EXPECT_EQ(v.m_nSnapshots, 1);
  v.view.SetZoomValue(0.5f);  // quiet, as on layout
  EXPECT_EQ(v.m_nSnapshots, 1);
  v.view.OnCommand(cmd::kZoomOut);  // zooming out is always quiet
  EXPECT_EQ(v.m_nSnapshots, 1);
  v.view.OnCommand(cmd::kZoom150);  // and leaves the next choice loud
  EXPECT_EQ(v.m_nSnapshots, 2);
  v.doc.m_bRestoring = 1;  // an undo restores the zoom it recorded
  v.view.OnCommand(cmd::kZoom75);
  EXPECT_EQ(v.m_nSnapshots, 2);
}

TEST(ViewZoomTest, SetZoomValueTakesAnyOtherValueAsOneHundred) {
  CLaidOutView v;
  v.view.SetZoomValue(0.75f);
  EXPECT_EQ(v.doc.m_fZoom, 0.75f);
  v.view.SetZoomValue(1.25f);
  EXPECT_EQ(v.doc.m_fZoom, 1.0f);
  // Back at 100 % the window is exactly what it was, not 70 -> 52 -> 69.
  EXPECT_EQ(v.doc.m_rectLogic, CRect(70, 70, 1040, 705));
}

TEST(ViewZoomTest, ChoosingTheCurrentZoomRunsTheStepsWithoutMovingAnything) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(300, {301, 203});
  v.doc.SetModifiedFlag(false);
  v.view.OnCommand(cmd::kZoom100);
  EXPECT_TRUE(v.doc.m_bModified);
  EXPECT_EQ(v.host.m_nInvalidates, 1);
  EXPECT_EQ(v.m_nSnapshots, 0);

  v.view.OnCommand(cmd::kZoom150);
  const CPoint at150 = gate.m_pointLeftTop;
  v.doc.SetModifiedFlag(false);
  // 150 % at 150 % goes down to 100 % and up again, and takes a snapshot.
  v.view.OnCommand(cmd::kZoom150);
  EXPECT_EQ(v.view.m_fOldZoom, 1.0f);
  EXPECT_EQ(v.view.m_fNewZoom, 1.5f);
  EXPECT_TRUE(v.doc.m_bModified);
  EXPECT_EQ(v.m_nSnapshots, 2);
  EXPECT_EQ(gate.m_pointLeftTop, at150);
  v.view.OnCommand(cmd::kZoom100);
  EXPECT_EQ(gate.m_pointLeftTop, CPoint(301, 203));
}

}  // namespace
}  // namespace nuvel
