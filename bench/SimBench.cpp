// Passes per second of a 127-block diagram mixing every block type, on the
// virtual clock (no sleeping).

#include <benchmark/benchmark.h>

#include <vector>

#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"
#include "sim/SimClock.h"
#include "sim/SimEngine.h"

namespace nuvel {
namespace {

constexpr int kTypes[] = {300, 301, 302, 303, 304, 305, 400, 401, 402, 403,
                          404, 405, 406, 407, 408, 409, 410, 411, 412, 413};

// Block k drives middle relay Mk and reads the relays of two earlier blocks
// and an input, so every read goes through the driver table.
void BuildDiagram(CVynDoc& doc) {
  doc.m_nInputs = 12;
  doc.m_nOutputs = 8;
  doc.InitNewDiagram();
  std::vector<int> driven;  // relay codes of the blocks that have an output
  for (int k = 0; k < kMaxProgramSteps; ++k) {
    const int type = kTypes[k % std::size(kTypes)];
    auto b = CreateBlock(type);
    const int self = links::kFirstM + k;
    const size_t n = driven.size();
    const int a = n >= 1 ? driven[n - 1] : links::kFirstInput;
    const int c = n >= 7 ? driven[n - 7] : links::kFirstInput + 1;
    if (b->m_bPinUsed[0] && k >= 8) driven.push_back(self);
    b->m_nPinLink = {b->m_bPinUsed[0] ? self : 0, a, links::kFirstInput + k % 12, c};
    if (type == types::kComparator) b->m_nPinLink[3] = links::kComparatorValue;
    if (type == types::kNot) b->m_nPinLink[2] = a;
    if (k < 8 && b->m_bPinUsed[0]) b->m_nPinLink[0] = links::kFirstOutput + k;
    if (auto* t = dynamic_cast<CBlockTime*>(b.get())) t->m_dTime = 0.05 * (1 + k % 5);
    if (auto* n = dynamic_cast<CBlockCOUNTER*>(b.get())) n->m_nPreset = 3;
    if (auto* cs = dynamic_cast<CBlockCS*>(b.get())) {
      cs->m_bWeekStyle = 1;
      cs->m_nWeekCount = 4;
      for (int i = 0; i < 4; ++i) {
        cs->m_nWeekDays[static_cast<size_t>(i)] = 500 + i * 3;
        cs->m_dWeekTime[static_cast<size_t>(i)] = 0.2 * i;
      }
    }
    doc.AddBlock(std::move(b));
  }
}

void BM_PassOver127Blocks(benchmark::State& state) {
  CVynDoc doc;
  BuildDiagram(doc);
  CManualSimClock clock({2024, 1, 1, 1, 8, 0, 0, 0}, false);
  CSimEngine engine(clock);
  CSimInputs in;
  engine.SetInputs(in);
  if (engine.FirstPass(CaptureProgram(doc)) != SimPassResult::ok) {
    state.SkipWithError("first pass failed");
    return;
  }
  int64_t pass = 0;
  for (auto _ : state) {
    clock.Advance(kSimPassMs);
    // Inputs toggle in a slow pattern so edges, timers and counters move.
    if (++pass % 16 == 0) {
      for (int i = 1; i <= 12; ++i) in.nTerm[static_cast<size_t>(i)] = ((pass / 16) >> (i % 4)) & 1;
      in.nTerm[4] = static_cast<int32_t>(pass % 100);  // an analog value
      engine.SetInputs(in);
    }
    benchmark::DoNotOptimize(engine.RunPass());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["passes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PassOver127Blocks);

void BM_HandBackResults(benchmark::State& state) {
  CVynDoc doc;
  BuildDiagram(doc);
  CManualSimClock clock;
  CSimEngine engine(clock);
  engine.SetInputs({});
  if (engine.FirstPass(CaptureProgram(doc)) != SimPassResult::ok) {
    state.SkipWithError("first pass failed");
    return;
  }
  for (auto _ : state) {
    CSimResults r = engine.Results();
    WriteBack(r, doc);
    benchmark::DoNotOptimize(r.blockSlots.data());
  }
}
BENCHMARK(BM_HandBackResults);

}  // namespace
}  // namespace nuvel
