/*
 * Runs the command-line tool in-process and reads each result back through info --json. convert12
 * is checked on a new six-input diagram, on a four-input fixture whose blocks and lines must
 * survive, and on an already twelve-input diagram that is written back unchanged with a note.
 * Opening a diagram whose block links have no lines is checked to draw those lines with a note,
 * and saving it is checked to leave nothing further to repair.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliTestSupport.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel {
namespace {

using test::RunTool;

// A new six-input diagram converts to 12x8 with 20 blocks; the eleventh is block number 16 with id
// 150.
TEST(CliConvertTest, SixInputDiagramBecomesTwelveInputs) {
  test::TempFolder dir("cli-convert");
  ASSERT_EQ(RunTool({"new", "6", "-o", dir / "six.wex"}).exitCode, 0);
  const auto run = RunTool({"convert12", dir / "six.wex", "-o", dir / "twelve.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto d = nlohmann::json::parse(RunTool({"info", dir / "twelve.wex", "--json"}).out);
  EXPECT_EQ(d["inputs"], 12);
  EXPECT_EQ(d["outputs"], 8);
  ASSERT_EQ(d["blocks"].size(), 20u);
  EXPECT_EQ(d["blocks"][10]["no"], 16);
  EXPECT_EQ(d["blocks"][10]["id"], 150);
}

TEST(CliConvertTest, FourInputDiagramKeepsItsBlocksAndLines) {
  test::TempFolder dir("cli-convert4");
  const std::string small = std::string(NUVEL_FIXTURES) + "/small4.wex";
  // The fixture's own info gives the counts the converted diagram is compared with.
  const auto before = nlohmann::json::parse(RunTool({"info", small, "--json"}).out);
  const auto run = RunTool({"convert12", small, "-o", dir / "twelve.wex"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto d = nlohmann::json::parse(RunTool({"info", dir / "twelve.wex", "--json"}).out);
  EXPECT_EQ(d["inputs"], 12);
  EXPECT_EQ(d["outputs"], 8);
  EXPECT_EQ(d["lines"], before["lines"]);
  EXPECT_EQ(d["stepsUsed"], before["stepsUsed"]);
  // New terminals follow the old blocks: inputs 14..21, then outputs 52..57.
  const auto& blocks = d["blocks"];
  // Fourteen new terminals: eight inputs numbered 14..21, then six outputs 52..57, so the first
  // output sits eight places after the old blocks.
  ASSERT_EQ(blocks.size(), before["blocks"].size() + 14);
  const size_t first = before["blocks"].size();
  EXPECT_EQ(blocks[first]["no"], 14);
  EXPECT_EQ(blocks[first]["id"], 148);
  EXPECT_EQ(blocks[first]["links"][0], 5);
  EXPECT_EQ(blocks[first + 8]["no"], 52);
  EXPECT_EQ(blocks[first + 8]["id"], 156);
  EXPECT_EQ(blocks[first + 8]["links"][0], 15);
  EXPECT_EQ(blocks.back()["no"], 57);

  // A diagram for the large controller is written back unchanged, with a note.
  const auto again = RunTool({"convert12", dir / "twelve.wex", "-o", dir / "same.wex"});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_NE(again.err.find("saved unchanged"), std::string::npos);
}

TEST(CliOpenTest, MissingLinesAreRepairedAndSaid) {
  test::TempFolder dir("cli-repair");
  CVynDoc doc;
  // One AND block whose pin links are set but for which no lines are drawn.
  test::MakeOneAndDiagram(doc, {13, 1, 23, 23});
  ASSERT_TRUE(SaveDocument(doc, dir / "unlinked.wex"));

  // Opening repairs the lines, reports it on stderr, and still exits 0.
  const auto run = RunTool({"info", dir / "unlinked.wex", "--json"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("lines repaired"), std::string::npos);
  const auto d = nlohmann::json::parse(run.out);
  ASSERT_EQ(d["lines"].size(), 2u);  // from I1, and to Q1
  EXPECT_EQ(d["lines"][0]["to"]["pin"], 1);
  EXPECT_EQ(d["lines"][1]["to"]["pin"], 2);

  // Saving writes the repaired lines, so opening the saved copy prints nothing on stderr.
  ASSERT_EQ(RunTool({"save", dir / "unlinked.wex", "-o", dir / "linked.wex"}).exitCode, 0);
  EXPECT_EQ(RunTool({"info", dir / "linked.wex"}).err, "");  // nothing left to repair
}

}  // namespace
}  // namespace nuvel
