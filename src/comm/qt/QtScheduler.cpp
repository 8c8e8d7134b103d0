/*
 * Runs the engine's timers and posted calls on the Qt event loop. Each timer is a QTimer owned by
 * m_context and kept in m_timers under a growing id. A timeout runs its callback only while the id
 * is still listed, so KillTimer also stops timeouts already queued. Post queues a call guarded by
 * a weak pointer to m_alive, which the destructor resets first.
 */
#include "comm/qt/QtScheduler.h"

#include <QMetaObject>
#include <QTimer>

namespace nuvel::comm {

CQtScheduler::CQtScheduler() {
  m_elapsed.start();
}

CQtScheduler::~CQtScheduler() {
  m_alive.reset();
  for (auto& [id, timer] : m_timers) delete timer;
  m_timers.clear();
}

CScheduler::TimerId CQtScheduler::Start(int ms, bool single, std::function<void()> callback) {
  const TimerId id = ++m_nextId;
  auto* timer = new QTimer(&m_context);
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(single);
  timer->setInterval(ms < 0 ? 0 : ms);
  QObject::connect(timer, &QTimer::timeout, &m_context, [this, id, single, callback] {
    if (single) {
      // A single shot is gone before its callback runs, as a killed timer is.
      auto it = m_timers.find(id);
      if (it == m_timers.end()) return;
      // deleteLater leaves the deletion to the event loop, because the timer is still delivering
      // this very signal.
      it->second->deleteLater();
      m_timers.erase(it);
    } else if (!m_timers.count(id)) {
      return;
    }
    callback();
  });
  m_timers[id] = timer;
  timer->start();
  return id;
}

CScheduler::TimerId CQtScheduler::StartTimer(int periodMs, std::function<void()> callback) {
  // A repeating 0 ms timer would fire on every pass of the event loop, so periods are at least 1
  // ms.
  return Start(periodMs < 1 ? 1 : periodMs, false, std::move(callback));
}

CScheduler::TimerId CQtScheduler::StartSingleShot(int delayMs, std::function<void()> callback) {
  return Start(delayMs, true, std::move(callback));
}

void CQtScheduler::KillTimer(TimerId id) {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  it->second->stop();
  it->second->deleteLater();
  m_timers.erase(it);
}

void CQtScheduler::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(
      &m_context,
      [call = std::move(call), alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired()) call();
      },
      Qt::QueuedConnection);
}

uint64_t CQtScheduler::TickCount() const {
  return static_cast<uint64_t>(m_elapsed.elapsed());
}

}  // namespace nuvel::comm
