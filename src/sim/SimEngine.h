#pragma once
// The simulation engine without its thread: the shared state,
// the 128 block slots, one pass in block-number order, the emulation copy and
// the write-back into the document. The engine never touches a document:
// CaptureProgram and CaptureInputs copy what it needs in, WriteBack copies
// its results out, both on the document's own thread at pass boundaries.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "base/OleDate.h"

namespace nuvel {

class CVynDoc;
class CSimClock;

// Terminal state entries are indexed by link code: 1..12 I1..I12, 13..20 Q1..Q8.
constexpr int kSimTerminalEntries = 21;
constexpr int kSimSlots = 128;
constexpr int kSimPassMs = 5;         // the sleep after each pass
constexpr int kSimResultsEvery = 10;  // passes between two hand-backs

// Read-only recordings of a clock switch; shared between copies of a slot.
struct CSimClockTables {
  int32_t nDateCount = 0;
  int32_t nWeekCount = 0;
  std::array<double, 256> dDate{};      // OLE day number
  std::array<double, 256> dDateTime{};  // fraction of a day
  std::array<uint8_t, 256> byDateOn{};
  std::array<int32_t, 256> nWeekDay{};  // 500..512
  std::array<double, 256> dWeekTime{};
  std::array<uint8_t, 256> byWeekOn{};
};

struct CSimSlot {
  int32_t nNoBlock = 0;
  int32_t nType = 0;  // 0: empty slot
  std::array<int32_t, 4> nLink{};
  std::array<int32_t, 4> bUsed{};
  int32_t nOut = 0;
  std::array<int32_t, 4> nIn{};      // [1..3]: the value read at the last pass
  std::array<int32_t, 4> nPrev{};    // [1..3]: the value before that
  std::array<int32_t, 4> nChange{};  // [1..3]
  int32_t nSimValue = 0;
  // timers
  int32_t bRunning = 0;
  int64_t nStartMs = 0;  // monotonic
  SYSTEMTIME timeStart{0, 0, 0, 0, 0, 0, 0, 0};
  int32_t nElapsedMs = 0;
  double dTime = 1.0;
  int32_t nUnit = 0;
  int32_t nLatch = 0;      // Puls Shaping's single pulse
  int32_t nStepState = 0;  // step relay 0..3
  int32_t nCount = 0;
  int32_t nPreset = 0;
  // clock switch
  int32_t nCsMode = 0;  // 0 date list, 1 weekday list
  std::shared_ptr<const CSimClockTables> pTables;
  // telephone and voice
  int32_t bPhone = 0;
  uint8_t byVoice = 0;
  int32_t nVoiceLatch = 0;
  // comparator
  int32_t nCmpMode = 0;
  float fValue1 = 0.0f;
  float fValue3 = 0.0f;

  // The set time of a timer in milliseconds.
  int64_t TargetMs() const;
  // Whether the run state (everything but the elapsed time of a timer) equals.
  bool SameRunState(const CSimSlot& o) const;
};

// The function blocks of a document, not deleted, in list order.
struct CSimProgram {
  std::vector<CSimSlot> blocks;
};

struct CSimInputs {
  std::array<int32_t, kSimTerminalEntries> nTerm{};  // only 1..12 are used
  std::array<int32_t, 10> nP{};
};

// The application's copy read by the emulation view.
struct CEmulationCopy {
  std::array<uint8_t, 12> byIn{};
  std::array<float, 12> fIn{};
  std::array<uint8_t, 8> byOut{};
  void Clear() { *this = CEmulationCopy{}; }
};

// What the engine hands back every tenth pass.
struct CSimResults {
  std::vector<CSimSlot> blockSlots;  // the loaded slots
  std::array<int32_t, kSimTerminalEntries> nTerm{};
  CEmulationCopy emulation;
};

enum class SimPassResult { ok, failed, allocationError };

CSimProgram CaptureProgram(const CVynDoc& doc);
CSimInputs CaptureInputs(const CVynDoc& doc);
// Copies the results into the document's blocks: slots by block number,
// output terminals from their terminal entries, terminals at indirect
// connections from the partner cut.
void WriteBack(const CSimResults& results, CVynDoc& doc);
// Whether an input terminal of this link code feeds pin 1 or 3 of a comparator.
bool IsAnalogInput(const CVynDoc& doc, int linkCode);

class CSimEngine {
 public:
  explicit CSimEngine(const CSimClock& clock) : m_clock(clock) {}

  // Step 1 of command 107: the terminal states and P values.
  void SetInputs(const CSimInputs& inputs);
  // Steps 2 and 3 of the first pass: the count check, loading the slots, one pass.
  SimPassResult FirstPass(const CSimProgram& program);
  // Step 3 of every later pass.
  SimPassResult RunPass();

  // Passes since the last hand-back; step 4 resets it.
  int PassCounter() const { return m_nPassCounter; }
  void ResetPassCounter() { m_nPassCounter = 0; }
  int BlockCount() const { return m_nBlockCount; }
  const CSimSlot& Slot(int k) const { return m_slots[static_cast<size_t>(k)]; }
  int32_t TerminalState(int linkCode) const { return m_nTerm[static_cast<size_t>(linkCode)]; }
  const CEmulationCopy& Emulation() const { return m_emulation; }
  CSimResults Results() const;

  // For the virtual clock of test benches: whether the last pass changed any
  // run state (elapsed times aside), and the earliest monotonic time at which
  // a running timer expires or a clock switch may switch. Passes between two
  // such moments, with unchanged inputs after a pass that changed nothing,
  // change nothing either.
  void TrackChanges(bool on) { m_bTrackChanges = on; }
  bool LastPassChanged() const { return m_bChanged; }
  int64_t NextEventMs() const;
  static constexpr int64_t kNoEvent = std::numeric_limits<int64_t>::max();

 private:
  enum class Src : uint8_t { keep, terminal, high, low, p, relay, zero, missingRelay };
  struct Source {
    Src kind = Src::keep;
    int16_t index = 0;
  };

  bool Load(const CSimProgram& program);
  bool ReadInputs(int k);
  bool Evaluate(CSimSlot& s);
  void UpdateTimer(CSimSlot& s, bool& expired);
  void StartTimer(CSimSlot& s);
  void EvalGate(CSimSlot& s);
  void EvalClockSwitch(CSimSlot& s);
  void EvalComparator(CSimSlot& s);

  const CSimClock& m_clock;
  std::array<int32_t, 10> m_nP{};
  std::array<int32_t, kSimTerminalEntries> m_nTerm{};
  int m_nBlockCount = 0;
  int m_nPassCounter = 0;
  int m_bFirstPass = 1;
  std::array<CSimSlot, kSimSlots> m_slots{};
  std::array<std::array<Source, 4>, kSimSlots> m_sources{};
  CEmulationCopy m_emulation;
  int64_t m_nNowMs = 0;  // monotonic time of the current pass
  bool m_bHaveLocal = false;
  SYSTEMTIME m_localNow;  // local time of the current pass, read once when needed
  bool m_bTrackChanges = false;
  bool m_bChanged = true;
};

}  // namespace nuvel
