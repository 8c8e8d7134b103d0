/*
 * Converts between a clock switch block's ON/OFF point tables and the 20-byte records of the
 * image. To write, SortedRecordings copies and sorts the table in force, and each EncodeRecording
 * call fills bytes 6 to 16 of one record, merging an ON with the OFF that follows it when they
 * share a date or weekday. To read, DecodeMoments parses a record, IsPossible and Nearest check
 * and repair it, AppendRecords turns it into table points and UpdateSteps sets the step counts
 * from those points.
 */
#include "compiler/ClockSwitchRecords.h"

#include <algorithm>
#include <cmath>

#include "base/OleDate.h"
#include "compiler/ImageCodes.h"
#include "model/BlockCS.h"

namespace nuvel::clockrec {

namespace {

constexpr int kSecondsPerDay = 86400;

bool Pairs(const CRecording& a, const CRecording& b, bool week) {
  // Only an ON directly followed by an OFF pairs; two ONs, or an OFF then an ON, take a record
  // each. Week entries pair only on equal day codes from kSunday to kSaturday; any other code
  // never pairs.
  if (!a.bOn || b.bOn) return false;
  if (!week) return a.dDate == b.dDate;
  return a.nDay == b.nDay && a.nDay >= CBlockCS::kSunday && a.nDay <= CBlockCS::kSaturday;
}

uint8_t DayByte(const CRecording& rec, bool week, bool last) {
  // Date records use 0xF0, or 0xE0 for the last one; bit 7 set marks date form for IsWeekRecord.
  if (!week) return last ? 0xE0 : 0xF0;
  // Day codes 513 to 515 match no day, but a record read with one writes it
  // back unchanged.
  if (rec.nDay < 500 || rec.nDay > 515) return 0xFF;
  // Week form puts the code minus 500 in the low nibble. For example, code 503 gives 0x73, or 0x63
  // on the last record.
  return static_cast<uint8_t>((last ? 0x60 : 0x70) + (rec.nDay - 500));
}

// Whole seconds of a time of day, rounded rather than truncated on purpose:
// a time stored as a fraction of a day is seldom exact, and truncating would
// turn 08:00:00 into 07:59:59. Rounding never reaches midnight from below;
// a time of a whole day (24:00:00) gives hour 24, written as 0x24.
void PutTime(double fraction, std::span<uint8_t> out) {
  // Example: a fraction of 0.3333333 gives 28799.99 s, which rounds to 28800 and is written as
  // 0x08 0x00 0x00.
  const double exact = fraction * kSecondsPerDay;
  long s = kSecondsPerDay;
  // A fraction of 1 or more skips rounding and keeps a whole day; a negative one clamps to 0.
  if (exact < kSecondsPerDay) s = std::clamp<long>(std::lround(exact), 0, kSecondsPerDay - 1);
  out[0] = image::Bcd(static_cast<int>(s / 3600));
  out[1] = image::Bcd(static_cast<int>((s % 3600) / 60));
  out[2] = image::Bcd(static_cast<int>(s % 60));
}

}  // namespace

std::vector<CRecording> SortedRecordings(const CBlockCS& block, bool& week) {
  // Sorted on a copy: building an image leaves the diagram as it is.
  CBlockCS sorted;
  // Only a style of exactly 1 selects the week table; the caller also receives that choice through
  // `week`.
  week = block.m_bWeekStyle == 1;
  sorted.m_nDateCount = block.m_nDateCount;
  sorted.m_nWeekCount = block.m_nWeekCount;
  sorted.m_byDateStatus = block.m_byDateStatus;
  sorted.m_dDate = block.m_dDate;
  sorted.m_dDateTime = block.m_dDateTime;
  sorted.m_byWeekStatus = block.m_byWeekStatus;
  sorted.m_nWeekDays = block.m_nWeekDays;
  sorted.m_dWeekTime = block.m_dWeekTime;
  week ? sorted.SortWeekRecords() : sorted.SortDateRecords();
  const size_t count =
      std::min<size_t>(week ? sorted.m_nWeekCount : sorted.m_nDateCount, CBlockCS::kTableSize);
  std::vector<CRecording> recs(count);
  for (size_t i = 0; i < count; ++i) {
    if (week) {
      // Status 1 is ON and any other value is OFF. The field the other table uses is set to 0.
      recs[i] = {sorted.m_byWeekStatus[i] == 1, 0.0, sorted.m_nWeekDays[i], sorted.m_dWeekTime[i]};
    } else {
      recs[i] = {sorted.m_byDateStatus[i] == 1, sorted.m_dDate[i], 0, sorted.m_dDateTime[i]};
    }
  }
  return recs;
}

int EncodeRecording(std::span<const CRecording> recs, size_t i, bool week,
                    std::span<uint8_t, 20> record) {
  const CRecording& rec = recs[i];
  // Byte 6 first describes this recording alone; if it pairs, it is rewritten below with the
  // partner's last flag.
  record[6] = DayByte(rec, week, i + 1 == recs.size());
  if (!week) {
    // The year is split into a BCD century byte and a BCD year-in-century byte. Week records leave
    // bytes 7 to 10 as the caller set them.
    const SYSTEMTIME date = SystemTimeFromOleDate(rec.dDate);
    record[7] = image::Bcd(date.wYear / 100);
    record[8] = image::Bcd(date.wYear % 100);
    record[9] = image::Bcd(date.wMonth);
    record[10] = image::Bcd(date.wDay);
  }
  // An ON fills bytes 11 to 13 and marks OFF absent; an OFF does the reverse.
  if (rec.bOn) {
    PutTime(rec.dTime, record.subspan(11, 3));
    record[14] = kNoTime;
  } else {
    record[11] = kNoTime;
    PutTime(rec.dTime, record.subspan(14, 3));
  }
  // The partner's OFF time overwrites the absent mark at byte 14. Returning 2 tells the caller to
  // skip that recording.
  if (i + 1 < recs.size() && Pairs(rec, recs[i + 1], week)) {
    PutTime(recs[i + 1].dTime, record.subspan(14, 3));
    record[6] = DayByte(recs[i + 1], week, i + 2 == recs.size());
    return 2;
  }
  return 1;
}

bool IsWeekRecord(uint8_t byte6) {
  // For example, 0x73 is a week record and 0xF0 a date record.
  return (byte6 & 0x80) == 0;
}

bool IsLastRecord(uint8_t byte6) {
  // The high nibble must be the last-record code of the record's form: 0x60 for week, 0xE0 for
  // date.
  return (byte6 & 0xF0) == (IsWeekRecord(byte6) ? 0x60 : 0xE0);
}

double CRecordTime::Fraction() const {
  // Example: 12:30:00 is 45000 s, or 0.5208 of a day.
  return static_cast<double>(nHour * 3600 + nMinute * 60 + nSecond) / kSecondsPerDay;
}

bool CRecordTime::IsPossible() const {
  return nHour <= 23 && nMinute <= 59 && nSecond <= 59;
}

CRecordTime CRecordTime::Nearest() const {
  return {std::clamp(nHour, 0, 23), std::clamp(nMinute, 0, 59), std::clamp(nSecond, 0, 59)};
}

double CRecordMoments::OleDay() const {
  SYSTEMTIME date;
  date.wYear = static_cast<uint16_t>(nYear);
  date.wMonth = static_cast<uint16_t>(nMonth);
  date.wDay = static_cast<uint16_t>(nDay);
  return std::trunc(OleDateFromSystemTime(date));
}

bool CRecordMoments::IsPossible() const {
  if (bHasOn && !on.IsPossible()) return false;
  if (bHasOff && !off.IsPossible()) return false;
  // The week form checks only the day code; the date fields are ignored.
  if (bWeek) return nDayCode >= CBlockCS::kSunday && nDayCode <= 512;
  return nYear >= 100 && nYear <= 9999 && IsValidDate(nYear, nMonth, nDay);
}

CRecordMoments CRecordMoments::Nearest() const {
  CRecordMoments m = *this;
  m.on = on.Nearest();
  m.off = off.Nearest();
  if (!bWeek) {
    m.nYear = std::clamp(nYear, 100, 9999);
    m.nMonth = std::clamp(nMonth, 1, 12);
    // The day is clamped after year and month, so day 31 of month 4 becomes that month's last day.
    m.nDay = std::clamp(nDay, 1, DaysInMonth(m.nYear, m.nMonth));
  }
  return m;
}

CRecordMoments DecodeMoments(std::span<const uint8_t, 20> record) {
  auto time = [&](size_t at) {
    return CRecordTime{image::FromBcd(record[at]), image::FromBcd(record[at + 1]),
                       image::FromBcd(record[at + 2])};
  };
  CRecordMoments m;
  m.bWeek = IsWeekRecord(record[6]);
  // A non-BCD byte decodes as 0; for example, two damaged year bytes give year 0, which IsPossible
  // rejects.
  m.nYear = image::FromBcd(record[7]) * 100 + image::FromBcd(record[8]);
  m.nMonth = image::FromBcd(record[9]);
  m.nDay = image::FromBcd(record[10]);
  // Only the low nibble is used, so the code falls between 500 and 515 even for a date record,
  // which then ignores it.
  m.nDayCode = 500 + (record[6] & 0x0F);
  m.bHasOn = record[11] != kNoTime;
  m.bHasOff = record[14] != kNoTime;
  // An absent time is not read and stays 00:00:00.
  if (m.bHasOn) m.on = time(11);
  if (m.bHasOff) m.off = time(14);
  return m;
}

bool AppendPoint(CBlockCS& block, bool week, bool on, double date, int32_t dayCode, double time,
                 size_t limit) {
  const size_t i = week ? block.m_nWeekCount : block.m_nDateCount;
  // The current count is where the new point goes; the limit never exceeds kTableSize.
  if (i >= std::min<size_t>(limit, CBlockCS::kTableSize)) return false;
  if (week) {
    block.m_byWeekStatus[i] = on ? 1 : 0;
    block.m_nWeekDays[i] = dayCode;
    block.m_dWeekTime[i] = time;
    ++block.m_nWeekCount;
  } else {
    block.m_byDateStatus[i] = on ? 1 : 0;
    block.m_dDate[i] = date;
    block.m_dDateTime[i] = time;
    ++block.m_nDateCount;
  }
  return true;
}

void AppendRecords(CBlockCS& block, std::span<const uint8_t, 20> record) {
  const CRecordMoments m = DecodeMoments(record);
  // Each record sets the block's style, so the last record appended decides which table is in
  // force.
  block.m_bWeekStyle = m.bWeek ? 1 : 0;
  const double date = m.bWeek ? 0.0 : m.OleDay();
  if (m.bHasOn)
    AppendPoint(block, m.bWeek, true, date, m.nDayCode, m.on.Fraction(), CBlockCS::kTableSize);
  if (m.bHasOff)
    AppendPoint(block, m.bWeek, false, date, m.nDayCode, m.off.Fraction(), CBlockCS::kTableSize);
}

void UpdateSteps(CBlockCS& block) {
  // The table not in force keeps its first point.
  if (block.m_nDateCount == 0) block.m_nDateCount = 1;
  if (block.m_nWeekCount == 0) block.m_nWeekCount = 1;
  // The current and old step counts of the table in force get the same value; the other table's
  // counts stay as they were.
  const auto steps = static_cast<uint16_t>(block.CountSteps());
  if (block.m_bWeekStyle == 1) {
    block.m_nWeekSteps = block.m_nOldWeekSteps = steps;
  } else {
    block.m_nDateSteps = block.m_nOldDateSteps = steps;
  }
}

}  // namespace nuvel::clockrec
