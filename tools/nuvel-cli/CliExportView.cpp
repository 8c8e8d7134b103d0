// nuvel-cli export-view: the editor view or the emulation view of a diagram
// drawn into a PNG picture, at rest or at a moment of a simulation run on
// the virtual clock, for documentation and tests.

#include <QImage>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "CliContext.h"
#include "CliGui.h"
#include "CliSimTable.h"
#include "doc/DocHost.h"
#include "doc/SimInputs.h"
#include "doc/VynDoc.h"
#include "editor/HeadlessViewHost.h"
#include "editor/VynView.h"
#include "model/DrawObjHost.h"
#include "sim/AviPlayback.h"
#include "sim/DrawView.h"
#include "sim/SimClock.h"
#include "sim/SimScript.h"
#include "sim/SimSession.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {

namespace {

class CExportDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  CRecordingMessageHost m_messages;
};

// What the emulation window does when it opens, without a window: pictures
// and animation clips are loaded; a fault is printed as the window would
// show it.
class CExportEmulationHost : public CEmulationHost, public CMessageHost {
 public:
  CExportEmulationHost(std::ostream& err, std::filesystem::path folder)
      : m_err(err), m_folder(std::move(folder)) {}
  CMessageHost& Messages() override { return *this; }
  std::filesystem::path DocumentFolder() const override { return m_folder; }
  void CreateAnimation(CDrawAvi&) override {}
  int StartElementTimer(int) override { return 1; }
  MsgAnswer Show(const std::string& text, MsgIcon, MsgButtons buttons,
                 const std::string&) override {
    m_err << "nuvel-cli: " << text << '\n';
    return FirstButton(buttons);
  }
  void Beep(int) override {}

 private:
  std::ostream& m_err;
  std::filesystem::path m_folder;
};

struct ExportViewArgs {
  std::string file;
  std::string output;
  bool emulation = false;
  std::string inputs;
  std::optional<int64_t> at;
  std::optional<int64_t> play;
  std::string start = "2000-01-01 00:00:00";
};

// Runs the simulation to the moment asked for and leaves its states in the
// document. False (with the failure reported) when it refused or failed.
bool SimulateTo(const ExportViewArgs& a, CVynDoc& doc, CExportDocHost& host, CCliContext& ctx) {
  CSimScriptOptions options;
  if (!ParseSystemTime(a.start, options.start)) {
    ctx.Fail(exitcode::kBadInput, "--start \"" + a.start + "\" is not YYYY-MM-DD HH:MM:SS");
    return false;
  }
  CSimTable table;
  if (!a.inputs.empty() && !ReadSimTableForCli(a.inputs, table, ctx)) return false;
  if (!BeginSimulation(doc)) {
    const auto& m = host.m_messages.m_messages;
    ctx.Fail(exitcode::kRefused,
             a.file + ": " + (m.empty() ? std::string("refused") : m.back().text));
    return false;
  }
  options.untilMs = a.at;
  // A run to the table's last row is held to a number of output changes; a
  // moment asked for with --at runs as far as that says.
  if (!a.at) options.maxRows = kMaxSimRowsUnasked;
  options.bLeaveFinalState = true;
  options.rowSink = [](const CSimTrace::Row&) {};
  CSimTrace trace;
  std::string error;
  if (const CSimScriptResult result = RunSimScript(doc, table, options, trace, error); !result) {
    FailSimScript(result, error, "--at", ctx);
    return false;
  }
  doc.m_bSimulating = 1;
  MarkAnalogInputs(doc);
  return true;
}

QImage DrawEmulation(CVynDoc& doc, const ExportViewArgs& a, CCliContext& ctx) {
  CDrawView view(doc);
  std::error_code ec;
  CExportEmulationHost host(ctx.err, std::filesystem::absolute(a.file, ec).parent_path());
  view.LoadObjects(host);
  if (a.play) view.AdvanceAnimations(*a.play);
  QImage image(CDrawView::kScrollExtent.cx, CDrawView::kScrollExtent.cy, QImage::Format_RGB32);
  QPainter painter(&image);
  CQtDrawContext dc(painter);
  view.OnDraw(dc, {0, 0, image.width(), image.height()});
  return image;
}

// The editor view laid out as the window lays out an opened file, as large
// as the sheet with a margin.
QImage DrawEditor(CVynDoc& doc, bool simulating) {
  CHeadlessViewHost host;
  CVynView view(doc, host);
  view.SetLayoutFromDocument(true);
  view.OnInitialUpdate();
  view.InitialLayout();
  if (simulating) view.EnterSimulation();
  const CRect w = doc.m_rectLogic;
  host.m_sizeClient = {w.right + 40, w.bottom + 40};
  QImage image(host.m_sizeClient.cx, host.m_sizeClient.cy, QImage::Format_RGB32);
  QPainter painter(&image);
  CQtDrawContext dc(painter);
  view.OnDraw(dc);
  return image;
}

void RunExportView(const ExportViewArgs& a, CCliContext& ctx) {
  CExportDocHost host;
  CVynDoc doc(&host);
  if (!OpenDiagramForCli(a.file, doc, ctx)) return;
  const bool simulate = !a.inputs.empty() || a.at.has_value();
  if (simulate && !SimulateTo(a, doc, host, ctx)) return;
  bool paints = false;
  const std::unique_ptr<QGuiApplication> app = StartGuiApplication(paints);
  if (!paints) {
    ctx.Fail(exitcode::kRefused, "export-view: cannot paint in this process");
    return;
  }
  const QImage image = a.emulation ? DrawEmulation(doc, a, ctx) : DrawEditor(doc, simulate);
  std::string error;
  if (!WritePng(image, a.output, error)) {
    ctx.Fail(exitcode::kRefused, error);
    return;
  }
  ctx.out << "wrote " << image.width() << " x " << image.height() << " picture to " << a.output
          << '\n';
}

}  // namespace

void AddExportViewCommand(CLI::App& app, CCliContext& ctx) {
  auto* cmd = app.add_subcommand(
      "export-view",
      "Draw the editor view (or with --emulation the emulation view) of a diagram into a PNG "
      "picture, at rest or at a moment of a simulation");
  auto a = std::make_shared<ExportViewArgs>();
  ReadsStdin(cmd->add_option("FILE", a->file, "diagram file (.wex)"), ctx)->required();
  WritesStdout(cmd->add_option("-o,--output", a->output, "the PNG picture to write"), ctx, ".png")
      ->required();
  cmd->add_flag("--emulation", a->emulation, "draw the emulation view's panel and objects");
  ReadsStdin(cmd->add_option("--inputs", a->inputs,
                             "CSV as for simulate: the inputs of a simulation run before drawing"),
             ctx);
  cmd->add_option("--at", a->at,
                  "the moment in ms to draw, at most 10 years (default: the last input row; such "
                  "a run stops after 1000000 output changes)");
  cmd->add_option("--play", a->play,
                  "with --emulation: load the pictures and animation clips as the window does "
                  "and play the animations this many ms before drawing")
      ->check(CLI::Range(int64_t{0}, int64_t{24} * 3600 * 1000));
  cmd->add_option("--start", a->start, "local date and time at t=0, \"YYYY-MM-DD HH:MM:SS\"")
      ->capture_default_str();
  cmd->callback([&ctx, a] { RunExportView(*a, ctx); });
}

}  // namespace nuvel
