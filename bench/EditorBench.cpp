// The editor's two costs that a user feels: one full repaint of a large
// diagram (127 blocks, 250 lines, zoom 1) through the QPainter draw context,
// and one mouse-move step while 50 selected blocks and their lines move.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "OffscreenMain.h"
#include "doc/VynDoc.h"
#include "editor/HeadlessViewHost.h"
#include "editor/VynView.h"
#include "editor/modes/EditMode.h"
#include "model/BlockFactory.h"
#include "model/Catalogue.h"
#include "sim/SimClock.h"
#include "sim/SimEngine.h"
#include "sim/SimSession.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {
namespace {

constexpr int kColumns = 16;
constexpr int kLines = 250;

// 127 gates in a grid on an A2 sheet; gate k takes gate k-1 on its first input
// and gate k-2 on its second, which gives the 250 lines.
struct CBigDiagram {
  CVynDoc doc;
  CHeadlessViewHost host;
  CVynView view{doc, host};

  CBigDiagram() {
    doc.m_nInputs = 12;
    doc.m_nOutputs = 8;
    doc.m_nPageSizeType = 2;
    doc.InitNewDiagram();
    view.OnInitialUpdate();
    view.OnTimer(CVynView::kLayoutTimer);
    std::vector<CBlockObj*> gates;
    for (int k = 0; k < kMaxProgramSteps; ++k) {
      auto b = CreateBlock(types::kAnd + k % 2);
      b->m_pointLeftTop = {150 + (k % kColumns) * 120, 120 + (k / kColumns) * 150};
      b->m_nWidth = 35;
      b->m_nHeight = 50;
      gates.push_back(b.get());
      doc.AddBlock(std::move(b));
    }
    int lines = 0;
    for (int back : {1, 2}) {
      for (size_t k = static_cast<size_t>(back); k < gates.size() && lines < kLines; ++k, ++lines) {
        Link(*gates[k - static_cast<size_t>(back)], *gates[k], back);
      }
    }
  }

  void Link(CBlockObj& from, CBlockObj& to, int pin) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pStartBlock = &from;
    line->m_pEndBlock = &to;
    line->m_nStartMidRelay = from.m_nMidRelay;
    line->m_nEndMidRelay = to.m_nMidRelay;
    line->m_nPinEndBlock = pin;
    const CPoint s = doc.GetBlockPinRect(from, 0)->CenterPoint();
    const CPoint e = doc.GetBlockPinRect(to, pin)->CenterPoint();
    line->m_pointStart = s;
    line->m_pointEnd = e;
    const int32_t mid = s.x + 10;
    line->m_arrRoute = {s, {mid, s.y}, {mid, e.y}, e};
    doc.AddLine(std::move(line));
  }
};

// Argument 0: a 1600 x 1000 view, as a maximized diagram window shows it;
// 1: a view as large as the whole A2 sheet.
void BM_FullRepaint127Blocks250Lines(benchmark::State& state) {
  CBigDiagram d;
  const CRect w = d.doc.m_rectLogic;
  d.host.m_sizeClient =
      state.range(0) == 0 ? CSize{1600, 1000} : CSize{w.right + 60, w.bottom + 60};
  QImage image(d.host.m_sizeClient.cx, d.host.m_sizeClient.cy, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    CQtDrawContext dc(painter);
    d.view.OnDraw(dc);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["blocks"] = static_cast<double>(d.doc.m_listBlocks.size());
  state.counters["lines"] = static_cast<double>(d.doc.m_listLines.size());
}
BENCHMARK(BM_FullRepaint127Blocks250Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MouseMoveStepWith50SelectedBlocks(benchmark::State& state) {
  CBigDiagram d;
  int selected = 0;
  for (const auto& b : d.doc.m_listBlocks) {
    if (b->IsFunctionBlock() && selected < 50) {
      d.view.SelectBlock(*b);
      ++selected;
    }
  }
  CBlockObj& first = *d.view.Selection().Blocks().front();
  const CPoint grab = first.m_pointLeftTop.Offset(17, 25);
  d.view.OnMouseMove({grab});
  d.view.OnLButtonDown({grab, true});
  if (d.view.Mode() != EditMode::moving) state.SkipWithError("the move did not start");
  int step = 0;
  for (auto _ : state) {
    // Back and forth by one unit, so the blocks stay where they may stand.
    const CPoint at = grab.Offset((step++ % 2) == 0 ? 1 : 0, 0);
    d.view.OnMouseMove({at, true});
  }
  if (d.view.Mode() != EditMode::moving) state.SkipWithError("the move was refused");
  state.counters["selected"] = selected;
}
BENCHMARK(BM_MouseMoveStepWith50SelectedBlocks)->Unit(benchmark::kMicrosecond);

// One simulated second of the 127-gate diagram as the window runs it: 200
// passes (5 ms each), and every tenth pass the results written back and the
// editor view repainted in simulation mode (1600 x 1000). The processor
// time per iteration over one second is the window's share of a core.
void BM_SimulatedSecondWithEditorRepaints(benchmark::State& state) {
  CBigDiagram d;
  if (!BeginSimulation(d.doc)) state.SkipWithError("the start was refused");
  d.view.EnterSimulation();
  CManualSimClock clock;
  CSimEngine engine(clock);
  engine.SetInputs(CaptureInputs(d.doc));
  if (engine.FirstPass(CaptureProgram(d.doc)) != SimPassResult::ok)
    state.SkipWithError("the first pass failed");
  d.host.m_sizeClient = {1600, 1000};
  QImage image(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    for (int pass = 1; pass <= 1000 / kSimPassMs; ++pass) {
      clock.Advance(kSimPassMs);
      engine.SetInputs(CaptureInputs(d.doc));
      if (engine.RunPass() != SimPassResult::ok) state.SkipWithError("a pass failed");
      if (pass % kSimResultsEvery != 0) continue;
      WriteBack(engine.Results(), d.doc);
      QPainter painter(&image);
      CQtDrawContext dc(painter);
      d.view.OnDraw(dc);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_SimulatedSecondWithEditorRepaints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvel

NUVEL_OFFSCREEN_BENCHMARK_MAIN()
