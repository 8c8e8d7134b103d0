/*
 * Runs simulation passes on a worker thread and passes data across one mutex. Run copies the
 * current inputs under the lock and runs the first pass with the program, and every later pass
 * without it. It counts each pass, publishes a results snapshot when the engine's pass counter
 * reaches kSimResultsEvery, and then sleeps on the clock. A set suspend flag, or a failed or
 * allocation-error pass, parks the loop until Quit, so only Quit ends the thread. OnThreadEnded is
 * called on every path out.
 */
#include "sim/SimThread.h"

#include "sim/SimClock.h"

namespace nuvel {

CSimThread::CSimThread(CSimClock& clock, CSimHost& host, CSimProgram program,
                       const CSimInputs& inputs)
    : m_clock(clock),
      m_host(host),
      m_engine(clock),
      m_program(std::move(program)),
      m_inputs(inputs) {}

CSimThread::~CSimThread() {
  Quit();
  Join();
}

void CSimThread::Start() {
  // The thread is only created when none is joinable, so a repeated Start does nothing.
  if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
}

void CSimThread::SetInputs(const CSimInputs& inputs) {
  std::lock_guard lock(m_mutex);
  m_inputs = inputs;
}

void CSimThread::Suspend() {
  std::lock_guard lock(m_mutex);
  m_bSuspended = true;
  m_cv.notify_all();
}

void CSimThread::Quit() {
  std::lock_guard lock(m_mutex);
  m_bSuspended = true;
  m_bQuit = true;
  m_cv.notify_all();
}

void CSimThread::Join() {
  // Join is skipped when called from the simulation thread itself, since joining its own thread
  // would fail.
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool CSimThread::TakeResults(CSimResults& out) {
  std::lock_guard lock(m_mutex);
  // A false return means no snapshot has come since the last take. A snapshot that was never taken
  // is overwritten by the next one, so only the newest is returned.
  if (!m_bHaveResults) return false;
  out = m_results;
  m_bHaveResults = false;
  return true;
}

long CSimThread::PassesRun() const {
  std::lock_guard lock(m_mutex);
  return m_nPasses;
}

void CSimThread::WaitForQuit(std::unique_lock<std::mutex>& lock) {
  // The predicate handles spurious wakeups and a Quit that came before the wait.
  m_cv.wait(lock, [this] { return m_bQuit; });
}

void CSimThread::Run() {
  bool first = true;
  for (;;) {
    CSimInputs inputs;
    {
      std::unique_lock lock(m_mutex);
      // The flag is only checked between passes, so a pass already running always finishes.
      if (m_bSuspended) {
        WaitForQuit(lock);
        break;
      }
      inputs = m_inputs;
    }
    m_engine.SetInputs(inputs);
    // Only the first pass receives the program.
    const SimPassResult r = first ? m_engine.FirstPass(m_program) : m_engine.RunPass();
    first = false;
    if (r == SimPassResult::allocationError) {
      // The host is called outside the lock, and then the loop parks without running another pass.
      m_host.OnAllocationError();
      std::unique_lock lock(m_mutex);
      WaitForQuit(lock);
      break;
    }
    if (r == SimPassResult::failed) {
      m_host.OnPassFailed();
      std::unique_lock lock(m_mutex);
      WaitForQuit(lock);
      break;
    }
    bool handBack = false;
    {
      std::lock_guard lock(m_mutex);
      ++m_nPasses;
      // The counter is reset when a snapshot is taken, so snapshots come every kSimResultsEvery
      // passes.
      if (m_engine.PassCounter() >= kSimResultsEvery) {
        m_engine.ResetPassCounter();
        m_results = m_engine.Results();
        m_bHaveResults = true;
        handBack = true;
      }
    }
    // Notifying after the lock is released lets the host call TakeResults without blocking on the
    // mutex this thread holds.
    if (handBack) m_host.OnResultsReady();
    m_clock.Sleep(kSimPassMs);
  }
  // Every break in the loop leads here, so the host always hears that the loop ended.
  m_host.OnThreadEnded();
}

}  // namespace nuvel
