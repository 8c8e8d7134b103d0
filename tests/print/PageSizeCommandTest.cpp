#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "print/PageSheet.h"
#include "print/PageSizeCommand.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

int OutputTerminalX(CVynDoc& doc) {
  for (const auto& b : doc.m_listBlocks)
    if (b->IsOutputTerminal()) return b->m_pointLeftTop.x;
  return -1;
}

}  // namespace

TEST(PageSizeCommandTest, ANewPageBecomesTheDrawingArea) {
  struct Case {
    CPageSizeChoice choice;
    CRect window;
  };
  const Case cases[] = {
      {{true, pages::kA3, 0, 0}, {70, 70, 1495, 1040}},
      {{false, pages::kA2, 0, 0}, {70, 70, 2165, 1495}},
      {{true, pages::kCustom, 300, 200}, {70, 70, 1049, 674}},
      {{false, pages::kCustom, 9.7, 7.2}, {70, 70, 1040, 704}},
  };
  for (const Case& c : cases) {
    test::CPrintableDiagram d;
    test::CRecordingPrintLibrary lib;
    EXPECT_EQ(ApplyPageSize(d.printing, c.choice, &lib), PageSizeResult::applied);
    EXPECT_EQ(d.doc.m_rectLogic, c.window) << c.choice.pageCode;
    EXPECT_EQ(d.doc.m_nPageSizeType, c.choice.pageCode);
    EXPECT_EQ(d.doc.m_bPageMillimeters, c.choice.millimetres ? 1 : 0);
    EXPECT_TRUE(d.doc.m_bModified);
    // The output terminals follow the new right edge; the canvas holds the page.
    EXPECT_EQ(OutputTerminalX(d.doc), c.window.right - 10);
    EXPECT_GE(d.view.CanvasSize().cx, c.window.right + 70 + 100);
    EXPECT_GE(d.view.CanvasSize().cy, c.window.bottom + 70 + 100);
    EXPECT_GE(d.host.m_nUpdateAll, 1);
    EXPECT_EQ(lib.m_calls,
              std::vector<std::string>{StrFormat("SetWorkingType(%d)", c.choice.pageCode)});
  }
}

TEST(PageSizeCommandTest, APageTooSmallForABlockIsRefusedAndChangesNothing) {
  test::CPrintableDiagram d;
  d.AddBlock(400, {900, 600});
  d.doc.SetModifiedFlag(false);
  test::CRecordingPrintLibrary lib;
  const CRect before = d.doc.m_rectLogic;

  EXPECT_EQ(ApplyPageSize(d.printing, {false, pages::kCustom, 8.0, 6.0}, &lib),
            PageSizeResult::refused);
  EXPECT_EQ(d.doc.m_rectLogic, before);
  EXPECT_EQ(d.doc.m_nPageSizeType, pages::kA4);  // neither code nor units change on a refusal
  EXPECT_EQ(d.doc.m_bPageMillimeters, 1);
  EXPECT_FALSE(d.doc.m_bModified);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(d.host.m_messages.m_messages[0].text, LoadString(printtext::kPageOverBlocks));
  EXPECT_GE(d.host.m_nUpdateAll, 1);
  // The back end still hears the document's page code.
  EXPECT_EQ(lib.m_calls, std::vector<std::string>{"SetWorkingType(4)"});

  // A size out of range never reaches the diagram either (no message: the dialog keeps OK off).
  EXPECT_EQ(ApplyPageSize(d.printing, {true, pages::kCustom, 100, 100}, nullptr),
            PageSizeResult::refused);
  EXPECT_EQ(ApplyPageSize(d.printing, {true, 7, 0, 0}, nullptr), PageSizeResult::refused);
  EXPECT_EQ(d.doc.m_rectLogic, before);

  // Just large enough passes.
  EXPECT_EQ(ApplyPageSize(d.printing, {true, pages::kCustom, 271, 219}, &lib),
            PageSizeResult::applied);
}

TEST(PageSizeCommandTest, TheChangeRunsAtZoomOneAndGivesTheZoomBack) {
  test::CPrintableDiagram d;
  d.view.OnZoom(1.5f);
  const int snapshots = d.m_nSnapshots;
  EXPECT_EQ(ApplyPageSize(d.printing, {true, pages::kA3, 0, 0}, nullptr), PageSizeResult::applied);
  EXPECT_EQ(d.doc.m_fZoom, 1.5f);
  // The area was set at zoom 1 and is shown at 1.5.
  EXPECT_EQ(d.doc.m_rectLogic, CRect(105, 105, 2242, 1560));
  EXPECT_EQ(d.m_nSnapshots, snapshots);  // switching the zoom for the change is not an edit
}

}  // namespace nuvel
