// The clock switch: its record, sorting of its points and the program steps
// the points need.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/OleDate.h"
#include "model/BlockCS.h"
#include "model/blocks/BlockTestSupport.h"
#include "support/Bytes.h"

namespace nuvel::test {
namespace {

// Tests CBlockCS, the clock switch block, which has a date table and a week table of 256 points
// each. DateClock and WeekClock fill the first entries of a block and leave later entries at the
// constructor's values. The tests then write the block with RecordOf, reload it through CArchive
// and Serialize, sort it, or count its program steps. The offsets used come from the record layout
// the tests read: 20 leading bytes, then 18 bytes per date point (date, time, status word), then
// 14 bytes per week point (time, day code, status word). m_bWeekStyle picks the table that
// CountSteps and StoredSteps use, and kHour is one hour as a fraction of a day.
constexpr double kHour = 1.0 / 24;
// The number of bytes CBlockCS adds after the base block record; NewClockSwitchRecord asserts this
// length.
constexpr size_t kOwnBytes = 8220;
constexpr size_t kDateTable = 12 + 8;  // counts and styles come first
// The week table starts after 256 date points of 18 bytes each: 20 + 4608 = 4628.
constexpr size_t kWeekTable = kDateTable + 256 * 18;

// Reads eight bytes at offset as a double in host byte order; memcpy avoids an unaligned read.
// There is no bounds check, so offset + 8 must not pass rec.size().
double DoubleAt(const std::vector<uint8_t>& rec, size_t offset) {
  double d = 0;
  std::memcpy(&d, &rec[offset], sizeof d);
  return d;
}

// One table entry as the helpers take it; time is a fraction of a day, so 6 * kHour is 0.25.
struct Point {
  uint8_t status;
  double date;  // whole days (date table) or the day code (week table)
  double time;
};

// Writes the points into entries 0, 1, ... and sets m_nDateCount to their number; at most 256
// points fit, and entries past the count keep the constructor's values.
CBlockCS DateClock(std::initializer_list<Point> points) {
  CBlockCS cs(409);
  size_t i = 0;
  for (const Point& p : points) {
    cs.m_byDateStatus[i] = p.status;
    cs.m_dDate[i] = p.date;
    cs.m_dDateTime[i] = p.time;
    ++i;
  }
  cs.m_nDateCount = static_cast<uint16_t>(points.size());
  return cs;
}

// Works like DateClock on the week table and also sets m_bWeekStyle to 1, so CountSteps reads this
// table; each date is cut to an int32 day code.
CBlockCS WeekClock(std::initializer_list<Point> points) {
  CBlockCS cs(409);
  cs.m_bWeekStyle = 1;
  size_t i = 0;
  for (const Point& p : points) {
    cs.m_byWeekStatus[i] = p.status;
    cs.m_nWeekDays[i] = static_cast<int32_t>(p.date);
    cs.m_dWeekTime[i] = p.time;
    ++i;
  }
  cs.m_nWeekCount = static_cast<uint16_t>(points.size());
  return cs;
}

TEST(BlockCS, NewClockSwitchRecord) {
  // Today's whole day is taken both before and after construction, so the check still holds if
  // midnight passes in between.
  const double before = std::trunc(OleDateFromSystemTime(GetLocalTime()));
  CBlockCS cs(409);
  const double after = std::trunc(OleDateFromSystemTime(GetLocalTime()));
  CBlockObj plain(409);
  const size_t base = RecordOf(plain).size();
  const std::vector<uint8_t> all = RecordOf(cs);
  ASSERT_EQ(all.size(), base + kOwnBytes);
  // rec holds only the clock switch's own bytes, so the offsets below start at 0.
  const std::vector<uint8_t> rec(all.begin() + static_cast<ptrdiff_t>(base), all.end());

  EXPECT_EQ(Hex(std::span(rec).first(kDateTable)),
            "01 00 01 00 01 00 01 00 01 00 01 00 00 00 00 00 00 00 00 00");
  // Point 0: today and the time of day; status ON.
  const double date0 = DoubleAt(rec, kDateTable);
  EXPECT_TRUE(date0 == before || date0 == after);
  const double time0 = DoubleAt(rec, kDateTable + 8);
  EXPECT_GE(time0, 0.0);
  EXPECT_LT(time0, 1.0);
  EXPECT_EQ(Hex(std::span(rec).subspan(kDateTable + 16, 2)), "01 00");
  // Date points 1 to 255 are unset, so both of their doubles read -1.0; point i starts at 20 + i *
  // 18, so point 1 starts at 38.
  for (size_t i = 1; i < 256; ++i) {
    ASSERT_EQ(DoubleAt(rec, kDateTable + i * 18), -1.0) << i;
    ASSERT_EQ(DoubleAt(rec, kDateTable + i * 18 + 8), -1.0) << i;
  }
  // Week point 0: time of day, Sunday, ON; the others not set.
  EXPECT_EQ(DoubleAt(rec, kWeekTable), time0);
  EXPECT_EQ(Hex(std::span(rec).subspan(kWeekTable + 8, 6)), "F4 01 00 00 01 00");
  // Week point 1 starts 14 bytes after point 0, so its day code is at kWeekTable + 22.
  EXPECT_EQ(Hex(std::span(rec).subspan(kWeekTable + 14 + 8, 6)), "FF FF FF FF 01 00");
}

TEST(BlockCS, StatusWordOtherThanOneLoadsAsOff) {
  CBlockCS cs = DateClock({{1, 1, 0}, {1, 1, 0}});
  std::vector<uint8_t> rec = RecordOf(cs);
  CBlockObj plain(409);
  // The status word of date point 0 is at base length + 20 + 16; the status of point 1 lies 18
  // bytes further on.
  const size_t firstStatus = RecordOf(plain).size() + kDateTable + 16;
  // Only the low byte is changed, which makes the word 2, neither 0 nor 1.
  rec[firstStatus] = 2;
  rec[firstStatus + 18] = 1;
  CArchive in(rec);
  CBlockCS loaded;
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_byDateStatus[0], 0);
  EXPECT_EQ(loaded.m_byDateStatus[1], 1);
}

TEST(BlockCS, DamagedCountStaysInsideTheTables) {
  CBlockCS cs = DateClock({{1, 1, 0}});
  // Both counts exceed the 256 entries of a table, and loading must cap them at 256.
  cs.m_nDateCount = 300;
  cs.m_nWeekCount = 65535;
  std::vector<uint8_t> rec = RecordOf(cs);
  CArchive in(rec);
  CBlockCS loaded;
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_nDateCount, 256);
  EXPECT_EQ(loaded.m_nWeekCount, 256);
  EXPECT_EQ(loaded.CountSteps(), 256);
  loaded.SortDateRecords();  // must not leave the tables
  loaded.m_bWeekStyle = 1;
  EXPECT_EQ(loaded.CountSteps(), 256);
}

TEST(BlockCS, SortDateRecordsByDateThenTime) {
  // The input order (2, 10h), (1, 12h), (1, 8h) must become (1, 8h), (1, 12h), (2, 10h), with each
  // status moving along with its point.
  CBlockCS cs = DateClock({{1, 2, 10 * kHour}, {0, 1, 12 * kHour}, {1, 1, 8 * kHour}});
  cs.m_dDate[3] = 0.5;  // beyond the count: untouched
  cs.SortDateRecords();
  EXPECT_EQ(cs.m_dDate[0], 1);
  EXPECT_EQ(cs.m_dDateTime[0], 8 * kHour);
  EXPECT_EQ(cs.m_byDateStatus[0], 1);
  EXPECT_EQ(cs.m_dDate[1], 1);
  EXPECT_EQ(cs.m_dDateTime[1], 12 * kHour);
  EXPECT_EQ(cs.m_byDateStatus[1], 0);
  EXPECT_EQ(cs.m_dDate[2], 2);
  EXPECT_EQ(cs.m_dDateTime[2], 10 * kHour);
  EXPECT_EQ(cs.m_byDateStatus[2], 1);
  EXPECT_EQ(cs.m_dDate[3], 0.5);
}

TEST(BlockCS, SortWeekRecordsKeepsEachDayInItsPlaces) {
  // Slots 0 and 2 hold day 501 and slot 1 holds day 500. After sorting, each slot keeps its day
  // code while the times of the 501 slots are put in order, so slot 0 gets 8h with status 0 and
  // slot 2 gets 10h with status 1.
  CBlockCS cs = WeekClock({{1, 501, 10 * kHour}, {0, 500, 9 * kHour}, {0, 501, 8 * kHour}});
  cs.SortWeekRecords();
  EXPECT_EQ(cs.m_nWeekDays[0], 501);
  EXPECT_EQ(cs.m_dWeekTime[0], 8 * kHour);
  EXPECT_EQ(cs.m_byWeekStatus[0], 0);
  EXPECT_EQ(cs.m_nWeekDays[1], 500);
  EXPECT_EQ(cs.m_dWeekTime[1], 9 * kHour);
  EXPECT_EQ(cs.m_nWeekDays[2], 501);
  EXPECT_EQ(cs.m_dWeekTime[2], 10 * kHour);
  EXPECT_EQ(cs.m_byWeekStatus[2], 1);
}

TEST(BlockCS, SortingOnePointChangesNothing) {
  CBlockCS cs = DateClock({{1, 5, 0.9}});
  cs.m_dDate[1] = 1;  // outside the count
  // Entry 1 has a smaller date than entry 0, so a sort that reached past the count of 1 would move
  // it to the front.
  cs.SortDateRecords();
  EXPECT_EQ(cs.m_dDate[0], 5);
  EXPECT_EQ(cs.m_dDate[1], 1);
}

TEST(BlockCS, StepsOfTheDateTable) {
  struct Case {
    const char* name;
    CBlockCS cs;
    int steps;
  };
  // An on point followed by an off point on the same date shares one step, and every other point
  // takes a step of its own: on, on, off gives 1 + 1 = 2, and on, off, off also gives 1 + 1 = 2.
  const Case cases[] = {
      {"on then off on one date share a step", DateClock({{1, 3, 0.2}, {0, 3, 0.4}}), 1},
      {"on then off on two dates", DateClock({{1, 3, 0.2}, {0, 4, 0.4}}), 2},
      {"off then on", DateClock({{0, 3, 0.2}, {1, 3, 0.4}}), 2},
      {"on, on, off", DateClock({{1, 3, 0.1}, {1, 3, 0.2}, {0, 3, 0.4}}), 2},
      {"two pairs", DateClock({{1, 3, 0.1}, {0, 3, 0.2}, {1, 3, 0.3}, {0, 3, 0.4}}), 2},
      {"an off point is taken once", DateClock({{1, 3, 0.1}, {0, 3, 0.2}, {0, 3, 0.3}}), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.cs.CountSteps(), c.steps) << c.name;

  // The point after the last one in use is never taken along.
  CBlockCS last = DateClock({{1, 3, 0.1}});
  // Entry 1 gets the same date and an off status as in the shared-step case, but it lies outside
  // the count of 1.
  last.m_byDateStatus[1] = 0;
  last.m_dDate[1] = 3;
  EXPECT_EQ(last.CountSteps(), 1);
}

TEST(BlockCS, StepsOfTheWeekTable) {
  struct Case {
    const char* name;
    CBlockCS cs;
    int steps;
  };
  // Days 501 and 506 let an on point and an off point share one step; day 510 does not.
  const Case cases[] = {
      {"one weekday", WeekClock({{1, 501, 0.2}, {0, 501, 0.4}}), 1},
      {"Saturday", WeekClock({{1, 506, 0.2}, {0, 506, 0.4}}), 1},
      {"a group of days is never shared", WeekClock({{1, 510, 0.2}, {0, 510, 0.4}}), 2},
      {"two days", WeekClock({{1, 501, 0.2}, {0, 502, 0.4}}), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.cs.CountSteps(), c.steps) << c.name;
}

TEST(BlockCS, StyleChoosesTheTable) {
  CBlockCS cs = DateClock({{1, 1, 0.1}, {1, 2, 0.1}, {1, 3, 0.1}});
  // The stored step counts differ from what CountSteps computes, so these checks show which source
  // each method reads.
  cs.m_nDateSteps = 3;
  cs.m_nWeekSteps = 5;
  EXPECT_EQ(cs.CountSteps(), 3);
  EXPECT_EQ(cs.StoredSteps(), 3);
  cs.m_bWeekStyle = 1;  // one week point
  EXPECT_EQ(cs.CountSteps(), 1);
  EXPECT_EQ(cs.StoredSteps(), 5);
  // Style 2 selects neither table, so both methods return 0.
  cs.m_bWeekStyle = 2;
  EXPECT_EQ(cs.CountSteps(), 0);
  EXPECT_EQ(cs.StoredSteps(), 0);
}

}  // namespace
}  // namespace nuvel::test
