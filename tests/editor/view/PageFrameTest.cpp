#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/DrawContext.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

struct FrameCase {
  const char* name;
  float zoom;
  CRect window;  // the active window after the zoom
  int topOffset;
};

class PageFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PageFrameTest, FrameRectanglesAndMarksFollowTheActiveWindow) {
  const FrameCase& c = GetParam();
  CLaidOutView v;
  v.view.OnZoom(c.zoom);
  ASSERT_EQ(v.doc.m_rectLogic, c.window);
  CRecordingDrawContext dc;
  v.view.OnDraw(dc);

  const CRect& w = c.window;
  const int t = w.top - c.topOffset;
  const auto rects = dc.Calls("Rectangle(");
  ASSERT_GE(rects.size(), 3u);
  EXPECT_EQ(rects[0], "Rectangle(" + FormatRect({25, t, w.right + 50, w.bottom + 50}) + ")");
  EXPECT_EQ(rects[1], "Rectangle(" + FormatRect({30, t + 5, w.right + 45, w.bottom + 45}) + ")");
  // The frame is grey and one pixel wide; the active window follows in its own colour.
  EXPECT_EQ(dc.Calls("Pen(").front(), "Pen(solid,1,0x808080)");
  EXPECT_TRUE(dc.Has("FillSolidRect(" + FormatRect(w) + ",0xCDD2C8)"));
  EXPECT_EQ(rects[2], "Rectangle(" + FormatRect(w) + ")");

  // Top marks at x = 45, 110, ... and the first side mark 20 above the window.
  EXPECT_TRUE(dc.Has("MoveTo(45," + std::to_string(t) + ")"));
  EXPECT_TRUE(dc.Has("LineTo(45," + std::to_string(t + 5) + ")"));
  EXPECT_TRUE(dc.Has("MoveTo(110," + std::to_string(w.bottom + 45) + ")"));
  EXPECT_TRUE(dc.Has("MoveTo(25," + std::to_string(w.top - 20) + ")"));
  EXPECT_TRUE(dc.Has("LineTo(30," + std::to_string(w.top - 20) + ")"));
  int lastMark = 45;
  while (lastMark + 65 < w.right + 45) lastMark += 65;
  EXPECT_TRUE(dc.Has("LineTo(" + std::to_string(lastMark) + "," + std::to_string(t + 5) + ")"));
  EXPECT_FALSE(dc.Has("MoveTo(" + std::to_string(lastMark + 65) + "," + std::to_string(t) + ")"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageFrameTest,
                         ::testing::Values(FrameCase{"Full", 1.0f, {70, 70, 1040, 705}, 40},
                                           FrameCase{"Half", 0.5f, {35, 35, 520, 352}, 25},
                                           FrameCase{
                                               "ThreeQuarters", 0.75f, {52, 52, 780, 528}, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewPaintTest, PaintsInLayersAndSetsTheLabelBand) {
  CLaidOutView v;
  v.AddBlock(300, {300, 200});
  CRecordingDrawContext dc;
  v.view.OnDraw(dc);

  const auto& calls = dc.m_calls;
  auto index = [&](const std::string& call) {
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].rfind(call, 0) == 0) return static_cast<long>(i);
    }
    return -1L;
  };
  // Background around the active window (filled once, by its own colour),
  // then the window, then the gate's picture and its number, then the label.
  const long background = index("FillSolidRect(0,0,1800,70,0xEEFFF7)");
  EXPECT_GE(index("FillSolidRect(0,705,1800,1200,0xEEFFF7)"), 0);
  EXPECT_GE(index("FillSolidRect(0,70,70,705,0xEEFFF7)"), 0);
  EXPECT_GE(index("FillSolidRect(1040,70,1800,705,0xEEFFF7)"), 0);
  const long window = index("FillSolidRect(70,70,1040,705");
  const long body = index("Image(131,0,300,200,335,250)");
  const long number = index("TextOut(300,185,\"B1\")");
  ASSERT_GE(background, 0);
  EXPECT_LT(background, window);
  EXPECT_LT(window, body);
  EXPECT_LT(body, number);
  EXPECT_EQ(v.view.m_rectLabel, CRect(70, 645, 1040, 705));

  // A printer gets no background: the page is white already.
  CRecordingDrawContext printer(true);
  v.view.OnDraw(printer);
  EXPECT_FALSE(printer.HasPrefix("FillSolidRect(0,0,1800,70"));
  EXPECT_TRUE(printer.Has("Image(131,0,300,200,335,250)"));
}

TEST(ViewPaintTest, LabelBandIsSixtyUnitsTimesTheZoom) {
  CLaidOutView v;
  v.view.OnZoom(0.5f);
  CRecordingDrawContext dc;
  v.view.OnDraw(dc);
  EXPECT_EQ(v.view.m_rectLabel, CRect(35, 322, 520, 352));
}

}  // namespace
}  // namespace nuvel
