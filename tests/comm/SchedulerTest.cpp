/*
 * Checks the manual scheduler that the engine tests run on. Calls posted with Post run first-in,
 * first-out, all before any timer due at the same tick. Periodic timers fire at each multiple of
 * their period that Advance passes, and a timer may kill itself from its own callback. RunPending
 * throws instead of looping forever on endless reposting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Scheduler.h"

namespace nuvel {
namespace {

TEST(ManualScheduler, PostedCallsRunInOrderBeforeTimers) {
  CManualScheduler s;
  std::vector<std::string> log;
  // A timer due at 0 still waits until every posted call has run, including "c", which is posted
  // during "a" and so joins the queue behind "b".
  s.StartSingleShot(0, [&] { log.push_back("timer"); });
  s.Post([&] {
    log.push_back("a");
    s.Post([&] { log.push_back("c"); });
  });
  s.Post([&] { log.push_back("b"); });
  s.Advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "timer"}));
}

TEST(ManualScheduler, PeriodicTimersFireAtTheirDueTimes) {
  CManualScheduler s;
  std::vector<uint64_t> ticks;
  const auto id = s.StartTimer(50, [&] { ticks.push_back(s.TickCount()); });
  // Advancing 120 ms passes the due times 50 and 100 but not 150, so the timer fires twice. Each
  // callback reads TickCount at its own due time, not at 120.
  s.Advance(120);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{50, 100}));
  EXPECT_EQ(s.TickCount(), 120u);
  s.KillTimer(id);
  s.Advance(100);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_FALSE(s.IsTimerRunning(id));
}

TEST(ManualScheduler, TimersRunInDueOrderAndMayKillThemselves) {
  CManualScheduler s;
  std::vector<std::string> log;
  CScheduler::TimerId self = 0;
  self = s.StartTimer(30, [&] {
    log.push_back("periodic");
    s.KillTimer(self);
  });
  // The single shot is due at 20, ahead of the periodic timer at 30, so it logs first. TimerCount
  // ends at 0, so a fired single shot is removed, and a periodic timer that kills itself on its
  // first firing is removed too.
  s.StartSingleShot(20, [&] { log.push_back("single"); });
  s.Advance(100);
  EXPECT_EQ(log, (std::vector<std::string>{"single", "periodic"}));
  EXPECT_EQ(s.TimerCount(), 0u);
}

TEST(ManualScheduler, EndlessPostingIsCaught) {
  CManualScheduler s;
  std::function<void()> again = [&] { s.Post(again); };
  s.Post(again);
  EXPECT_THROW(s.RunPending(), std::runtime_error);
}

}  // namespace
}  // namespace nuvel
