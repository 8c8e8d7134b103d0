#pragma once
// The scheduler interface over Qt: window timers become QTimer objects,
// posted calls queued calls on the event loop, and the tick count a
// monotonic QElapsedTimer. Everything runs on the thread that owns the
// object, which must have a running Qt event loop.

#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <memory>

#include "base/Scheduler.h"

class QTimer;

namespace nuvel::comm {

class CQtScheduler : public CScheduler {
 public:
  CQtScheduler();
  ~CQtScheduler() override;
  CQtScheduler(const CQtScheduler&) = delete;
  CQtScheduler& operator=(const CQtScheduler&) = delete;

  TimerId StartTimer(int periodMs, std::function<void()> callback) override;
  TimerId StartSingleShot(int delayMs, std::function<void()> callback) override;
  void KillTimer(TimerId id) override;
  void Post(std::function<void()> call) override;
  uint64_t TickCount() const override;

  size_t TimerCount() const { return m_timers.size(); }

 private:
  TimerId Start(int ms, bool single, std::function<void()> callback);

  QObject m_context;  // owner of the timers and receiver of the queued calls
  QElapsedTimer m_elapsed;
  TimerId m_nextId = 0;
  std::map<TimerId, QTimer*> m_timers;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace nuvel::comm
