// What the painting shows while and after the active window is dragged
// larger by its right edge: the dotted focus rectangle during the drag, then
// the page frame, the window and the output terminals at the new size.

#include <gtest/gtest.h>

#include <algorithm>

#include "ViewTestHost.h"
#include "base/DrawContext.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

constexpr CPoint kRightEdge{1040, 400};

struct DrawResizeCase {
  const char* name;
  int pageSizeType;
  CRect grown;  // the active window after dragging the right edge 100 units
};

class ResizeDrawTest : public ::testing::TestWithParam<DrawResizeCase> {};

long IndexOf(const CRecordingDrawContext& dc, const std::string& call, long from = 0) {
  for (size_t i = static_cast<size_t>(from); i < dc.m_calls.size(); ++i) {
    if (dc.m_calls[i] == call) return static_cast<long>(i);
  }
  return -1;
}

TEST_P(ResizeDrawTest, TheDragShowsAFocusRectangleAndTheFrameFollows) {
  const DrawResizeCase& c = GetParam();
  CLaidOutView v(c.pageSizeType);
  v.doc.m_rectLogic = {70, 70, 1040, 705};
  const CRect& w = c.grown;

  // During the drag: the page frame and window at the new size, and on top of
  // the diagram the dotted black focus rectangle of the window being dragged.
  v.view.OnMouseMove({kRightEdge});
  v.view.OnLButtonDown({kRightEdge, true});
  v.view.OnMouseMove({kRightEdge.Offset(100, 0), true});
  ASSERT_EQ(v.view.Mode(), EditMode::windowResize);
  CRecordingDrawContext dragging;
  v.view.OnDraw(dragging);
  const long window = IndexOf(dragging, "FillSolidRect(" + FormatRect(w) + ",0xCDD2C8)");
  const long focusPen = IndexOf(dragging, "Pen(dot,1,0x000000)");
  ASSERT_GE(window, 0);
  ASSERT_GT(focusPen, window);
  EXPECT_EQ(IndexOf(dragging, "Rectangle(" + FormatRect(w) + ")", focusPen), focusPen + 2);
  EXPECT_TRUE(dragging.Has("Rectangle(" + FormatRect({25, 30, w.right + 50, w.bottom + 50}) + ")"));
  EXPECT_TRUE(dragging.Has("Rectangle(" + FormatRect({30, 35, w.right + 45, w.bottom + 45}) + ")"));

  // Released: no focus rectangle any more; the side marks reach the new
  // bottom and the output terminals stand centred on the new right edge.
  v.view.OnLButtonUp({kRightEdge.Offset(100, 0)});
  CRecordingDrawContext done;
  v.view.OnDraw(done);
  EXPECT_FALSE(done.Has("Pen(dot,1,0x000000)"));
  EXPECT_TRUE(done.Has("FillSolidRect(" + FormatRect(w) + ",0xCDD2C8)"));
  EXPECT_TRUE(done.Has("Rectangle(" + FormatRect(w) + ")"));
  int lastY = w.top - 20;
  while (lastY + 65 < w.bottom + 45) lastY += 65;
  EXPECT_TRUE(
      done.Has("MoveTo(" + std::to_string(w.right + 50) + "," + std::to_string(lastY) + ")"));
  EXPECT_FALSE(done.Has("MoveTo(25," + std::to_string(lastY + 65) + ")"));
  const CBlockObj& q1 = v.Block(50);
  // As opening the diagram places them: the resize is read back from its
  // own bytes, so that undo and redo give back exactly this.
  EXPECT_EQ(q1.m_pointLeftTop.x, w.right - 10);
  const CRect body{q1.m_pointLeftTop.x, q1.m_pointLeftTop.y, q1.m_pointLeftTop.x + q1.m_nWidth,
                   q1.m_pointLeftTop.y + q1.m_nHeight};
  EXPECT_TRUE(done.Has("Rectangle(" + FormatRect(body) + ")"));
  // The print label's band moves down with the bottom.
  EXPECT_EQ(v.view.m_rectLabel, CRect(w.left, w.bottom - 60, w.right, w.bottom));
}

INSTANTIATE_TEST_SUITE_P(Sheets, ResizeDrawTest,
                         ::testing::Values(DrawResizeCase{"A4", 4, {70, 70, 1140, 770}},
                                           DrawResizeCase{"Custom", 1, {70, 70, 1140, 705}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResizeDrawTest, AtHalfZoomTheFrameSitsTwentyFiveAboveTheWindow) {
  CLaidOutView v;
  v.view.OnZoom(0.5f);
  const CRect w = v.doc.m_rectLogic;  // (35, 35, 520, 352)
  const CPoint edge{w.right, 200};
  v.view.OnMouseMove({edge});
  v.view.OnLButtonDown({edge, true});
  v.view.OnMouseMove({edge.Offset(100, 0), true});
  v.view.OnLButtonUp({edge.Offset(100, 0)});
  ASSERT_EQ(v.doc.m_rectLogic, CRect(35, 35, 620, 352 + 65));
  CRecordingDrawContext dc;
  v.view.OnDraw(dc);
  EXPECT_TRUE(dc.Has("Rectangle(" + FormatRect({25, 10, 670, 467}) + ")"));
  EXPECT_TRUE(dc.Has("Rectangle(" + FormatRect({30, 15, 665, 462}) + ")"));
}

}  // namespace
}  // namespace nuvel
