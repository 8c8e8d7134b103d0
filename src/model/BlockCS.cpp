/*
 * Keeps a block's two switching tables, dated points and weekly points, each kept as parallel
 * arrays of status, day or date, and time. Construction fills them with unset values and makes
 * point 0 the present moment. Serialize exchanges counts, style flags and every table entry, then
 * clamps the counts it read. CountSteps and the sorts work only on the points in use and permute
 * all of a table's arrays with one shared order.
 */
#include "model/BlockCS.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>
#include <vector>

#include "base/OleDate.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockCS, CBlockObj, 0)

namespace {

constexpr uint8_t kOn = 1;
constexpr uint8_t kOff = 0;

// A total order on doubles, so that damaged values (NaN) cannot upset a sort.
bool Before(double a, double b) {
  // NaN compares false both ways under <, which would break the ordering that std::stable_sort
  // needs; weak_order gives it a fixed place.
  return std::weak_order(a, b) < 0;
}

// Reorders the first `order.size()` entries of a table: entry i takes the
// value that stood at order[i].
template <class T>
void Permute(std::array<T, CBlockCS::kTableSize>& table, const std::vector<int>& order) {
  // Copied out first, because writing in place would overwrite values that later entries still
  // read; e.g. order {2,0,1} gives entries old 2, old 0, old 1.
  std::vector<T> moved;
  moved.reserve(order.size());
  for (int from : order) moved.push_back(table[static_cast<size_t>(from)]);
  std::copy(moved.begin(), moved.end(), table.begin());
}

uint8_t StatusFromWord(uint16_t word) {
  // Any word but 1 reads as OFF.
  return word == 1 ? kOn : kOff;
}

}  // namespace

CBlockCS::CBlockCS() : m_byOptionCS(OwnOptionDefaults()) {
  InitTables();
}

CBlockCS::CBlockCS(int typeCom) : CBlockObj(typeCom), m_byOptionCS(OwnOptionDefaults()) {
  InitTables();
}

void CBlockCS::InitTables() {
  m_byDateStatus.fill(kOn);
  m_dDate.fill(kNotSet);
  m_dDateTime.fill(kNotSet);
  m_byWeekStatus.fill(kOn);
  m_nWeekDays.fill(kDayNotSet);
  m_dWeekTime.fill(kNotSet);
  // Point 0 of each table starts at this moment: today, now, on Sunday.
  const double now = OleDateFromSystemTime(GetLocalTime());
  // An OLE date holds days in its integer part and the time of day in its fraction, so a value
  // ending in .75 splits into its day and 18:00.
  const double today = std::trunc(now);
  m_dDate[0] = today;
  m_dDateTime[0] = now - today;
  m_nWeekDays[0] = kSunday;
  m_dWeekTime[0] = now - today;
  m_timeCreated1 = m_timeCreated2 = CurrentTimeSeconds();
}

int CBlockCS::DatePointsInUse() const {
  // Stored counts can exceed the tables, so every user of the points goes through this clamp.
  return std::min<int>(m_nDateCount, kTableSize);
}
int CBlockCS::WeekPointsInUse() const {
  return std::min<int>(m_nWeekCount, kTableSize);
}

void CBlockCS::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  for (uint16_t* v : {&m_nDateCount, &m_nDateSteps, &m_nOldDateSteps, &m_nWeekCount, &m_nWeekSteps,
                      &m_nOldWeekSteps}) {
    ar.Exchange(*v);
  }
  ar.Exchange(m_bWeekStyle);
  ar.Exchange(m_bOldWeekStyle);
  for (size_t i = 0; i < kTableSize; ++i) {
    ar.Exchange(m_dDate[i]);
    ar.Exchange(m_dDateTime[i]);
    // Stored as a 16-bit word, 1 for ON, so the byte round-trips through the archive.
    uint16_t status = m_byDateStatus[i] == kOn ? 1 : 0;
    ar.Exchange(status);
    m_byDateStatus[i] = StatusFromWord(status);
  }
  for (size_t i = 0; i < kTableSize; ++i) {
    ar.Exchange(m_dWeekTime[i]);
    ar.Exchange(m_nWeekDays[i]);
    uint16_t status = m_byWeekStatus[i] == kOn ? 1 : 0;
    ar.Exchange(status);
    m_byWeekStatus[i] = StatusFromWord(status);
  }
  // The clamp applies only when reading; storing writes the counts as they are.
  if (ar.IsStoring()) {
    ar.WriteTime(m_timeCreated1);
    ar.WriteTime(m_timeCreated2);
    return;
  }
  m_timeCreated1 = ar.ReadTime();
  m_timeCreated2 = ar.ReadTime();
  // A count beyond the tables (a damaged file) would lead every user of the
  // points outside them.
  m_nDateCount = static_cast<uint16_t>(DatePointsInUse());
  m_nWeekCount = static_cast<uint16_t>(WeekPointsInUse());
}

void CBlockCS::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionCS);
}

// Style 1 means weekly points and 0 dated points; any other value has no steps.
int CBlockCS::StoredSteps() const {
  if (m_bWeekStyle == 1) return m_nWeekSteps;
  if (m_bWeekStyle == 0) return m_nDateSteps;
  return 0;
}

int CBlockCS::CountSteps() const {
  if (m_bWeekStyle != 0 && m_bWeekStyle != 1) return 0;
  const bool week = m_bWeekStyle == 1;
  const int count = week ? WeekPointsInUse() : DatePointsInUse();
  const auto& status = week ? m_byWeekStatus : m_byDateStatus;
  auto sameMoment = [&](size_t a, size_t b) {
    if (!week) return m_dDate[a] == m_dDate[b];
    const int32_t day = m_nWeekDays[a];
    // Day codes outside Sunday to Saturday never pair, even when they are equal.
    return day == m_nWeekDays[b] && day >= kSunday && day <= kSaturday;
  };
  int steps = 0;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    ++steps;
    const size_t next = i + 1;
    // An ON point followed by an OFF point on the same date or weekday is one step, whatever their
    // times; e.g. ON, OFF, ON on one date give 2 steps.
    if (status[i] == kOn && next < static_cast<size_t>(count) && status[next] != kOn &&
        sameMoment(i, next)) {
      i = next;  // the OFF point shares the ON point's step
    }
  }
  return steps;
}

void CBlockCS::SortDateRecords() {
  const int count = DatePointsInUse();
  if (count <= 1) return;
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Stable, so points with equal date and time keep their relative order.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const double dateA = m_dDate[static_cast<size_t>(a)], dateB = m_dDate[static_cast<size_t>(b)];
    if (Before(dateA, dateB)) return true;
    if (Before(dateB, dateA)) return false;
    return Before(m_dDateTime[static_cast<size_t>(a)], m_dDateTime[static_cast<size_t>(b)]);
  });
  Permute(m_byDateStatus, order);
  Permute(m_dDate, order);
  Permute(m_dDateTime, order);
}

void CBlockCS::SortWeekRecords() {
  const int count = WeekPointsInUse();
  if (count <= 1) return;
  // Each position keeps its day code; within one code the points move by time.
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Marks positions already grouped, so each day code is collected once, from its first position.
  std::vector<bool> done(static_cast<size_t>(count), false);
  for (int first = 0; first < count; ++first) {
    if (done[static_cast<size_t>(first)]) continue;
    const int32_t day = m_nWeekDays[static_cast<size_t>(first)];
    std::vector<int> positions;
    for (int i = first; i < count; ++i) {
      if (m_nWeekDays[static_cast<size_t>(i)] != day) continue;
      positions.push_back(i);
      done[static_cast<size_t>(i)] = true;
    }
    // The sorted points go back into the positions the group held; e.g. positions 0 and 2 with
    // times 10:00 and 08:00 swap, and position 1 stays.
    std::vector<int> sorted = positions;
    std::stable_sort(sorted.begin(), sorted.end(), [this](int a, int b) {
      return Before(m_dWeekTime[static_cast<size_t>(a)], m_dWeekTime[static_cast<size_t>(b)]);
    });
    for (size_t k = 0; k < positions.size(); ++k) {
      order[static_cast<size_t>(positions[k])] = sorted[k];
    }
  }
  // Each position gets a point with its own day code, so permuting m_nWeekDays leaves it
  // unchanged.
  Permute(m_byWeekStatus, order);
  Permute(m_nWeekDays, order);
  Permute(m_dWeekTime, order);
}

}  // namespace nuvel
