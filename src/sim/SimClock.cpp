/*
 * Implements the two simulation clocks and the civil-time conversions they share. The real clock
 * reads steady_clock for elapsed milliseconds and the system clock in the local zone for the date.
 * The manual clock keeps an atomic monotonic count and an atomic base, and its local time is the
 * base plus the count, converted back through SystemTimeFromCivilMs. CivilMsFromSystemTime and
 * SystemTimeFromCivilMs convert in opposite directions on the zone-free millisecond scale.
 * ParseSystemTime fills a SYSTEMTIME from typed text.
 */
#include "sim/SimClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace nuvel {

int64_t CRealSimClock::MonotonicMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SYSTEMTIME CRealSimClock::LocalTime() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  // localtime_r is the thread-safe POSIX form. The tm fields count years from 1900 and months from
  // 0, which is why 1900 and 1 are added below.
  localtime_r(&t, &tm);
  SYSTEMTIME st;
  st.wYear = static_cast<uint16_t>(tm.tm_year + 1900);
  st.wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
  st.wDay = static_cast<uint16_t>(tm.tm_mday);
  st.wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
  st.wHour = static_cast<uint16_t>(tm.tm_hour);
  st.wMinute = static_cast<uint16_t>(tm.tm_min);
  st.wSecond = static_cast<uint16_t>(tm.tm_sec);
  st.wMilliseconds =
      static_cast<uint16_t>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return st;
}

void CRealSimClock::Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

CManualSimClock::CManualSimClock(const SYSTEMTIME& start, bool sleepAdvances)
    : m_bSleepAdvances(sleepAdvances) {
  SetLocalTime(start);
}

SYSTEMTIME CManualSimClock::LocalTime() const {
  return SystemTimeFromCivilMs(m_nBaseLocalMs.load() + m_nNowMs.load());
}

void CManualSimClock::Sleep(int ms) {
  // Without sleepAdvances only Advance moves time; the yield still lets other threads run on each
  // pass.
  if (m_bSleepAdvances) m_nNowMs += ms;
  std::this_thread::yield();
}

void CManualSimClock::SetLocalTime(const SYSTEMTIME& start) {
  // Subtracting the current count makes LocalTime return `start` at once, because base + now =
  // start.
  m_nBaseLocalMs = CivilMsFromSystemTime(start) - m_nNowMs.load();
}

int64_t CivilMsFromSystemTime(const SYSTEMTIME& st) {
  const int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay);
  return ((days * 24 + st.wHour) * 60 + st.wMinute) * 60000 + st.wSecond * 1000 + st.wMilliseconds;
}

SYSTEMTIME SystemTimeFromCivilMs(int64_t ms) {
  int64_t days = ms / 86'400'000;
  int64_t rest = ms % 86'400'000;
  // Division truncates toward zero, so times before 1970 leave a negative remainder. For example,
  // -1 ms becomes day -1 with 86,399,999 ms, which is 23:59:59.999.
  if (rest < 0) {
    rest += 86'400'000;
    --days;
  }
  int year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  SYSTEMTIME st;
  st.wYear = static_cast<uint16_t>(year);
  st.wMonth = static_cast<uint16_t>(month);
  st.wDay = static_cast<uint16_t>(day);
  // Day 0 gives 11 % 7 = 4, and day -1 gives (-1 + 11) % 7 = 3; adding 11 keeps the sum positive.
  st.wDayOfWeek = static_cast<uint16_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  st.wHour = static_cast<uint16_t>(rest / 3'600'000);
  st.wMinute = static_cast<uint16_t>(rest / 60'000 % 60);
  st.wSecond = static_cast<uint16_t>(rest / 1000 % 60);
  st.wMilliseconds = static_cast<uint16_t>(rest % 1000);
  return st;
}

bool ParseSystemTime(const std::string& text, SYSTEMTIME& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  // Text ending right after the seconds gives 6 fields. A character after the seconds reaches %c
  // and makes 7, which is refused. Stopping after the minutes gives 5, with the seconds left at 0.
  if (n != 5 && n != 6) return false;
  if (y < 1900 || y > 9999 || !IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 ||
      s < 0 || s > 59) {
    return false;
  }
  SYSTEMTIME st;
  st.wYear = static_cast<uint16_t>(y);
  st.wMonth = static_cast<uint16_t>(mo);
  st.wDay = static_cast<uint16_t>(d);
  st.wDayOfWeek =
      static_cast<uint16_t>(DayOfWeek(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)));
  st.wHour = static_cast<uint16_t>(h);
  st.wMinute = static_cast<uint16_t>(mi);
  st.wSecond = static_cast<uint16_t>(s);
  out = st;
  return true;
}

}  // namespace nuvel
