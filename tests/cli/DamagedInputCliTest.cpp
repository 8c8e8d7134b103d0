// Damaged and unusable inputs on the command line: every one ends with exit
// status 2 (or 1 for a file that cannot be written) and one line naming the
// cause; nothing aborts, and output that was asked for and not written is an
// error.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "cli/CliTestSupport.h"

namespace nuvel::test {
namespace {

const std::string kDamaged = std::string(NUVEL_FIXTURES) + "/damaged/";
const std::string kSample = std::string(NUVEL_FIXTURES) + "/small4.wex";

size_t Lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliDamagedInputTest, AFolderGivenAsTheFileIsRefusedByEveryCommand) {
  TempFolder dir("cli-folder");
  const std::string folder = dir / "";
  const std::string out = dir / "out.wex";
  const std::string csv = dir / "inputs.csv";
  std::ofstream(csv) << "t_ms,I1\n0,1\n";
  const std::vector<std::vector<std::string>> commands = {
      {"info", folder},
      {"info", "--json", folder},
      {"check", folder},
      {"compile", folder},
      {"save", folder, "-o", out},
      {"export-fbd", folder, "-o", dir / "out.vyn-fbd"},
      {"convert12", folder, "-o", out},
      {"simulate", folder, "--inputs", csv},
      {"simulate", std::string(NUVEL_FIXTURES) + "/bench/mixed.wex", "--inputs", folder},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_NE(run.err.find(" is a folder, not a file"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

// What can never be a diagram, input table or script is refused before a
// byte is read: a device (that may never end), a pipe (whose open would wait
// for a writer forever), a file larger than any such input (sparse, so it
// takes no room), and as much on standard input.
TEST(CliDamagedInputTest, DevicesPipesAndHugeFilesAreRefusedUnread) {
  TempFolder dir("cli-unbounded");
  const std::string pipe = dir / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string huge = dir / "huge";
  std::ofstream(huge) << "t_ms,I1\n0,1\n";
  std::filesystem::resize_file(huge, (uintmax_t{16} << 20) + 1);
  const std::string bench = std::string(NUVEL_FIXTURES) + "/bench/mixed.wex";
  const std::pair<std::string, std::string> inputs[] = {
      {"/dev/null", "/dev/null is a device, not a file"},
      {pipe, pipe + " is a pipe, not a file"},
      {huge, huge + " is larger than 16 MB (16777217 bytes); it was not read"},
  };
  for (const auto& [file, reason] : inputs) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"info", file},
             {"simulate", bench, "--inputs", file},
             {"edit", "--new", "6x4", "--script", file, "-o", dir / "out.wex"},
         }) {
      SCOPED_TRACE(args[0] + " " + file);
      const CliRun run = RunTool(args);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_EQ(Lines(run.err), 1u) << run.err;
      EXPECT_NE(run.err.find(reason + "\n"), std::string::npos) << run.err;
    }
  }
  const CliRun endless = RunTool({"info", "-"}, std::string((16u << 20) + 100, '\0'));
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_NE(endless.err.find(" is larger than 16 MB (16777217 bytes)"), std::string::npos)
      << endless.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.wex"));
}

TEST(CliDamagedInputTest, DamagedValuesNameTheFieldAndTheByteOffset) {
  const CliRun run = RunTool({"info", kDamaged + "diagram/huge-block-x.wex"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "nuvel-cli: " + kDamaged +
                         "diagram/huge-block-x.wex: value out of range at byte 23: block x = "
                         "2147483632\n");
  EXPECT_EQ(run.out, "");
}

TEST(CliDamagedInputTest, TextsInTheCodePageComeOutAsUtf8Json) {
  const CliRun run = RunTool({"info", "--json", kDamaged + "cli/comment-in-code-page.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto info = nlohmann::json::parse(run.out);
  // 0xE9 and 0x80 of Windows-1252 are "é" and the euro sign.
  EXPECT_EQ(info["blocks"][0]["comment"], "K\xC3\xA9y\xE2\x82\xAC");
}

TEST(CliDamagedInputTest, AFileCutInItsOptionPassOpensWithANote) {
  TempFolder dir("cli-cut");
  const std::string file = kDamaged + "diagram/cut-in-option-pass.wex";
  const CliRun run = RunTool({"save", file, "-o", dir / "saved.wex"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find(file + ": the file ended early at byte 5542; the options of "),
            std::string::npos)
      << run.err;
}

TEST(CliDamagedInputTest, OutputThatCannotBeWrittenIsAnErrorWithTheSystemsReason) {
  TempFolder dir("cli-unwritable");
  const std::string readOnly = dir / "read-only.wex";
  std::filesystem::copy_file(kSample, readOnly);
  ::chmod(readOnly.c_str(), 0444);
  const std::string missing = dir / "missing";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"save", kSample, "-o", readOnly}, readOnly + " is read-only; it was not changed"},
      {{"convert12", kSample, "-o", missing + "/x.wex"},
       "cannot create a file in the folder " + missing + ": No such file or directory"},
      {{"check", kSample, "--line-table", missing},
       "cannot create a file in the folder " + missing + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.error + "\n"), std::string::npos) << run.err;
  }
}

TEST(CliDamagedInputTest, InputTablesWithTimesOrVoltagesBeyondRangeAreRefused) {
  const std::string bench = std::string(NUVEL_FIXTURES) + "/bench/mixed.wex";
  for (const char* table : {"time-1e30.csv", "time-not-a-number.csv", "value-infinite.csv"}) {
    SCOPED_TRACE(table);
    const CliRun run = RunTool({"simulate", bench, "--inputs", kDamaged + "siminputs/" + table});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err), 1u) << run.err;
    EXPECT_EQ(run.out, "");
  }
  const CliRun late =
      RunTool({"simulate", bench, "--inputs", kDamaged + "siminputs/analog-1e30.csv", "--until",
               "20000000000000"});
  EXPECT_EQ(late.exitCode, 2);
  EXPECT_NE(late.err.find("the end time 20000000000000 ms is outside"), std::string::npos)
      << late.err;
}

// A table naming a moment beyond ten years is refused by both commands that
// simulate; a run to a table's last row stops at its limit of output rows,
// and one whose end is asked for with --until runs as far as that says.
TEST(CliDamagedInputTest, SimulatedSpansAndOutputRowsAreBounded) {
  TempFolder dir("cli-sim-bounds");
  const std::string far = dir / "far.csv";
  std::ofstream(far) << "t_ms,I1\n0,1\n10000000000000,0\n";
  const std::string reason =
      far + ": line 3: t_ms must be a time in milliseconds from 0 to 315576000000 (10 years)\n";
  std::vector<std::vector<std::string>> commands = {{"simulate", kSample, "--inputs", far}};
#ifdef NUVEL_CLI_PRINT  // pictures need the build with Qt
  commands.push_back({"export-view", kSample, "--inputs", far, "-o", dir / "view.png"});
#endif
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "nuvel-cli: " + reason);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "view.png"));

  // A blinker on Q1 driven by I1, and a table whose last row is ten years on.
  const std::string blinker = dir / "blink.wex";
  ASSERT_EQ(RunTool({"edit", "--new", "6x4", "-e", "place BLINK 300 200", "-e", "link I1 B1.1",
                     "-e", "link B1.0 Q1", "-o", blinker})
                .exitCode,
            0);
  const std::string years = dir / "years.csv";
  std::ofstream(years) << "t_ms,I1\n0,1\n315576000000,1\n";
  const CliRun held = RunTool({"simulate", blinker, "--inputs", years, "--max-rows", "5"});
  EXPECT_EQ(held.exitCode, 2);
  EXPECT_EQ(Lines(held.out), 6u) << held.out;  // the header and five rows
  EXPECT_NE(held.err.find(": more than 5 output rows; give --until (or a larger --max-rows) to "
                          "run as far as that says\n"),
            std::string::npos)
      << held.err;
  const CliRun asked = RunTool({"simulate", blinker, "--inputs", years, "--until", "60000"});
  EXPECT_EQ(asked.exitCode, 0) << asked.err;
  EXPECT_GT(Lines(asked.out), 6u);
}

}  // namespace
}  // namespace nuvel::test
