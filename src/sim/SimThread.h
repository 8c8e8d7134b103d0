#pragma once
// The simulation thread: a pass, a 5 ms sleep, and every tenth
// pass the results handed back through the host. The thread owns its engine
// and never touches a document: inputs come in through SetInputs and results
// go out through TakeResults, both under a lock at pass boundaries.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "sim/SimEngine.h"

namespace nuvel {

class CSimClock;

// What the thread tells the window. Every call comes on the simulation thread;
// the window forwards it to its own thread (a queued call) and acts there
// through CSimSession.
class CSimHost {
 public:
  virtual ~CSimHost() = default;
  // Command 113: results are ready (CSimThread::TakeResults).
  virtual void OnResultsReady() {}
  // Command 116: a pass failed; show string 328 and stop.
  virtual void OnPassFailed() {}
  // The first pass found no block or 128 and more: show string 221.
  virtual void OnAllocationError() {}
  // Command 112: the thread's loop has ended.
  virtual void OnThreadEnded() {}
};

class CSimThread {
 public:
  CSimThread(CSimClock& clock, CSimHost& host, CSimProgram program, const CSimInputs& inputs);
  ~CSimThread();  // quits and joins
  CSimThread(const CSimThread&) = delete;
  CSimThread& operator=(const CSimThread&) = delete;

  // Command 107 with lparam 1, then resuming the thread.
  void Start();
  // The terminal states and P values for the next pass.
  void SetInputs(const CSimInputs& inputs);
  // Command 110: no further pass.
  void Suspend();
  // Command 112: the loop ends; Join waits for it.
  void Quit();
  void Join();

  // The newest results handed back, if any came since the last call.
  bool TakeResults(CSimResults& out);
  // Passes run so far (for tests).
  long PassesRun() const;

 private:
  void Run();
  void WaitForQuit(std::unique_lock<std::mutex>& lock);

  CSimClock& m_clock;
  CSimHost& m_host;
  CSimEngine m_engine;
  CSimProgram m_program;

  mutable std::mutex m_mutex;
  std::condition_variable m_cv;
  CSimInputs m_inputs;
  CSimResults m_results;
  bool m_bHaveResults = false;
  bool m_bSuspended = false;
  bool m_bQuit = false;
  long m_nPasses = 0;
  std::thread m_thread;
};

}  // namespace nuvel
