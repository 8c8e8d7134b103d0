#pragma once
// The clock switch (code 409): switches its output at programmed moments,
// from a date table (calendar date and time) or a week table (day or group
// of days and time). It takes as many program steps as its points need.

#include <array>
#include <cstdint>

#include "model/BlockObj.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

class CBlockCS : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockCS)
 public:
  static constexpr int kTableSize = 256;   // room in each table
  static constexpr int kMaxRecords = 255;  // points the editor allows per table
  static constexpr int32_t kSunday = 500;  // day codes 500..506: Sunday..Saturday
  static constexpr int32_t kSaturday = 506;
  static constexpr int32_t kEveryDay = 510;  // 507..512: groups of days
  static constexpr double kNotSet = -1.0;
  static constexpr int32_t kDayNotSet = -1;

  CBlockCS();
  explicit CBlockCS(int typeCom);

  void Serialize(CArchive& ar) override;
  void SerializeOptions(CArchive& ar) override;
  // The steps the points of the table in force need: every point one step,
  // except that an ON point takes the OFF point right after it along when
  // both fall on the same date (date table) or the same single weekday
  // (week table). A style other than date or week counts nothing.
  int CountSteps() const override;
  // The step count kept with the block for the table in force, as the
  // clock setup dialog or the transfer-file import last stored it.
  int StoredSteps() const override;

  // Orders the date points in use by date, then time of day.
  void SortDateRecords();
  // Orders the week points in use that share a day code by time of day;
  // each day code keeps the positions it holds.
  void SortWeekRecords();

  int32_t m_bWeekStyle = 0;
  int32_t m_bOldWeekStyle = 0;
  std::array<uint8_t, kTableSize> m_byDateStatus{};  // 1 ON, 0 OFF
  std::array<double, kTableSize> m_dDate{};          // whole days of the OLE date scale
  std::array<double, kTableSize> m_dDateTime{};      // fraction of a day
  std::array<uint8_t, kTableSize> m_byWeekStatus{};
  std::array<int32_t, kTableSize> m_nWeekDays{};
  std::array<double, kTableSize> m_dWeekTime{};
  int64_t m_timeCreated1 = 0;  // seconds since 1970
  int64_t m_timeCreated2 = 0;
  uint16_t m_nDateCount = 1;
  uint16_t m_nDateSteps = 1;
  uint16_t m_nOldDateSteps = 1;
  uint16_t m_nWeekCount = 1;
  uint16_t m_nWeekSteps = 1;
  uint16_t m_nOldWeekSteps = 1;
  COwnOptionArea m_byOptionCS;

 private:
  void InitTables();
  int DatePointsInUse() const;
  int WeekPointsInUse() const;
};

}  // namespace nuvel
