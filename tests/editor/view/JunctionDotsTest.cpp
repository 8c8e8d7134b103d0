#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/DrawContext.h"
#include "editor/JunctionDots.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

// Two lines leaving the same gate output, the first branching off the second.
struct CBranchingLines : CLaidOutView {
  CBlockObj& source = AddBlock(300, {200, 200});
  CBlockObj& a = AddBlock(300, {600, 150});
  CBlockObj& b = AddBlock(300, {600, 300});

  CConnectLineObj& Add(CBlockObj& to, int pin, std::vector<CPoint> route) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pStartBlock = &source;
    line->m_pEndBlock = &to;
    line->m_nStartMidRelay = source.m_nMidRelay;
    line->m_nEndMidRelay = to.m_nMidRelay;
    line->m_nPinEndBlock = pin;
    line->m_pointStart = route.front();
    line->m_pointEnd = route.back();
    line->m_arrRoute = std::move(route);
    CConnectLineObj& ref = *line;
    doc.AddLine(std::move(line));
    return ref;
  }
};

TEST(JunctionDotsTest, AnInnerPointOnAnotherLineOfTheSameSourceGetsADot) {
  CBranchingLines d;
  // The trunk runs right along y = 225; the branch leaves it at (300, 225).
  d.Add(d.b, 2, {{241, 225}, {400, 225}, {400, 325}, {594, 325}});
  d.Add(d.a, 2, {{241, 225}, {300, 225}, {300, 175}, {594, 175}, {594, 175}});
  EXPECT_EQ(FindJunctionDots(d.doc), (std::vector<CPoint>{{300, 225}}));

  CRecordingDrawContext dc;
  d.view.OnDraw(dc);
  EXPECT_TRUE(dc.Has("Ellipse(296,221,304,229)"));
  EXPECT_TRUE(dc.Has("Brush(0x800000)"));
}

TEST(JunctionDotsTest, NoDotWithoutABranch) {
  struct Case {
    const char* name;
    std::vector<CPoint> branch;
    int showMode;
    int numbered;
  };
  const Case cases[] = {
      // Three points have a single inner point but are never tested.
      {"ThreePoints", {{241, 225}, {300, 225}, {300, 175}}, 0, 0},
      // The inner point lies on the trunk's end, not strictly inside a segment.
      {"OnTheEnd", {{241, 225}, {241, 225}, {241, 175}, {594, 175}}, 0, 0},
      {"CutLine", {{241, 225}, {300, 225}, {300, 175}, {594, 175}}, 2, 0},
      {"LabelLine", {{241, 225}, {300, 225}, {300, 175}, {594, 175}}, 0, 1},
  };
  for (const Case& c : cases) {
    CBranchingLines d;
    d.Add(d.b, 2, {{241, 225}, {400, 225}, {400, 325}, {594, 325}});
    CConnectLineObj& branch = d.Add(d.a, 2, c.branch);
    branch.m_nShowMode = c.showMode;
    branch.m_bNumbered = c.numbered;
    EXPECT_TRUE(FindJunctionDots(d.doc).empty()) << c.name;
  }
}

TEST(JunctionDotsTest, LinesFromDifferentSourcesNeverJoin) {
  CBranchingLines d;
  d.Add(d.b, 2, {{241, 225}, {400, 225}, {400, 325}, {594, 325}});
  CConnectLineObj& other = d.Add(d.a, 2, {{241, 225}, {300, 225}, {300, 175}, {594, 175}});
  other.m_pStartBlock = &d.b;
  other.m_nStartMidRelay = d.b.m_nMidRelay;
  EXPECT_TRUE(FindJunctionDots(d.doc).empty());
}

// Lines read back from the controller start at the inputs they feed and end
// at their source: lines into two inputs of one gate share no signal, while
// lines from one output into two gates do.
TEST(JunctionDotsTest, ReadBackLinesJoinOnlyWhereTheyShareASource) {
  struct Case {
    const char* name;
    bool sameSource;
  };
  for (const Case c : {Case{"TwoInputsOfOneGate", false}, Case{"OneOutputIntoTwoGates", true}}) {
    CBranchingLines d;
    // Both lines start at an input pin of gate A (or of A and B) and run
    // back to an output; the second one's inner point lies on the first.
    CConnectLineObj& first = d.Add(d.source, 0, {{594, 175}, {400, 175}, {400, 225}, {241, 225}});
    CConnectLineObj& second = d.Add(d.source, 0, {{594, 190}, {300, 190}, {300, 225}, {241, 225}});
    first.m_pStartBlock = &d.a;
    first.m_nStartMidRelay = d.a.m_nMidRelay;
    first.m_nPinStartBlock = 1;
    CBlockObj& into = c.sameSource ? d.b : d.a;
    second.m_pStartBlock = &into;
    second.m_nStartMidRelay = into.m_nMidRelay;
    second.m_nPinStartBlock = 2;
    if (!c.sameSource) {
      second.m_pEndBlock = &d.b;
      second.m_nEndMidRelay = d.b.m_nMidRelay;
    }
    EXPECT_EQ(FindJunctionDots(d.doc).size(), c.sameSource ? 1u : 0u) << c.name;
  }
}

}  // namespace
}  // namespace nuvel
