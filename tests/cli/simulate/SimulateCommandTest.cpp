/*
 * Runs the simulate command on bench fixtures and on diagrams built here. It feeds an inputs CSV
 * whose rows hold a time in milliseconds and input values, and compares the printed output trace
 * either directly or through an --expect file. The tests cover the exact trace, a passing and a
 * failing expectation, a two-week run from a given start time, the value change dump and rejected
 * arguments. They also check that state stored in a saved diagram is ignored and that date
 * recordings switch only once their time of day is reached.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/CliTestSupport.h"
#include "compiler/CompilerFixtures.h"
#include "doc/DocFile.h"
#include "model/BlockCS.h"
#include "model/BlockCounter.h"

namespace nuvel::test {
namespace {

const std::string kDir = std::string(NUVEL_FIXTURES) + "/bench/";

// Reads the whole file as text; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SimulateCommandTest, PrintsTheOutputTrace) {
  const CliRun run =
      RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The trace on standard output must equal the expected CSV byte for byte.
  EXPECT_EQ(run.out, ReadFile(kDir + "mixed_expected.csv"));
}

TEST(SimulateCommandTest, MatchingExpectationPasses) {
  const CliRun run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv",
                              "--expect", kDir + "mixed_expected.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("matched"), std::string::npos);
}

TEST(SimulateCommandTest, WrongExpectationFailsNamingTheFirstDifference) {
  const CliRun run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv",
                              "--expect", kDir + "mixed_expected_wrong.csv"});
  EXPECT_EQ(run.exitCode, 1);
  // The failure names the first differing time, the output and both values.
  EXPECT_NE(run.err.find("t=1000 ms: Q1 expected 1, got 0"), std::string::npos) << run.err;
}

TEST(SimulateCommandTest, TwoWeeksOfClockSwitchRecordings) {
  // --until 1209600000 is 14 × 86 400 000 ms, two weeks from the given start.
  const CliRun run = RunTool({"simulate", kDir + "weekly.wex", "--inputs",
                              kDir + "weekly_inputs.csv", "--start", "2024-01-01 00:00:00",
                              "--until", "1209600000", "--expect", kDir + "weekly_expected.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Monday 07:00 on, Saturday 09:30 on.
  const std::string trace = ReadFile(kDir + "weekly_expected.csv");
  // 25 200 000 ms is 7 h after the start at midnight, and 466 200 000 ms is 5 × 86 400 000 + 34
  // 200 000, that is 5 days and 9.5 h, which matches the Monday and Saturday times noted above.
  EXPECT_NE(trace.find("25200000,1"), std::string::npos);
  EXPECT_NE(trace.find("466200000,1"), std::string::npos);
}

TEST(SimulateCommandTest, WritesAValueChangeDump) {
  TempFolder dir("sim-vcd");
  const CliRun run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv",
                              "--vcd", dir / "out.vcd"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string vcd = ReadFile(dir / "out.vcd");
  EXPECT_NE(vcd.find("$timescale 1ms $end"), std::string::npos);
  // Digital signals are named after their block, such as B4, while the analog input I4 is declared
  // as a 32-bit integer; "#1100" is the time stamp of a change at 1100 ms.
  EXPECT_NE(vcd.find(" B4 $end"), std::string::npos);
  EXPECT_NE(vcd.find("$var integer 32 $ I4 $end"), std::string::npos);  // analog
  EXPECT_NE(vcd.find("#1100\n"), std::string::npos);
}

TEST(SimulateCommandTest, BadInputsAreReported) {
  TempFolder dir("sim-bad");
  // X9 is not an input of the diagram, so the run stops with status 2 and names the column.
  std::ofstream(dir / "in.csv") << "t_ms,X9\n0,1\n";
  CliRun run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", dir / "in.csv"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("X9"), std::string::npos);
  // A start time that cannot be parsed is also a usage error with status 2.
  run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv", "--start",
                 "yesterday"});
  EXPECT_EQ(run.exitCode, 2);
}

// A saved diagram whose blocks carry run-time state from an earlier run: the
// simulation starts from rest all the same.
TEST(SimulateCommandTest, StartsFromRestWhateverTheFileStored) {
  TempFolder dir("sim-rest");
  auto doc = NewDiagram();
  auto* down = AddBlock<CBlockCOUNTER>(*doc, types::kDownCounter, {1, 2, 23}, 13);  // Q1
  // With preset 3, Q1 should switch only after three counts, even though the saved count of 0
  // would already mean the count is finished.
  down->m_nPreset = 3;
  down->m_nCount = 0;                                               // as left by a finished count
  auto* step = AddBlock(*doc, types::kStepRelay, {3, 23, 23}, 14);  // Q2
  step->m_nSimValue = 2;  // stored mid-sequence: the next trigger would switch off
  const std::string file = dir / "rest.wex";
  ASSERT_TRUE(SaveDocument(*doc, file));
  // Three rising edges on I2; I3 on once.
  std::ofstream(dir / "in.csv")
      << "t_ms,I1,I2,I3\n0,0,0,0\n100,,1,1\n200,,0,\n300,,1,\n400,,0,\n500,,1,\n";
  // Q1 becomes 1 only at 500 ms, on the third edge, and Q2 switches on at the first trigger. Both
  // results hold only if the stored count and the stored sequence value of 2 were reset.
  std::ofstream(dir / "expect.csv") << "t_ms,Q1,Q2\n0,0,0\n100,0,1\n500,1,1\n";
  const CliRun run = RunTool({"simulate", file, "--inputs", dir / "in.csv", "--until", "600",
                              "--expect", dir / "expect.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

// Date recordings count on any day up to today, once their time of day is reached.
TEST(SimulateCommandTest, DateRecordingsNeedTheirTimeOfDay) {
  TempFolder dir("sim-date");
  struct Case {
    const char* name;
    std::initializer_list<CDatePoint> points;
    const char* expected;
  };
  // Each case pairs date points with the trace expected from a start at 10:00 on the day after the
  // recordings.
  const Case cases[] = {
      {"on-off",
       {{true, Date(2024, 1, 1), TimeOfDay(8, 0)}, {false, Date(2024, 1, 1), TimeOfDay(18, 0)}},
       "t_ms,Q1\n0,1\n28800000,0\n"},  // 18:00 on the 2nd switches off
      {"late-on",
       {{true, Date(2024, 1, 1), TimeOfDay(23, 0)}},
       "t_ms,Q1\n0,0\n46800000,1\n"},  // 23:00
  };
  for (const Case& c : cases) {
    auto doc = NewDiagram();
    SetDatePoints(*AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 13), c.points);
    const std::string file = dir / (std::string(c.name) + ".wex");
    ASSERT_TRUE(SaveDocument(*doc, file));
    // The only input row sets I1 off at 0 ms, so every change in the trace comes from the clock.
    std::ofstream(dir / "in.csv") << "t_ms,I1\n0,0\n";
    std::ofstream(dir / "expect.csv") << c.expected;
    const CliRun run =
        RunTool({"simulate", file, "--inputs", dir / "in.csv", "--start", "2024-01-02 10:00:00",
                 "--until", "50000000", "--expect", dir / "expect.csv"});
    EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
  }
}

}  // namespace
}  // namespace nuvel::test
