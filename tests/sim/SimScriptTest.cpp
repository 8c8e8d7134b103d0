// The test benches skip passes that cannot change anything; a run that
// skips must give the trace of a run that takes every 5 ms pass.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "doc/OpenDiagram.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockTime.h"
#include "sim/SimScript.h"
#include "sim/SimTestSupport.h"

namespace nuvel::test {
namespace {

CSimTrace RunBench(CVynDoc& doc, const CSimTable& inputs, int64_t until, bool skip,
                   const SYSTEMTIME& start = {2024, 1, 1, 1, 0, 0, 0, 0}) {
  CSimScriptOptions options;
  options.untilMs = until;
  options.start = start;
  options.bSkipIdlePasses = skip;
  CSimTrace trace;
  std::string error;
  EXPECT_TRUE(RunSimScript(doc, inputs, options, trace, error)) << error;
  return trace;
}

std::string Text(const CSimTrace& trace) {
  std::ostringstream out;
  WriteSimTrace(out, trace);
  return out.str();
}

CSimTable Table(const std::string& csv) {
  std::istringstream in(csv);
  CSimTable table;
  std::string error;
  EXPECT_TRUE(ParseSimTable(in, table, error)) << error;
  return table;
}

TEST(SimScriptTest, SkippingIdlePassesGivesTheTraceOfEveryPass) {
  SimBench b;
  auto time = [&](int type, std::array<int, 4> links, double t) {
    b.Add<CBlockTime>(type, links)->m_dTime = t;
  };
  time(types::kBlinker, {M(1), 1, X, X}, 0.3);  // B1
  b.Add<CBlockCOUNTER>(types::kUpCounter, {Q(1), 2, M(1), X})->m_nPreset = 4;
  time(types::kOffDelay, {Q(2), 3, X, X}, 0.5);          // B3
  time(types::kPulseShaping, {Q(3), M(1), 5, X}, 0.25);  // B4
  time(types::kRetentiveOnDelay, {Q(4), 4, 5, X}, 0.7);  // B5
  time(types::kOnDelay, {Q(5), M(1), X, X}, 0.2);        // B6: the 10 % rule
  b.Add(types::kStepRelay, {Q(6), 3, X, 5});             // B7
  auto* comp = b.Add<CBlockCOMP>(types::kComparator, {Q(7), 6, X, links::kComparatorValue});
  comp->m_nRelation = 4;
  comp->m_fValueIn3 = 4.5f;
  const CSimTable inputs = Table(
      "t_ms,I1,I2,I3,I4,I5,I6\n"
      "0,0,0,0,0,0,0\n"
      "100,1,,1,,,2.5\n"
      "333,,,0,1,,\n"
      "1234,,1,,0,,4.5\n"
      "1300,,0,1,,,\n"
      "2500,0,,0,,1,9\n"
      "2600,1,,,1,0,\n"
      "5003,0,,,,,0\n");
  const CSimTrace every = RunBench(b.doc, inputs, 8000, false);
  const CSimTrace skipping = RunBench(b.doc, inputs, 8000, true);
  EXPECT_EQ(Text(skipping), Text(every));
  EXPECT_GT(every.rows.size(), 20u);  // the blinker and the rest did move
}

TEST(SimScriptTest, FixtureBenchesGiveTheSameTraceWithoutSkipping) {
  const std::string dir = std::string(NUVEL_FIXTURES) + "/bench/";
  struct Case {
    const char* diagram;
    const char* inputs;
    int64_t until;
    SYSTEMTIME start;
  };
  // Around the week clock's Monday 07:00 ON and Friday 18:00 OFF.
  const Case cases[] = {
      {"mixed.wex", "mixed_inputs.csv", 6000, {2024, 1, 1, 1, 0, 0, 0, 0}},
      {"weekly.wex", "weekly_inputs.csv", 120'000, {2024, 1, 1, 1, 6, 59, 0, 0}},
      {"weekly.wex", "weekly_inputs.csv", 120'000, {2024, 1, 5, 5, 17, 59, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.diagram) + " from " + std::to_string(c.start.wDay));
    CVynDoc doc;
    ASSERT_TRUE(OpenDiagramWithRepair(doc, dir + c.diagram));
    std::ifstream in(dir + c.inputs);
    std::stringstream csv;
    csv << in.rdbuf();
    const CSimTable inputs = Table(csv.str());
    const CSimTrace every = RunBench(doc, inputs, c.until, false, c.start);
    EXPECT_EQ(Text(RunBench(doc, inputs, c.until, true, c.start)), Text(every));
    EXPECT_GE(every.rows.size(), 2u);  // the window holds a switch
  }
}

TEST(SimScriptTest, FirstDifferenceIsNamed) {
  CSimTrace got;
  got.names = {"Q1", "Q2"};
  got.rows = {{0, {0, 0}}, {1100, {1, 0}}, {2000, {1, 1}}};
  struct Case {
    const char* expected;
    const char* diff;  // empty: all matched
  };
  const Case cases[] = {
      {"t_ms,Q1,Q2\n0,0,0\n1100,1,\n2000,,1\n", ""},
      {"t_ms,Q2\n0,0\n2000,1\n", ""},  // a subset of the outputs
      {"t_ms,Q1\n0,0\n1000,1\n", "t=1000 ms: Q1 expected 1, got 0"},
      {"t_ms,Q1,Q2\n0,0,0\n1100,1,1\n", "t=1100 ms: Q2 expected 1, got 0"},
      {"t_ms,Q1\n0,0\n", "t=1100 ms: Q1 expected 0, got 1"},  // held until changed
      {"t_ms,Q9\n0,0\n", "signal Q9 is not an output of the diagram"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    const auto diff = CompareSimTrace(Table(c.expected), got);
    EXPECT_EQ(diff.value_or(""), c.diff);
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Damaged input tables are refused with the line and the reason, never run
// with a value converted out of range.
TEST(SimScriptTest, TablesWithTimesOrValuesNoNumberCanHoldAreRefused) {
  const std::string dir = std::string(NUVEL_FIXTURES) + "/damaged/siminputs/";
  const std::string times =
      ": t_ms must be a time in milliseconds from 0 to 315576000000 (10 years)";
  struct Case {
    const char* file;
    std::string error;
  };
  const Case cases[] = {
      {"time-1e30.csv", "line 3" + times},
      {"time-not-a-number.csv", "line 3" + times},
      {"value-infinite.csv", "line 2: \"inf\" is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::istringstream in(FileText(dir + c.file));
    CSimTable table;
    std::string error;
    EXPECT_FALSE(ParseSimTable(in, table, error));
    EXPECT_EQ(error, c.error);
  }
}

// Tables saved by spreadsheets: a byte order mark before the header is read
// past; cells separated by ';' are refused with a message naming it.
TEST(SimScriptTest, SpreadsheetTablesAreReadOrRefusedWithTheReason) {
  const CSimTable bom = Table("\xEF\xBB\xBFt_ms,I1\r\n0,1\r\n50,0\r\n");
  EXPECT_EQ(bom.names, std::vector<std::string>{"I1"});
  ASSERT_EQ(bom.rows.size(), 2u);
  EXPECT_EQ(bom.rows[1].t, 50);
  struct Case {
    const char* csv;
    const char* error;
  };
  const Case cases[] = {
      {"t_ms;I1;I2\n0;1;0\n", "line 1: cells are separated by ';'; the table must use ','"},
      {"\xEF\xBB\xBFt_ms;I1\n", "line 1: cells are separated by ';'; the table must use ','"},
      {"time,I1\n", "line 1: the header must start with t_ms"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFt_ms,I1\n", "line 1: the header must start with t_ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    std::istringstream in(c.csv);
    CSimTable table;
    std::string error;
    EXPECT_FALSE(ParseSimTable(in, table, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(SimScriptTest, AnalogValuesOutsideTheDialogsRangeAndEndTimesBeyondTheClockAreRefused) {
  SimBench b;
  b.Add<CBlockCOMP>(types::kComparator, {Q(1), 1, X, links::kComparatorValue});
  struct Case {
    std::string csv;
    std::optional<int64_t> until;
    const char* error;
  };
  const Case cases[] = {
      {FileText(std::string(NUVEL_FIXTURES) + "/damaged/siminputs/analog-1e30.csv"), 100,
       "t=0 ms: I1 = 1e30 is not a voltage from 0.0 to 10.0"},
      {"t_ms,I1\n0,-0.5\n", 100, "t=0 ms: I1 = -0.5 is not a voltage from 0.0 to 10.0"},
      {"t_ms,I1\n0,5\n", kMaxSimScriptMs + 1,
       "the end time 315576000001 ms is outside 0 to 315576000000 ms (10 years)"},
      {"t_ms,I1\n0,5\n", -1, "the end time -1 ms is outside 0 to 315576000000 ms (10 years)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.csv);
    CSimScriptOptions options;
    options.untilMs = c.until;
    CSimTrace trace;
    std::string error;
    EXPECT_FALSE(RunSimScript(b.doc, Table(c.csv), options, trace, error));
    EXPECT_EQ(error, c.error);
  }
}

// Ten years of virtual time is the longest span a bench runs or a table
// names; a run held to a number of output rows stops before the one beyond.
TEST(SimScriptTest, TheSpanIsTenYearsAndARunHeldToRowsStopsAtTheLimit) {
  EXPECT_EQ(kMaxSimScriptMs, int64_t{3652} * 86'400'000 + 12 * 3'600'000);  // 365.25 days a year
  for (const int64_t t : {int64_t{10'000'000'000'000}, kMaxSimScriptMs + 1}) {
    std::istringstream in("t_ms,I1\n0,1\n" + std::to_string(t) + ",0\n");
    CSimTable table;
    std::string error;
    EXPECT_FALSE(ParseSimTable(in, table, error)) << t;
    EXPECT_EQ(error,
              "line 3: t_ms must be a time in milliseconds from 0 to 315576000000 (10 years)");
  }

  SimBench b;
  b.Add<CBlockTime>(types::kBlinker, {Q(1), 1, X, X})->m_dTime = 0.5;  // Q1 changes every 500 ms
  const CSimTable inputs = Table("t_ms,I1\n0,1\n" + std::to_string(kMaxSimScriptMs) + ",1\n");
  CSimScriptOptions options;
  options.maxRows = 10;
  CSimTrace trace;
  std::string error;
  const CSimScriptResult held = RunSimScript(b.doc, inputs, options, trace, error);
  EXPECT_EQ(held.kind, CSimScriptResult::Kind::tooManyRows);
  EXPECT_EQ(error, "t=4500 ms: more than 10 output rows");
  EXPECT_EQ(trace.rows.size(), 10u);
  options.maxRows = 11;
  options.untilMs = 4500;  // the eleventh row, and not one more
  EXPECT_TRUE(RunSimScript(b.doc, inputs, options, trace, error)) << error;
  EXPECT_EQ(trace.rows.size(), 11u);
}

// A long run hands its rows out one by one and keeps none.
TEST(SimScriptTest, RowsGoToTheSinkAsTheyComeAndTheComparerSeesTheSame) {
  SimBench b;
  b.Add<CBlockTime>(types::kBlinker, {Q(1), 1, X, X})->m_dTime = 0.5;
  const CSimTable inputs = Table("t_ms,I1\n0,1\n");
  const CSimTrace kept = RunBench(b.doc, inputs, 60'000, true);

  CSimScriptOptions options;
  options.untilMs = 60'000;
  options.start = {2024, 1, 1, 1, 0, 0, 0, 0};
  CSimTrace streamed;
  streamed.names = SimTraceNames(b.doc);
  options.rowSink = [&](const CSimTrace::Row& row) { streamed.rows.push_back(row); };
  CSimTrace trace;
  std::string error;
  ASSERT_TRUE(RunSimScript(b.doc, inputs, options, trace, error)) << error;
  EXPECT_TRUE(trace.rows.empty());
  EXPECT_EQ(Text(streamed), Text(kept));
  EXPECT_GT(streamed.rows.size(), 100u);

  // The comparer fed row by row agrees with the trace and names the first
  // moment that differs.
  const auto& r = streamed.rows;
  auto csv = [](int64_t t, int v) { return std::to_string(t) + "," + std::to_string(v) + "\n"; };
  const CSimTable right = Table(Text(kept));
  CSimTraceComparer comparer(right, streamed.names);
  for (const auto& row : r) comparer.Feed(row);
  EXPECT_EQ(comparer.Finish().value_or(""), "");
  const int64_t between = r[1].t + 1;  // Q1 holds r[1]'s value until r[2]
  const CSimTable wrong = Table("t_ms,Q1\n" + csv(between, 1 - r[1].values[0]));
  CSimTraceComparer differs(wrong, streamed.names);
  for (const auto& row : r) differs.Feed(row);
  EXPECT_EQ(differs.Finish().value_or(""), "t=" + std::to_string(between) + " ms: Q1 expected " +
                                               std::to_string(1 - r[1].values[0]) + ", got " +
                                               std::to_string(r[1].values[0]));
}

}  // namespace
}  // namespace nuvel::test
