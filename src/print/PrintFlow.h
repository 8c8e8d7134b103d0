#pragma once
// Printing and previewing the diagram page: the print dialog's rules, the
// capture sizes, the scale passed to the back end and the sequence that ties
// them together (busy check, selection cleared, zoom 1 while rendering, the
// dialog, the captured copy of the page, the back end's calls, the zoom
// restored).

#include <string>

#include "base/Geometry.h"
#include "print/PrintLibrary.h"
#include "print/PrintableView.h"

namespace nuvel {

namespace scalemode {
constexpr int kScaleToPaper = 1;
constexpr int kSeveralPages = 3;
}  // namespace scalemode

constexpr double kMinScaling = 0.1;
constexpr double kMaxScaling = 10.0;
// The scale an A2 page prints with at a factor of 1.0 on A4 paper.
constexpr float kA2OnA4Scale = 0.88f;

// What the print dialog keeps while the program runs.
struct CPrintSettings {
  std::string printerName;  // "Please select" until a printer is known
  std::string paperSize;    // "Please select" until a paper is known
  int scaleMode = scalemode::kScaleToPaper;
  double scaling = 1.0;
};

// Both texts "Please select", scaled to the paper at 1.0.
CPrintSettings InitialPrintSettings();
bool ScalingInRange(double scaling);
// OK is enabled when neither the printer nor the paper reads "Please select".
bool PrintDialogOkEnabled(const CPrintSettings& s);
// When the dialog opens: the default printer's name and paper, where there is one.
void OpenPrintDialog(CPrintSettings& s, CPrintLibrary* lib);
// "Printer Setup": a new printer's name is taken, and its paper must be chosen again.
void PrinterSetupPressed(CPrintSettings& s, CPrintLibrary* lib);
// "Page Setup": refused (false, the focus goes to the scaling) while the
// scaling is out of range; otherwise the paper dialog, its paper text and the
// default printer's name again.
bool PageSetupPressed(CPrintSettings& s, CPrintLibrary* lib);

// The size of the captured page image: fixed for A2, A3 and A4; a custom page
// proportional to its size when printed and at the A4 size for a preview.
CSize CaptureSize(int pageCode, CSize page, bool preview);
// The scale passed on: the dialog's factor, except that 1.0 on an A2 page
// with A4 paper (page setting type 4) becomes 0.88.
float PrintScale(double scaling, int pageCode, int pageSettingType);

// What the shell does for the print flow: the print dialog and the copy of
// the page on the clipboard.
class CPrintHost {
 public:
  virtual ~CPrintHost() = default;
  // Shows the print dialog ("Print" or "Print preview"); false on Cancel.
  virtual bool ShowPrintDialog(CPrintSettings& settings, bool preview) = 0;
  // Draws the page into an image of `capture` pixels and puts it on the
  // clipboard; false when drawing failed (the clipboard is left as it was).
  virtual bool CapturePage(CPrintPage& page, CSize capture) = 0;
};

enum class PrintOutcome {
  busy,       // a mouse operation was under way: nothing happened
  cancelled,  // the dialog was cancelled
  failed,     // the page could not be drawn: "Failed to print" / "Preview  failed"
  rendered,   // copied, but no back end or the back end refused the page
  printed,    // printed or previewed
};

PrintOutcome RunPrint(CPrintableView& view, CPrintHost& host, CPrintLibrary* lib,
                      CPrintSettings& settings, bool preview);

}  // namespace nuvel
