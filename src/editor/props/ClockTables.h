#pragma once
// The recording tables of a clock switch as its two editors work on them:
// the date table (calendar date and time) and the week table (a day or a
// group of days and time). The editors keep each table in the order the
// controller needs and refuse a change that would need more program steps
// than the diagram has left.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvel::props {

struct CClockRecord {
  bool bOn = true;
  double dDate = -1.0;  // whole days of the OLE date scale (date table)
  int32_t nDay = -1;    // day code 500 to 512 (week table)
  double dTime = -1.0;  // fraction of a day

  bool operator==(const CClockRecord&) const = default;
};

// The steps a table takes in the controller, by the rule the program image
// uses: one step per recording, except that an ON recording takes the OFF
// recording right after it along when both fall on the same date (date
// table) or the same single weekday (week table).
int CountTableSteps(std::span<const CClockRecord> table, bool week);

// "Sunday" ... "Sat to Sun" for day codes 500 to 512; empty for others.
std::string DayText(int32_t dayCode);
// The day code of one of those texts.
std::optional<int32_t> DayCode(std::string_view text);
// "2026-12-12" as "%d-%d-%d" without leading zeros, and "8-0-0" for a time.
std::string DateText(double date);
std::string TimeText(double time);
// The time of day as the recording dialogs store it: a fraction of a day
// with 1e-9 added, so that midnight is still above 0.
double TimeFraction(int hour, int minute, int second);
// A recording the dialogs start a new table with: this moment, ON, Sunday.
CClockRecord RecordAt(double oleNow, bool week);

class CClockTableEditor {
 public:
  static constexpr int kMaxRecords = 255;

  // `budget` is the number of program steps this table may take at most.
  CClockTableEditor(bool week, std::vector<CClockRecord> rows, int budget);

  bool IsWeek() const { return m_bWeek; }
  const std::vector<CClockRecord>& Rows() const { return m_rows; }
  int Steps() const { return CountTableSteps(m_rows, m_bWeek); }
  int Budget() const { return m_nBudget; }

  // Each check returns 0 when the action may go on, else the string number
  // of the message that refuses it. A row of -1 means no row is selected.
  int CanAdd() const;
  // What the dialog of a new recording starts with.
  CClockRecord AddPreset(double oleNow) const;
  int Add(const CClockRecord& rec);
  int CanInsert(int row) const;
  int Insert(int row, const CClockRecord& rec);
  int CanDelete(int row) const;
  // The question asked before a row is deleted.
  std::string DeleteQuestion(int row) const;
  void Delete(int row);
  int CanUpdate(int row) const;
  int Update(int row, const CClockRecord& rec);

  // The grid: column captions and widths, and the texts of a row. A row
  // inserted while the editor is open shows "New" for its number.
  std::array<std::string, 4> Columns() const;
  std::array<int, 4> ColumnWidths() const;
  std::array<std::string, 4> RowTexts(int row) const;

 private:
  // Whether `rec` lies after `prev` and before `next` (either may be absent).
  bool FitsBetween(const CClockRecord* prev, const CClockRecord* next,
                   const CClockRecord& rec) const;
  int CheckSteps(const std::vector<CClockRecord>& rows) const;

  bool m_bWeek;
  std::vector<CClockRecord> m_rows;
  std::vector<bool> m_bInserted;  // beside m_rows: inserted in this editor
  int m_nBudget;
};

}  // namespace nuvel::props
