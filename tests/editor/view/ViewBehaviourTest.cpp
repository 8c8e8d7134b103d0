/*
 * Tests of the editor view's behaviour apart from layout and painting: scrolling near the client
 * edges, the four colour commands, pin tooltips, remembering positions before an edit, and line
 * colours while simulating or monitoring. Each test builds a CLaidOutView, drives the view through
 * its handlers or public calls, and reads back what the test host recorded: scroll position,
 * cursor moves, invalidations, tooltip text and chosen colours.
 */
#include <gtest/gtest.h>

#include "ViewTestHost.h"
#include "base/CommandIds.h"
#include "base/DrawContext.h"
#include "model/BlockInOut.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

TEST(AutoScrollTest, ScrollsByWhatIsLeftOfTheCanvasAtMostOneHundred) {
  CLaidOutView v;
  v.host.m_sizeClient = {800, 600};
  struct Case {
    const char* name;
    CPoint scroll;
    CPoint pointer;  // canvas
    CPoint scrolled;
  };
  // With an 800 by 600 client area, "RightRest" scrolls from 2500 to 2560, so the canvas ends 60
  // units past the 3300 the view reaches; "LeftRest" can only go back the 40 units it has;
  // "Middle" is at client point (400, 300), far from any edge, so nothing scrolls.
  const Case cases[] = {
      // Pointer 5 units from the right edge with 60 units of canvas left.
      {"RightRest", {2500, 0}, {3295, 300}, {2560, 0}},
      {"RightFull", {0, 0}, {795, 300}, {100, 0}},
      {"LeftRest", {40, 0}, {45, 300}, {0, 0}},
      {"Down", {0, 0}, {400, 595}, {0, 100}},
      {"UpAndLeft", {300, 200}, {305, 205}, {200, 100}},
      {"Middle", {300, 200}, {700, 500}, {300, 200}},
  };
  for (const Case& c : cases) {
    v.host.m_ptScroll = c.scroll;
    v.host.m_cursorMoves.clear();
    v.view.AutoScroll(c.pointer);
    EXPECT_EQ(v.host.m_ptScroll, c.scrolled) << c.name;
    // The expected cursor move is the negative of this step: a right scroll of 100 moves the
    // cursor 100 left.
    const CSize step = c.scrolled - c.scroll;
    if (step.cx != 0 || step.cy != 0) {
      // The cursor moves back so that it stays over the same canvas point.
      ASSERT_EQ(v.host.m_cursorMoves.size(), 1u) << c.name;
      EXPECT_EQ(v.host.m_cursorMoves[0], CPoint(-step.cx, -step.cy)) << c.name;
    } else {
      EXPECT_TRUE(v.host.m_cursorMoves.empty()) << c.name;
    }
  }
}

TEST(AutoScrollTest, RunsOnlyWhileDraggingAndEventsUseCanvasPoints) {
  CLaidOutView v;
  v.host.m_sizeClient = {800, 600};
  // Client x 795 is 5 from the right edge, which scrolls during a drag, but the view is idle here.
  v.view.OnMouseMove({{795, 300}});  // idle: no scrolling
  EXPECT_EQ(v.host.m_ptScroll, CPoint(0, 0));
  v.host.m_ptScroll = {300, 0};
  // The view adds the scroll offset to client points: (10, 20) with scroll (300, 0) is canvas
  // point (310, 20).
  v.view.OnMouseMove({{10, 20}});
  EXPECT_EQ(v.view.LastPoint(), CPoint(310, 20));
}

TEST(ColorCommandTest, StoresTheChosenColourAndRepaintsWithoutModifying) {
  struct Case {
    int command;
    // A pointer to member lets one loop check a different colour field of the document for each
    // command.
    COLORREF CVynDoc::*field;
    const char* title;
  };
  const Case cases[] = {
      {cmd::kLibraryWindowColor, &CVynDoc::m_clrLibraryWindow,
       "Set Window Color of Function Blocks"},
      {cmd::kWindowColor, &CVynDoc::m_clrWindow, "Set Window Color of Logic Blocks"},
      {cmd::kWireColor, &CVynDoc::m_clrWire, "Select wire Color"},
      {cmd::kGridColor, &CVynDoc::m_clrGrid, "Set Grid Color"},
  };
  for (const Case& c : cases) {
    CLaidOutView v;
    v.doc.SetModifiedFlag(false);
    v.host.m_chosenColor = 0x123456;
    EXPECT_TRUE(v.view.OnCommand(c.command));
    EXPECT_EQ(v.doc.*c.field, 0x123456u) << c.title;
    EXPECT_EQ(v.host.m_colorTitles, std::vector<std::string>{c.title});
    EXPECT_EQ(v.host.m_nInvalidates, 1) << c.title;
    EXPECT_FALSE(v.doc.m_bModified) << c.title;

    // An empty choice stands for a cancelled colour dialog: the field keeps the last colour and no
    // further invalidate happens.
    v.host.m_chosenColor.reset();  // cancelled
    v.view.OnCommand(c.command);
    EXPECT_EQ(v.doc.*c.field, 0x123456u) << c.title;
    EXPECT_EQ(v.host.m_nInvalidates, 1) << c.title;
  }
}

TEST(ColorCommandTest, TheGridColourIsNeverDrawn) {
  CLaidOutView v;
  v.doc.m_clrGrid = 0x0A0B0C;
  CRecordingDrawContext dc;
  v.view.OnDraw(dc);
  // The grid colour is set to a value no other colour uses, so finding it in any call's text would
  // mean the grid was drawn.
  for (const auto& call : dc.m_calls) EXPECT_EQ(call.find("0x0A0B0C"), std::string::npos) << call;
}

TEST(PinTooltipTest, NamesThePinOrBodyUnderThePointer) {
  CLaidOutView v;
  CBlockObj& gate = v.AddBlock(300, {300, 200});
  v.AddBlock(406, {500, 200});
  struct Case {
    CPoint p;
    const char* tip;
  };
  // Block 300 at (300, 200), 35 by 50, has its body from x 300 to 335, an output pin just right of
  // it and three input pins just left of it at y 212, 225 and 237; block 406 gives its middle
  // input pin an empty tooltip.
  const Case cases[] = {
      {{310, 220}, "AND"}, {{338, 225}, "Out"},      {{297, 212}, "In1"},   {{297, 225}, "In2"},
      {{297, 237}, "In3"}, {{510, 220}, "RS relay"}, {{497, 212}, "Reset"}, {{497, 225}, ""},
      {{497, 237}, "Set"}, {{800, 400}, ""},         {{1040, 400}, ""},
  };
  for (const Case& c : cases) {
    v.view.OnMouseMove({c.p});
    EXPECT_EQ(v.host.m_strTooltip, c.tip) << c.p.x << "," << c.p.y;
  }
  // The last point, (1040, 400), lies on the active window's right edge, so the cursor is the
  // horizontal resize cursor.
  EXPECT_EQ(v.host.m_cursor, ViewCursor::sizeWE);
  // Terminals have no tooltips.
  const CBlockObj& i1 = v.Block(10);
  v.view.OnMouseMove({i1.m_pointLeftTop.Offset(5, 5)});
  EXPECT_EQ(v.host.m_strTooltip, "");
  (void)gate;
}

TEST(RememberPositionsTest, CopiesPositionsAndRoutesAndSnapsNearlyStraightRoutes) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  a.m_pointLeftTop = {310, 200};
  auto line = std::make_unique<CConnectLineObj>();
  CConnectLineObj& l = *line;
  l.m_pStartBlock = &a;
  l.m_pEndBlock = &b;
  l.m_nStartMidRelay = a.m_nMidRelay;
  l.m_nEndMidRelay = b.m_nMidRelay;
  l.m_nPinEndBlock = 1;
  l.m_pointStart = {351, 225};
  l.m_pointEnd = {494, 312};
  l.m_arrRoute = {{351, 225}, {420, 227}, {420, 310}, {492, 312}};
  v.doc.AddLine(std::move(line));

  v.view.RememberPositions();
  EXPECT_EQ(a.m_pointAnchor, CPoint(310, 200));
  // With replay of every line on, an almost level step is made level: the second point takes the
  // start's y 225, the third the end's y 312, and the last point becomes the line's end (494,
  // 312).
  const std::vector<CPoint> snapped{{351, 225}, {420, 225}, {420, 312}, {494, 312}};
  EXPECT_EQ(l.m_arrRoute, snapped);
  EXPECT_EQ(l.m_arrBackupRoute, snapped);
  EXPECT_EQ(l.m_pointBackupEnd, CPoint(494, 312));
  // The line is marked by its serial for replay.
  EXPECT_TRUE(v.view.m_setReplayPending.count(l.m_serial.Value()));

  // Without the replay of every line the route is copied as it is.
  v.view.m_bReplayAll = 0;
  // With replay off, a 2-unit kink is kept in the backup route.
  l.m_arrRoute[1] = {420, 227};
  v.view.RememberPositions();
  EXPECT_EQ(l.m_arrBackupRoute[1], CPoint(420, 227));

  // Nothing is remembered while the simulation runs.
  v.view.m_bSimulating = 1;
  // This move is not copied to the anchor, which keeps (310, 200).
  a.m_pointLeftTop = {320, 200};
  v.view.RememberPositions();
  EXPECT_EQ(a.m_pointAnchor, CPoint(310, 200));
}

TEST(LineColorTest, SimulationShowsTheSourceStateInRed) {
  CLaidOutView v;
  CBlockObj& a = v.AddBlock(300, {300, 200});
  CBlockObj& b = v.AddBlock(300, {500, 300});
  auto& i1 = dynamic_cast<CBlockInOut&>(v.Block(10));
  CConnectLineObj line;
  line.m_pStartBlock = &a;
  line.m_pEndBlock = &b;
  line.m_nPinEndBlock = 1;
  CConnectLineObj fromInput = line;
  fromInput.m_pStartBlock = &i1;

  a.m_nPinState[0] = 1;
  // 0x800000 and 0x0000FF are COLORREF values, red in the low byte, so the lit colour is red and
  // the normal one is dark blue; outside simulation a set output still gives dark blue.
  EXPECT_EQ(v.view.LineColor(line), 0x800000u);  // not simulating
  v.view.SetMode(EditMode::simulation);
  EXPECT_EQ(v.view.LineColor(line), 0x0000FFu);
  a.m_nPinState[0] = 0;
  EXPECT_EQ(v.view.LineColor(line), 0x800000u);

  // 61 lights the line only when the input is flagged analog; 60 does not.
  i1.m_nPinState[0] = 61;  // 6.1 V on an analog input
  EXPECT_EQ(v.view.LineColor(fromInput), 0x800000u);
  i1.m_bAnalog = 1;
  EXPECT_EQ(v.view.LineColor(fromInput), 0x0000FFu);
  i1.m_nPinState[0] = 60;
  EXPECT_EQ(v.view.LineColor(fromInput), 0x800000u);

  // Monitoring colours lines as the simulation does.
  v.view.SetMode(EditMode::idle);
  // Monitoring lights lines by pin state even in idle mode.
  v.doc.m_bMonitor = 1;
  a.m_nPinState[0] = 1;
  EXPECT_EQ(v.view.LineColor(line), 0x0000FFu);
}

}  // namespace
}  // namespace nuvel
