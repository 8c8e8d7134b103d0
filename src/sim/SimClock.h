#pragma once
// Where the simulation takes its time from. Timers measure elapsed time on
// the monotonic millisecond count; the clock switch reads the local calendar
// time. The program uses the real clock; tests and the command-line test
// benches use the manual one, whose local time is a start time plus the
// monotonic count, so that any date can be simulated without waiting.

#include <atomic>
#include <cstdint>
#include <string>

#include "base/OleDate.h"

namespace nuvel {

class CSimClock {
 public:
  virtual ~CSimClock() = default;
  // Milliseconds since an arbitrary start; never goes back.
  virtual int64_t MonotonicMs() const = 0;
  // The local wall-clock date and time, with milliseconds.
  virtual SYSTEMTIME LocalTime() const = 0;
  // The pause after each pass of the simulation thread.
  virtual void Sleep(int ms) = 0;
};

// The machine's clocks: steady_clock and the local time zone.
class CRealSimClock : public CSimClock {
 public:
  int64_t MonotonicMs() const override;
  SYSTEMTIME LocalTime() const override;
  void Sleep(int ms) override;
};

// A clock that moves only when told (Advance) or, when `sleepAdvances` is
// set, by the engine's own sleeps, without waiting. Safe to read from the
// simulation thread while a test thread advances it.
class CManualSimClock : public CSimClock {
 public:
  explicit CManualSimClock(const SYSTEMTIME& start = {2000, 1, 6, 1, 0, 0, 0, 0},
                           bool sleepAdvances = true);

  int64_t MonotonicMs() const override { return m_nNowMs.load(); }
  SYSTEMTIME LocalTime() const override;
  void Sleep(int ms) override;

  void Advance(int64_t ms) { m_nNowMs += ms; }
  // The local time at monotonic 0 becomes `start`; the monotonic count stays.
  void SetLocalTime(const SYSTEMTIME& start);

 private:
  std::atomic<int64_t> m_nNowMs{0};
  std::atomic<int64_t> m_nBaseLocalMs{0};  // local civil time at monotonic 0, ms since 1970
  bool m_bSleepAdvances;
};

// Milliseconds since 1970 of a local civil time taken as if it were UTC
// (no zone, no daylight saving): the scale the manual clock counts on.
int64_t CivilMsFromSystemTime(const SYSTEMTIME& st);
SYSTEMTIME SystemTimeFromCivilMs(int64_t ms);
// Parses "YYYY-MM-DD HH:MM:SS" (seconds optional); false when malformed.
bool ParseSystemTime(const std::string& text, SYSTEMTIME& out);

}  // namespace nuvel
