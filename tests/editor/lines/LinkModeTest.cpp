// Line drawing (mode 2) and segment dragging (mode 4) through the view with
// plain mouse events, as a hand would drive them.

#include <gtest/gtest.h>

#include "../view/ViewTestHost.h"
#include "base/CommandIds.h"
#include "editor/LineMenu.h"
#include "editor/ViewKeys.h"
#include "editor/modes/LinkMode.h"
#include "model/BlockInOut.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

struct CLinkingView : CLaidOutView {
  CBlockObj* b1 = nullptr;
  CLinkingView() {
    b1 = &AddBlock(300, {300, 200});
    view.OnCommand(cmd::kLink);
  }
  CPoint Pin(CBlockObj& b, int pin) { return doc.GetBlockPinRect(b, pin)->CenterPoint(); }
  void Click(CPoint p) {
    view.OnMouseMove({p});
    view.OnLButtonDown({p, true});
    view.OnLButtonUp({p});
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : host.m_messages.m_messages) texts.push_back(m.text);
    return texts;
  }
};

TEST(LinkModeTest, ClicksOnPinsLinkAnAndGateToItsTerminals) {
  CLinkingView v;
  EXPECT_EQ(v.view.Mode(), EditMode::lineDrawing);
  EXPECT_TRUE(v.view.IsCommandChecked(cmd::kLink));
  CBlockObj& b1 = *v.b1;
  v.Click(v.Pin(v.Block(10), 0));
  v.Click(v.Pin(b1, 1));
  v.Click(v.Pin(v.Block(11), 0));
  v.Click(v.Pin(b1, 2));
  v.Click(v.Pin(b1, 0));
  v.Click(v.Pin(v.Block(50), 2));
  EXPECT_EQ(v.doc.m_listLines.size(), 3u);
  EXPECT_EQ(b1.m_nPinLink, (std::array<int32_t, 4>{13, 1, 2, 23}));
  EXPECT_EQ(v.m_nSnapshots, 3);
  EXPECT_EQ(v.view.Selection().CurLine(), v.doc.m_listLines.back().get());
  EXPECT_TRUE(v.Messages().empty());
  EXPECT_EQ(v.view.Mode(), EditMode::lineDrawing);  // drawing stays on for the next line
  v.view.OnCommand(cmd::kLink);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
}

TEST(LinkModeTest, ClickSorting) {
  {  // inside the block's body: nothing at all
    CLinkingView v;
    v.Click({310, 210});
    EXPECT_TRUE(v.Messages().empty());
    EXPECT_EQ(v.view.Mode(), EditMode::lineDrawing);
  }
  {  // outside the link area: drawing ends with the message
    CLinkingView v;
    v.Click(v.Pin(v.Block(10), 0));
    v.Click({1100, 300});
    EXPECT_EQ(v.Messages(), std::vector<std::string>{"Error: Please point inside active Window."});
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
    EXPECT_TRUE(v.doc.m_listLines.empty());
  }
  {  // a refused pin: the rubber line is dropped, drawing goes on
    CLinkingView v;
    v.b1->m_nPinLink[1] = 21;  // HI
    v.Click(v.Pin(*v.b1, 1));
    EXPECT_EQ(v.Messages(), std::vector<std::string>{"Invalid link"});
    EXPECT_EQ(v.host.m_messages.m_beeps.size(), 1u);
    EXPECT_EQ(v.view.Mode(), EditMode::lineDrawing);
    EXPECT_EQ(v.view.Handler<CLinkMode>(EditMode::lineDrawing)->Clicks(), 0);
  }
  {  // free space after a start pin: a label line
    CLinkingView v;
    v.Click(v.Pin(*v.b1, 0));
    v.Click({450, 150});
    ASSERT_EQ(v.doc.m_listLines.size(), 1u);
    EXPECT_EQ(v.doc.m_listLines[0]->m_bNumbered, 1);
    EXPECT_EQ(v.doc.m_listLines[0]->m_pointEnd, CPoint(450, 150));
  }
}

TEST(LinkModeTest, TheRubberLineFollowsAndTheRightButtonDropsIt) {
  CLinkingView v;
  auto* mode = v.view.Handler<CLinkMode>(EditMode::lineDrawing);
  v.Click(v.Pin(*v.b1, 0));
  EXPECT_TRUE(v.host.m_bCaptured);
  v.view.OnMouseMove({{500, 400}});
  EXPECT_EQ(mode->RubberLine().m_pointEnd, CPoint(500, 400));
  EXPECT_EQ(v.host.m_cursor, ViewCursor::link);
  v.view.OnMouseMove({v.Pin(v.Block(50), 2)});
  EXPECT_EQ(v.host.m_cursor, ViewCursor::linkPin);
  v.view.OnRButtonDown({{500, 400}, false, true});
  // Line drawing ended, and its mode object with it.
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_EQ(v.view.Handler<CLinkMode>(EditMode::lineDrawing), nullptr);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_TRUE(v.doc.m_listLines.empty());
}

TEST(LinkModeTest, RoutingAndConnectCommandsAndTheirMenuStates) {
  CLinkingView v;
  EXPECT_TRUE(v.view.IsCommandChecked(cmd::kAutoRoute));
  v.view.OnCommand(cmd::kManualRoute);
  EXPECT_EQ(v.view.m_bAutoRoute, 0);
  EXPECT_TRUE(v.view.IsCommandChecked(cmd::kManualRoute));
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kConnectWithLine));
  v.view.OnCommand(cmd::kConnectCutLine);
  EXPECT_EQ(v.view.m_nConnectMode, 2);
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kConnectCutLine));
  EXPECT_TRUE(v.view.IsCommandEnabled(cmd::kConnectWithLine));
  v.Click(v.Pin(v.Block(10), 0));
  v.Click(v.Pin(*v.b1, 1));
  ASSERT_EQ(v.doc.m_listLines.size(), 1u);
  CConnectLineObj& line = *v.doc.m_listLines[0];
  EXPECT_EQ(line.m_nShowMode, 2);
  EXPECT_EQ(line.m_arrRoute.size(), 3u);                  // Manual: one corner
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kJoinLine));  // not highlighted
  line.m_bTagsSelected = 1;
  EXPECT_TRUE(v.view.IsCommandEnabled(cmd::kJoinLine));
  v.view.OnCommand(cmd::kJoinLine);
  EXPECT_EQ(line.m_nShowMode, 0);
}

TEST(LinkModeTest, TheLineMenusDeleteRemovesTheCurrentLineAsOneEdit) {
  CLinkingView v;
  const int32_t freePin = v.b1->m_nPinLink[1];
  v.Click(v.Pin(v.Block(10), 0));
  v.Click(v.Pin(*v.b1, 1));
  ASSERT_EQ(v.doc.m_listLines.size(), 1u);
  ASSERT_NE(v.b1->m_nPinLink[1], freePin);
  ASSERT_EQ(v.view.Selection().CurLine(), v.doc.m_listLines[0].get());
  const int snapshots = v.m_nSnapshots;
  EXPECT_TRUE(v.view.IsCommandEnabled(cmd::kLineMenuDelete));
  EXPECT_TRUE(v.view.OnCommand(cmd::kLineMenuDelete));
  EXPECT_TRUE(v.doc.m_listLines.empty());
  EXPECT_EQ(v.view.Selection().CurLine(), nullptr);
  EXPECT_EQ(v.b1->m_nPinLink[1], freePin);  // the pin is free again
  EXPECT_EQ(v.m_nSnapshots, snapshots + 1);
  // With no current line and nothing selected the item is off and does nothing.
  v.view.ClearSelection();
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kLineMenuDelete));
  EXPECT_TRUE(v.view.OnCommand(cmd::kLineMenuDelete));
  EXPECT_EQ(v.m_nSnapshots, snapshots + 1);
}

TEST(SegmentDragModeTest, TheSegmentFollowsUntilTheNextClickOfEitherButtonAndEscapePutsItBack) {
  CLinkingView v;
  CBlockObj& b2 = v.AddBlock(301, {541, 300});
  v.Click(v.Pin(*v.b1, 0));
  v.Click(v.Pin(b2, 2));
  v.view.OnCommand(cmd::kLink);
  CConnectLineObj& line = *v.doc.m_listLines[0];
  ASSERT_EQ(line.m_arrRoute[1].x, 438);
  const int snapshots = v.m_nSnapshots;
  v.view.OnMouseMove({{438, 280}});
  v.view.OnLButtonDown({{438, 280}, true});  // a click on the vertical leg grabs it
  v.view.OnLButtonUp({{438, 280}});
  EXPECT_EQ(v.view.Mode(), EditMode::segmentDrag);
  EXPECT_EQ(v.view.Selection().CurLine(), &line);
  v.view.OnMouseMove({{450, 280}, true});
  v.view.OnMouseMove({{460, 290}});  // the button is up: still dragging
  EXPECT_EQ(line.m_arrRoute[1].x, 460);
  EXPECT_EQ(line.m_arrRoute[2].x, 460);
  EXPECT_EQ(v.host.m_cursor, ViewCursor::sizeWE);
  EXPECT_EQ(v.doc.m_bRoutesEdited, 1);
  v.view.OnLButtonDown({{460, 290}, true});
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_EQ(v.m_nSnapshots, snapshots + 1);

  // A second drag ended with the right button keeps the segment where it
  // was dragged; a third ended with Escape puts the route back.
  v.view.OnLButtonUp({{460, 290}});
  int x = 460;
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "right button");
    CConnectLineObj& grabbed = *v.doc.m_listLines[0];
    const auto before = grabbed.m_arrRoute;
    v.view.OnMouseMove({{x, 300}});
    v.view.OnLButtonDown({{x, 300}, true});
    v.view.OnLButtonUp({{x, 300}});
    ASSERT_EQ(v.view.Mode(), EditMode::segmentDrag);
    v.view.OnMouseMove({{x + 40, 300}});
    EXPECT_NE(grabbed.m_arrRoute, before);
    if (escape) {
      v.view.OnKeyDown({keys::kEscape});
    } else {
      v.view.OnRButtonDown({{x + 40, 300}, false, true});
    }
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
    // A put-back reads the diagram again: the line is found anew.
    EXPECT_EQ(v.doc.m_listLines[0]->m_arrRoute[1].x, escape ? x : x + 40);
    EXPECT_EQ(v.m_nSnapshots, snapshots + 2);
    x += 40;
  }
}

TEST(SegmentDragModeTest, AHandDraggedRouteKeepsItsShapeAtAnotherZoom) {
  CLinkingView v;
  CBlockObj& b2 = v.AddBlock(301, {541, 300});
  v.Click(v.Pin(*v.b1, 0));
  v.Click(v.Pin(b2, 2));
  v.view.OnCommand(cmd::kLink);
  CConnectLineObj& line = *v.doc.m_listLines[0];
  v.Click({438, 280});  // grab the vertical leg
  v.view.OnMouseMove({{468, 280}});
  v.Click({468, 280});
  const auto dragged = line.m_arrRoute;
  ASSERT_EQ(dragged[1].x, 468);
  ASSERT_EQ(v.doc.m_bRoutesEdited, 1);

  v.view.OnCommand(cmd::kZoom150);
  // The re-routing alone would put the leg 130 units right of the start; the
  // replay puts back the dragged leg, scaled. (The zoom step is an edit, read
  // back from its own bytes: the line is found anew.)
  const CConnectLineObj& zoomed = *v.doc.m_listLines[0];
  EXPECT_EQ(zoomed.m_arrRoute.size(), 4u);
  EXPECT_EQ(zoomed.m_arrRoute[1].x, 702);
  EXPECT_EQ(zoomed.m_arrRoute[2].x, 702);
  v.view.OnCommand(cmd::kZoom100);
  EXPECT_EQ(v.doc.m_listLines[0]->m_arrRoute, dragged);
}

}  // namespace
}  // namespace nuvel
