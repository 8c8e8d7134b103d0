/*
 * Drives printing and preview. RunPrint checks that the view is idle, clears the selection, holds
 * zoom 1 through a scoped guard, and asks the host for the dialog and a captured page image. It
 * then hands the image, print type and scale to the optional print library. The dialog helpers
 * fill and check CPrintSettings around the library's printer and page setup, using the localised
 * "Please select" text as the mark of an unchosen value.
 */
#include "print/PrintFlow.h"

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "print/PageSheet.h"
#include "print/PrintStrings.h"

namespace nuvel {

namespace {

// A printed custom page is captured this much larger than its pixel size: 1000 by 800 becomes 1103
// by 923.
constexpr double kCustomCaptureX = 1.1030928;
constexpr double kCustomCaptureY = 1.1543307;
constexpr int kA4SettingType = 4;

std::string PleaseSelect() {
  return LoadString(printtext::kPleaseSelect);
}

// The zoom switched to 1.0 for as long as the page is rendered.
class CZoomAtOne {
 public:
  explicit CZoomAtOne(CPrintableView& view) : m_view(view), m_fZoom(view.Zoom()) {
    if (m_fZoom != 1.0f) m_view.SetZoom(1.0f);
  }
  // Runs on every return after construction, so cancel, failure and success all restore the zoom
  // and redraw.
  ~CZoomAtOne() {
    if (m_fZoom != 1.0f) m_view.SetZoom(m_fZoom);
    m_view.Redraw();
  }
  CZoomAtOne(const CZoomAtOne&) = delete;
  CZoomAtOne& operator=(const CZoomAtOne&) = delete;

 private:
  CPrintableView& m_view;
  float m_fZoom;
};

class CWaitCursor {
 public:
  explicit CWaitCursor(CPrintableView& view) : m_view(view) { m_view.SetWaitCursor(true); }
  ~CWaitCursor() { m_view.SetWaitCursor(false); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  CPrintableView& m_view;
};

}  // namespace

// The page reaches one margin beyond the window's right and bottom edges.
CSize CPrintPage::Size() const {
  const CRect& w = m_pView->Document().m_rectLogic;
  return {w.right + pages::kMargin, w.bottom + pages::kMargin};
}

void CPrintPage::Draw(CDrawContext& dc) {
  const CSize s = Size();
  // White goes down first, so whatever DrawPage leaves unpainted prints white.
  dc.FillSolidRect({0, 0, s.cx, s.cy}, clr::kWhite);
  m_pView->DrawPage(dc);
}

CPrintSettings InitialPrintSettings() {
  CPrintSettings s;
  s.printerName = PleaseSelect();
  s.paperSize = PleaseSelect();
  return s;
}

bool ScalingInRange(double scaling) {
  return scaling >= kMinScaling && scaling <= kMaxScaling;
}

bool PrintDialogOkEnabled(const CPrintSettings& s) {
  // Empty names also keep OK disabled.
  const std::string please = PleaseSelect();
  return s.printerName != please && s.paperSize != please && !s.printerName.empty() &&
         !s.paperSize.empty();
}

void OpenPrintDialog(CPrintSettings& s, CPrintLibrary* lib) {
  if (!lib) return;
  const std::string name = lib->DefaultPrinterName();
  const std::string paper = lib->DefaultPaperSize();
  // An empty answer from the library keeps the earlier value.
  if (!name.empty()) s.printerName = name;
  if (!paper.empty()) s.paperSize = paper;
}

void PrinterSetupPressed(CPrintSettings& s, CPrintLibrary* lib) {
  if (!lib) return;
  lib->PrintSetup();
  // A PrintSetupReturn of 1 leaves the settings unchanged.
  if (lib->PrintSetupReturn() == 1) return;
  const std::string name = lib->GetPrinterName();
  // The same printer keeps its chosen paper; a new one must have its paper chosen again.
  if (name.empty() || name == s.printerName) return;
  s.printerName = name;
  s.paperSize = PleaseSelect();
}

bool PageSetupPressed(CPrintSettings& s, CPrintLibrary* lib) {
  // The refusal comes before any library call; with no library, a valid scaling is simply
  // accepted.
  if (!ScalingInRange(s.scaling)) return false;
  if (!lib) return true;
  lib->PageSetup();
  const std::string paper = lib->GetPageSize();
  if (!paper.empty()) s.paperSize = paper;
  const std::string name = lib->DefaultPrinterName();
  if (!name.empty()) s.printerName = name;
  return true;
}

CSize CaptureSize(int pageCode, CSize page, bool preview) {
  switch (pageCode) {
    case pages::kA2:
      return {2235, 1565};
    case pages::kA3:
      return {1535, 1076};
    case pages::kCustom:
      if (!preview) {
        return {static_cast<int32_t>(page.cx * kCustomCaptureX),
                static_cast<int32_t>(page.cy * kCustomCaptureY)};
      }
      // A custom page's preview falls through to the A4 capture size.
      [[fallthrough]];
    default:
      return {1070, 733};
  }
}

float PrintScale(double scaling, int pageCode, int pageSettingType) {
  // Only a factor of exactly 1.0 is replaced.
  if (scaling == 1.0 && pageCode == pages::kA2 && pageSettingType == kA4SettingType) {
    return kA2OnA4Scale;
  }
  return static_cast<float>(scaling);
}

PrintOutcome RunPrint(CPrintableView& view, CPrintHost& host, CPrintLibrary* lib,
                      CPrintSettings& settings, bool preview) {
  // Returns before anything changes, so a busy view keeps its selection and zoom.
  if (view.IsBusy()) return PrintOutcome::busy;
  view.ClearSelection();
  // Made before the dialog, so the zoom is 1 while it shows and is restored on every later return.
  CZoomAtOne zoom(view);
  if (!host.ShowPrintDialog(settings, preview)) return PrintOutcome::cancelled;

  // Destroyed before the zoom guard, so the cursor is reset before the zoom comes back and the
  // view redraws.
  CWaitCursor wait(view);
  CVynDoc& doc = view.Document();
  CPrintPage page(view);
  // page.Size() reads the window already at zoom 1.
  if (!host.CapturePage(page, CaptureSize(doc.m_nPageSizeType, page.Size(), preview))) {
    view.Messages().ShowId(preview ? printtext::kPreviewFailed : printtext::kFailedToPrint,
                           MsgIcon::error);
    return PrintOutcome::failed;
  }
  // Without a library, the clipboard copy is the whole result.
  if (!lib) return PrintOutcome::rendered;
  const int settingType = lib->GetPageSettingType();
  const float scale = PrintScale(settings.scaling, doc.m_nPageSizeType, settingType);
  // The image name is the document's path with .bmp appended; a nonzero answer here or from Zoom
  // ends the flow as rendered.
  if (lib->LoadPage(page, StrFormat("%s.bmp", view.PathName().c_str())) != 0) {
    return PrintOutcome::rendered;
  }
  // Other scale modes leave the library's print type as it was.
  if (settings.scaleMode == scalemode::kScaleToPaper) lib->SetPrintType(1);
  if (lib->Zoom(scale) != 0) return PrintOutcome::rendered;
  if (preview) {
    lib->Preview();
  } else {
    lib->Print();
  }
  return PrintOutcome::printed;
}

}  // namespace nuvel
