/*
 * Counts a recording table's controller steps, turns day codes, dates and times into the grid's
 * texts and back, and edits one table within a fixed step budget. Each editing call first runs its
 * Can check, then FitsBetween to keep rows strictly ascending, then counts the steps of a trial
 * copy. Only when all three pass does the copy replace m_rows, so a refused change leaves the
 * table untouched. m_bInserted is kept beside m_rows through every insert and delete so that
 * RowTexts can mark new rows.
 */
#include "editor/props/ClockTables.h"

#include <cmath>

#include "base/OleDate.h"
#include "base/StringTable.h"
#include "editor/props/ClockTexts.h"
#include "model/BlockCS.h"

namespace nuvel::props {

namespace {

// 1e-9 of a day is about 86 microseconds, well below a second, so SecondOfDay still gives the
// whole second the user entered.
constexpr double kTimeOffset = 1e-9;
constexpr int kSecondsPerDay = 86400;

bool IsSingleDay(int32_t code) {
  return code >= CBlockCS::kSunday && code <= CBlockCS::kSaturday;
}

// The string number of a day code's text: Sunday is 406, Monday to Saturday
// 400 to 405, the groups of days 407 to 412.
int DayTextId(int32_t code) {
  if (code == CBlockCS::kSunday) return clocktext::kSunday;
  if (code > CBlockCS::kSunday && code <= CBlockCS::kSaturday) {
    return clocktext::kMonday + (code - 501);
  }
  if (code > CBlockCS::kSaturday && code <= 512) return clocktext::kSunday + (code - 506);
  return 0;
}

}  // namespace

int CountTableSteps(std::span<const CClockRecord> table, bool week) {
  // For example, a table of ON 8:00 and OFF 17:00 on one date followed by another ON takes 2
  // steps: the pair shares one and the last ON takes its own.
  int steps = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    ++steps;
    const size_t next = i + 1;
    // Only an ON row directly followed by an OFF row can share a step. Advancing i to next keeps
    // the OFF row from being counted again.
    if (next >= table.size() || !table[i].bOn || table[next].bOn) continue;
    // In the week table a pair shares a step only on the same single weekday; a group of days
    // never pairs.
    const bool same = week ? table[i].nDay == table[next].nDay && IsSingleDay(table[i].nDay)
                           : table[i].dDate == table[next].dDate;
    if (same) i = next;  // the OFF recording shares the ON recording's step
  }
  return steps;
}

std::string DayText(int32_t dayCode) {
  const int id = DayTextId(dayCode);
  return id ? LoadString(id) : "";
}

std::optional<int32_t> DayCode(std::string_view text) {
  // Every code's text is compared in turn. A text that no code has gives nothing; if two codes had
  // the same text, the lower code would be returned.
  for (int32_t code = CBlockCS::kSunday; code <= 512; ++code) {
    if (text == DayText(code)) return code;
  }
  return std::nullopt;
}

std::string DateText(double date) {
  // The time part is cut off first, so only the day is converted.
  const SYSTEMTIME st = SystemTimeFromOleDate(std::trunc(date));
  return StrFormat("%d-%d-%d", st.wYear, st.wMonth, st.wDay);
}

// The whole second of the day a recording's time shows.
static long SecondOfDay(double time) {
  // Only the fraction of the day is used. The added 1e-4 second makes a time stored a hair below a
  // whole second still show that second, for example 8:00 as 28800 rather than 28799.
  return std::lround(std::floor((time - std::floor(time)) * kSecondsPerDay + 1e-4));
}

std::string TimeText(double time) {
  const long s = SecondOfDay(time);
  // For example, 30600 seconds gives "8-30-0".
  return StrFormat("%ld-%ld-%ld", s / 3600, (s % 3600) / 60, s % 60);
}

double TimeFraction(int hour, int minute, int second) {
  return static_cast<double>(hour * 3600 + minute * 60 + second) / kSecondsPerDay + kTimeOffset;
}

CClockRecord RecordAt(double oleNow, bool week) {
  const double today = std::floor(oleNow);
  // Rounding to the nearest second can reach 86400 at the very end of a day. The modulo turns that
  // into 0, so the time stays within the day while the date remains today.
  const long s = std::lround((oleNow - today) * kSecondsPerDay) % kSecondsPerDay;
  CClockRecord rec;
  rec.dTime = TimeFraction(static_cast<int>(s / 3600), static_cast<int>((s % 3600) / 60),
                           static_cast<int>(s % 60));
  if (week) {
    // A new week table starts on Sunday and a new date table on today's date.
    rec.nDay = CBlockCS::kSunday;
  } else {
    rec.dDate = today;
  }
  return rec;
}

CClockTableEditor::CClockTableEditor(bool week, std::vector<CClockRecord> rows, int budget)
    : m_bWeek(week),
      m_rows(std::move(rows)),
      m_bInserted(m_rows.size(), false),
      m_nBudget(budget) {}

bool CClockTableEditor::FitsBetween(const CClockRecord* prev, const CClockRecord* next,
                                    const CClockRecord& rec) const {
  // Recordings are compared as the table shows them, to the second and the
  // day: a time stored with a fraction of a second more (as a clock's first
  // recording may be) is the same time.
  const long time = SecondOfDay(rec.dTime);
  const auto day = [](const CClockRecord& r) { return std::trunc(r.dDate); };
  if (m_bWeek) {
    // In the week table only rows with the same day code are ordered; rows with different day
    // codes are never compared, so any day may follow any other.
    if (prev && rec.nDay == prev->nDay && time <= SecondOfDay(prev->dTime)) return false;
    if (next && rec.nDay == next->nDay && time >= SecondOfDay(next->dTime)) return false;
    return true;
  }
  // Dates compare by whole days. A row must lie strictly after prev and strictly before next, so
  // the same day and second as a neighbour is refused.
  if (prev &&
      (day(rec) < day(*prev) || (day(rec) == day(*prev) && time <= SecondOfDay(prev->dTime)))) {
    return false;
  }
  if (next &&
      (day(rec) > day(*next) || (day(rec) == day(*next) && time >= SecondOfDay(next->dTime)))) {
    return false;
  }
  return true;
}

int CClockTableEditor::CheckSteps(const std::vector<CClockRecord>& rows) const {
  return CountTableSteps(rows, m_bWeek) > m_nBudget ? ids::kMaxBlocks : 0;
}

int CClockTableEditor::CanAdd() const {
  if (static_cast<int>(m_rows.size()) >= kMaxRecords) return clocktext::kMaxRecordings;
  // This checks the table as it stands, before the new row; the trial count in Add then checks it
  // with the row.
  return Steps() > m_nBudget ? ids::kMaxBlocks : 0;
}

CClockRecord CClockTableEditor::AddPreset(double oleNow) const {
  // A new row starts as a copy of the last one, and an empty table starts from the present moment.
  return m_rows.empty() ? RecordAt(oleNow, m_bWeek) : m_rows.back();
}

int CClockTableEditor::Add(const CClockRecord& rec) {
  if (const int refused = CanAdd()) return refused;
  // Add only appends, so the new row has to lie only after the last row.
  if (!FitsBetween(m_rows.empty() ? nullptr : &m_rows.back(), nullptr, rec))
    return clocktext::kOutOfRange;
  auto rows = m_rows;
  rows.push_back(rec);
  if (const int refused = CheckSteps(rows)) return refused;
  m_rows = std::move(rows);
  m_bInserted.push_back(false);
  return 0;
}

int CClockTableEditor::CanInsert(int row) const {
  const int size = static_cast<int>(m_rows.size());
  if (row < 0 || row >= size) return clocktext::kSelectToInsert;
  // Inserting at the last row is refused. At any earlier row the new record goes in ahead of the
  // selected row and must fit between it and the row before.
  if (row == size - 1) return clocktext::kOnlyBehindLast;
  if (row >= kMaxRecords || size >= kMaxRecords) return clocktext::kMaxRecordings;
  return Steps() > m_nBudget ? ids::kMaxBlocks : 0;
}

int CClockTableEditor::Insert(int row, const CClockRecord& rec) {
  if (const int refused = CanInsert(row)) return refused;
  const auto at = static_cast<size_t>(row);
  if (!FitsBetween(at > 0 ? &m_rows[at - 1] : nullptr, &m_rows[at], rec))
    return clocktext::kOutOfRange;
  auto rows = m_rows;
  rows.insert(rows.begin() + row, rec);
  if (const int refused = CheckSteps(rows)) return refused;
  m_rows = std::move(rows);
  m_bInserted.insert(m_bInserted.begin() + row, true);
  return 0;
}

int CClockTableEditor::CanDelete(int row) const {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return clocktext::kSelectToDelete;
  // The only remaining row cannot be deleted, so the editor never empties a table.
  if (m_rows.size() == 1) return clocktext::kOnlyOne;
  return 0;
}

std::string CClockTableEditor::DeleteQuestion(int row) const {
  const auto texts = RowTexts(row);
  const auto columns = Columns();
  std::string q = LoadString(clocktext::kDeleteQuestion);
  for (size_t c = 0; c < texts.size(); ++c) {
    // The week table leaves out the day; the date table names its date.
    if (c == 2 && m_bWeek) continue;
    q += " " + columns[c] + ":" + texts[c];
  }
  q += std::string(" ") + LoadString(clocktext::kDeleteThis);
  return q;
}

void CClockTableEditor::Delete(int row) {
  // Delete repeats its check, so a call with an invalid row or on a one-row table does nothing.
  if (CanDelete(row) != 0) return;
  m_rows.erase(m_rows.begin() + row);
  m_bInserted.erase(m_bInserted.begin() + row);
}

int CClockTableEditor::CanUpdate(int row) const {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return clocktext::kSelectToModify;
  return 0;
}

int CClockTableEditor::Update(int row, const CClockRecord& rec) {
  // Only the row index is prechecked, because replacing a row does not grow the table; the trial
  // count below still checks the budget.
  if (const int refused = CanUpdate(row)) return refused;
  const auto at = static_cast<size_t>(row);
  const CClockRecord* prev = at > 0 ? &m_rows[at - 1] : nullptr;
  // The row is compared only with its neighbours, so it may change in place to any value that lies
  // between them.
  const CClockRecord* next = at + 1 < m_rows.size() ? &m_rows[at + 1] : nullptr;
  if (!FitsBetween(prev, next, rec)) return clocktext::kOutOfRange;
  auto rows = m_rows;
  rows[at] = rec;
  if (const int refused = CheckSteps(rows)) return refused;
  m_rows = std::move(rows);
  return 0;
}

std::array<std::string, 4> CClockTableEditor::Columns() const {
  return {LoadString(clocktext::kColumnNumber), LoadString(clocktext::kColumnStatus),
          LoadString(m_bWeek ? clocktext::kColumnWeek : clocktext::kColumnDate),
          LoadString(clocktext::kColumnTime)};
}

std::array<int, 4> CClockTableEditor::ColumnWidths() const {
  // Tables of up to 16 rows (week) or 12 rows (date) get the wider set of widths.
  const size_t roomy = m_bWeek ? 16 : 12;
  if (m_rows.size() <= roomy) return {82, 82, 88, 93};
  return {80, 80, 80, 86};
}

std::array<std::string, 4> CClockTableEditor::RowTexts(int row) const {
  const CClockRecord& rec = m_rows.at(static_cast<size_t>(row));
  // The number shown is the row index counted from 0, or "New" for a row inserted in this editor.
  return {m_bInserted.at(static_cast<size_t>(row)) ? "New" : std::to_string(row),
          LoadString(rec.bOn ? ids::kOn : ids::kOff),
          m_bWeek ? DayText(rec.nDay) : DateText(rec.dDate), TimeText(rec.dTime)};
}

}  // namespace nuvel::props
