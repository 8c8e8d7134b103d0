// nuvel-cli print: the diagram page printed headless exactly as the window
// prints it (the same view drawing, page and label), into a PDF file, a PNG
// picture of the paper, or onto a system printer.

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "CliContext.h"
#include "CliGui.h"
#include "base/WholeFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "editor/QuietViewHost.h"
#include "editor/ViewPrinting.h"
#include "editor/VynView.h"
#include "print/LabelFields.h"
#include "print/PageSizeCommand.h"
#include "print/PrintFlow.h"
#include "print/qt/PagePainter.h"
#include "print/qt/QtPrintHost.h"
#include "print/qt/QtPrintLibrary.h"

namespace nuvel {

namespace {

// Messages that the window would show in a dialog go to the error stream with a "nuvel-cli: "
// prefix, and each is answered with the first button of its set so printing never waits for a
// reply.
class CCliMessages : public CMessageHost {
 public:
  explicit CCliMessages(CCliContext& ctx) : m_ctx(ctx) {}
  MsgAnswer Show(const std::string& text, MsgIcon, MsgButtons buttons,
                 const std::string&) override {
    m_ctx.err << "nuvel-cli: " << text << '\n';
    return FirstButton(buttons);
  }
  void Beep(int) override {}

 private:
  CCliContext& m_ctx;
};

// The print dialog answered as its defaults would be, and the page's copy
// drawn (there is no clipboard to put it on).
class CCliPrintHost : public CPrintHost {
 public:
  // Returning true accepts the settings as passed in, the same as confirming the dialog without
  // changes.
  bool ShowPrintDialog(CPrintSettings&, bool) override { return true; }
  // Capture counts as done when the drawn picture is not null.
  bool CapturePage(CPrintPage& page, CSize capture) override {
    return !CapturePageImage(page, capture).isNull();
  }
};

// A back end whose "printer" is a PNG picture of the paper.
class CPngPrintLibrary : public CPrintLibrary {
 public:
  // Earlier calls store the page code, the page, fit-or-zoom and the zoom, and Print renders them
  // all at m_nDpi into one PNG.
  CPngPrintLibrary(QString path, int dpi) : m_path(std::move(path)), m_nDpi(dpi) {}
  void SetWorkingType(int pageCode) override { m_nPageCode = pageCode; }
  int GetPageSettingType() override { return m_nPageCode; }
  // Only a pointer is kept, so the page must live until Print, which clears it.
  int LoadPage(CPrintPage& page, const std::string&) override {
    m_pPage = &page;
    return 0;
  }
  // Print type 1 fits the drawing to the paper; any other type uses the zoom from Zoom.
  void SetPrintType(int type) override { m_bFit = type == 1; }
  int Zoom(float scale) override {
    m_dZoom = scale;
    return 0;
  }
  // If Print runs with no page loaded it writes nothing, and m_bWritten stays false.
  void Print() override {
    if (!m_pPage) return;
    const QImage image = RenderSheetImage(*m_pPage, PaperForPage(m_nPageCode, m_pPage->Size()),
                                          m_nDpi, m_bFit, m_dZoom);
    // RunPrintCommand reads the outcome and the error after RunPrint returns, since Print itself
    // returns nothing.
    m_bWritten = WritePng(image, m_path.toStdString(), m_strError);
    m_pPage = nullptr;
  }
  void Preview() override {}
  void PrintSetup() override {}
  int PrintSetupReturn() override { return 1; }
  std::string GetPrinterName() override { return "PNG"; }
  void PageSetup() override {}
  std::string GetPageSize() override { return {}; }
  std::string DefaultPrinterName() override { return "PNG"; }
  std::string DefaultPaperSize() override { return {}; }

  bool m_bWritten = false;
  std::string m_strError;

 private:
  QString m_path;
  int m_nDpi;
  int m_nPageCode = 4;
  CPrintPage* m_pPage = nullptr;
  bool m_bFit = false;
  double m_dZoom = 1.0;
};

// The PDF the printer wrote, checked to be complete (it ends with the
// end-of-file mark), written whole over `target`.
bool PutPdfInPlace(const std::filesystem::path& printed, const std::string& target,
                   std::string& error) {
  // Our own output, which may hold many pages: not held to the limit of inputs.
  constexpr uintmax_t kMaxPrintedBytes = uintmax_t{1} << 30;
  // The read is capped at 1 GiB (1 << 30 bytes).
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(printed, bytes, error, kMaxPrintedBytes)) return false;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // Trailing CR and LF are stripped first, so a file ending "%%EOF\r\n" passes; a cut-off file
  // lacks the mark and the target stays untouched.
  if (!text.ends_with("%%EOF")) {
    error = "cannot write " + target + ": the printer did not finish the PDF";
    return false;
  }
  return WriteFileReplacing(target, bytes, error);
}

// Exactly one of pdf, png and printer must be set, and dpi matters only with png.
struct CPrintOptions {
  std::string file;
  std::string pdf;
  std::string png;
  int dpi = 150;
  std::string page;
  std::vector<std::string> labels;
  std::string printer;
};

void RunPrintCommand(const CPrintOptions& o, CCliContext& ctx) {
  // Each non-empty target adds 1 as a bool, e.g. --pdf together with --png counts 2 and is
  // refused.
  const int targets = !o.pdf.empty() + !o.png.empty() + !o.printer.empty();
  if (targets != 1) {
    ctx.Fail(exitcode::kBadInput, "print: give exactly one of --pdf, --png and --printer");
    return;
  }
  CLabelFields fields;
  CPageSizeChoice page;
  // The page spec is checked before the diagram is opened, so a bad --page fails without reading
  // any file.
  if (!o.page.empty() && !ParsePageSpec(o.page, page)) {
    ctx.Fail(exitcode::kBadInput, "print: --page " + o.page + ": A4, A3, A2, WxHmm or WxHin");
    return;
  }
  CCliMessages messages(ctx);
  CDocHost docHost;
  CVynDoc doc(&docHost);
  if (!OpenDiagramForCli(o.file, doc, ctx)) return;
  fields = LabelFieldsOf(doc);
  // Each entry is split at its first '=', so the value may hold more, e.g. "title=a=b" sets title
  // to "a=b". With no '=', or when SetLabelField gives no reason, the hint "KEY=VALUE" is
  // reported.
  for (const std::string& kv : o.labels) {
    const size_t eq = kv.find('=');
    std::string error;
    if (eq == std::string::npos ||
        !SetLabelField(fields, kv.substr(0, eq), kv.substr(eq + 1), error)) {
      ctx.Fail(exitcode::kBadInput,
               "print: --label " + kv + ": " + (error.empty() ? "KEY=VALUE" : error));
      return;
    }
  }
  // The fields go into the document before the view is built, so the printed label shows them.
  ApplyLabelFields(doc, fields);
  bool paints = false;
  // The application stays alive until the function returns, which covers all painting below.
  const std::unique_ptr<QGuiApplication> app = StartGuiApplication(paints);
  if (!paints) {
    ctx.Fail(exitcode::kRefused, "print: cannot paint in this process");
    return;
  }

  // The diagram laid out in a view as the window lays out an opened file.
  CQuietViewHost host(messages);
  CVynView view(doc, host);
  view.SetLayoutFromDocument(true);
  // The view gets an absolute, normalized path, e.g. "./x/../d.wex" run from /home/u becomes
  // "/home/u/d.wex".
  view.SetPathName(std::filesystem::absolute(o.file).lexically_normal().string());
  view.OnInitialUpdate();
  view.InitialLayout();
  CViewPrinting printing(view);

  // The printer writes the PDF into a private folder; only a whole file
  // then replaces the one asked for.
  CScratchFolder scratch;
  // If no folder could be made this is just "print.pdf", but it is used only after the
  // empty-folder check in the PDF branch.
  const std::filesystem::path scratchPdf = scratch.Path() / "print.pdf";
  std::unique_ptr<CQtPrintLibrary> qtLib;
  std::unique_ptr<CPngPrintLibrary> pngLib;
  CPrintLibrary* lib = nullptr;
  if (!o.png.empty()) {
    // The dpi range is checked only when a PNG is asked for.
    if (o.dpi < 10 || o.dpi > 1200) {
      ctx.Fail(exitcode::kBadInput, "print: --dpi from 10 to 1200");
      return;
    }
    pngLib = std::make_unique<CPngPrintLibrary>(QString::fromStdString(o.png), o.dpi);
    lib = pngLib.get();
  } else {
    qtLib = std::make_unique<CQtPrintLibrary>();
    if (!o.pdf.empty()) {
      // An empty path means mkdtemp failed.
      if (scratch.Path().empty()) {
        ctx.Fail(exitcode::kRefused, "print: no temporary folder for the PDF file");
        return;
      }
      qtLib->UsePdfFile(QString::fromStdString(scratchPdf.string()));
    } else if (!qtLib->UseSystemPrinter(QString::fromStdString(o.printer))) {
      ctx.Fail(exitcode::kBadInput, "print: no printer named " + o.printer);
      return;
    }
    lib = qtLib.get();
  }
  // The library starts from the document's stored page type; --page can then override it.
  lib->SetWorkingType(doc.m_nPageSizeType);
  // Any result other than applied refuses the print.
  if (!o.page.empty() && ApplyPageSize(printing, page, lib) != PageSizeResult::applied) {
    ctx.Fail(exitcode::kRefused, "print: the diagram does not fit the page " + o.page);
    return;
  }

  CCliPrintHost printHost;
  CPrintSettings settings = InitialPrintSettings();
  const PrintOutcome outcome = RunPrint(printing, printHost, lib, settings, false);
  if (outcome != PrintOutcome::printed) {
    ctx.Fail(exitcode::kRefused, "print: the page was not printed");
    return;
  }
  // A printed outcome does not mean the PNG was written, so the library's own result is checked as
  // well.
  if (pngLib && !pngLib->m_bWritten) {
    ctx.Fail(exitcode::kRefused, "print: " + pngLib->m_strError);
    return;
  }
  // The Qt library reports its failures through LastError, not through the print outcome.
  if (qtLib && !qtLib->LastError().empty()) {
    ctx.Fail(exitcode::kRefused, "print: " + qtLib->LastError());
    return;
  }
  std::string error;
  // The PDF replaces the target only after printing succeeded and the scratch file is complete.
  if (!o.pdf.empty() && !PutPdfInPlace(scratchPdf, o.pdf, error)) {
    ctx.Fail(exitcode::kRefused, "print: " + error);
    return;
  }
  const std::string target = !o.pdf.empty() ? o.pdf : !o.png.empty() ? o.png : o.printer;
  // A PNG is always one sheet; the Qt library counts the pages it sent.
  const int sheets = qtLib ? qtLib->PagesPrinted() : 1;
  ctx.out << "printed " << sheets << (sheets == 1 ? " page" : " pages") << " to " << target << '\n';
}

}  // namespace

void AddPrintCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "print",
      "Print a diagram's page with its label as the window prints it: to a PDF file, a "
      "PNG picture of the paper, or a system printer");
  // One shared options object is filled by the parser and handed to the callback, which runs after
  // this function has returned.
  auto o = std::make_shared<CPrintOptions>();
  ReadsStdin(cmd->add_option("FILE", o->file, "diagram file (.wex)"), ctx)->required();
  WritesStdout(cmd->add_option("--pdf", o->pdf, "write the printout into this PDF file"), ctx,
               ".pdf");
  WritesStdout(
      cmd->add_option("--png", o->png, "write a picture of the printed paper into this PNG file"),
      ctx, ".png");
  // This is checked against 10 to 1200 only when --png is given.
  cmd->add_option("--dpi", o->dpi, "dots per inch of the PNG picture (default 150)");
  cmd->add_option("--page", o->page,
                  "print on this page instead of the stored one: A4, A3, A2, WxHmm or WxHin "
                  "(the drawing area of a custom page)");
  // Options given more than once collect in order in the vector.
  cmd->add_option("--label", o->labels,
                  "a print label field, KEY=VALUE: title, size, number, revision, date "
                  "(YYYY-MM-DD[ HH:MM:SS]) or drawnby; may be given several times");
  cmd->add_option("--printer", o->printer, "send the printout to this system printer");
  cmd->callback([&ctx, o] { RunPrintCommand(*o, ctx); });
}

}  // namespace nuvel
