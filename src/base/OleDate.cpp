/*
 * Converts between civil dates, seconds since 1970 and OLE dates, all through a signed count of
 * days from 1 January 1970. DaysFromCivil and CivilFromDays do the calendar work, and the
 * SYSTEMTIME and OLE functions split values into whole days and seconds of the day around them.
 */
#include "base/OleDate.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace nuvel {

namespace {
constexpr int64_t kOleEpochDays = -25569;  // 1899-12-30 relative to 1970-01-01
constexpr int64_t kSecondsPerDay = 86400;
constexpr double kMinOleDate = -657434.0;                      // 1 January 100
constexpr double kMaxOleDate = 2958465.0 + 86399.0 / 86400.0;  // 31 December 9999, 23:59:59
}  // namespace

int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
  // Years are counted from March, so the leap day falls at the end of a year; January and February
  // belong to the previous year.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, unsigned& month, unsigned& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DayOfWeek(int year, unsigned month, unsigned day) {
  const int64_t d = DaysFromCivil(year, month, day);
  // Day 0, 1 January 1970, gives (0+4)%7 = 4, a Thursday; the extra +7 keeps negative counts in
  // 0..6, so day -1 gives 3.
  return static_cast<int>(((d + 4) % 7 + 7) % 7);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // An out-of-range month gives 0 days, so IsValidDate rejects every day of it.
  if (month < 1 || month > 12) return 0;
  // 1900 is not a leap year, while 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int64_t SecondsFromSystemTime(const SYSTEMTIME& st) {
  return DaysFromCivil(st.wYear, st.wMonth, st.wDay) * kSecondsPerDay + st.wHour * 3600 +
         st.wMinute * 60 + st.wSecond;
}

SYSTEMTIME SystemTimeFromSeconds(int64_t s) {
  int64_t days = s / kSecondsPerDay;
  int64_t rest = s % kSecondsPerDay;
  // Division truncates toward zero, so a negative remainder borrows a day: -1 second becomes 31
  // December 1969 at 86399 seconds.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  SYSTEMTIME st;
  int y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  st.wYear = static_cast<uint16_t>(y);
  st.wMonth = static_cast<uint16_t>(m);
  st.wDay = static_cast<uint16_t>(d);
  st.wDayOfWeek = static_cast<uint16_t>(DayOfWeek(y, m, d));
  st.wHour = static_cast<uint16_t>(rest / 3600);
  st.wMinute = static_cast<uint16_t>(rest % 3600 / 60);
  st.wSecond = static_cast<uint16_t>(rest % 60);
  return st;
}

double OleDateFromSystemTime(const SYSTEMTIME& st) {
  // Subtracting the negative epoch offset adds 25569, so 1 January 1970 becomes day 25569.
  const int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay) - kOleEpochDays;
  const double fraction = (st.wHour * 3600.0 + st.wMinute * 60.0 + st.wSecond) / kSecondsPerDay;
  // Dates before 1899-12-30 count their time of day away from zero.
  return days >= 0 ? days + fraction : days - fraction;
}

SYSTEMTIME SystemTimeFromOleDate(double date) {
  // Dates outside the calendar's range (damaged or never set) are held at its
  // ends, and one that is not a number stands for the epoch, so the
  // conversions below stay in range.
  if (!(date == date)) date = 0.0;
  date = std::clamp(date, kMinOleDate, kMaxOleDate);
  const double whole = std::trunc(date);
  // The fraction is taken as a magnitude to match the away-from-zero time of negative dates: -1.5
  // gives day -1 and 43200 seconds, which is noon on 29 December 1899.
  const double fraction = std::fabs(date - whole);
  // Rounded to the nearest second; a fraction that rounds to 86400 carries into the following day
  // through SystemTimeFromSeconds.
  const int64_t secondsOfDay = std::llround(fraction * kSecondsPerDay);
  const int64_t days = static_cast<int64_t>(whole) + kOleEpochDays;
  return SystemTimeFromSeconds(days * kSecondsPerDay + secondsOfDay);
}

SYSTEMTIME GetLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // tm counts years from 1900 and months from 0, hence the offsets below; milliseconds stay 0.
  localtime_r(&now, &tm);
  SYSTEMTIME st;
  st.wYear = static_cast<uint16_t>(tm.tm_year + 1900);
  st.wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
  st.wDay = static_cast<uint16_t>(tm.tm_mday);
  st.wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
  st.wHour = static_cast<uint16_t>(tm.tm_hour);
  st.wMinute = static_cast<uint16_t>(tm.tm_min);
  st.wSecond = static_cast<uint16_t>(tm.tm_sec);
  return st;
}

int64_t CurrentTimeSeconds() {
  return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace nuvel
