#pragma once
// The document command "Simulation" (32710): the checks before a start, the
// reset of the blocks, the thread's life, and the results coming back. All of
// it runs on the document's thread; only CSimThread runs on its own.

#include <memory>

#include "sim/SimEngine.h"
#include "sim/SimThread.h"

namespace nuvel {

class CVynDoc;
class CSimClock;

namespace simids {
constexpr int kMemoryAllocation = 221;  // first pass: no block, or 128 and more
constexpr int kNotAllowed = 328;        // a pass failed
}  // namespace simids

// The checks a start runs, the same as before a write: the line check, then
// the refusals of an empty diagram ("%d Blocks Used") and of two blocks on one
// output ("The input had been connected."). False when one refused; its
// message has been shown and the later block on the output is marked selected.
bool CheckSimulationStart(CVynDoc& doc);

// Every block back to its run-time state at rest (counters at their start
// value, timers stopped, step relays in state 0) and both inputs of each RS
// relay cleared.
void ResetBlocksForSimulation(CVynDoc& doc);

// Everything a start does before the passes run, the same for the window, the
// command line and scripted benches: the checks, then the document's P values
// cleared and every block reset. False when a check refused.
bool BeginSimulation(CVynDoc& doc);

class CSimSession {
 public:
  CSimSession(CVynDoc& doc, CSimClock& clock, CSimHost& host);
  ~CSimSession();

  // The command when not simulating: line check, document checks, reset,
  // thread start. False (and no thread) when a check refused.
  bool Start();
  // The command while simulating, and the end after a failed pass: quit the
  // thread, clear the document's flag, wait for it, reset the blocks and the
  // emulation copy.
  void Stop();
  bool IsRunning() const { return m_pThread != nullptr; }

  // After the user changed an input terminal or a P value.
  void PushInputs();
  // On command 113: copies the newest results into the document and the
  // emulation copy. False when none were waiting.
  bool ApplyResults();
  // On command 116: the message, then Stop.
  void HandlePassFailed();
  // On the first pass's allocation error: the message; the simulation stays on.
  void HandleAllocationError();

  const CEmulationCopy& Emulation() const { return m_emulation; }
  CSimThread* Thread() const { return m_pThread.get(); }

 private:
  CVynDoc& m_doc;
  CSimClock& m_clock;
  CSimHost& m_host;
  CEmulationCopy m_emulation;
  std::unique_ptr<CSimThread> m_pThread;
};

}  // namespace nuvel
