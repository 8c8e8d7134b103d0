#pragma once
// A diagram with 12 inputs and 8 outputs driven pass by pass on a manual clock.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "doc/VynDoc.h"
#include "model/BlockFactory.h"
#include "model/Catalogue.h"
#include "sim/SimClock.h"
#include "sim/SimEngine.h"

namespace nuvel::test {

constexpr int X = links::kOpen;
constexpr int HI = links::kHigh;
constexpr int LO = links::kLow;
constexpr int M(int n) {
  return links::kFirstM + n;
}
constexpr int Q(int n) {
  return links::kFirstOutput + n - 1;
}
constexpr int P(int n) {
  return links::kFirstP + n;
}

class SimBench {
 public:
  explicit SimBench(const SYSTEMTIME& start = {2024, 1, 1, 1, 0, 0, 0, 0}) : clock(start, false) {
    doc.m_nInputs = 12;
    doc.m_nOutputs = 8;
    doc.InitNewDiagram();
  }

  // Adds a block of the type with the link codes of pins 0..3.
  template <class T = CBlockObj>
  T* Add(int type, std::array<int, 4> links) {
    auto block = CreateBlock(type);
    block->m_nPinLink = links;
    T* raw = dynamic_cast<T*>(block.get());
    EXPECT_NE(raw, nullptr);
    EXPECT_TRUE(doc.AddBlock(std::move(block)));
    return raw;
  }
  CBlockObj* Terminal(int number) {
    for (auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return b.get();
    }
    return nullptr;
  }
  // Input In (1..12) gets a state: 0/1, or tenths of a volt.
  void SetInput(int n, int state) { Terminal(9 + n)->m_nPinState[0] = state; }
  void SetP(int n, int v) { doc.m_nPValues[static_cast<size_t>(n)] = v; }

  SimPassResult Start() {
    engine.SetInputs(CaptureInputs(doc));
    return engine.FirstPass(CaptureProgram(doc));
  }
  // The next pass, 5 ms later.
  SimPassResult Step() {
    clock.Advance(kSimPassMs);
    engine.SetInputs(CaptureInputs(doc));
    return engine.RunPass();
  }
  // Passes until the clock shows `ms` since the start.
  void RunUntil(int64_t ms) {
    while (clock.MonotonicMs() < ms) ASSERT_EQ(Step(), SimPassResult::ok);
  }
  int Now() const { return static_cast<int>(clock.MonotonicMs()); }
  // The output of block Bn.
  int Out(int n) const { return engine.Slot(n - 1).nOut; }
  const CSimSlot& SlotOf(int n) const { return engine.Slot(n - 1); }
  int Qstate(int n) const { return engine.TerminalState(Q(n)); }

  CVynDoc doc;
  CManualSimClock clock;
  CSimEngine engine{clock};
};

}  // namespace nuvel::test
