#pragma once
// Window timers, posted messages and the tick count, as the system layer
// uses them. The shell implements the interface with QTimer and queued
// calls; tests use CManualScheduler and step its clock forward by hand.
// Everything runs on one thread: callbacks are never called re-entrantly
// from StartTimer, Post or KillTimer.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace nuvel {

class CScheduler {
 public:
  using TimerId = int;  // 0 means no timer
  virtual ~CScheduler() = default;

  // A timer that calls back every periodMs milliseconds until killed.
  virtual TimerId StartTimer(int periodMs, std::function<void()> callback) = 0;
  // A timer that calls back once after delayMs milliseconds.
  virtual TimerId StartSingleShot(int delayMs, std::function<void()> callback) = 0;
  // Stops a timer; an unknown or zero id is ignored.
  virtual void KillTimer(TimerId id) = 0;
  // Queues a call to run later on the same thread, after the current handler.
  virtual void Post(std::function<void()> call) = 0;
  // Milliseconds since an arbitrary start.
  virtual uint64_t TickCount() const = 0;
};

// A scheduler whose clock moves only when the test says so. Posted calls run
// in order before any timer, as posted messages come before timer messages;
// due timers run in the order of their due time (then of their start).
class CManualScheduler : public CScheduler {
 public:
  TimerId StartTimer(int periodMs, std::function<void()> callback) override {
    return Add(periodMs < 1 ? 1 : periodMs, periodMs < 1 ? 1 : periodMs, std::move(callback));
  }
  TimerId StartSingleShot(int delayMs, std::function<void()> callback) override {
    return Add(delayMs < 0 ? 0 : delayMs, 0, std::move(callback));
  }
  void KillTimer(TimerId id) override { m_timers.erase(id); }
  void Post(std::function<void()> call) override { m_posted.push_back(std::move(call)); }
  uint64_t TickCount() const override { return m_now; }

  // Runs the posted calls, including those they post, until none is left.
  void RunPending() {
    int guard = 0;
    while (!m_posted.empty()) {
      if (++guard > kGuard) throw std::runtime_error("CManualScheduler: endless posting");
      auto call = std::move(m_posted.front());
      m_posted.pop_front();
      call();
    }
  }

  // Moves the clock forward by ms, running posted calls and every timer that
  // falls due on the way, each at its own due time.
  void Advance(uint64_t ms) {
    const uint64_t target = m_now + ms;
    RunPending();
    int guard = 0;
    for (;;) {
      auto next = m_timers.end();
      for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.due <= target &&
            (next == m_timers.end() || it->second.due < next->second.due)) {
          next = it;
        }
      }
      if (next == m_timers.end()) break;
      if (++guard > kGuard) throw std::runtime_error("CManualScheduler: endless timers");
      m_now = next->second.due;
      auto callback = next->second.callback;
      if (next->second.period > 0) {
        next->second.due += static_cast<uint64_t>(next->second.period);
      } else {
        m_timers.erase(next);
      }
      callback();
      RunPending();
    }
    m_now = target;
  }

  bool IsTimerRunning(TimerId id) const { return m_timers.count(id) != 0; }
  size_t TimerCount() const { return m_timers.size(); }
  size_t PendingCount() const { return m_posted.size(); }

 private:
  static constexpr int kGuard = 10'000'000;
  struct Timer {
    uint64_t due;
    int period;
    std::function<void()> callback;
  };
  TimerId Add(int delay, int period, std::function<void()> callback) {
    const TimerId id = ++m_nextId;
    m_timers[id] = Timer{m_now + static_cast<uint64_t>(delay), period, std::move(callback)};
    return id;
  }

  uint64_t m_now = 0;
  TimerId m_nextId = 0;
  std::map<TimerId, Timer> m_timers;  // ordered by id: ties run in start order
  std::deque<std::function<void()>> m_posted;
};

}  // namespace nuvel
