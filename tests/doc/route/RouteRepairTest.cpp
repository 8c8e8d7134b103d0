/*
 * Table-driven checks of the helpers that reshape a CConnectLineObj's point list: adding stubs at
 * pins, dropping or cutting route points, spotting detours, rebuilding a route from its two ends,
 * and moving one end. LineWith builds each line so that its start and end points equal the route's
 * first and last points, and it carries the pin numbers that some shapes depend on. Every case
 * compares the whole route point by point.
 */
#include <gtest/gtest.h>

#include "doc/RouteRepair.h"
#include "model/ConnectLineObj.h"

namespace nuvel {
namespace {

using Route = std::vector<CPoint>;

CConnectLineObj LineWith(Route route, int startPin = 0, int endPin = 1) {
  CConnectLineObj line;
  line.m_arrRoute = std::move(route);
  line.m_pointStart = line.m_arrRoute.front();
  line.m_pointEnd = line.m_arrRoute.back();
  line.m_nPinStartBlock = startPin;
  line.m_nPinEndBlock = endPin;
  return line;
}

TEST(AddStubTest, LinesLeaveOutputsRightAndReachInputsFromTheLeft) {
  struct Case {
    const char* what;
    Route route;
    bool atStart;
    int kind;
    Route expected;
  };
  // In the second case the output at (100, 100) heads left to x 95, so a 12-long stub goes right
  // to 112, drops to 150 (halfway between y 100 and 200), and rejoins at x 95. An input stub goes
  // 12 to the left instead, so (60, 100) gets 48. The pin kind, not which end of the line it is,
  // picks the side. When the ends are only 2 apart, the jog goes to 107, five below the lower end
  // at 102.
  const Case cases[] = {
      {"output already leaves to the right",
       {{100, 100}, {150, 100}, {150, 200}, {300, 200}},
       true,
       pinkind::kOutput,
       {{100, 100}, {150, 100}, {150, 200}, {300, 200}}},
      {"output leaving to the left gets a stub",
       {{100, 100}, {95, 100}, {95, 200}, {300, 200}},
       true,
       pinkind::kOutput,
       {{100, 100}, {112, 100}, {112, 150}, {95, 150}, {95, 200}, {300, 200}}},
      {"input reached from the right gets a stub",
       {{0, 0}, {70, 0}, {70, 100}, {60, 100}},
       false,
       pinkind::kInput,
       {{0, 0}, {70, 0}, {70, 50}, {48, 50}, {48, 100}, {60, 100}}},
      {"line drawn from an input gets its stub at the start",
       {{100, 100}, {110, 100}, {110, 200}, {300, 200}},
       true,
       pinkind::kInput,
       {{100, 100}, {88, 100}, {88, 150}, {110, 150}, {110, 200}, {300, 200}}},
      {"line ending at an output gets its stub at the end",
       {{0, 0}, {50, 0}, {50, 100}, {100, 100}},
       false,
       pinkind::kOutput,
       {{0, 0}, {50, 0}, {50, 50}, {112, 50}, {112, 100}, {100, 100}}},
      {"flat line jogs five below the lower end",
       {{100, 100}, {95, 100}, {95, 102}, {300, 102}},
       true,
       pinkind::kOutput,
       {{100, 100}, {112, 100}, {112, 107}, {95, 107}, {95, 102}, {300, 102}}},
  };
  for (const Case& c : cases) {
    CConnectLineObj line = LineWith(c.route);
    AddStub(line, c.atStart, c.kind);
    EXPECT_EQ(line.m_arrRoute, c.expected) << c.what;
    EXPECT_EQ(line.m_pointStart, c.expected.front()) << c.what;
    EXPECT_EQ(line.m_pointEnd, c.expected.back()) << c.what;
  }
}

TEST(SimplifyRouteTest, DropsCollinearPointsAndCutsLongRoutesToSix) {
  CConnectLineObj collinear = LineWith({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}, {30, 20}});
  SimplifyRoute(collinear);
  // (10, 0) and (20, 10) lie inside straight runs, so they are dropped.
  EXPECT_EQ(collinear.m_arrRoute, (Route{{0, 0}, {20, 0}, {20, 20}, {30, 20}}));

  CConnectLineObj stairs =
      LineWith({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 30}, {40, 30}});
  SimplifyRoute(stairs);
  // Eight points are more than six, so the middle step between y 10 and y 30 is merged: the run at
  // y 10 is carried on to x 30.
  EXPECT_EQ(stairs.m_arrRoute, (Route{{0, 0}, {10, 0}, {10, 10}, {30, 10}, {30, 30}, {40, 30}}));

  // A rectangle inside the route is a detour: the route is made afresh, here
  // for an input left of the output and level with it.
  CConnectLineObj detour =
      LineWith({{100, 100}, {120, 100}, {120, 140}, {160, 140}, {160, 100}, {50, 100}});
  SimplifyRoute(detour);
  // The rebuilt route has the same shape as RebuildRoute's level case: a stub to x 110, up to y 65
  // (35 above the output), across to x 35 (15 left of the input), then down into the input.
  EXPECT_EQ(detour.m_arrRoute,
            (Route{{100, 100}, {110, 100}, {110, 65}, {35, 65}, {35, 100}, {50, 100}}));
  EXPECT_EQ(detour.m_pointEnd, (CPoint{50, 100}));

  CConnectLineObj label = LineWith({{0, 0}, {10, 0}, {20, 0}});
  label.m_bNumbered = 1;
  SimplifyRoute(label);
  // A numbered line is left alone, with its collinear point kept.
  EXPECT_EQ(label.m_arrRoute.size(), 3u);
}

TEST(DetourTest, RectanglesAndOneSidedDetours) {
  struct Case {
    const char* what;
    Route route;
    bool detour;
  };
  const Case cases[] = {
      {"four corners of a rectangle", {{0, 0}, {0, 50}, {40, 50}, {40, 0}, {80, 0}}, true},
      {"one vertical side, narrow edge inside the route",
       {{0, 0}, {0, 50}, {40, 50}, {60, 0}, {90, 0}},
       true},
      {"one vertical side, narrow edge ends the route",
       {{60, 0}, {0, 0}, {0, 50}, {40, 50}},
       false},
      {"no vertical side", {{0, 0}, {10, 50}, {40, 50}, {60, 0}}, false},
      {"tops at different heights", {{0, 0}, {0, 50}, {40, 50}, {40, 10}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDetourWindow(c.route, 0), c.detour) << c.what;
}

TEST(RebuildRouteTest, ShapesByWhereTheInputLies) {
  struct Case {
    const char* what;
    CPoint start, end;
    int startPin, endPin;
    Route expected;
  };
  // With the input to the right, the route turns at x 150, halfway between 100 and 200. With the
  // input left and far below, the route runs 10 right of the output to 310, crosses at y 150 and
  // comes down at x 90, left of the input. When the input is near the output's height, the route
  // crosses above the output instead, at y 70 or 65. Drawn from the input, the just-right case
  // runs in the opposite order, with x 112 rather than 110 beside the output.
  const Case cases[] = {
      {"input right of the output",
       {100, 100},
       {200, 160},
       0,
       1,
       {{100, 100}, {150, 100}, {150, 160}, {200, 160}}},
      {"input left, far below",
       {300, 100},
       {100, 200},
       0,
       1,
       {{300, 100}, {310, 100}, {310, 150}, {90, 150}, {90, 200}, {100, 200}}},
      {"input left, a little below",
       {300, 100},
       {100, 120},
       0,
       2,
       {{300, 100}, {310, 100}, {310, 70}, {80, 70}, {80, 120}, {100, 120}}},
      {"input left, level",
       {300, 100},
       {100, 100},
       0,
       1,
       {{300, 100}, {310, 100}, {310, 65}, {85, 65}, {85, 100}, {100, 100}}},
      {"input just right, from the output",
       {100, 100},
       {110, 140},
       0,
       3,
       {{100, 100}, {110, 100}, {110, 120}, {83, 120}, {83, 140}, {110, 140}}},
      {"input just right, drawn from the input",
       {110, 140},
       {100, 100},
       3,
       0,
       {{110, 140}, {83, 140}, {83, 120}, {112, 120}, {112, 100}, {100, 100}}},
  };
  for (const Case& c : cases) {
    CConnectLineObj line = LineWith({c.start, c.end}, c.startPin, c.endPin);
    RebuildRoute(line);
    EXPECT_EQ(line.m_arrRoute, c.expected) << c.what;
  }
}

TEST(ReRouteEndTest, TwoPointLineBecomesARouteWithAStub) {
  CConnectLineObj line = LineWith({{0, 0}, {100, 50}});
  ReRouteEnd(line, {10, 5}, true, pinkind::kOutput);
  // The new start (10, 5) gets a 12-long stub to x 22, then a drop to y 27 (halfway between 5 and
  // 50, rounded down), before running to the old end at (100, 50).
  EXPECT_EQ(line.m_arrRoute, (Route{{10, 5}, {22, 5}, {22, 27}, {100, 27}, {100, 50}}));
  EXPECT_EQ(line.m_pointStart, (CPoint{10, 5}));

  // Longer routes keep their shape: the neighbour follows to stay orthogonal.
  CConnectLineObj longer = LineWith({{0, 0}, {50, 0}, {50, 80}, {120, 80}});
  ReRouteEnd(longer, {120, 90}, false, pinkind::kInput);
  // The last point becomes (120, 90), and its neighbour (50, 80) follows to (50, 90) so that the
  // final run stays level.
  EXPECT_EQ(longer.m_arrRoute, (Route{{0, 0}, {50, 0}, {50, 90}, {120, 90}}));
}

}  // namespace
}  // namespace nuvel
