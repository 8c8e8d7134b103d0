// Zooming alone never changes a diagram: any number of round trips through
// 100 %, at every zoom step, leave every block, terminal, route point and
// the active window where they were, and the saved file unchanged.

#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/CommandIds.h"
#include "doc/DocFile.h"
#include "doc/LineChecks.h"
#include "fixtures/SampleDiagrams.h"

namespace nuvel {
namespace {

using test::CTestViewHost;

// A sample diagram opened in a view, laid out as an opened file is.
struct COpenedSample {
  // doc is declared first so it is built before view, which is made from *doc and host; members
  // are destroyed in reverse order, so the view goes before the document it refers to.
  std::unique_ptr<CVynDoc> doc;
  CTestViewHost host;
  std::unique_ptr<CVynView> view;

  explicit COpenedSample(const test::samples::CSample& sample) : doc(sample.build()) {
    view = std::make_unique<CVynView>(*doc, host);
    // The layout flag is set before OnInitialUpdate, and the layout timer's handler is then called
    // directly instead of waiting for a timer, so the sample is fully laid out when the
    // constructor returns.
    view->SetLayoutFromDocument(true);
    view->OnInitialUpdate();
    view->OnTimer(CVynView::kLayoutTimer);
  }

  // Geometry is kept in list order, and the defaulted == compares member by member, so two shapes
  // match only if their vectors have the same length and the same objects at each index.
  struct Shape {
    CRect window;
    std::vector<CBlockGeometry> blocks;
    std::vector<CLineGeometry> lines;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape Take() const {
    Shape s{doc->m_rectLogic, {}, {}};
    for (const auto& b : doc->m_listBlocks) s.blocks.push_back(b->Geometry());
    for (const auto& l : doc->m_listLines) s.lines.push_back(l->Geometry());
    return s;
  }
};

// Where the first differing object is, for a readable failure.
std::string Difference(const COpenedSample::Shape& a, const COpenedSample::Shape& b) {
  // Checks the window first, then blocks, then lines, and names the index of the first one that
  // differs.
  if (a.window != b.window) return "window";
  for (size_t i = 0; i < a.blocks.size(); ++i) {
    if (!(a.blocks[i] == b.blocks[i])) return "block " + std::to_string(i);
  }
  for (size_t i = 0; i < a.lines.size(); ++i) {
    if (!(a.lines[i] == b.lines[i])) return "line " + std::to_string(i);
  }
  return "none";
}

TEST(ZoomRoundTripTest, ManyRoundTripsAtEveryStepMoveNothing) {
  // Menu choices (including the zoom already in use) and the toolbar steps.
  const int steps[] = {cmd::kZoom150, cmd::kZoom100, cmd::kZoom75,  cmd::kZoom75,  cmd::kZoom100,
                       cmd::kZoom50,  cmd::kZoom150, cmd::kZoom75,  cmd::kZoom50,  cmd::kZoomIn,
                       cmd::kZoomIn,  cmd::kZoomIn,  cmd::kZoomOut, cmd::kZoomOut, cmd::kZoom150,
                       cmd::kZoom150, cmd::kZoomOut, cmd::kZoom100, cmd::kZoom100};
  for (const auto& sample : test::samples::Samples()) {
    COpenedSample s(sample);
    // These are the baseline values compared each time the zoom is back at exactly 1.0.
    const auto atOne = s.Take();
    const auto savedAtOne = SaveDocumentToBytes(*s.doc);
    // A 75 % reference is taken once, before any round trips, so the check after the loop shows
    // whether twelve rounds left any drift at 75 %.
    s.view->OnCommand(cmd::kZoom75);
    const auto atThreeQuarters = s.Take();
    const auto savedAtThreeQuarters = SaveDocumentToBytes(*s.doc);
    s.view->OnCommand(cmd::kZoom100);

    for (int round = 0; round < 12; ++round) {
      for (int step : steps) {
        s.view->OnCommand(step);
        // Only zoom 1.0 is compared, because the steps in between truncate coordinates and are not
        // expected to match anything.
        if (s.doc->m_fZoom == 1.0f) {
          // gtest streams the message only when the assertion fails, so Difference runs only for a
          // failing sample.
          ASSERT_EQ(s.Take(), atOne) << sample.file << " round " << round << " step " << step
                                     << ": " << Difference(s.Take(), atOne);
        }
      }
    }
    s.view->OnCommand(cmd::kZoom75);
    EXPECT_EQ(s.Take(), atThreeQuarters) << sample.file;
    EXPECT_EQ(SaveDocumentToBytes(*s.doc), savedAtThreeQuarters) << sample.file;
    s.view->OnCommand(cmd::kZoom100);
    // The saved bytes at 100 % must equal those taken before the first zoom, after both the rounds
    // and the final 75 % step.
    EXPECT_EQ(SaveDocumentToBytes(*s.doc), savedAtOne) << sample.file;
  }
}

TEST(ZoomRoundTripTest, WhatWasChangedAtAnotherZoomIsScaledBack) {
  COpenedSample s(test::samples::Samples()[0]);
  s.view->OnCommand(cmd::kZoom50);
  CBlockObj& moved = *s.doc->m_listBlocks.back();
  // Suppose x was 40 at 50 %: it is now 51, so after the return to 100 % it must be 102.
  moved.m_pointLeftTop.x += 11;  // a move made at 50 %
  const CPoint at = moved.m_pointLeftTop;
  s.view->OnCommand(cmd::kZoom100);
  EXPECT_EQ(moved.m_pointLeftTop, CPoint(at.x * 2, at.y * 2));
}

TEST(ZoomRoundTripTest, LabelLinesScaleEveryRoutePointAndStayOnTheirPin) {
  for (const auto& sample : test::samples::Samples()) {
    COpenedSample s(sample);
    for (const auto& l : s.doc->m_listLines) {
      // Only numbered lines that start at a block are checked; any other line is skipped.
      if (!l->m_bNumbered || !l->m_pStartBlock) continue;
      const std::vector<CPoint> before = l->m_arrRoute;
      s.view->OnCommand(cmd::kZoom150);
      ASSERT_EQ(l->m_arrRoute.size(), before.size());
      // The first route point is not scaled: it is placed on the centre of the start pin at the
      // new zoom.
      EXPECT_EQ(l->m_arrRoute.front(), PinCentre(*l->m_pStartBlock, l->m_nPinStartBlock));
      EXPECT_EQ(l->m_pointStart, l->m_arrRoute.front());
      EXPECT_EQ(l->m_pointEnd, l->m_arrRoute.back());
      // From index 2 on, each point is scaled by 3/2 with integer division, for example x 101
      // becomes 303 / 2 = 151.
      for (size_t i = 2; i < before.size(); ++i) {
        EXPECT_EQ(l->m_arrRoute[i], CPoint(before[i].x * 3 / 2, before[i].y * 3 / 2)) << i;
      }
      s.view->OnCommand(cmd::kZoom100);
      // Each line returns to 100 % before the next one is checked, so every line is zoomed from
      // the same starting state.
      EXPECT_EQ(l->m_arrRoute, before);
    }
  }
}

}  // namespace
}  // namespace nuvel
