/*
 * Checks placing a function block from the palette. StartPlacing puts the view in placing mode
 * with the place cursor and mouse capture, and a left press and release at a point then creates
 * the block there, numbers it and returns the view to idle. Each test builds a fresh CLaidOutView
 * and reads back the document's block list, the host's recorded cursor, capture, messages and
 * beeps, and the count of undo snapshots. The cases cover the edges of the window and placing
 * area, the block-count limit, terminal icons that attach to terminals instead of adding a block,
 * and the ways of leaving placing mode.
 */
#include <gtest/gtest.h>

#include "../view/ViewTestHost.h"
#include "base/StringTable.h"
#include "editor/ViewKeys.h"
#include "editor/ViewStrings.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

using test::CLaidOutView;

// What the palette does for a chosen type, then one click.
void PlaceAt(CLaidOutView& v, int type, CPoint at) {
  // The mode goes in as an int, so the enum is cast. The move before the press gives the view the
  // point before any button event, and the release ends the gesture.
  v.view.StartPlacing(static_cast<int>(EditMode::placing), type);
  v.view.OnMouseMove({at});
  v.view.OnLButtonDown({at, true});
  v.view.OnLButtonUp({at});
}

// Counts only live function blocks, since m_listBlocks also holds blocks that are not function
// blocks, such as the terminals, and entries flagged m_bDeleted. Each bool adds 0 or 1 to the sum.
int FunctionBlocks(const CLaidOutView& v) {
  int n = 0;
  for (const auto& b : v.doc.m_listBlocks) n += b->IsFunctionBlock() && !b->m_bDeleted;
  return n;
}

// Here the press comes with no move before it. The new block's top-left and anchor both land on
// the click. The first block gets number 100 and the next gets 101, m_nBlocksUsed counts both, and
// each placed block makes one snapshot.
TEST(PlacingTest, ThePalettesTypeIsPlacedAtTheClickAndNumbered) {
  CLaidOutView v;
  v.view.StartPlacing(static_cast<int>(EditMode::placing), types::kOnDelay);
  EXPECT_EQ(v.view.Mode(), EditMode::placing);
  EXPECT_EQ(v.host.m_cursor, ViewCursor::place);
  EXPECT_TRUE(v.host.m_bCaptured);
  v.view.OnLButtonDown({{300, 200}, true});
  v.view.OnLButtonUp({{300, 200}});
  ASSERT_EQ(FunctionBlocks(v), 1);
  const CBlockObj& b = *v.doc.m_listBlocks.back();
  EXPECT_EQ(b.m_nTypeCom, types::kOnDelay);
  EXPECT_EQ(b.GetRuntimeClass()->m_lpszClassName, std::string("CBlockDPR"));
  EXPECT_EQ(b.m_pointLeftTop, CPoint(300, 200));
  EXPECT_EQ(b.m_pointAnchor, CPoint(300, 200));
  EXPECT_EQ(b.m_nNoBlock, 100);
  EXPECT_EQ(b.m_nWidth, 35);
  EXPECT_EQ(b.m_nHeight, 50);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_FALSE(v.host.m_bCaptured);
  EXPECT_EQ(v.m_nSnapshots, 1);
  // The click's selection rule selects what was just placed.
  EXPECT_EQ(b.m_bSelected, 1);
  EXPECT_EQ(v.view.Selection().CurBlock(), &b);
  PlaceAt(v, types::kAnd, {400, 300});
  EXPECT_EQ(v.doc.m_listBlocks.back()->m_nNoBlock, 101);
  EXPECT_EQ(v.doc.m_nBlocksUsed, 2);
}

TEST(PlacingTest, AtZoomThreeQuartersABlockIsSmaller) {
  CLaidOutView v;
  v.view.OnZoom(0.75f);
  PlaceAt(v, types::kAnd, {300, 200});
  const CBlockObj& b = *v.doc.m_listBlocks.back();
  // These are the on-delay's 35 by 50 from the test above times 0.75 with the fraction dropped
  // (26.25 and 37.5).
  EXPECT_EQ(b.m_nWidth, 26);
  EXPECT_EQ(b.m_nHeight, 37);
  EXPECT_EQ(b.m_fZoom, 0.75f);
}

// New A4 diagram at zoom 1: window 70..1040 x 70..705, print label from 645,
// placing area down to 585.
struct AreaCase {
  const char* name;
  int type;
  CPoint at;
  // Whether a function block should exist after the click.
  bool placed;
  int messageId;  // 0: none
  // Whether the host should record at least one beep.
  bool beep;
};

class PlacingAreaTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(PlacingAreaTest, ClicksOutsideTheAreasAreRefused) {
  const AreaCase& c = GetParam();
  CLaidOutView v;
  PlaceAt(v, c.type, c.at);
  EXPECT_EQ(FunctionBlocks(v), c.placed ? 1 : 0);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_FALSE(v.host.m_bCaptured);
  const auto& msgs = v.host.m_messages.m_messages;
  if (c.messageId) {
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, LoadString(c.messageId));
  } else {
    EXPECT_TRUE(msgs.empty());
  }
  EXPECT_EQ(!v.host.m_messages.m_beeps.empty(), c.beep);
  EXPECT_EQ(v.m_nSnapshots, c.placed ? 1 : 0);
}

// Point (70,70) is accepted, so the window's left and top edges are inside. Rows at y 585 and 644
// are inside the window but below the placing area, and they are refused with only a beep. The
// label from y 645, x 1040 (the right edge counts as outside), x 69 and y 69 are refused with the
// outside-window message as well. Every refusal makes no snapshot.
INSTANTIATE_TEST_SUITE_P(
    Areas, PlacingAreaTest,
    ::testing::Values(
        AreaCase{"Inside", types::kAnd, {500, 584}, true, 0, false},
        AreaCase{"TopLeftCorner", types::kAnd, {70, 70}, true, 0, false},
        AreaCase{"BelowPlacingArea", types::kAnd, {500, 585}, false, 0, true},
        AreaCase{"AboveLabel", types::kAnd, {500, 644}, false, 0, true},
        AreaCase{"InLabel", types::kAnd, {500, 645}, false, viewtext::kOutsideWindow, true},
        AreaCase{"OnRightEdge", types::kAnd, {1040, 300}, false, viewtext::kOutsideWindow, true},
        AreaCase{"LeftOfWindow", types::kOnDelay, {69, 300}, false, viewtext::kOutsideWindow, true},
        AreaCase{"AboveWindow", types::kOr, {500, 69}, false, viewtext::kOutsideWindow, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With kMaxProgramSteps already in m_nBlocksUsed, the click is refused with the max-blocks message
// and no snapshot. One fewer still lets a block be placed.
TEST(PlacingTest, TheHundredTwentyEighthStepIsRefused) {
  CLaidOutView v;
  v.doc.m_nBlocksUsed = kMaxProgramSteps;
  PlaceAt(v, types::kAnd, {300, 200});
  EXPECT_EQ(FunctionBlocks(v), 0);
  ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(ids::kMaxBlocks));
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  EXPECT_EQ(v.m_nSnapshots, 0);
  v.doc.m_nBlocksUsed = kMaxProgramSteps - 1;
  PlaceAt(v, types::kAnd, {300, 200});
  EXPECT_EQ(FunctionBlocks(v), 1);
}

// The icon types add no block. Icon 12 is taken only by terminal 10 and icon 52 only by terminal
// 51. Taken, the icon sets the terminal's m_nPicture and marks the document modified. Anywhere
// else the picture stays 0, the document stays unmodified and the input- or output-icon place
// message is shown.
TEST(PlacingTest, TerminalIconsGoOnlyOntoTheirTerminals) {
  struct Case {
    int icon;
    int terminal;  // block number clicked, 0 for empty canvas
    bool taken;
    int messageId;
  };
  const Case cases[] = {
      {12, 10, true, 0},
      {12, 50, false, ids::kInputIconPlace},
      {12, 0, false, ids::kInputIconPlace},
      {52, 51, true, 0},
      {52, 11, false, ids::kOutputIconPlace},
  };
  for (const Case& c : cases) {
    CLaidOutView v;
    CPoint at{500, 300};
    if (c.terminal) {
      const CBlockObj& t = v.Block(c.terminal);
      // Terminals straddle the window's edges: click their inner half.
      const int32_t quarter = t.IsInputTerminal() ? t.m_nWidth * 3 / 4 : t.m_nWidth / 4;
      at = t.m_pointLeftTop.Offset(quarter, t.m_nHeight / 2);
    }
    PlaceAt(v, c.icon, at);
    if (c.terminal) {
      const auto& t = dynamic_cast<const CBlockInOut&>(v.Block(c.terminal));
      EXPECT_EQ(t.m_nPicture, c.taken ? c.icon : 0) << c.icon << " on " << c.terminal;
    }
    EXPECT_EQ(v.doc.m_bModified, c.taken) << c.icon << " on " << c.terminal;
    const auto& msgs = v.host.m_messages.m_messages;
    EXPECT_EQ(msgs.size(), c.messageId ? 1u : 0u) << c.icon << " on " << c.terminal;
    if (c.messageId && !msgs.empty()) {
      EXPECT_EQ(msgs[0].text, LoadString(c.messageId));
    }
    EXPECT_EQ(FunctionBlocks(v), 0);
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
  }
}

// Both ways out drop the capture and restore the arrow cursor. The click after that falls on empty
// canvas in idle mode and places nothing.
TEST(PlacingTest, EscapeAndTheRightButtonLeavePlacingWithoutABlock) {
  for (const bool escape : {true, false}) {
    CLaidOutView v;
    v.view.StartPlacing(static_cast<int>(EditMode::placing), types::kAnd);
    if (escape) {
      v.view.OnKeyDown({keys::kEscape});
    } else {
      v.view.OnRButtonDown({{300, 200}, false, true});
    }
    EXPECT_EQ(v.view.Mode(), EditMode::idle);
    EXPECT_FALSE(v.host.m_bCaptured);
    EXPECT_EQ(v.host.m_cursor, ViewCursor::arrow);
    v.view.OnLButtonDown({{300, 200}, true});
    v.view.OnLButtonUp({{300, 200}});
    EXPECT_EQ(FunctionBlocks(v), 0);
    EXPECT_TRUE(v.host.m_menus.empty());  // the right button only ended placing
  }
}

// StartPlacing changes nothing while the view is in simulation mode or while the document's
// m_bMonitor is set.
TEST(PlacingTest, NothingStartsWhileSimulatingOrMonitoring) {
  CLaidOutView v;
  v.view.SetMode(EditMode::simulation);
  v.view.StartPlacing(1, types::kAnd);
  EXPECT_EQ(v.view.Mode(), EditMode::simulation);
  v.view.SetMode(EditMode::idle);
  v.doc.m_bMonitor = 1;
  v.view.StartPlacing(1, types::kAnd);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
}

}  // namespace
}  // namespace nuvel
