/*
 * Drives the tool's new, info and save commands through RunTool and checks the results. Info
 * should describe fresh diagrams and a fixture holding every block type both as JSON and as text.
 * Fixtures saved again should come back byte for byte. A truncated or missing file should end with
 * status 2 and one line of error. A file of the oldest layout should come out in the current
 * format. Tests write into their own temporary folders, read fixtures from NUVEL_FIXTURES and
 * parse `--json` output with nlohmann::json.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CliTestSupport.h"
#include "doc/DocFile.h"

namespace nuvel {
namespace {

using test::RunTool;

TEST(CliInfoTest, NewDiagramDescribedAsJson) {
  test::TempFolder dir("cli-info");
  ASSERT_EQ(RunTool({"new", "12", "--simple", "-o", dir / "n.wex"}).exitCode, 0);
  const auto run = RunTool({"info", dir / "n.wex", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto d = nlohmann::json::parse(run.out);
  EXPECT_EQ(d["inputs"], 12);
  EXPECT_EQ(d["outputs"], 8);
  EXPECT_EQ(d["simType"], 1);
  EXPECT_EQ(d["stepsUsed"], 0);
  EXPECT_EQ(d["version"], "6.2.1");
  EXPECT_EQ(d["pageSizeType"], 4);
  // Twelve inputs plus eight outputs give 20 blocks; index 12, the first after the inputs, is Q1.
  ASSERT_EQ(d["blocks"].size(), 20u);
  EXPECT_EQ(d["blocks"][12]["no"], 50);
  EXPECT_EQ(d["blocks"][12]["class"], "CBlockInOut");
  EXPECT_EQ(d["blocks"][12]["links"][0], 13);
  EXPECT_EQ(d["drawObjects"].size(), 20u);
  // For these keys only their presence is checked.
  for (const char* key : {"zoom", "lines"}) EXPECT_TRUE(d.contains(key)) << key;

  const auto text = RunTool({"info", dir / "n.wex"});
  EXPECT_NE(text.out.find("Controller: 12 inputs / 8 outputs"), std::string::npos);
  EXPECT_NE(text.out.find("Q1  no 50"), std::string::npos);
}

std::string Fixture(const std::string& name) {
  return std::string(NUVEL_FIXTURES) + "/" + name;
}

// Returns the first block whose label matches; when none does, the thrown runtime_error makes
// googletest fail the test.
const nlohmann::json& BlockByLabel(const nlohmann::json& d, const std::string& label) {
  for (const auto& b : d["blocks"]) {
    if (b["label"] == label) return b;
  }
  throw std::runtime_error("no block " + label);
}

TEST(CliInfoTest, BlocksShowTheirParametersAndLinesTheirEnds) {
  const auto run = RunTool({"info", Fixture("every_block.wex"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");  // a complete diagram needs no repair
  const auto d = nlohmann::json::parse(run.out);
  struct Case {
    const char* block;
    const char* typeName;
    const char* className;
    nlohmann::json params;
  };
  // Each block type lists only its own parameters; an AND has an empty object.
  const Case cases[] = {
      {"B1", "AND", "CBlockLogic", nlohmann::json::object()},
      {"B7", "On Delay", "CBlockDPR", {{"time", 2.5}, {"unit", "s"}}},
      {"B8", "Off Delay", "CBlockDDR", {{"time", 1.5}, {"unit", "m"}}},
      {"B15", "Down counter", "CBlockCOUNTER", {{"preset", 999999}}},
      {"B16", "Time Clock", "CBlockCS", {{"style", "date"}, {"recordings", 4}, {"steps", 3}}},
      {"B17", "Analog comperator", "CBlockCOMP", {{"relation", ">="}, {"in3", 2.5}}},
      {"B18", "Telephone Generator", "CBlockTelephone", {{"phone", "0049301234567"}}},
      {"B20", "Recording Block", "CBlockSound", {{"voice", 2}}},
      {"B21", "Time Clock", "CBlockCS", {{"style", "week"}, {"recordings", 5}, {"steps", 3}}},
      {"I1", "Input", "CBlockInOut", {{"picture", 12}}},
  };
  for (const Case& c : cases) {
    const auto& b = BlockByLabel(d, c.block);
    EXPECT_EQ(b["typeName"], c.typeName) << c.block;
    EXPECT_EQ(b["class"], c.className) << c.block;
    EXPECT_EQ(b["params"], c.params) << c.block;
  }
  EXPECT_EQ(BlockByLabel(d, "B16")["comment"], "Shop hours");

  // The first label line leaves B4's output; a drawn line runs from I1 to B1.
  const auto& label = d["lines"][0];
  EXPECT_TRUE(label["numbered"].get<bool>());
  EXPECT_EQ(label["from"]["block"], "B4");
  EXPECT_EQ(label["from"]["pin"], 0);
  EXPECT_EQ(label["to"]["block"], "");
  bool drawnFromI1 = false;
  for (const auto& l : d["lines"]) {
    if (l["from"]["block"] == "I1" && l["to"]["block"] == "B1") {
      drawnFromI1 = true;
      EXPECT_EQ(l["showMode"], 0);
      // A drawn line's ends are the first and last points of its route.
      EXPECT_EQ(l["from"]["at"], l["route"].front());
      EXPECT_EQ(l["to"]["at"], l["route"].back());
    }
  }
  EXPECT_TRUE(drawnFromI1);

  const auto text = RunTool({"info", Fixture("every_block.wex")}).out;
  for (const char* part : {"B7  no 106  type 400 On Delay (CBlockDPR)", "t=2.50s", "t=1.50m",
                           "cnt=999999", "In1 >= In2, In2=2.5", "date style, 4 recordings, 3 steps",
                           "phone 0049301234567", "voice 2", "\"Shop hours\"", "line B4.0 (",
                           "numbered L0", "  cut  route", "  label  route"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

TEST(CliNewTest, EachControllerGetsItsTerminalsAndRectangles) {
  test::TempFolder dir("cli-new");
  struct Case {
    const char* inputs;
    bool simple;
    int outputs;
  };
  // A four-input controller gets two outputs, six get four, and twelve get eight; `--simple` sets
  // simType to 1.
  for (const Case& c : {Case{"4", false, 2}, Case{"6", true, 4}, Case{"12", false, 8}}) {
    std::vector<std::string> args{"new", c.inputs, "-o", dir / "n.wex"};
    if (c.simple) args.push_back("--simple");
    ASSERT_EQ(RunTool(args).exitCode, 0) << c.inputs;
    const auto d = nlohmann::json::parse(RunTool({"info", dir / "n.wex", "--json"}).out);
    const int inputs = std::stoi(c.inputs);
    EXPECT_EQ(d["inputs"], inputs);
    EXPECT_EQ(d["outputs"], c.outputs);
    EXPECT_EQ(d["simType"], c.simple ? 1 : 0);
    // Each terminal is one block and one draw object, and a new diagram has no lines.
    EXPECT_EQ(d["blocks"].size(), static_cast<size_t>(inputs + c.outputs));
    EXPECT_EQ(d["drawObjects"].size(), static_cast<size_t>(inputs + c.outputs));
    EXPECT_TRUE(d["lines"].empty());
    // The window of File New: the A4 sheet less its margins.
    CVynDoc read;
    ASSERT_TRUE(LoadDocument(read, dir / "n.wex"));
    EXPECT_EQ(read.m_rectNormLogic, CRect(70, 70, 1040, 705)) << c.inputs;
  }
  // Eight is not one of the controller sizes above, so `new` refuses it.
  EXPECT_NE(RunTool({"new", "8", "-o", dir / "bad.wex"}).exitCode, 0);
}

TEST(CliSaveTest, FixturesComeBackByteForByte) {
  test::TempFolder dir("cli-save-same");
  for (const char* name : {"every_block.wex", "rebuilt12.wex", "small4.wex"}) {
    const auto run = RunTool({"save", Fixture(name), "-o", dir / name});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << name;
    std::vector<uint8_t> a, b;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(Fixture(name), a, error));
    ASSERT_TRUE(ReadWholeFile(dir / name, b, error));
    // The fixtures must come back byte for byte, with nothing on standard error.
    EXPECT_TRUE(a == b) << name;
  }
}

TEST(CliInfoTest, DamagedAndMissingFilesEndWithStatusTwoAndOneLine) {
  test::TempFolder dir("cli-bad");
  ASSERT_EQ(RunTool({"new", "6", "-o", dir / "n.wex"}).exitCode, 0);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(dir / "n.wex", bytes, error));
  // Only the first 100 bytes are kept, so reading stops partway through the file.
  bytes.resize(100);
  std::ofstream(dir / "cut.wex", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  for (const std::string& file : {dir / "cut.wex", dir / "missing.wex"}) {
    const auto run = RunTool({"info", file});
    EXPECT_EQ(run.exitCode, 2) << file;
    // The error is exactly one line and names the file.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(file), std::string::npos);
  }
  // The message for the cut file gives the byte where reading stopped.
  EXPECT_NE(RunTool({"info", dir / "cut.wex"}).err.find("end of file at byte 98"),
            std::string::npos);
}

TEST(CliSaveTest, OldFileComesOutInTheCurrentFormat) {
  test::TempFolder dir("cli-save");
  // A file of the oldest layout: three empty lists and a header with type field 0.
  std::vector<uint8_t> old(6, 0);
  // Six zero bytes are followed by 13 values of four bytes each, low byte first, making 58 bytes
  // in all.
  for (int32_t v : {6, 4, 70, 70, 850, 600, 20, 20, 850, 700, 0, 200, 0}) {
    for (int i = 0; i < 4; ++i) old.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::ofstream(dir / "old.wex", std::ios::binary)
      .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));

  const auto run = RunTool({"save", dir / "old.wex", "-o", dir / "new.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto info = nlohmann::json::parse(RunTool({"info", dir / "new.wex", "--json"}).out);
  EXPECT_EQ(info["version"], "6.2.1");
  // The converted file reports pageSizeType 2, where a diagram made by `new` reports 4.
  EXPECT_EQ(info["pageSizeType"], 2);
}

}  // namespace
}  // namespace nuvel
