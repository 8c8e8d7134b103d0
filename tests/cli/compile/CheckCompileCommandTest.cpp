/*
 * Drives the command-line tool through RunTool and checks what its check and compile commands
 * print and which exit status they return. Each diagram is either a fixture or is built in a
 * temporary folder by SaveDiagram with one of the small block-adding functions, so each case
 * controls exactly which blocks exist. Exit status 0 means the diagram passed. Status 1 means the
 * checks refused it and printed a report on standard output. Status 2 means the file could not be
 * read, and the path is then named on standard error. The compile tests also compare the text
 * memory map with its JSON form and with the address layout it keeps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "cli/CliTestSupport.h"
#include "compiler/CompilerFixtures.h"
#include "doc/DocFile.h"

namespace nuvel::test {
namespace {

// NUVEL_FIXTURES comes from the build; the trailing slash lets fixture names be appended directly.
const std::string kFixtures = std::string(NUVEL_FIXTURES) + "/";

// Saves a 12-input diagram with the blocks the function adds.
std::string SaveDiagram(const TempFolder& dir, const std::string& name,
                        const std::function<void(CVynDoc&)>& add) {
  auto doc = NewDiagram();
  add(*doc);
  const std::string path = dir / name;
  // EXPECT rather than ASSERT, so a failed save is recorded but the path is still returned; the
  // tool run on that path then fails as well.
  EXPECT_TRUE(SaveDocument(*doc, path));
  return path;
}

void OneAndBlock(CVynDoc& doc) {
  // Output 13 is the one the simulate tests mark as Q1, so this block is linked and the diagram
  // passes the check.
  AddBlock(doc, types::kAnd, {1, 2, 23}, 13);
}

void UnlinkedBlock(CVynDoc& doc) {
  // Output 0 leaves B1 unlinked, which the check reports as "B1 Without connection to other
  // Blocks".
  AddBlock(doc, types::kAnd, {1, 2, 23}, 0);
}

void TwoBlocksOnQ1(CVynDoc& doc) {
  AddBlock(doc, types::kAnd, {1, 2, 23}, 13);
  // Both blocks drive output 13, which the check refuses with "The input had been connected.".
  AddBlock(doc, types::kOr, {3, 4, 23}, 13);
}

// Splits on newlines. A trailing newline adds no empty last element, because getline fails at the
// end, and empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file given to a command, its exit status and what it prints.
struct CommandCase {
  // Shown through SCOPED_TRACE, so a failure names its case.
  const char* name;
  std::string file;
  int exitCode;
  // The whole standard output, compared exactly, including the final newline; empty for the
  // unreadable-file cases.
  const char* out;
};

TEST(CheckCommandTest, ReportLinesAndExitStatus) {
  TempFolder dir("cli-check");
  // Text that is not a diagram, so loading fails and the tool exits with 2 rather than running the
  // checks.
  std::ofstream(dir / "garbage.wex") << "not a diagram";
  const CommandCase cases[] = {
      {"all clear", kFixtures + "bench/mixed.wex", 0,
       "Compiling. Please wait\nEverything OK. Program can be downloaded to Kavo Wexl\n"},
      {"no function block", kFixtures + "sample.wex", 1, "0 Blocks Used\n"},
      {"unlinked block", SaveDiagram(dir, "unlinked.wex", UnlinkedBlock), 1,
       "Compiling. Please wait\nB1 Without connection to other Blocks\n"},
      {"two blocks on Q1", SaveDiagram(dir, "shared.wex", TwoBlocksOnQ1), 1,
       "The input had been connected.\n"},
      {"missing file", dir / "missing.wex", 2, ""},
      {"not a diagram", dir / "garbage.wex", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunTool({"check", c.file});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
    // Only the unreadable-file cases must name the offending path in the error stream.
    if (c.exitCode == 2) {
      EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
    }
  }
}

// The user interface language picks how the checks report, as in the window:
// 0 to 3 through the Compiling window's lines, 4 to 6 through message boxes
// listing the blocks, and only there the limit of 100 indirect connections.
TEST(CheckCommandTest, TheLanguageDecidesHowTheChecksReport) {
  TempFolder dir("cli-check-language");
  const std::string unlinked = SaveDiagram(dir, "unlinked.wex", UnlinkedBlock);
  // B1 gets 100 label lines, each at its own position, which is exactly the indirect-connection
  // count that only the message-box languages limit.
  const std::string labels = SaveDiagram(dir, "labels.wex", [](CVynDoc& doc) {
    auto* b1 = AddBlock(doc, types::kAnd, {1, 2, 23}, 13);
    for (int i = 0; i < 100; ++i) AddLabelLine(doc, *b1, 0, i, {400, 100 + i});
  });
  const CommandCase cases[] = {
      {"unlinked, English", unlinked, 1,
       "Compiling. Please wait\nB1 Without connection to other Blocks\n"},
      {"unlinked, Chinese", unlinked, 1, "Unlinked Blocks can not be written B1, \n"},
      {"100 label lines, Spanish", labels, 0,
       "Compiling. Please wait\nEverything OK. Program can be downloaded to Kavo Wexl\n"},
      {"100 label lines, Russian", labels, 1, "Maximal 100 indirect connections\n"},
  };
  // Paired with the cases by index: 0 (English) and 3 (Spanish) take the window path, and 4
  // (Chinese) and 6 (Russian) the message-box path, so the same label diagram passes at 3 and is
  // refused at 6.
  const char* languages[] = {"0", "4", "3", "6"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CommandCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const CliRun run = RunTool({"check", c.file, "--language", languages[i]});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
#ifdef NUVEL_CLI_SERIAL
    // The write refuses alike, before any line to a controller is opened
    // (a build without the serial link has no write command).
    if (c.exitCode == 1) {
      // The port is a path that does not exist in the temporary folder, so the write only passes
      // if it refuses before trying to open the line.
      const CliRun write =
          RunTool({"write", c.file, "--language", languages[i], "--port", dir / "no-port"});
      EXPECT_EQ(write.exitCode, 1) << write.err;
      // The last line of the check's report must appear in the write's error output, so both
      // commands refuse for the same reason.
      EXPECT_NE(write.err.find(Lines(c.out).back()), std::string::npos) << write.err;
    }
#endif
  }
}

TEST(CheckCommandTest, WritesTheLineTableFilesWithTheDumpInGbk) {
  TempFolder dir("cli-check-lines");
  const std::string file = SaveDiagram(dir, "and.wex", OneAndBlock);
  // Joining an empty name gives the folder with a trailing separator, so the table files are
  // written inside it.
  const CliRun run = RunTool({"check", file, "--line-table", dir / ""});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<uint8_t> table, dump;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(dir / "VynLine.dat", table, error)) << error;
  ASSERT_TRUE(ReadWholeFile(dir / "Linedata.txt", dump, error)) << error;
  EXPECT_GT(table.size(), 40u);  // the terminal positions and the lines to B1
  // At least 8 bytes are needed before the dump's heading can be compared.
  ASSERT_GE(dump.size(), 8u);
  // "线条总数" in GBK.
  EXPECT_EQ(std::vector<uint8_t>(dump.begin(), dump.begin() + 8),
            (std::vector<uint8_t>{0xCF, 0xDF, 0xCC, 0xF5, 0xD7, 0xDC, 0xCA, 0xFD}));
}

TEST(CompileCommandTest, PrintsTheMemoryMapOneChunkPerLine) {
  TempFolder dir("cli-compile");
  const CliRun run = RunTool({"compile", SaveDiagram(dir, "and.wex", OneAndBlock)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_GE(lines.size(), 3u);
  // The first two chunks are pinned exactly; the loop below checks only the form of every line.
  EXPECT_EQ(lines[0], "0020:01 01 61 62 41 51 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(lines[1], "0034:02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
  // Four uppercase hex digits of address, a colon, then one or more uppercase hex bytes separated
  // by single spaces.
  const std::regex chunk("([0-9A-F]{4}):[0-9A-F]{2}( [0-9A-F]{2})*");
  int previous = -1;
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, chunk));
    const int address = std::stoi(m[1].str(), nullptr, 16);
    // Addresses must strictly increase, so no chunk is repeated or out of order.
    EXPECT_GT(address, previous);
    previous = address;
    // A line is 5 characters of address and colon plus 2 per byte plus a space between bytes, that
    // is 3n + 4. A 20-byte chunk is 64 characters, and (64 - 4) / 3 = 20.
    const size_t bytes = (line.size() - 4) / 3;
    // Chunks from 0x1000 up to 0x1263 hold 4 bytes; all others hold 20.
    EXPECT_EQ(bytes, address >= 0x1000 && address < 0x1264 ? 4u : 20u);
  }
  // The chunk at 0x1B32 must be present with these exact bytes.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "1B32:00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"),
            lines.end());
}

TEST(CompileCommandTest, JsonGivesTheSameChunks) {
  TempFolder dir("cli-compile-json");
  const std::string file = SaveDiagram(dir, "and.wex", OneAndBlock);
  const CliRun text = RunTool({"compile", file});
  const CliRun json = RunTool({"compile", file, "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  // The JSON is an array of objects with "address" and "bytes", one per line of the text form, in
  // the same order.
  const auto all = nlohmann::json::parse(json.out);
  ASSERT_TRUE(all.is_array());
  const auto lines = Lines(text.out);
  ASSERT_EQ(all.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const int address = all[i].at("address").get<int>();
    const auto bytes = all[i].at("bytes").get<std::vector<int>>();
    char head[8];
    // %04X gives the same uppercase, zero-padded address as the text output.
    std::snprintf(head, sizeof head, "%04X:", address);
    std::string rebuilt = head;
    for (size_t k = 0; k < bytes.size(); ++k) {
      char b[4];
      // Only the first byte has no leading space, which matches the text form's separators.
      std::snprintf(b, sizeof b, k ? " %02X" : "%02X", bytes[k]);
      rebuilt += b;
    }
    EXPECT_EQ(rebuilt, lines[i]);
  }
}

TEST(CompileCommandTest, RefusesADiagramThatMayNotBeWritten) {
  TempFolder dir("cli-compile-refused");
  const CommandCase cases[] = {
      {"unlinked block", SaveDiagram(dir, "unlinked.wex", UnlinkedBlock), 1,
       "Compiling. Please wait\nB1 Without connection to other Blocks\n"},
      {"no function block", kFixtures + "sample.wex", 1, "0 Blocks Used\n"},
      {"missing file", dir / "missing.wex", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each refused case is run both with and without --json and must print the same output and
    // exit status either way, so the JSON form prints no chunks for a diagram that may not be
    // written.
    for (const char* json : {"", "--json"}) {
      std::vector<std::string> args = {"compile", c.file};
      if (*json) args.push_back(json);
      const CliRun run = RunTool(args);
      EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
      EXPECT_EQ(run.out, c.out);
    }
  }
}

}  // namespace
}  // namespace nuvel::test
