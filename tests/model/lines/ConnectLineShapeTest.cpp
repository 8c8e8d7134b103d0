// The shapes a line takes: its route, the stubs of the cut display, copying,
// rescaling and the clean-up of numbered lines.

#include <gtest/gtest.h>

#include "model/lines/LineFixture.h"

namespace nuvel::test {
namespace {

using Points = std::vector<CPoint>;

// The bend sits at x = (10 + 31) / 2 = 20 by integer division. The route keeps the start's y up to
// the bend, then drops to the end's y.
TEST(ConnectLineShape, MakeRouteBendsHalfWayWithIntegerDivision) {
  CConnectLineObj line;
  line.MakeRoute(10, 20, 31, 50);
  EXPECT_EQ(line.m_arrRoute, (Points{{10, 20}, {20, 20}, {20, 50}, {31, 50}}));
  EXPECT_EQ(line.m_pointStart, (CPoint{10, 20}));
  EXPECT_EQ(line.m_pointEnd, (CPoint{31, 50}));
}

TEST(ConnectLineShape, TagsStepBySourcePinOrByStartInput) {
  struct Case {
    const char* name;
    int startPin, endPin;
    CPoint s, e;
    float zoom;
    Points tags;
  };
  // With start (100,50) and end (300,80), the output side steps 30 per pin from pin 2 and the
  // input side 10: pin 3 gives y 80 and 90, pin 1 gives 20 and 70. The huge pin stops at 960 and
  // 320, which is 32 steps of each. At zoom 0.75 the lengths shrink to 15, 7 and 22, with the
  // fractions dropped.
  const Case cases[] = {
      {"output to third input",
       0,
       3,
       {100, 50},
       {300, 80},
       1.0f,
       {{100, 50}, {120, 50}, {120, 80}, {140, 80}, {260, 90}, {280, 90}, {280, 80}, {300, 80}}},
      {"output to first input",
       0,
       1,
       {100, 50},
       {300, 80},
       1.0f,
       {{100, 50}, {120, 50}, {120, 20}, {140, 20}, {260, 70}, {280, 70}, {280, 80}, {300, 80}}},
      // A damaged file can carry any pin number; the step stays bounded.
      {"pin number far beyond any block",
       0,
       1784827753,
       {100, 50},
       {300, 80},
       1.0f,
       {{100, 50},
        {120, 50},
        {120, 1010},
        {140, 1010},
        {260, 400},
        {280, 400},
        {280, 80},
        {300, 80}}},
      {"drawn from the first input",
       1,
       0,
       {300, 80},
       {100, 50},
       1.0f,
       {{300, 80}, {280, 80}, {280, 70}, {260, 70}, {140, 20}, {120, 20}, {120, 50}, {100, 50}}},
      {"drawn from the third input at zoom 0.75",
       3,
       0,
       {300, 80},
       {100, 50},
       0.75f,
       {{300, 80}, {285, 80}, {285, 87}, {270, 87}, {130, 72}, {115, 72}, {115, 50}, {100, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CConnectLineObj line;
    line.m_nPinStartBlock = c.startPin;
    line.m_nPinEndBlock = c.endPin;
    line.m_pointStart = c.s;
    line.m_pointEnd = c.e;
    line.m_fZoom = c.zoom;
    line.BuildTags();
    EXPECT_EQ(line.m_arrTags, c.tags);
    // BuildTags also switches the line to the cut display.
    EXPECT_EQ(line.m_nShowMode, CConnectLineObj::kCut);
  }
}

TEST(ConnectLineShape, MoveTagsShiftsOnlyTheStubThatMoved) {
  CConnectLineObj line;
  line.m_nPinEndBlock = 2;
  line.m_pointStart = {100, 50};
  line.m_pointEnd = {300, 80};
  line.BuildTags();
  const Points before = line.m_arrTags;

  line.m_pointEnd = {310, 85};
  // Argument 2 shifts only the end stub, by the end point's move of (10,5).
  line.MoveTags(2);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(line.m_arrTags[i], before[i]) << i;
  for (size_t i = 4; i < 8; ++i) EXPECT_EQ(line.m_arrTags[i], before[i].Offset(10, 5)) << i;

  line.m_pointStart = {90, 40};
  line.m_pointEnd = {300, 80};
  // With the start moved by (-10,-10) and the end put back, argument 3 shifts the start stub and
  // returns the end stub to its first-built place.
  line.MoveTags(3);
  EXPECT_EQ(line.m_arrTags[2], before[2].Offset(-10, -10));
  EXPECT_EQ(line.m_arrTags[5], before[5]);
}

TEST(ConnectLineShape, CopyTakesTheLineAndRebuildsTagsOfACutLine) {
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);
  CBlockObj& b = doc.Add(101, 201);
  CConnectLineObj source = MakeLine(a, b, 3, {100, 50}, {300, 80});
  source.m_nShowMode = CConnectLineObj::kCut;
  // Rebuilding is proved by the copy's tag 3 landing at (140,80), the pin-3 position, instead of
  // at (1,1).
  source.m_arrTags = Points(8, CPoint{1, 1});  // stale tags are not taken over
  source.m_nLineNo = 4;

  CConnectLineObj copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_pStartBlock, &a);
  EXPECT_EQ(copy.m_pEndBlock, &b);
  EXPECT_EQ(copy.m_nEndMidRelay, 201);
  EXPECT_EQ(copy.m_nPinEndBlock, 3);
  EXPECT_EQ(copy.m_nLineNo, 4);
  EXPECT_EQ(copy.m_arrRoute, source.m_arrRoute);
  ASSERT_TRUE(copy.HasTags());
  EXPECT_EQ(copy.m_arrTags[3], (CPoint{140, 80}));
}

TEST(ConnectLineShape, RescaleMultipliesTagsOfCutLinesUnlessKept) {
  CConnectLineObj line;
  line.m_nPinEndBlock = 2;
  line.m_pointStart = {100, 50};
  line.m_pointEnd = {300, 80};
  line.BuildTags();

  // With the keep flag set, the tags stay as built: (120,50) is unchanged.
  line.Rescale(1.5f, 1);
  EXPECT_EQ(line.m_arrTags[1], (CPoint{120, 50}));
  // The zoom is reset so the later check shows 1.5 after one unkept rescale. That rescale
  // multiplies the tags: (120,50) becomes (180,75).
  line.m_fZoom = 1.0f;
  line.Rescale(1.5f, 0);
  EXPECT_EQ(line.m_fZoom, 1.5f);
  EXPECT_EQ(line.m_arrTags[1], (CPoint{180, 75}));
}

TEST(ConnectLineShape, NumberedRoutesAreMadeOrthogonalWithFourPoints) {
  struct Case {
    const char* name;
    Points route;
    Points expected;
  };
  // Every result has four points and keeps both original ends. Skewed legs take the third point's
  // x of 48 and keep the second point's y of 3. Three points bend at (0 + 100) / 2 = 50, and six
  // points at (0 + 30) / 2 = 15.
  const Case cases[] = {
      {"skewed legs",
       {{0, 0}, {50, 3}, {48, 100}, {100, 100}},
       {{0, 0}, {48, 3}, {48, 100}, {100, 100}}},
      {"already straight",
       {{0, 0}, {50, 0}, {50, 100}, {100, 100}},
       {{0, 0}, {50, 0}, {50, 100}, {100, 100}}},
      {"three points keep both ends",
       {{0, 0}, {60, 0}, {100, 40}},
       {{0, 0}, {50, 0}, {50, 40}, {100, 40}}},
      {"six points keep both ends",
       {{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 9}, {30, 9}},
       {{0, 0}, {15, 0}, {15, 9}, {30, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CConnectLineObj line;
    line.m_bNumbered = 1;
    line.m_arrRoute = c.route;
    line.OrthogonalizeNumbered();
    EXPECT_EQ(line.m_arrRoute, c.expected);
  }
}

}  // namespace
}  // namespace nuvel::test
