#pragma once
// Calendar helpers: the broken-down system time, OLE dates (days since
// 30 December 1899 as a double) and seconds since 1970.

#include <cstdint>

namespace nuvel {

struct SYSTEMTIME {
  uint16_t wYear = 1970;
  uint16_t wMonth = 1;
  uint16_t wDayOfWeek = 4;  // 0 is Sunday
  uint16_t wDay = 1;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
  friend bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) = default;
};

// Days from 1 January 1970 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int year, unsigned month, unsigned day);
void CivilFromDays(int64_t days, int& year, unsigned& month, unsigned& day);
// 0 is Sunday.
int DayOfWeek(int year, unsigned month, unsigned day);
bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);

int64_t SecondsFromSystemTime(const SYSTEMTIME& st);
SYSTEMTIME SystemTimeFromSeconds(int64_t secondsSince1970);

double OleDateFromSystemTime(const SYSTEMTIME& st);
SYSTEMTIME SystemTimeFromOleDate(double date);

// The local wall-clock time now, and the current time as seconds since 1970.
SYSTEMTIME GetLocalTime();
int64_t CurrentTimeSeconds();

}  // namespace nuvel
