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
  ASSERT_EQ(d["blocks"].size(), 20u);
  EXPECT_EQ(d["blocks"][12]["no"], 50);
  EXPECT_EQ(d["blocks"][12]["class"], "CBlockInOut");
  EXPECT_EQ(d["blocks"][12]["links"][0], 13);
  EXPECT_EQ(d["drawObjects"].size(), 20u);
  for (const char* key : {"zoom", "lines"}) EXPECT_TRUE(d.contains(key)) << key;

  const auto text = RunTool({"info", dir / "n.wex"});
  EXPECT_NE(text.out.find("Controller: 12 inputs / 8 outputs"), std::string::npos);
  EXPECT_NE(text.out.find("Q1  no 50"), std::string::npos);
}

TEST(CliInfoTest, DamagedAndMissingFilesEndWithStatusTwoAndOneLine) {
  test::TempFolder dir("cli-bad");
  ASSERT_EQ(RunTool({"new", "6", "-o", dir / "n.wex"}).exitCode, 0);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(dir / "n.wex", bytes, error));
  bytes.resize(100);
  std::ofstream(dir / "cut.wex", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  for (const std::string& file : {dir / "cut.wex", dir / "missing.wex"}) {
    const auto run = RunTool({"info", file});
    EXPECT_EQ(run.exitCode, 2) << file;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(file), std::string::npos);
  }
  EXPECT_NE(RunTool({"info", dir / "cut.wex"}).err.find("end of file at byte 98"), std::string::npos);
}

TEST(CliSaveTest, OldFileComesOutInTheCurrentFormat) {
  test::TempFolder dir("cli-save");
  // A file of the oldest layout: three empty lists and a header with type field 0.
  std::vector<uint8_t> old(6, 0);
  for (int32_t v : {6, 4, 70, 70, 850, 600, 20, 20, 850, 700, 0, 200, 0}) {
    for (int i = 0; i < 4; ++i) old.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::ofstream(dir / "old.wex", std::ios::binary)
      .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));

  const auto run = RunTool({"save", dir / "old.wex", "-o", dir / "new.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto info = nlohmann::json::parse(RunTool({"info", dir / "new.wex", "--json"}).out);
  EXPECT_EQ(info["version"], "6.2.1");
  EXPECT_EQ(info["pageSizeType"], 2);
}

}  // namespace
}  // namespace nuvel
