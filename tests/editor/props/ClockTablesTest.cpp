#include <gtest/gtest.h>

#include "PropsTestSupport.h"
#include "base/OleDate.h"
#include "base/StringTable.h"
#include "editor/props/BlockProperties.h"
#include "editor/props/ClockTables.h"
#include "editor/props/ClockTexts.h"
#include "model/BlockCS.h"
#include "model/Catalogue.h"

namespace nuvel::props {
namespace {

constexpr double kDay1 = 46000;  // 2025-12-09
constexpr double kDay2 = 46001;
constexpr int32_t kMonday = 501;
constexpr int32_t kTuesday = 502;
constexpr int32_t kMonToFri = 508;

CClockRecord D(bool on, double day, int hour, int minute = 0) {
  CClockRecord r;
  r.bOn = on;
  r.dDate = day;
  r.dTime = TimeFraction(hour, minute, 0);
  return r;
}

CClockRecord W(bool on, int32_t day, int hour, int minute = 0) {
  CClockRecord r;
  r.bOn = on;
  r.nDay = day;
  r.dTime = TimeFraction(hour, minute, 0);
  return r;
}

TEST(ClockTablesTest, StepsCountAnOnOffPairOnOneDayOnce) {
  const struct {
    const char* name;
    bool week;
    std::vector<CClockRecord> table;
    int steps;
  } cases[] = {
      {"date pair on one day", false, {D(true, kDay1, 8), D(false, kDay1, 17)}, 1},
      // The controller cannot join points of two dates: two steps.
      {"date pair over two days", false, {D(true, kDay1, 8), D(false, kDay2, 17)}, 2},
      {"single date ON", false, {D(true, kDay1, 8)}, 1},
      {"OFF then ON", false, {D(false, kDay1, 8), D(true, kDay1, 17)}, 2},
      {"week pair on Monday", true, {W(true, kMonday, 8), W(false, kMonday, 17)}, 1},
      {"week pair and a later ON",
       true,
       {W(true, kMonday, 8), W(false, kMonday, 17), W(true, kMonday, 20)},
       2},
      {"single Monday ON", true, {W(true, kMonday, 8)}, 1},
      {"pair over two days", true, {W(true, kMonday, 8), W(false, kTuesday, 17)}, 2},
      // A group of days never pairs.
      {"group of days", true, {W(true, kMonToFri, 8), W(false, kMonToFri, 17)}, 2},
      {"empty", true, {}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CountTableSteps(c.table, c.week), c.steps) << c.name;
}

TEST(ClockTablesTest, AddKeepsTheTableInTimeOrder) {
  CClockTableEditor date(false, {D(true, kDay1, 8)}, 127);
  EXPECT_EQ(date.Add(D(false, kDay1, 8)), clocktext::kOutOfRange);  // same moment
  EXPECT_EQ(date.Add(D(false, kDay1, 7)), clocktext::kOutOfRange);
  EXPECT_EQ(date.Add(D(false, kDay1 - 1, 20)), clocktext::kOutOfRange);
  EXPECT_EQ(date.Rows().size(), 1u);
  EXPECT_EQ(date.Add(D(false, kDay1, 17)), 0);
  EXPECT_EQ(date.Add(D(true, kDay2, 1)), 0);
  EXPECT_EQ(date.Rows().size(), 3u);
  EXPECT_EQ(date.AddPreset(0), date.Rows().back());

  CClockTableEditor week(true, {W(true, kMonday, 8)}, 127);
  EXPECT_EQ(week.Add(W(false, kMonday, 8)), clocktext::kOutOfRange);
  // Another day may come at any time; only the same day keeps its order.
  EXPECT_EQ(week.Add(W(false, kTuesday, 6)), 0);
  EXPECT_EQ(week.Add(W(true, kMonday, 7)), 0);
}

// A new clock switch's first recording holds the time it was placed, to a
// fraction of a second; a recording typed with the time the table shows
// for it is a duplicate, wherever it goes.
TEST(ClockTablesTest, TheTimeAsShownIsADuplicateOfTheFirstRecordingToo) {
  for (const double stored : {8.0 / 24, 8.0 / 24 + 0.4 / 86400}) {
    SCOPED_TRACE(stored);
    CClockRecord first = D(true, kDay1, 8);
    first.dTime = stored;
    const CClockRecord typed = D(false, kDay1, 8);
    ASSERT_EQ(TimeText(first.dTime), TimeText(typed.dTime));
    CClockTableEditor date(false, {first}, 127);
    EXPECT_EQ(date.Add(typed), clocktext::kOutOfRange);
    ASSERT_EQ(date.Add(D(false, kDay1, 17)), 0);
    EXPECT_EQ(date.Insert(0, typed), clocktext::kOutOfRange);
    EXPECT_EQ(date.Update(1, typed), clocktext::kOutOfRange);

    first.nDay = kMonday;
    CClockTableEditor week(true, {first}, 127);
    EXPECT_EQ(week.Add(W(false, kMonday, 8)), clocktext::kOutOfRange);
  }
}

TEST(ClockTablesTest, InsertGoesBetweenThePreviousAndTheSelectedRow) {
  CClockTableEditor t(false, {D(true, kDay1, 8), D(false, kDay1, 17), D(true, kDay2, 8)}, 127);
  EXPECT_EQ(t.CanInsert(-1), clocktext::kSelectToInsert);
  EXPECT_EQ(t.CanInsert(2), clocktext::kOnlyBehindLast);
  // Before the first row: earlier than the first one.
  EXPECT_EQ(t.Insert(0, D(true, kDay1, 8)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Insert(0, D(true, kDay1, 9)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Insert(0, D(true, kDay1, 7)), 0);
  EXPECT_EQ(t.Rows()[0], D(true, kDay1, 7));
  // The inserted row says "New"; the rows below it count on from 1.
  EXPECT_EQ(t.RowTexts(0)[0], "New");
  EXPECT_EQ(t.RowTexts(1)[0], "1");
  // Between 08:00 and 17:00 of day 1.
  EXPECT_EQ(t.Insert(2, D(false, kDay1, 8)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Insert(2, D(false, kDay1, 17)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Insert(2, D(false, kDay2, 12)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Insert(2, D(false, kDay1, 12)), 0);
  ASSERT_EQ(t.Rows().size(), 5u);
  EXPECT_EQ(t.Rows()[2], D(false, kDay1, 12));
  EXPECT_EQ(t.Rows()[3], D(false, kDay1, 17));
}

TEST(ClockTablesTest, UpdateStaysBetweenItsNeighbours) {
  CClockTableEditor t(true, {W(true, kMonday, 8), W(false, kMonday, 12), W(true, kMonday, 18)},
                      127);
  EXPECT_EQ(t.CanUpdate(-1), clocktext::kSelectToModify);
  EXPECT_EQ(t.Update(1, W(false, kMonday, 19)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Update(1, W(false, kMonday, 7)), clocktext::kOutOfRange);
  EXPECT_EQ(t.Update(1, W(false, kMonday, 13)), 0);
  // The first row only against the next, the last only against the previous.
  EXPECT_EQ(t.Update(0, W(true, kMonday, 1)), 0);
  EXPECT_EQ(t.Update(2, W(true, kMonday, 23)), 0);
  CClockTableEditor single(true, {W(true, kMonday, 8)}, 127);
  EXPECT_EQ(single.Update(0, W(false, kTuesday, 0)), 0);
}

TEST(ClockTablesTest, DeleteKeepsTheLastRecording) {
  CClockTableEditor t(false, {D(true, kDay1, 8), D(false, kDay1, 17, 30)}, 127);
  EXPECT_EQ(t.CanDelete(-1), clocktext::kSelectToDelete);
  EXPECT_EQ(t.DeleteQuestion(1),
            "Do you want to delete the recording? Number:1 Status:Off Date:2025-12-9 "
            "Time:17-30-0 Do you want to delete this recording?");
  t.Delete(0);
  ASSERT_EQ(t.Rows().size(), 1u);
  EXPECT_EQ(t.Rows()[0], D(false, kDay1, 17, 30));
  EXPECT_EQ(t.CanDelete(0), clocktext::kOnlyOne);
  t.Delete(0);
  EXPECT_EQ(t.Rows().size(), 1u);

  CClockTableEditor w(true, {W(true, kMonToFri, 8), W(false, kMonToFri, 17)}, 127);
  EXPECT_EQ(w.DeleteQuestion(0),
            "Do you want to delete the recording? Number:0 Status:On Time:8-0-0 Do you want to "
            "delete this recording?");
  EXPECT_EQ(w.RowTexts(0)[2], "Mon to Fri");
}

TEST(ClockTablesTest, StepBudgetRefusesWhatWouldPass127Steps) {
  // A table of 7 single ON recordings in a budget of 7: the table is full.
  std::vector<CClockRecord> rows;
  for (int i = 0; i < 7; ++i) rows.push_back(D(true, kDay1 + i, 8));
  CClockTableEditor t(false, rows, 7);
  EXPECT_EQ(t.CanAdd(), 0);
  EXPECT_EQ(t.Add(D(true, kDay1 + 9, 8)), ids::kMaxBlocks);
  // An OFF that pairs with the last ON takes no step of its own.
  EXPECT_EQ(t.Add(D(false, kDay1 + 6, 9)), 0);
  EXPECT_EQ(t.Steps(), 7);
  EXPECT_EQ(t.Insert(0, D(true, kDay1 - 1, 8)), ids::kMaxBlocks);

  // A table already past its budget takes nothing more.
  CClockTableEditor over(false, rows, 6);
  EXPECT_EQ(over.CanAdd(), ids::kMaxBlocks);
  EXPECT_EQ(over.CanInsert(0), ids::kMaxBlocks);
}

TEST(ClockTablesTest, AtMost255Recordings) {
  std::vector<CClockRecord> rows;
  for (int i = 0; i < 255; ++i) rows.push_back(W(true, kMonday, 0, i));
  CClockTableEditor t(true, rows, 1000);
  EXPECT_EQ(t.CanAdd(), clocktext::kMaxRecordings);
  EXPECT_EQ(t.CanInsert(3), clocktext::kMaxRecordings);
}

TEST(ClockTablesTest, GridTextsAndColumnWidths) {
  CClockTableEditor d(false, {D(true, kDay1, 8, 5)}, 127);
  EXPECT_EQ(d.Columns(), (std::array<std::string, 4>{"Number", "Status", "Date", "Time"}));
  EXPECT_EQ(d.RowTexts(0), (std::array<std::string, 4>{"0", "On", "2025-12-9", "8-5-0"}));
  EXPECT_EQ(d.ColumnWidths(), (std::array<int, 4>{82, 82, 88, 93}));
  std::vector<CClockRecord> rows;
  for (int i = 0; i < 13; ++i) rows.push_back(D(true, kDay1 + i, 8));
  EXPECT_EQ(CClockTableEditor(false, rows, 127).ColumnWidths(),
            (std::array<int, 4>{80, 80, 80, 86}));
  // The week table has room for 16 rows before the scroll bar.
  rows.resize(16);
  EXPECT_EQ(CClockTableEditor(true, rows, 127).ColumnWidths()[0], 82);
  for (int32_t code = 500; code <= 512; ++code) EXPECT_EQ(DayCode(DayText(code)), code);
  EXPECT_EQ(DayText(500), "Sunday");
  EXPECT_EQ(DayText(512), "Sat to Sun");
  EXPECT_EQ(TimeText(TimeFraction(0, 0, 0)), "0-0-0");
  EXPECT_EQ(TimeText(TimeFraction(23, 59, 59)), "23-59-59");
}

// A clock switch with an ON-OFF pair on one day, in a diagram whose 119
// gates and the clock take 120 steps.
struct ClockDiagram : test::CPropsDiagram {
  CBlockCS& clock = Add<CBlockCS>(types::kClockSwitch);
  explicit ClockDiagram(int gates = 119) {
    for (int i = 0; i < gates; ++i) Add(types::kAnd);
    clock.m_nDateCount = 2;
    clock.m_dDate[0] = clock.m_dDate[1] = kDay1;
    clock.m_byDateStatus[0] = 1;
    clock.m_byDateStatus[1] = 0;
    clock.m_dDateTime[0] = TimeFraction(8, 0, 0);
    clock.m_dDateTime[1] = TimeFraction(17, 0, 0);
    for (size_t i = 2; i < CBlockCS::kTableSize; ++i) clock.m_dDate[i] = clock.m_dDateTime[i] = -1;
    doc.m_nBlocksUsed = doc.CountBlocksUsed();
  }
};

TEST(ClockTablesTest, ApplyingThePageCorrectsTheDiagramSteps) {
  ClockDiagram d;
  ASSERT_EQ(d.doc.m_nBlocksUsed, 120);
  ASSERT_EQ(d.clock.CountSteps(), 1);
  const auto before = d.Bytes();
  CBlockProperties p = CBlockProperties::Open(d.clock, false);
  auto& page = std::get<CClockSetupPage>(p.page);
  ASSERT_EQ(page.date.size(), 2u);
  CClockTableEditor editor = page.DateEditor(d.doc);
  EXPECT_EQ(editor.Budget(), 8);  // 7 free plus the clock's own step
  ASSERT_EQ(editor.Add(D(true, kDay2, 8)), 0);
  ASSERT_EQ(editor.Add(D(true, kDay2, 9)), 0);
  page.TakeTable(editor);

  // Until OK the block keeps its table: Cancel leaves the diagram as it was.
  EXPECT_EQ(d.Bytes(), before);

  EXPECT_EQ(ApplyBlockProperties(d.doc, d.clock, p, d.host.m_messages), PropertiesResult::applied);
  EXPECT_EQ(d.clock.m_nDateCount, 4);
  EXPECT_EQ(d.clock.m_nDateSteps, 3);
  EXPECT_EQ(d.clock.CountSteps(), 3);
  EXPECT_EQ(d.doc.m_nBlocksUsed, 122);
  EXPECT_EQ(d.clock.m_dDate[4], CBlockCS::kNotSet);

  // Switching to the week table counts the week table's steps instead.
  p = CBlockProperties::Open(d.clock, false);
  auto& again = std::get<CClockSetupPage>(p.page);
  again.bWeekStyle = true;
  again.week = {W(true, kMonday, 8), W(false, kMonday, 9), W(true, kTuesday, 8)};
  ApplyBlockProperties(d.doc, d.clock, p, d.host.m_messages);
  EXPECT_EQ(d.clock.m_bWeekStyle, 1);
  EXPECT_EQ(d.clock.m_bOldWeekStyle, 0);
  EXPECT_EQ(d.doc.m_nBlocksUsed, 121);
  EXPECT_EQ(d.doc.m_nBlocksUsed, d.doc.CountBlocksUsed());
}

TEST(ClockTablesTest, SwitchingToATableTooLargeForTheDiagramIsRefused) {
  ClockDiagram d(126);
  ASSERT_EQ(d.doc.m_nBlocksUsed, 127);
  CBlockProperties p = CBlockProperties::Open(d.clock, false);
  auto& page = std::get<CClockSetupPage>(p.page);
  page.bWeekStyle = true;
  page.week = {W(true, kMonday, 8), W(true, kTuesday, 8)};
  const auto before = d.Bytes();
  EXPECT_EQ(ApplyBlockProperties(d.doc, d.clock, p, d.host.m_messages), PropertiesResult::stayOpen);
  EXPECT_EQ(d.Bytes(), before);
  ASSERT_EQ(d.host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(d.host.m_messages.m_messages[0].text,
            "Max. Number of 127 Function Blocks exceeded. It is not possible to add more Function "
            "Blocks");
}

}  // namespace
}  // namespace nuvel::props
