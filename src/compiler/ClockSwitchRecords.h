#pragma once
// The records of a clock switch: one per recording, an ON recording taking
// the OFF recording after it along when both fall on the same date or the
// same single weekday. Shared by the image build and its decoding.

#include <cstdint>
#include <span>
#include <vector>

namespace nuvel {

class CBlockCS;

namespace clockrec {

constexpr uint8_t kNoTime = 0x24;  // '$': the record has no ON or no OFF time

struct CRecording {
  bool bOn = true;
  double dDate = 0.0;  // date table: whole days of the OLE date scale
  int32_t nDay = 0;    // week table: day code 500..512
  double dTime = 0.0;  // fraction of a day
};

// The recordings of the table in force, ordered as the block's sort orders them.
std::vector<CRecording> SortedRecordings(const CBlockCS& block, bool& week);

// Fills record bytes 6 to 16 for recording `i` (and the one it consumes);
// returns the number of recordings used, 1 or 2.
int EncodeRecording(std::span<const CRecording> recs, size_t i, bool week,
                    std::span<uint8_t, 20> record);

// Whether a record's byte 6 says it is the block's last record.
bool IsLastRecord(uint8_t byte6);
bool IsWeekRecord(uint8_t byte6);

// A time of day as a record holds it, each part decoded from BCD.
struct CRecordTime {
  int nHour = 0;
  int nMinute = 0;
  int nSecond = 0;
  double Fraction() const;  // of a day
  bool IsPossible() const;  // 00:00:00 to 23:59:59
  // Each part cut into its range (hour 23, minute and second 59 at most).
  CRecordTime Nearest() const;
};

// What one clock-switch record says, before it becomes points of a table:
// its form (bit 7 of byte 6 clear: week), the date (bytes 7 to 10) or the
// day code (500 + low nibble of byte 6), and its ON time (bytes 11 to 13)
// and OFF time (bytes 14 to 16), each absent when its first byte is '$'.
struct CRecordMoments {
  bool bWeek = false;
  int nYear = 0;
  int nMonth = 0;
  int nDay = 0;
  int32_t nDayCode = 0;
  bool bHasOn = false;
  bool bHasOff = false;
  CRecordTime on;
  CRecordTime off;
  // Whole days of the date on the OLE date scale.
  double OleDay() const;
  // A calendar date of the years 100 to 9999 (date form) or a day code of
  // 500 to 512 (week form), and times within one day.
  bool IsPossible() const;
  // The same record with an impossible date or time replaced by the nearest
  // one that exists (year 100 to 9999, month 1 to 12, the month's last day at
  // most; times as CRecordTime::Nearest). Day codes stay as read.
  CRecordMoments Nearest() const;
};
CRecordMoments DecodeMoments(std::span<const uint8_t, 20> record);

// Appends one point to the date table (week false: date and time) or the
// week table (day code and time) at the position its count gives; false,
// and nothing appended, once the table holds `limit` points.
bool AppendPoint(CBlockCS& block, bool week, bool on, double date, int32_t dayCode, double time,
                 size_t limit);
// Appends the recordings of one record to the block's table.
void AppendRecords(CBlockCS& block, std::span<const uint8_t, 20> record);
// Sets the stored step counts from the recordings.
void UpdateSteps(CBlockCS& block);

}  // namespace clockrec
}  // namespace nuvel
