// Edits change only what the user changed: a diagram stored at any zoom
// opens and saves again unchanged, undo and redo give back every state
// exactly, nothing removed stays selected, a gesture that ends without a
// commit puts everything back, and every edit is one undo level.

#include <gtest/gtest.h>

#include <cmath>

#include "EditTestSupport.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/LineChecks.h"
#include "doc/RouteRepair.h"
#include "doc/UnlinkBlockPin.h"
#include "editor/EditCommands.h"
#include "editor/ViewKeys.h"
#include "editor/ViewStrings.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::CEditDocHost;
using test::CEditView;
using test::CTempDir;
using test::CTestViewHost;

// The diagram the faults were seen on: an AND and an OR gate and an
// on-delay timer, linked from inputs to an output.
void BuildSample(CEditView& v) {
  CBlockObj& gate = v.AddBlock(300, {400, 250});
  CBlockObj& either = v.AddBlock(301, {400, 400});
  CBlockObj& timer = v.AddBlock(400, {600, 300});
  v.Link(v.Block(10), gate, 1);
  v.Link(v.Block(11), gate, 2);
  v.Link(v.Block(12), either, 1);
  v.Link(gate, timer, 1);
  v.Link(timer, v.Block(50), 2);
}

CPoint Centre(const CBlockObj& b) {
  return {b.m_pointLeftTop.x + b.m_nWidth / 2, b.m_pointLeftTop.y + b.m_nHeight / 2};
}

// Every line's ends lie on the centres of the pins it is linked to.
std::string LineOffItsPins(CVynDoc& doc) {
  for (const auto& l : doc.m_listLines) {
    if (l->m_bDeleted || l->m_bNumbered || !l->m_pStartBlock || !l->m_pEndBlock) continue;
    const CPoint s = PinCentre(*l->m_pStartBlock, l->m_nPinStartBlock);
    const CPoint e = PinCentre(*l->m_pEndBlock, l->m_nPinEndBlock);
    if (l->m_pointStart != s || l->m_pointEnd != e || l->m_arrRoute.front() != s ||
        l->m_arrRoute.back() != e) {
      return "line from block " + std::to_string(l->m_pStartBlock->m_nNoBlock) + " pin " +
             std::to_string(l->m_nPinStartBlock);
    }
  }
  return {};
}

// A diagram file opened in a view, as the window opens one.
struct COpened : CTempDir, CEditDocHost {
  CVynDoc doc{this};
  CTestViewHost host;
  CVynView view{doc, host};

  explicit COpened(const std::vector<uint8_t>& bytes) : CEditDocHost(Path() / "TEMP") {
    EXPECT_TRUE(LoadDocumentFromBytes(doc, bytes));
    view.SetLayoutFromDocument(true);
    view.OnInitialUpdate();
    view.OnTimer(CVynView::kLayoutTimer);
    doc.m_undo.Submit(doc);
  }
  CBlockObj& FirstGate() {
    for (const auto& b : doc.m_listBlocks)
      if (b->IsFunctionBlock()) return *b;
    throw std::runtime_error("no gate");
  }
  std::vector<uint8_t> Save() {
    doc.PrepareSave();
    return SaveDocumentToBytes(doc);
  }
  // A band drawn on empty canvas: selects nothing, changes nothing.
  void EmptyBand() {
    const float z = doc.m_fZoom;
    auto at = [z](int x, int y) {
      return CPoint{static_cast<int32_t>(x * z), static_cast<int32_t>(y * z)};
    };
    view.OnLButtonDown({at(930, 500), true});
    view.OnMouseMove({at(975, 540), true});
    view.OnLButtonUp({at(975, 540)});
  }
};

TEST(ZoomedFileTest, OpenEditAndSaveChangeNothingAtAnyZoom) {
  for (const int zoom : {cmd::kZoom150, cmd::kZoom75, cmd::kZoom50}) {
    CEditView v;
    BuildSample(v);
    v.view.OnCommand(zoom);
    v.doc.PrepareSave();
    // The first opening drops the blocks' "display parameters" flags, as
    // every opening does; from then on nothing changes.
    const std::vector<uint8_t> saved = COpened(v.Bytes()).Save();
    std::vector<uint8_t> bytes = saved;
    for (int round = 0; round < 3; ++round) {
      COpened o(bytes);
      const float z = o.doc.m_fZoom;
      ASSERT_EQ(z, v.doc.m_fZoom) << zoom;
      EXPECT_EQ(o.FirstGate().m_nWidth, static_cast<int32_t>(35 * z)) << zoom << " round " << round;
      EXPECT_EQ(LineOffItsPins(o.doc), "") << zoom << " round " << round;
      o.EmptyBand();
      bytes = o.Save();
      ASSERT_EQ(test::FirstDifference(bytes, saved), "") << zoom << " round " << round;
    }
  }
}

TEST(ZoomedFileTest, TerminalsKeepTheirSizeThroughAZoomStep) {
  CEditView v;
  v.view.OnCommand(cmd::kZoom150);
  for (const auto& b : v.doc.m_listBlocks) {
    EXPECT_EQ(b->GetBodyRect().Width(), 37);  // painting snaps function blocks only
  }
  v.view.OnCommand(cmd::kZoom100);
  for (const auto& b : v.doc.m_listBlocks) {
    EXPECT_EQ(b->m_nWidth, 25) << b->m_nNoBlock;
    EXPECT_EQ(b->m_nHeight, 25) << b->m_nNoBlock;
  }
}

TEST(UndoAtZoomTest, UndoAndRedoGiveBackEveryStateExactly) {
  for (const int zoom : {cmd::kZoom150, cmd::kZoom75}) {
    CEditView v;
    BuildSample(v);
    v.view.EditComplete();
    v.view.OnCommand(zoom);
    std::vector<std::vector<uint8_t>> states{v.Bytes()};
    for (int i = 0; i < 6; ++i) {
      const CPoint grab = Centre(v.Block(100 + i % 3));
      v.Drag(grab, grab.Offset(7 + i, 5 + 2 * i));
      states.push_back(v.Bytes());
      ASSERT_NE(states[states.size() - 1], states[states.size() - 2]) << "move " << i;
    }
    for (int i = 5; i >= 0; --i) {
      v.view.OnCommand(cmd::kEditUndo);
      ASSERT_EQ(v.Bytes(), states[static_cast<size_t>(i)]) << zoom << " undo to " << i;
    }
    for (int i = 1; i <= 6; ++i) {
      v.view.OnCommand(cmd::kEditRedo);
      ASSERT_EQ(v.Bytes(), states[static_cast<size_t>(i)]) << zoom << " redo to " << i;
    }
    EXPECT_EQ(LineOffItsPins(v.doc), "");
  }
}

TEST(SelectionTest, APropertiesOkThatRemovesTheCurrentLineLeavesNothingBehind) {
  CEditView v;
  BuildSample(v);
  CConnectLineObj& doomed = *v.doc.m_listLines[0];  // I1 -> B1.1
  CConnectLineObj& other = *v.doc.m_listLines[2];   // I3 -> B2.1
  v.view.Selection().SetCurLine(&doomed);
  v.view.Selection().SetCurBlock(&v.Block(100));
  v.host.m_fnEditBlockProperties = [&](CBlockObj&) {
    return RemoveLineReleasingPins(v.doc, doomed);  // as setting the pin to HI does
  };
  v.view.OnCommand(cmd::kProperties);
  EXPECT_EQ(v.view.Selection().CurLine(), nullptr);
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kEditDelete));
  EXPECT_FALSE(v.view.IsCommandEnabled(cmd::kChangeLineNo));
  // The next Delete works on the line the user picks next.
  const size_t lines = v.doc.m_listLines.size();
  v.view.Selection().SetCurLine(&other);
  v.view.OnCommand(cmd::kEditDelete);
  EXPECT_EQ(v.doc.m_listLines.size(), lines - 1);
}

TEST(SelectionTest, AClickOnEmptyCanvasOrABandDropsTheCurrentLine) {
  for (const bool band : {false, true}) {
    CEditView v;
    BuildSample(v);
    CConnectLineObj& line = *v.doc.m_listLines[3];  // B1 -> B3, one step
    const CPoint onLine =
        line.m_arrRoute[1].Offset(0, (line.m_arrRoute[2].y - line.m_arrRoute[1].y) / 2);
    v.view.OnLButtonDown({onLine, true});
    v.view.OnLButtonUp({onLine});
    ASSERT_NE(v.view.Selection().CurLine(), nullptr) << band;
    if (band) {
      v.Drag({930, 500}, {975, 540});
    } else {
      v.view.OnLButtonDown({930, 500, true});
      v.view.OnLButtonUp({930, 500});
    }
    EXPECT_EQ(v.view.Selection().CurLine(), nullptr) << band;
    const size_t lines = v.doc.m_listLines.size();
    v.view.OnCommand(cmd::kEditDelete);
    EXPECT_EQ(v.doc.m_listLines.size(), lines) << band;
  }
}

TEST(CutLineTest, StubsAndTagsTravelWithTheLineAndComeBackWithAnAbortedMove) {
  CEditView v;
  CBlockObj& a = v.AddBlock(300, {400, 250});
  CBlockObj& b = v.AddBlock(300, {600, 300});
  CConnectLineObj& cut = v.Link(a, b, 1);
  cut.m_bTagsSelected = 1;  // highlighted, as the right button leaves it
  v.view.Selection().SetCurLine(&cut);
  v.view.OnCommand(cmd::kCutLine);
  ASSERT_EQ(v.doc.m_listLines[0]->m_arrTags.size(), 8u);
  v.Drag({380, 230}, {700, 380});  // both blocks
  ASSERT_EQ(v.view.Selection().Blocks().size(), 2u);

  const std::vector<uint8_t> before = v.Bytes();
  const CPoint grab = Centre(v.Block(100));
  v.view.OnLButtonDown({grab, true});
  v.view.OnMouseMove({grab.Offset(30, 20), true});
  v.view.OnKeyDown({keys::kEscape});
  EXPECT_EQ(v.Bytes(), before) << "an aborted move leaves the diagram as it was";

  const std::vector<CPoint> tags = v.doc.m_listLines[0]->m_arrTags;
  v.Drag(grab, grab.Offset(30, 20));
  const auto& moved = v.doc.m_listLines[0]->m_arrTags;
  ASSERT_EQ(moved.size(), tags.size());
  for (size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(moved[i], tags[i].Offset(30, 20)) << i;
}

TEST(RouteSnapTest, TheEndsOfARouteStayOnTheirPins) {
  // A pin two units above the other end's height: each inner point snaps to
  // the nearer end (a tie to the end on its half of the route), the ends
  // stay on their pins and no segment is left slanting.
  CConnectLineObj line;
  line.m_pointStart = {88, 302};
  line.m_pointEnd = {401, 304};
  line.m_arrRoute = {{88, 302}, {200, 303}, {200, 304}, {401, 304}};
  SnapRouteToEnds(line, 2);
  EXPECT_EQ(line.m_arrRoute, (std::vector<CPoint>{{88, 302}, {200, 302}, {200, 304}, {401, 304}}));
}

TEST(EditLevelTest, TheLineMenuAndAPasteWithItsDropAreOneUndoLevelEach) {
  CEditView v;
  BuildSample(v);
  v.view.EditComplete();
  const std::vector<uint8_t> start = v.Bytes();

  v.doc.m_listLines[3]->m_bTagsSelected = 1;
  v.view.Selection().SetCurLine(v.doc.m_listLines[3].get());
  v.view.OnCommand(cmd::kCutLine);
  EXPECT_EQ(v.doc.m_listLines[3]->m_nShowMode, CConnectLineObj::kCut);
  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_EQ(v.Bytes(), start) << "Cut Line is one undo level";
  EXPECT_EQ(v.host.m_strTooltip, "") << "the welcome tip is not shown again after an undo";

  v.Drag({380, 230}, {450, 470});  // the two gates
  ASSERT_EQ(v.view.Selection().Blocks().size(), 2u);
  v.view.OnCommand(cmd::kEditCopy);
  v.view.OnCommand(cmd::kEditPaste);
  v.view.OnMouseMove({700, 500});
  v.view.OnLButtonUp({700, 500});
  EXPECT_EQ(v.Numbers().size(), 5u);
  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_EQ(v.Numbers().size(), 3u) << "one undo takes the paste and its drop back";
}

// A paste lands wholly inside the window: placed at a point it is refused
// with placing's message when any block would lie outside, and dropped by
// the mouse it is held inside.
TEST(PasteDropTest, PastedBlocksNeverLandOutsideTheWindow) {
  struct Case {
    const char* name;
    CPoint at;
  };
  const Case refused[] = {
      {"LeftOfTheWindow", {30, 200}},
      {"AcrossTheBottomBorder", {500, 540}},  // the OR gate would lie in the print label
      {"BelowTheWindow", {1200, 900}},
  };
  for (const Case& c : refused) {
    CEditView v;
    BuildSample(v);
    v.view.EditComplete();
    v.view.SelectBlock(v.Block(100));  // the AND gate, and the OR gate 150 below it
    v.view.SelectBlock(v.Block(101));
    ASSERT_TRUE(CopySelection(v.view));
    const std::vector<uint8_t> before = v.Bytes();
    v.host.m_messages.m_messages.clear();
    EXPECT_EQ(PasteClipboard(v.view, c.at), 0) << c.name;
    EXPECT_EQ(v.Bytes(), before) << c.name;
    ASSERT_EQ(v.host.m_messages.m_messages.size(), 1u) << c.name;
    EXPECT_EQ(v.host.m_messages.m_messages[0].text, LoadString(viewtext::kOutsideWindow));
  }

  CEditView v;
  BuildSample(v);
  v.view.EditComplete();
  v.Drag({380, 230}, {450, 470});  // the two gates
  v.view.OnCommand(cmd::kEditCopy);
  v.view.OnCommand(cmd::kEditPaste);
  v.view.OnMouseMove({1500, 1300});
  v.view.OnLButtonUp({1500, 1300});
  ASSERT_EQ(v.Numbers().size(), 5u);
  const CRect area = v.view.MoveArea();
  for (const CBlockObj* b : v.view.Selection().Blocks()) {
    EXPECT_TRUE(area.PtInRect(b->m_pointLeftTop)) << b->m_nNoBlock;
  }
  EXPECT_EQ(LineOffItsPins(v.doc), "");
  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_EQ(v.Numbers().size(), 3u) << "the held drop is still one undo level with its paste";
}

TEST(UndoFilesTest, ALevelWrittenAfterSaveAsLeavesNoFileOfTheOldTitle) {
  CEditView v;
  v.Place({400, 250});
  v.view.OnCommand(cmd::kEditUndo);
  v.doc.m_undo.SetTitle("plan.wex");
  v.Place({400, 400});
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(v.m_folder)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].substr(0, 11), "Untitled001");
  EXPECT_EQ(names[1].substr(0, 7), "plan002");
}

}  // namespace
}  // namespace nuvel
