#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/CliTestSupport.h"

namespace nuvel::test {
namespace {

const std::string kDir = std::string(NUVEL_FIXTURES) + "/bench/";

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
  EXPECT_NE(run.err.find("t=1000 ms: Q1 expected 1, got 0"), std::string::npos) << run.err;
}

TEST(SimulateCommandTest, TwoWeeksOfClockSwitchRecordings) {
  const CliRun run = RunTool({"simulate", kDir + "weekly.wex", "--inputs",
                              kDir + "weekly_inputs.csv", "--start", "2024-01-01 00:00:00",
                              "--until", "1209600000", "--expect", kDir + "weekly_expected.csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Monday 07:00 on, Saturday 09:30 on.
  const std::string trace = ReadFile(kDir + "weekly_expected.csv");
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
  EXPECT_NE(vcd.find(" B4 $end"), std::string::npos);
  EXPECT_NE(vcd.find("$var integer 32 $ I4 $end"), std::string::npos);  // analog
  EXPECT_NE(vcd.find("#1100\n"), std::string::npos);
}

TEST(SimulateCommandTest, BadInputsAreReported) {
  TempFolder dir("sim-bad");
  std::ofstream(dir / "in.csv") << "t_ms,X9\n0,1\n";
  CliRun run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", dir / "in.csv"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("X9"), std::string::npos);
  run = RunTool({"simulate", kDir + "mixed.wex", "--inputs", kDir + "mixed_inputs.csv", "--start",
                 "yesterday"});
  EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace nuvel::test
