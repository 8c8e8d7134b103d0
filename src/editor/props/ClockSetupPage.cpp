/*
 * Loads a clock switch's two recording tables into the page, lends copies to the editors together
 * with the step budget, checks the table in force against that budget, and writes everything back.
 * Load keeps only positions whose day value and time are both set, so unused slots drop out. Store
 * rewrites both fixed-size tables from scratch. It then corrects the document's used-step count by
 * the difference between the block's steps after and before.
 */
#include "editor/props/ClockSetupPage.h"

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/Catalogue.h"

namespace nuvel::props {

namespace {

// A position is a recording when its date (week: day) and time are set.
template <typename Day>
std::vector<CClockRecord> ValidRecords(const CBlockCS& b, const Day& day, bool week) {
  std::vector<CClockRecord> rows;
  const auto& status = week ? b.m_byWeekStatus : b.m_byDateStatus;
  const auto& time = week ? b.m_dWeekTime : b.m_dDateTime;
  for (size_t i = 0; i < CBlockCS::kTableSize; ++i) {
    // A slot counts only when both its day value and its time are above 0; the negated comparison
    // also skips a NaN.
    if (!(day[i] > 0) || !(time[i] > 0)) continue;
    CClockRecord rec;
    rec.bOn = status[i] == 1;
    rec.dTime = time[i];
    if (week) {
      rec.nDay = static_cast<int32_t>(day[i]);
    } else {
      rec.dDate = static_cast<double>(day[i]);
    }
    rows.push_back(rec);
  }
  return rows;
}

}  // namespace

CClockSetupPage CClockSetupPage::Load(const CBlockCS& block) {
  CClockSetupPage page;
  page.bWeekStyle = block.m_bWeekStyle == 1;
  page.date = ValidRecords(block, block.m_dDate, false);
  page.week = ValidRecords(block, block.m_nWeekDays, true);
  page.bOldWeekStyle = page.bWeekStyle;
  page.nOldSteps = block.CountSteps();
  return page;
}

int CClockSetupPage::StepBudget(const CVynDoc& doc) const {
  // This block's steps as they were on opening are added back. For example, with a limit of 200,
  // 150 steps used and 10 of them this block's, the table may take 60.
  return kMaxProgramSteps - doc.m_nBlocksUsed + nOldSteps;
}

CClockTableEditor CClockSetupPage::DateEditor(const CVynDoc& doc) const {
  return {false, date, StepBudget(doc)};
}

CClockTableEditor CClockSetupPage::WeekEditor(const CVynDoc& doc) const {
  return {true, week, StepBudget(doc)};
}

int CClockSetupPage::CheckSteps(const CVynDoc& doc) const {
  // Only the table selected by the style is counted; the other table is still stored but does not
  // count against the budget.
  const int steps = CountTableSteps(bWeekStyle ? week : date, bWeekStyle);
  return steps > StepBudget(doc) ? ids::kMaxBlocks : 0;
}

void CClockSetupPage::TakeTable(const CClockTableEditor& editor) {
  (editor.IsWeek() ? week : date) = editor.Rows();
}

void CClockSetupPage::Store(CVynDoc& doc, CBlockCS& block) const {
  // The steps are counted before any field changes, and the old style and step counts are saved
  // into the block's Old fields before being overwritten.
  const int before = block.CountSteps();
  block.m_bOldWeekStyle = block.m_bWeekStyle;
  block.m_nOldDateSteps = block.m_nDateSteps;
  block.m_nOldWeekSteps = block.m_nWeekSteps;
  block.m_bWeekStyle = bWeekStyle ? 1 : 0;
  block.m_byDateStatus.fill(0);
  block.m_dDate.fill(CBlockCS::kNotSet);
  block.m_dDateTime.fill(CBlockCS::kNotSet);
  block.m_byWeekStatus.fill(0);
  block.m_nWeekDays.fill(CBlockCS::kDayNotSet);
  block.m_dWeekTime.fill(CBlockCS::kNotSet);
  // Each table is capped at kTableSize rows. Slots after the last row keep the not-set values
  // filled above.
  for (size_t i = 0; i < date.size() && i < CBlockCS::kTableSize; ++i) {
    block.m_byDateStatus[i] = date[i].bOn ? 1 : 0;
    block.m_dDate[i] = date[i].dDate;
    block.m_dDateTime[i] = date[i].dTime;
  }
  for (size_t i = 0; i < week.size() && i < CBlockCS::kTableSize; ++i) {
    block.m_byWeekStatus[i] = week[i].bOn ? 1 : 0;
    block.m_nWeekDays[i] = week[i].nDay;
    block.m_dWeekTime[i] = week[i].dTime;
  }
  block.m_nDateCount = static_cast<uint16_t>(date.size());
  block.m_nWeekCount = static_cast<uint16_t>(week.size());
  block.m_nDateSteps = static_cast<uint16_t>(CountTableSteps(date, false));
  block.m_nWeekSteps = static_cast<uint16_t>(CountTableSteps(week, true));
  // The signed change is added, so shrinking a table frees steps for the rest of the diagram.
  doc.m_nBlocksUsed += block.CountSteps() - before;
}

}  // namespace nuvel::props
