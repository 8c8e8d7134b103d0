// The tool's command-line habits: "-" for standard input and output, tables
// saved by spreadsheets, --version, usage errors, a repeatable compile.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CliTestSupport.h"
#include "base/Version.h"

namespace nuvel::test {
namespace {

const std::string kBench = std::string(NUVEL_FIXTURES) + "/bench/";
const std::string kSample = std::string(NUVEL_FIXTURES) + "/sample.wex";

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StdioCli, ADiagramComesFromStandardInputAndGoesToStandardOutput) {
  TempFolder dir("stdio-save");
  ASSERT_EQ(RunTool({"save", kSample, "-o", dir / "saved.wex"}).exitCode, 0);
  const CliRun piped = RunTool({"save", "-", "-o", "-"}, Bytes(kSample));
  ASSERT_EQ(piped.exitCode, 0) << piped.err;
  EXPECT_EQ(piped.out, Bytes(dir / "saved.wex"));
  // Reading from standard input gives what reading the file gives.
  const CliRun info = RunTool({"info", "-"}, Bytes(kSample));
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_EQ(info.out.substr(info.out.find('\n')),
            RunTool({"info", kSample}).out.substr(info.out.find('\n')));
}

TEST(StdioCli, EditingCommandsFromStandardInputWithTheDiagramOnStandardOutput) {
  TempFolder dir("stdio-edit");
  const std::string script = "place AND 400 250\nlink I1 B1.1\n";
  const CliRun run = RunTool({"edit", "--new", "6x4", "--script", "-", "-o", "-"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.out.empty());
  // What came out is a diagram with the block, read back by the tool.
  { std::ofstream(dir / "out.wex", std::ios::binary) << run.out; }
  const CliRun info = RunTool({"info", dir / "out.wex", "--json"});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("AND"), std::string::npos) << info.out;
}

TEST(StdioCli, SpreadsheetTablesOnStandardInput) {
  const std::string csv = Bytes(kBench + "mixed_inputs.csv");
  const std::string expected = Bytes(kBench + "mixed_expected.csv");
  // A byte order mark before the header and CR LF line ends, as spreadsheets save.
  std::string crlf;
  for (char c : csv) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const CliRun bom =
      RunTool({"simulate", kBench + "mixed.wex", "--inputs", "-"}, "\xEF\xBB\xBF" + crlf);
  EXPECT_EQ(bom.exitCode, 0) << bom.err;
  EXPECT_EQ(bom.out, expected);
  // Cells separated by ';': refused, and the message says so.
  std::string semicolons = csv;
  for (char& c : semicolons)
    if (c == ',') c = ';';
  const CliRun refused = RunTool({"simulate", kBench + "mixed.wex", "--inputs", "-"}, semicolons);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("separated by ';'"), std::string::npos) << refused.err;
}

TEST(StdioCli, VersionAndUsageErrors) {
  const CliRun version = RunTool({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("nuvel-cli ") + NUVEL_VERSION + "\n");
  const std::vector<std::vector<std::string>> usage = {
      {},
      {"no-such-command"},
      {"info"},
      {"info", kSample, "--no-such-option"},
      {"compile", kSample, "--marker", "0"},
      {"compile", kSample, "--marker", "x"},
      {"simulate", kSample},
  };
  for (const auto& args : usage) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "(none)" : args.back()) << ": " << run.err;
  }
}

TEST(StdioCli, AFixedBuildMarkerMakesTheMemoryMapRepeatable) {
  const std::string file = kBench + "mixed.wex";
  const CliRun first = RunTool({"compile", file, "--marker", "171"});
  const CliRun second = RunTool({"compile", file, "--marker", "171"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  // Byte 19 of a record holds it: " AB" among the record bytes.
  EXPECT_NE(first.out.find(" AB"), std::string::npos) << first.out;
  EXPECT_NE(RunTool({"compile", file, "--marker", "172"}).out, first.out);
}

}  // namespace
}  // namespace nuvel::test
