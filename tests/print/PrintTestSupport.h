/*
 * CRecordingPrintLibrary logs each back-end call as a string and answers from fields a test sets
 * beforehand. CRecordingPrintHost logs dialogs and captures and draws each captured page into its
 * own recording context. CPrintableDiagram supplies the view and document both work on, so a test
 * steers a run through the answer fields and then compares the logs.
 */
#pragma once
// A printing back end and a print host that record what the print flow asks
// of them, and an A4 diagram laid out in a view, printed through CViewPrinting.

#include <string>
#include <vector>

#include "base/DrawContext.h"
#include "base/StringTable.h"
#include "editor/ViewPrinting.h"
#include "editor/view/ViewTestHost.h"
#include "print/PrintFlow.h"
#include "print/PrintLibrary.h"

namespace nuvel::test {

class CRecordingPrintLibrary : public CPrintLibrary {
 public:
  void SetWorkingType(int pageCode) override { Call(StrFormat("SetWorkingType(%d)", pageCode)); }
  int GetPageSettingType() override {
    Call("GetPageSettingType");
    return m_nSettingType;
  }
  int LoadPage(CPrintPage& page, const std::string& name) override {
    Call("LoadPage(" + name + ")");
    // Keeps the loaded page's size so tests can compare it with the expected capture size.
    m_pageSize = page.Size();
    return m_nLoadResult;
  }
  void SetPrintType(int type) override { Call(StrFormat("SetPrintType(%d)", type)); }
  int Zoom(float scale) override {
    // Two decimals, so a float near 0.88 logs as "Zoom(0.88)".
    Call(StrFormat("Zoom(%.2f)", static_cast<double>(scale)));
    return m_nZoomResult;
  }
  void Print() override { Call("Print"); }
  void Preview() override { Call("Preview"); }
  void PrintSetup() override { Call("PrintSetup"); }
  // Not logged; it only steers how the flow treats the printer chosen in setup.
  int PrintSetupReturn() override { return m_nSetupReturn; }
  std::string GetPrinterName() override { return m_strChosenPrinter; }
  void PageSetup() override { Call("PageSetup"); }
  std::string GetPageSize() override { return m_strChosenPaper; }
  std::string DefaultPrinterName() override { return m_strDefaultPrinter; }
  std::string DefaultPaperSize() override { return m_strDefaultPaper; }

  void Call(const std::string& c) { m_calls.push_back(c); }

  std::vector<std::string> m_calls;
  // Defaults: setting type 4, which gives the 0.88 zoom on A2, and zero results, which let runs
  // end as printed; setup return 1 means nothing changed.
  int m_nSettingType = 4;
  int m_nLoadResult = 0;
  int m_nZoomResult = 0;
  int m_nSetupReturn = 1;
  std::string m_strChosenPrinter;
  std::string m_strChosenPaper;
  std::string m_strDefaultPrinter;
  std::string m_strDefaultPaper;
  CSize m_pageSize;
};

class CRecordingPrintHost : public CPrintHost {
 public:
  explicit CRecordingPrintHost(CVynDoc& doc) : m_doc(doc) {}
  bool ShowPrintDialog(CPrintSettings&, bool preview) override {
    m_dialogs.push_back(preview ? "preview" : "print");
    // Samples the document's zoom while the dialog is up.
    m_fZoomInDialog = m_doc.m_fZoom;
    return m_bOk;
  }
  bool CapturePage(CPrintPage& page, CSize capture) override {
    m_captures.push_back(capture);
    // Cleared on each capture so m_page holds only the latest page's drawing.
    m_page.Clear();
    page.Draw(m_page);
    return m_bCaptureOk;
  }

  CVynDoc& m_doc;
  bool m_bOk = true;
  bool m_bCaptureOk = true;
  std::vector<std::string> m_dialogs;
  std::vector<CSize> m_captures;
  float m_fZoomInDialog = 0.0f;
  CRecordingDrawContext m_page;
};

// A laid-out A4 diagram with its printing face.
struct CPrintableDiagram : CLaidOutView {
  // The arguments go to CLaidOutView; the path set here is what the label's file line and the
  // bitmap name passed to LoadPage show.
  explicit CPrintableDiagram(int pageSizeType = 4, int inputs = 6, int outputs = 4)
      : CLaidOutView(pageSizeType, inputs, outputs) {
    view.SetPathName("/work/diagrams/plant.wex");
  }
  // Members are built after the base, so this receives an already laid-out view.
  CViewPrinting printing{view};
};

}  // namespace nuvel::test
