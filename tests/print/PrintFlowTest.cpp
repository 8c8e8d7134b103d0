/*
 * Checks the print flow against recording doubles: the pure helpers CaptureSize and PrintScale by
 * table, the print dialog's settings rules through a CRecordingPrintLibrary, and whole RunPrint
 * calls in the PrintRun fixture. Each run shows the dialog, has the host capture the page, then
 * makes the back end's calls in a fixed order. The tests read the outcome, the recorded calls and
 * the diagram's state afterwards. The library's fields both script its answers and record what it
 * was asked, so each step sets them before the call it steers.
 */
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "print/PageSheet.h"
#include "print/PrintFlow.h"
#include "print/PrintStrings.h"

namespace nuvel {

using Calls = std::vector<std::string>;

TEST(PrintFlowTest, CaptureSizesByPageCode) {
  struct Case {
    int code;
    CSize page;
    bool preview;
    CSize capture;
  };
  const Case cases[] = {
      {pages::kA2, {2235, 1565}, false, {2235, 1565}},
      {pages::kA3, {1565, 1110}, true, {1535, 1076}},
      {pages::kA4, {1110, 775}, false, {1070, 733}},
      // A custom page of 300 mm by 200 mm: 1119 x 1.1030928, 744 x 1.1543307.
      {pages::kCustom, {1119, 744}, false, {1234, 858}},
      {pages::kCustom, {1119, 744}, true, {1070, 733}},
  };
  for (const Case& c : cases) {
    // The streamed code and mode name the failing row.
    EXPECT_EQ(CaptureSize(c.code, c.page, c.preview), c.capture)
        << c.code << (c.preview ? " preview" : " print");
  }
}

// Scaling is passed on unchanged except in one row: 1.0 on an A2 page with setting type 4 becomes
// 0.88, while type 2, an A3 page, or another scaling (2.5, 0.1) keeps the value given.
TEST(PrintFlowTest, TheScalePassedOn) {
  struct Case {
    double scaling;
    int code;
    int settingType;
    float scale;
  };
  const Case cases[] = {
      {1.0, pages::kA2, 4, 0.88f}, {1.0, pages::kA2, 2, 1.0f}, {1.0, pages::kA3, 4, 1.0f},
      {2.5, pages::kA2, 4, 2.5f},  {0.1, pages::kA2, 4, 0.1f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PrintScale(c.scaling, c.code, c.settingType), c.scale)
        << c.scaling << " " << c.code << " " << c.settingType;
  }
}

// OK stays off while the printer or paper still reads "Please select", the text
// InitialPrintSettings puts in.
TEST(PrintFlowTest, PrintDialogRules) {
  test::CRecordingPrintLibrary lib;
  CPrintSettings s = InitialPrintSettings();
  EXPECT_EQ(s.printerName, "Please select");
  EXPECT_EQ(s.paperSize, "Please select");
  EXPECT_FALSE(PrintDialogOkEnabled(s));

  // No system printer: the texts stay and OK stays off until one is chosen.
  OpenPrintDialog(s, &lib);
  EXPECT_FALSE(PrintDialogOkEnabled(s));
  lib.m_strDefaultPrinter = "Office";
  lib.m_strDefaultPaper = "A4";
  // Reopening with defaults set takes the library's default printer and paper, so OK turns on.
  OpenPrintDialog(s, &lib);
  EXPECT_EQ(s.printerName, "Office");
  EXPECT_TRUE(PrintDialogOkEnabled(s));

  // Printer Setup: nothing changed (1), the same printer, then a new one.
  lib.m_strChosenPrinter = "Lab";
  // m_nSetupReturn starts at 1, which the flow treats as nothing changed: the chosen "Lab" is
  // ignored.
  PrinterSetupPressed(s, &lib);
  EXPECT_EQ(s.printerName, "Office");
  lib.m_nSetupReturn = 0;
  lib.m_strChosenPrinter = "Office";
  // With return 0, picking the printer already set keeps its paper, while picking a different one
  // next resets the paper to the placeholder and turns OK off.
  PrinterSetupPressed(s, &lib);
  EXPECT_EQ(s.paperSize, "A4");
  lib.m_strChosenPrinter = "Lab";
  PrinterSetupPressed(s, &lib);
  EXPECT_EQ(s.printerName, "Lab");
  EXPECT_EQ(s.paperSize, "Please select");
  EXPECT_FALSE(PrintDialogOkEnabled(s));

  // Page Setup checks the scaling first, then takes the paper and the default printer.
  lib.m_strChosenPaper = "A3";
  // Cleared so the check below shows a refused scaling reaches no library call at all.
  lib.m_calls.clear();
  // Scaling must lie within 0.1 to 10.0 with both ends accepted: 0.09, 10.01 and negatives are
  // refused.
  for (double bad : {0.09, 10.01, -1.0}) {
    s.scaling = bad;
    EXPECT_FALSE(PageSetupPressed(s, &lib)) << bad;
  }
  EXPECT_TRUE(lib.m_calls.empty());
  for (double good : {0.1, 10.0}) {
    s.scaling = good;
    EXPECT_TRUE(PageSetupPressed(s, &lib)) << good;
  }
  // Page setup took the chosen paper and put the printer back to the library's default "Office",
  // not the earlier "Lab".
  EXPECT_EQ(s.paperSize, "A3");
  EXPECT_EQ(s.printerName, "Office");
  EXPECT_TRUE(PrintDialogOkEnabled(s));
}

// Fixture for whole runs: an A2 diagram whose document the host also reads, plus fresh settings;
// Run prints through the recording library unless preview is asked.
struct PrintRun : ::testing::Test {
  test::CPrintableDiagram d{pages::kA2};
  test::CRecordingPrintLibrary lib;
  test::CRecordingPrintHost host{d.doc};
  CPrintSettings settings = InitialPrintSettings();

  PrintOutcome Run(bool preview = false) {
    return RunPrint(d.printing, host, &lib, settings, preview);
  }
};

TEST_F(PrintRun, PrintsTheWholePageThroughTheBackEnd) {
  CBlockObj& block = d.AddBlock(400, {300, 300});
  d.view.SelectBlock(block);
  d.doc.SetModifiedFlag(false);

  EXPECT_EQ(Run(), PrintOutcome::printed);
  EXPECT_EQ(host.m_dialogs, Calls{"print"});
  EXPECT_EQ(host.m_captures, std::vector<CSize>{CSize(2235, 1565)});
  EXPECT_EQ(lib.m_pageSize, CSize(2235, 1565));  // the active window's right and bottom plus 70
  // Print-mode order: ask the setting type, load the captured bitmap named as the diagram's path
  // plus ".bmp", set the print type, zoom by PrintScale's 0.88 for A2 and type 4, then print.
  EXPECT_EQ(lib.m_calls, (Calls{"GetPageSettingType", "LoadPage(/work/diagrams/plant.wex.bmp)",
                                "SetPrintType(1)", "Zoom(0.88)", "Print"}));
  // The page is white, with the diagram and its label on it.
  EXPECT_EQ(host.m_page.m_calls.front(), "FillSolidRect(0,0,2235,1565,0xFFFFFF)");
  EXPECT_TRUE(host.m_page.HasPrefix("TextOut(1609,1435,\"File : /work/diagrams/plant.wex\")"));
  EXPECT_FALSE(host.m_page.Calls("Image(").empty());
  // Afterwards: the selection is cleared, nothing marked modified, the arrow is back.
  EXPECT_TRUE(!d.view.Selection().HasBlocks());
  EXPECT_FALSE(block.m_bSelected);
  EXPECT_FALSE(d.doc.m_bModified);
  EXPECT_EQ(d.host.m_cursor, ViewCursor::arrow);
}

// The page is drawn at zoom 1.0 though the view is at 1.5, and the run restores 1.5 without
// marking the document modified, adding a snapshot, or moving the logical window or any block; the
// odd corner (301, 299) would expose rounding from zooming there and back.
TEST_F(PrintRun, RendersAtZoomOneAndGivesTheDiagramBackUnchanged) {
  d.AddBlock(400, {301, 299});
  d.view.OnZoom(1.5f);
  d.doc.SetModifiedFlag(false);
  const int snapshots = d.m_nSnapshots;
  const CRect window = d.doc.m_rectLogic;
  std::vector<CPoint> corners;
  for (const auto& b : d.doc.m_listBlocks) corners.push_back(b->m_pointLeftTop);

  EXPECT_EQ(Run(), PrintOutcome::printed);
  // The host reads the zoom while the dialog is open, so this shows the switch to 1.0 happened
  // before the dialog.
  EXPECT_EQ(host.m_fZoomInDialog, 1.0f);
  EXPECT_EQ(d.doc.m_fZoom, 1.5f);
  // Switching the zoom for the printout is not an edit and leaves no drift.
  EXPECT_EQ(d.doc.m_rectLogic, window);
  std::vector<CPoint> after;
  for (const auto& b : d.doc.m_listBlocks) after.push_back(b->m_pointLeftTop);
  EXPECT_EQ(after, corners);
  EXPECT_FALSE(d.doc.m_bModified);
  EXPECT_EQ(d.m_nSnapshots, snapshots);
}

// In several-pages mode with scaling 2.0 no SetPrintType is sent and the zoom is the scaling
// itself; preview ends in Preview instead of Print.
TEST_F(PrintRun, ScaleModesAndTheBackEndsAnswers) {
  settings.scaleMode = scalemode::kSeveralPages;
  settings.scaling = 2.0;
  EXPECT_EQ(Run(true), PrintOutcome::printed);
  EXPECT_EQ(lib.m_calls, (Calls{"GetPageSettingType", "LoadPage(/work/diagrams/plant.wex.bmp)",
                                "Zoom(2.00)", "Preview"}));

  lib.m_calls.clear();
  // A non-zero Zoom answer stops the run after that call, so it counts as rendered, not printed.
  lib.m_nZoomResult = 1;
  EXPECT_EQ(Run(), PrintOutcome::rendered);
  EXPECT_EQ(lib.m_calls.back(), "Zoom(2.00)");

  lib.m_calls.clear();
  // A non-zero LoadPage answer stops the run before the zoom.
  lib.m_nLoadResult = 1;
  EXPECT_EQ(Run(), PrintOutcome::rendered);
  EXPECT_EQ(lib.m_calls.back(), "LoadPage(/work/diagrams/plant.wex.bmp)");

  // Without a back end the page is still drawn and copied.
  EXPECT_EQ(RunPrint(d.printing, host, nullptr, settings, false), PrintOutcome::rendered);
  // Four runs in this test each captured once, the last with no library at all.
  EXPECT_EQ(host.m_captures.size(), 4u);
}

TEST_F(PrintRun, BusyCancelledAndFailedPrintsDoNothingMore) {
  d.view.SetMode(EditMode::moving);
  // A moving gesture returns busy before any dialog is shown.
  EXPECT_EQ(Run(), PrintOutcome::busy);
  EXPECT_TRUE(host.m_dialogs.empty());
  // A palette block waiting for its click is no gesture: the print goes on.
  d.view.SetMode(EditMode::placing);
  host.m_bOk = false;
  EXPECT_EQ(Run(), PrintOutcome::cancelled);
  EXPECT_EQ(host.m_dialogs.size(), 1u);
  host.m_dialogs.clear();
  host.m_bOk = true;
  d.view.SetMode(EditMode::idle);

  // A cancelled dialog leaves the view's own zoom 0.5 and reaches neither the capture nor the back
  // end.
  d.view.OnZoom(0.5f);
  host.m_bOk = false;
  EXPECT_EQ(Run(), PrintOutcome::cancelled);
  EXPECT_EQ(d.doc.m_fZoom, 0.5f);
  EXPECT_TRUE(host.m_captures.empty());
  EXPECT_TRUE(lib.m_calls.empty());

  host.m_bOk = true;
  // A failed capture raises one error message whose text depends on the mode, makes no back-end
  // call, and still restores the zoom.
  host.m_bCaptureOk = false;
  struct Case {
    bool preview;
    const char* text;
  };
  for (const Case c : {Case{false, "Failed to print"}, Case{true, "Preview  failed"}}) {
    d.host.m_messages.m_messages.clear();
    EXPECT_EQ(Run(c.preview), PrintOutcome::failed);
    ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
    EXPECT_EQ(d.host.m_messages.m_messages[0].text, c.text);
    EXPECT_EQ(d.host.m_messages.m_messages[0].icon, MsgIcon::error);
  }
  EXPECT_TRUE(lib.m_calls.empty());
  EXPECT_EQ(d.doc.m_fZoom, 0.5f);
}

}  // namespace nuvel
