// The emulation view's repaint: the 12/8 panel with 40 drawing objects (the
// 20 terminal rectangles, gradient rectangles and ellipses, elbows, texts,
// polygons and the 6 animated elements) through the QPainter draw context,
// with the elements taking one step per repaint as the view timer makes them.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "OffscreenMain.h"
#include "doc/VynDoc.h"
#include "model/DrawElbow.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "sim/DrawView.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {
namespace {

template <class T>
T& AddObject(CVynDoc& doc, CRect position) {
  auto obj = std::make_unique<T>();
  obj->m_position = position;
  T& ref = *obj;
  doc.m_listDrawObjs.push_back(std::move(obj));
  return ref;
}

struct CEmulationScene {
  CVynDoc doc;
  CDrawView view{doc};

  CEmulationScene() {
    doc.m_nInputs = 12;
    doc.m_nOutputs = 8;
    doc.InitNewDiagram();  // one rectangle bound to each of the 20 terminals
    for (int k = 0; k < 4; ++k) {
      auto& r = AddObject<CDrawRect>(doc, {620 + 40 * k, 620, 655 + 40 * k, 700});
      r.m_nFillStyle = k % 2;
      r.m_nShape = k < 2 ? CDrawRect::rectangle : CDrawRect::ellipse;
      AddObject<CDrawElbow>(doc, {100 + 60 * k, 620, 150 + 60 * k, 670}).m_nElbowStyle = k;
      AddObject<CDrawText>(doc, {60, 640 + 20 * k, 200, 660 + 20 * k}).m_strText = "Pump station";
    }
    auto& poly = AddObject<CDrawPoly>(doc, {850, 100, 950, 200});
    poly.m_points = {{850, 200}, {900, 100}, {950, 200}};
    AddObject<CDrawPoly>(doc, {850, 250, 950, 350}).m_points = {
        {850, 250}, {950, 250}, {950, 350}, {850, 350}};
    AddObject<CRevolvewnd>(doc, {860, 380, 940, 460});
    AddObject<CRodwnd>(doc, {860, 480, 880, 580});
    AddObject<CSwitchwnd>(doc, {900, 480, 940, 520});
    AddObject<CCiculation_line>(doc, {40, 720, 400, 730});
    AddObject<CCurveChart>(doc, {420, 710, 700, 790});
    AddObject<CCharwnd>(doc, {720, 720, 850, 750});
    doc.m_bSimulating = 1;
    for (const auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock % 2 == 0) b->m_nPinState[0] = 1;
    }
  }
};

void BM_EmulationRepaint40Objects(benchmark::State& state) {
  CEmulationScene s;
  QImage image(CDrawView::kScrollExtent.cx, CDrawView::kScrollExtent.cy, QImage::Format_RGB32);
  const SYSTEMTIME now{2024, 5, 3, 17, 12, 0, 0, 0};
  for (auto _ : state) {
    s.view.Animate(now);
    QPainter painter(&image);
    CQtDrawContext dc(painter);
    s.view.OnDraw(dc, {0, 0, image.width(), image.height()});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["objects"] = static_cast<double>(s.doc.m_listDrawObjs.size());
}
BENCHMARK(BM_EmulationRepaint40Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvel

NUVEL_OFFSCREEN_BENCHMARK_MAIN()
