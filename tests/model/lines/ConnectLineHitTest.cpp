// Which piece of a line a point finds, and what kind of piece it is.

#include <gtest/gtest.h>

#include "model/lines/LineFixture.h"

namespace nuvel::test {
namespace {

// One expected hit outcome; segment and kind are checked only when the point hits.
struct HitCase {
  const char* name;
  CPoint point;
  bool hit;
  int segment;
  int kind;
};

void Check(CConnectLineObj& line, const HitCase& c) {
  SCOPED_TRACE(c.name);
  // Starting both outputs at -99 exposes a hit that leaves either one unwritten.
  int segment = -99, kind = -99;
  EXPECT_EQ(line.HitTest(c.point, segment, kind), c.hit);
  if (!c.hit) return;
  EXPECT_EQ(segment, c.segment);
  EXPECT_EQ(kind, c.kind);
}

TEST(ConnectLineHit, SegmentsOfPlainAndNumberedLines) {
  CConnectLineObj line;
  line.m_arrRoute = {{0, 0}, {50, 0}, {50, 100}, {150, 100}, {150, 200}, {200, 200}};
  // A segment is numbered by the index of its end point. Kind -1 marks a fixed first or last
  // segment, 0 a vertical one and 1 a horizontal one. A point 4 away still hits, while 6 away (y
  // 106) misses.
  const HitCase plain[] = {
      {"first segment is fixed", {25, 4}, true, 1, -1},
      {"vertical inner segment", {54, 50}, true, 2, 0},
      {"horizontal inner segment", {100, 96}, true, 3, 1},
      {"second vertical segment", {146, 150}, true, 4, 0},
      {"last segment is fixed", {180, 200}, true, 5, -1},
      {"just outside the widened segment", {100, 106}, false, 0, 0},
      {"far away", {300, 300}, false, 0, 0},
  };
  for (const HitCase& c : plain) Check(line, c);

  line.m_nShowMode = CConnectLineObj::kLabel;  // the label display still hits its route
  Check(line, {"label display", {100, 100}, true, 3, 1});

  // On a numbered line the last segment gets kind 1 instead of -1.
  line.m_bNumbered = 1;
  line.m_arrRoute = {{0, 0}, {50, 0}, {50, 100}, {150, 100}};
  Check(line, {"numbered line's first segment is fixed", {10, 0}, true, 1, -1});
  Check(line, {"numbered line's last segment moves", {120, 100}, true, 3, 1});
}

TEST(ConnectLineHit, FourPointRouteMiddleSegmentIsVertical) {
  CConnectLineObj line;
  // A four-point route from (0,0) to (100,60) has its only movable segment vertical, at x 50.
  line.MakeRoute(0, 0, 100, 60);
  Check(line, {"first", {10, 0}, true, 1, -1});
  Check(line, {"middle", {50, 30}, true, 2, 0});
  Check(line, {"last", {90, 60}, true, 3, -1});
}

TEST(ConnectLineHit, CutLineStubsAndTags) {
  CConnectLineObj line;
  line.m_nPinEndBlock = 3;
  line.m_pointStart = {100, 50};
  line.m_pointEnd = {300, 80};
  line.BuildTags();
  // Tags: (100,50) (120,50) (120,80) (140,80) | (260,90) (280,90) (280,80) (300,80)
  const HitCase cases[] = {
      {"start stub, first piece", {110, 52}, true, 1, 11},
      {"start stub, riser", {118, 65}, true, 2, 11},
      {"end stub, last piece", {290, 78}, true, 7, 11},
      {"beside the start tag", {150, 70}, true, 3, 12},
      {"beside the end tag", {250, 100}, true, 4, 12},
      {"between the tags", {200, 85}, false, 0, 0},
  };
  for (const HitCase& c : cases) Check(line, c);

  int segment = 0, kind = 0;
  // Hitting a tag body also records which tag was found: 1 for the start tag, 2 for the end tag.
  line.HitTest({150, 70}, segment, kind);
  EXPECT_EQ(line.m_nSelTag, 1);
  line.HitTest({250, 100}, segment, kind);
  EXPECT_EQ(line.m_nSelTag, 2);

  line.m_arrTags.resize(4);  // a cut line without its tags is not hit
  EXPECT_FALSE(line.HitTest({110, 52}, segment, kind));
}

}  // namespace
}  // namespace nuvel::test
