// `nuvel-cli edit` with the Edit menu's commands: undo and redo, copy and
// paste, delete, block numbers and the searches, on files.

#include <gtest/gtest.h>

#include <random>

#include "CliTestSupport.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "support/SameBytes.h"

namespace nuvel {
namespace {

using test::RunTool;

// A random number from std::random_device is appended, so each call asks for a differently named
// folder.
test::TempFolder FreshFolder(const std::string& name) {
  return test::TempFolder(name + "-" + std::to_string(std::random_device{}()));
}

// Lists each function block's comment with its number minus 99, so block number 100 reads as `@1`;
// terminals are skipped and the order is that of m_listBlocks. A failed load is reported but still
// returns the list.
std::vector<std::string> Comments(const std::string& path) {
  CVynDoc doc;
  EXPECT_TRUE(LoadDocument(doc, path));
  std::vector<std::string> out;
  for (const auto& b : doc.m_listBlocks)
    if (b->IsFunctionBlock())
      out.push_back(b->m_strComment + "@" + std::to_string(b->m_nNoBlock - 99));
  return out;
}

// Three ANDs B1..B3 with comments c1..c3, saved.
std::string ThreeGates(const test::TempFolder& dir) {
  // The three gates sit at x 300, 380 and 460 on y 200, each 35 by 50.
  CVynDoc doc;
  doc.m_nInputs = 6;
  doc.m_nOutputs = 4;
  doc.InitNewDiagram();
  for (int i = 0; i < 3; ++i) {
    auto b = std::make_unique<CBlockObj>(types::kAnd);
    b->m_pointLeftTop = {300 + 80 * i, 200};
    b->m_nWidth = 35;
    b->m_nHeight = 50;
    b->m_strComment = "c" + std::to_string(i + 1);
    doc.AddBlock(std::move(b));
  }
  const std::string path = dir / "three.wex";
  EXPECT_TRUE(SaveDocument(doc, path));
  return path;
}

TEST(EditMenuCliTest, UndoAndRedoGiveTheDiagramBeforeAndAfter) {
  const auto dir = FreshFolder("cli-undo");
  const std::string before = dir / "before.wex", after = dir / "after.wex",
                    undone = dir / "undone.wex", redone = dir / "redone.wex";
  ASSERT_EQ(RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-o", before}).exitCode, 0);
  ASSERT_EQ(RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e", "place OR 400 300",
                     "-o", after})
                .exitCode,
            0);
  auto run = RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e", "place OR 400 300",
                      "-e", "undo", "-o", undone});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  run = RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e", "place OR 400 300", "-e",
                 "undo", "-e", "undo", "-e", "redo", "-e", "redo", "-o", redone});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The time stamp of the print label differs from run to run: compare the diagrams' blocks.
  EXPECT_EQ(Comments(undone).size(), 1u);
  EXPECT_EQ(Comments(redone).size(), 2u);
  CVynDoc a, b;
  ASSERT_TRUE(LoadDocument(a, after));
  ASSERT_TRUE(LoadDocument(b, redone));
  // Only the time stamp differs from run to run, so it is copied across before the saved bytes are
  // compared.
  b.m_timeDate = a.m_timeDate;
  EXPECT_TRUE(test::SameBytes(SaveDocumentToBytes(a), SaveDocumentToBytes(b)));
}

TEST(EditMenuCliTest, CopyPasteDeleteNumberAndFindWorkOnAFile) {
  const auto dir = FreshFolder("cli-editmenu");
  const std::string in = ThreeGates(dir), out = dir / "out.wex";
  // Only paste, find-comment, find-number and select-all print a line. Copies of B1 and B2 are
  // pasted as B4 and B5. After `delete B2` the four gates are numbered 1 to 4, and `number B1 3`
  // moves c1's gate to 3.
  const auto run = RunTool({"edit", in, "-e", "copy B1 B2", "-e", "paste 300 400", "-e",
                            "delete B2", "-e", "number B1 3", "-e", "find-comment C1", "-e",
                            "find-number 4", "-e", "select-all", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // `find-comment C1` matches both c1 gates despite the case.
  EXPECT_EQ(run.out, "B4 B5\nB2 B3\nB4\nB1 B2 B3 B4\n");
  EXPECT_EQ(Comments(out), (std::vector<std::string>{"c3@1", "c1@2", "c1@3", "c2@4"}));
}

TEST(EditMenuCliTest, RefusalsPrintTheMessageAndExitWithTwo) {
  struct Case {
    std::vector<std::string> commands;
    std::string error;
  };
  const Case cases[] = {
      {{"undo"}, "nothing to undo"},
      {{"redo"}, "nothing to redo"},
      {{"delete I1"}, "terminals are never deleted"},
      {{"delete 1"}, "no line 1"},
      {{"copy B1 I1"}, "only gates and function blocks are cut or copied"},
      {{"paste 300 300"}, "nothing was copied or cut"},
      {{"number B1 9"}, "The current setting is outside the active widow frame B3"},
      {{"number I1 2"}, "terminals keep their numbers"},
      {{"find-comment pump"}, "No Block found with this comment"},
      {{"find-number 7"}, "No Block found with this comment"},
  };
  const auto dir = FreshFolder("cli-editmenu-refused");
  // One input file serves every case, since no refused command writes the output.
  const std::string in = ThreeGates(dir), out = dir / "out.wex";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands.front());
    std::vector<std::string> args = {"edit", in};
    for (const auto& command : c.commands) args.insert(args.end(), {"-e", command});
    args.insert(args.end(), {"-o", out});
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
}  // namespace nuvel
