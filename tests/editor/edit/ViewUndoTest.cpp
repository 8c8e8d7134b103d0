// Undo and Redo through the editor view's commands: the document read back,
// then the view laid out again with nothing selected.

#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "base/CommandIds.h"
#include "editor/EditCommands.h"

namespace nuvel {
namespace {

using test::CEditView;

bool Enabled(CEditView& v, int id) {
  return *EditCommandEnabled(v.view, id);
}

TEST(ViewUndoTest, PlaceTwiceThenUndoTwiceGivesTheEmptyDiagramAndRedoComesBack) {
  CEditView v;
  const auto empty = v.Bytes();
  EXPECT_FALSE(Enabled(v, cmd::kEditUndo));
  v.Place({200, 200});
  const auto one = v.Bytes();
  v.Place({300, 200});
  const auto two = v.Bytes();

  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_TRUE(test::SameBytes(v.Bytes(), one));
  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_TRUE(test::SameBytes(v.Bytes(), empty));
  EXPECT_FALSE(Enabled(v, cmd::kEditUndo));
  ASSERT_TRUE(Enabled(v, cmd::kEditRedo));
  v.view.OnCommand(cmd::kEditRedo);
  v.view.OnCommand(cmd::kEditRedo);
  EXPECT_TRUE(test::SameBytes(v.Bytes(), two));
  EXPECT_FALSE(Enabled(v, cmd::kEditRedo));
  EXPECT_GE(v.host.m_nUpdateAll, 4);
}

// Undo gives the bytes before. A redo reads a snapshot written at the new
// zoom, which (as any file saved away from 100 %) keeps coordinates divided
// by the zoom and truncated, so it comes back at that zoom with the same
// blocks but not always to the same pixel.
TEST(ViewUndoTest, ZoomCommandsAreUndoneByteForByteAndRedoneToTheirZoom) {
  for (int zoomCommand : {cmd::kZoom150, cmd::kZoom75, cmd::kZoom50}) {
    SCOPED_TRACE(zoomCommand);
    CEditView v;
    v.Place({300, 200});
    const auto before = v.Bytes();
    v.view.OnCommand(zoomCommand);
    const float zoomed = v.doc.m_fZoom;
    ASSERT_NE(before, v.Bytes());

    v.view.OnCommand(cmd::kEditUndo);
    EXPECT_EQ(v.doc.m_fZoom, 1.0f);
    EXPECT_TRUE(test::SameBytes(v.Bytes(), before));
    v.view.OnCommand(cmd::kEditRedo);
    EXPECT_EQ(v.doc.m_fZoom, zoomed);
    EXPECT_EQ(v.doc.m_listBlocks.size(), 11u);
    EXPECT_EQ(v.doc.m_nUndoLevel, v.doc.m_undo.Top());
  }
}

TEST(ViewUndoTest, AnUndoKeepsAResizedWindowAndDropsTheSelection) {
  CEditView v;
  v.doc.m_rectLogic.right += 150;
  v.doc.m_rectNormLogic = v.doc.m_rectLogic;
  v.view.EditComplete();  // a finished window resize
  const CRect resized = v.doc.m_rectLogic;
  CBlockObj& b1 = v.Place({200, 200});
  v.view.SelectBlock(b1);
  v.view.Selection().SetCurBlock(&b1);

  v.view.OnCommand(cmd::kEditUndo);
  EXPECT_EQ(v.doc.m_rectLogic, resized);
  EXPECT_TRUE(!v.view.Selection().HasBlocks());
  EXPECT_EQ(v.view.Selection().CurBlock(), nullptr);
  EXPECT_EQ(v.view.Mode(), EditMode::idle);
  // The canvas is never made smaller than it was.
  EXPECT_GE(v.view.CanvasSize().cx, CVynView::kInitialCanvas.cx);
  EXPECT_GE(v.view.CanvasSize().cy, v.doc.m_nPaperHeight / 10);
}

}  // namespace
}  // namespace nuvel
