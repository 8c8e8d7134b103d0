#pragma once
// Runs the program written into the virtual controller with the simulation
// engine while the controller is in its run state: the code records in its
// memory are decoded into blocks (the compiler's decode), and every pass
// reads the controller's inputs and writes its outputs and middle relays,
// so that the status and monitor replies show live states.
// The core of the virtual controller (comm) knows nothing of this; the tool
// drives it from its event loop.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "comm/VirtualWexl.h"
#include "sim/SimClock.h"

namespace nuvel {
class CVynDoc;
class CSimEngine;
}  // namespace nuvel

namespace nuvel::vwexl {

// The simulation's clock: monotonic time of the machine, local time from the
// controller's own clock (set by request 117).
class CControllerSimClock : public CSimClock {
 public:
  explicit CControllerSimClock(const comm::CVirtualWexl& wexl) : m_wexl(wexl) {}
  int64_t MonotonicMs() const override;
  SYSTEMTIME LocalTime() const override { return m_wexl.Clock(); }
  void Sleep(int ms) override;

 private:
  const comm::CVirtualWexl& m_wexl;
};

class CProgramRunner {
 public:
  explicit CProgramRunner(comm::CVirtualWexl& wexl);
  ~CProgramRunner();

  // Loads the program again when the memory changed, and runs one pass while
  // the controller runs (at most one every kPassMs). When the controller
  // stops, the outputs and relays the program drove are switched off.
  // Returns true when a pass changed an output.
  bool Step();
  static constexpr int kPassMs = 5;

  // Blocks of the loaded program; -1 when none could be loaded.
  int LoadedBlocks() const { return m_nBlocks; }
  const std::string& Error() const { return m_strError; }

 private:
  void Load();
  void Publish();
  void ReleaseDriven();

  comm::CVirtualWexl& m_wexl;
  CControllerSimClock m_clock;
  std::unique_ptr<CVynDoc> m_doc;
  std::unique_ptr<CSimEngine> m_engine;
  uint32_t m_nGeneration = 0;
  bool m_bLoaded = false;
  bool m_bWasRunning = false;
  int m_nBlocks = -1;
  std::string m_strError;
  uint8_t m_nDrivenOutputs = 0;              // outputs some block drives
  std::array<uint8_t, 16> m_drivenRelays{};  // relay bits some block drives
  std::array<bool, 13> m_bAnalog{};          // inputs read by a comparator
  std::chrono::steady_clock::time_point m_lastPass{};
};

}  // namespace nuvel::vwexl
