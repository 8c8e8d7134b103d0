/*
 * Drives the edit command in-process, with commands given as -e arguments or in a --script file,
 * on a new or an opened diagram. Each accepted command prints the labels it touched on stdout, and
 * a refused one gives exit 2 with the command and its message on stderr, leaving the -o file
 * unwritten. Saved files are loaded again with LoadDocument to check block numbers, types,
 * positions and stored zoom; labels B1, B2 are blocks 100, 101. Later tests check that lines and
 * zoom survive repeated open, band and save rounds byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "CliTestSupport.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"

namespace nuvel {
namespace {

using test::RunTool;

// A folder of its own for each test run.
test::TempFolder FreshFolder(const std::string& name) {
  // A random number is appended to the name, so runs of the same test get different folders.
  return test::TempFolder(name + "-" + std::to_string(std::random_device{}()));
}

// Linear search by block number; returns the first match, or nullptr if none.
const CBlockObj* FindByNumber(const CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

// Commands run on a new diagram, the last of them refused: exit 2, stderr
// says `error`, and -o is not written.
struct RefusalCase {
  std::vector<std::string> commands;
  std::string error;
};

// Only the last command may be refused; earlier ones must succeed, and stderr must name the
// refused command followed by ": ".
void ExpectRefusedWritingNothing(const RefusalCase& c) {
  const auto dir = FreshFolder("cli-edit-refused");
  const std::string out = dir / "never.wex";
  std::vector<std::string> args{"edit", "--new", "6x4"};
  for (const auto& cmd : c.commands) {
    args.push_back("-e");
    args.push_back(cmd);
  }
  args.push_back("-o");
  args.push_back(out);
  const auto run = RunTool(args);
  EXPECT_EQ(run.exitCode, 2) << c.commands.back();
  EXPECT_NE(run.err.find(c.commands.back() + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out)) << c.commands.back();
}

// B1 moves from (300, 200) by (50, 20) to (350, 220); the band 250..380 by 150..280 then holds B1
// but not B2 at (400, 300), so it prints B1. select prints labels in the order given.
TEST(EditCliTest, PlacesMovesAndSelectsWithTheMouseAndSaves) {
  const auto dir = FreshFolder("cli-edit");
  const std::string out = dir / "edited.wex";
  const auto run =
      RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e", "place TON 400 300", "-e",
               "move B1 50 20", "-e", "select B2 B1", "-e", "band 250 150 380 280", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "B1\nB2\nB2 B1\nB1\n");
  CVynDoc doc;
  ASSERT_TRUE(LoadDocument(doc, out));
  const CBlockObj* b1 = FindByNumber(doc, 100);
  const CBlockObj* b2 = FindByNumber(doc, 101);
  ASSERT_TRUE(b1 && b2);
  EXPECT_EQ(b1->m_nTypeCom, 300);
  EXPECT_EQ(b1->m_pointLeftTop, CPoint(350, 220));
  EXPECT_EQ(b2->m_nTypeCom, 400);
  EXPECT_EQ(b2->m_pointLeftTop, CPoint(400, 300));
}

// The first two cases differ only in y: 650 is outside the window, 600 is inside it but outside
// the placing area.
TEST(EditCliTest, ARefusalPrintsTheMessageAndWritesNothing) {
  const RefusalCase cases[] = {
      {{"place AND 300 650"}, "ERROR: Block can not be placed outside the active Window"},
      {{"place AND 300 600"}, "outside the area where blocks are placed"},
      {{"place FOO 300 200"}, "unknown block type FOO"},
      {{"place AND 300"}, "usage: place TYPE X Y"},
      {{"place AND 300 200", "move B1 800 0"},
       "ERROR: Block can not be placed outside the active Window"},
      {{"move B9 10 10"}, "no block B9"},
      {{"frobnicate"}, "unknown command frobnicate"},
      {{"zoom 80"}, "the zoom is 150, 100, 75 or 50"},
      {{"place AND 300 200", "band 310 210 400 400"}, "a band starts on empty canvas"},
  };
  for (const RefusalCase& c : cases) ExpectRefusedWritingNothing(c);
}

// The script's comment and blank line are skipped; the refused first place means OR becomes B1,
// block 100, and --keep-going gives exit 1 and still writes -o.
TEST(EditCliTest, KeepGoingWritesTheRestAndStillReportsTheRefusal) {
  const auto dir = FreshFolder("cli-edit-keep");
  const std::string out = dir / "kept.wex";
  const std::string script = dir / "steps.txt";
  std::ofstream(script) << "# two blocks, one refused\nplace AND 300 650\n\nplace OR 300 200\n";
  const auto run =
      RunTool({"edit", "--new", "12x8", "--script", script, "--keep-going", "-o", out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "B1\n");
  EXPECT_NE(run.err.find("place AND 300 650"), std::string::npos);
  CVynDoc doc;
  ASSERT_TRUE(LoadDocument(doc, out));
  EXPECT_EQ(doc.m_nInputs, 12);
  ASSERT_NE(FindByNumber(doc, 100), nullptr);
  EXPECT_EQ(FindByNumber(doc, 100)->m_nTypeCom, 301);
}

// The opened diagram already holds B1, so the new block is B2. No source, both a file and --new,
// or a missing script file each give exit 2.
TEST(EditCliTest, EditsAnOpenedDiagramAndNeedsExactlyOneSource) {
  const auto dir = FreshFolder("cli-edit-open");
  const std::string first = dir / "first.wex";
  const std::string second = dir / "second.wex";
  ASSERT_EQ(RunTool({"edit", "--new", "6x4", "-e", "place NOT 300 200", "-o", first}).exitCode, 0);
  const auto run = RunTool({"edit", first, "-e", "place XOR 500 300", "-o", second});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "B2\n");
  EXPECT_EQ(RunTool({"edit", "-e", "zoom 100"}).exitCode, 2);
  EXPECT_EQ(RunTool({"edit", first, "--new", "6x4"}).exitCode, 2);
  EXPECT_EQ(RunTool({"edit", "--new", "6x4", "--script", dir / "missing.txt"}).exitCode, 2);
}

// Coordinates and offsets beyond what a diagram can hold are refused before
// any step of the gesture is worked out: no sum or step can wrap around.
TEST(EditCliTest, CoordinatesBeyondTheAreaAreRefusedBeforeAnyStep) {
  // Every case is refused by the range check on the number itself, whatever the command.
  const std::string range = ": coordinates and offsets are whole numbers from -1000000 to 1000000";
  const RefusalCase cases[] = {
      {{"place AND 300 200", "move B1 100000000 0"}, "100000000 is out of range" + range},
      {{"place AND 300 200", "move B1 0 -2147483648"}, "-2147483648 is out of range" + range},
      {{"band -2147483648 0 2147483647 10"}, "-2147483648 is out of range" + range},
      {{"band 700 400 700 99999999999999999999"}, "99999999999999999999 is out of range" + range},
      {{"place AND 2147483647 0"}, "2147483647 is out of range" + range},
      {{"place AND 300 2x"}, "2x is not a whole number" + range},
      {{"drag-segment 1 2 2147483647 0"}, "2147483647 is out of range" + range},
      {{"place AND 300 200", "copy B1", "paste 2147483647 2147483647"},
       "2147483647 is out of range" + range},
      {{"place AND 300 200", "link B1.0 @2147483647,300"}, "2147483647 is out of range" + range},
      {{"place AND 300 200", "link I1 B1.1 manual 1000001 300"}, "1000001 is out of range" + range},
  };
  for (const RefusalCase& c : cases) ExpectRefusedWritingNothing(c);
  // The range's own ends are taken; the window then decides.
  const auto dir = FreshFolder("cli-edit-range-ends");
  // ±1000000 pass the range check; the move is then refused only because the block would leave the
  // window.
  const auto run = RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e",
                            "move B1 1000000 -1000000", "-o", dir / "never.wex"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("ERROR: Block can not be placed outside the active Window"),
            std::string::npos)
      << run.err;
}

// A script that cannot be read (a folder, one too large to be a script) is
// an error: exit 2 with the reason, and -o is not written.
TEST(EditCli, AScriptThatCannotBeReadWritesNothing) {
  test::TempFolder dir("edit-bad-script");
  const std::string folder = dir / "steps";
  std::filesystem::create_directory(folder);
  const std::string huge = dir / "huge.txt";
  std::ofstream(huge) << "place AND 300 200\n";
  std::filesystem::resize_file(huge, (16u << 20) + 1);  // sparse: takes no room
  // A folder and a file just over 16 MB are each refused with a reason naming the cause.
  for (const auto& [script, reason] :
       {std::pair{folder, std::string("is a folder")}, std::pair{huge, std::string("16 MB")}}) {
    const std::string out = dir / "out.wex";
    const auto run = RunTool({"edit", "--new", "6x4", "--script", script, "-o", out});
    EXPECT_EQ(run.exitCode, 2) << script;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << script;
  }
}

}  // namespace
}  // namespace nuvel

namespace nuvel {
namespace {

// The diagram saved at 150 % and then opened, banded and saved three times
// (as a user reported it): every save after the first opening gives the same
// file, and the line from B1's output still starts on its pin.
// A short line drawn at 50 % is straightened there, its middle leg a unit
// off where straightening at 100 % would put it: a band released after
// opening leaves it as it is.
TEST(EditCliTest, AShortLineStraightenedAtFiftyPercentStaysThroughABandAtOneHundred) {
  const auto dir = FreshFolder("cli-short-line");
  const std::string made = dir / "made.wex";
  const std::string banded = dir / "banded.wex";
  ASSERT_EQ(RunTool({"edit", "--new", "6x4", "-e", "place AND 110 380", "-e", "zoom 50", "-e",
                     "link I5 B1.1", "-e", "zoom 100", "-o", made})
                .exitCode,
            0);
  // A band released on the opened diagram, after it was made at two zooms, must leave the file as
  // info shows it unchanged.
  ASSERT_EQ(RunTool({"edit", made, "-e", "band 930 495 975 540", "-o", banded}).exitCode, 0);
  const std::string before = RunTool({"info", made}).out;
  const std::string after = RunTool({"info", banded}).out;
  // The route must be present first, so the equality below is not met by two empty listings.
  ASSERT_NE(before.find("route (88,302) (96,302)"), std::string::npos) << before;
  EXPECT_EQ(after, before);
}

TEST(EditCliTest, ADiagramSavedAtAnotherZoomStaysTheSameThroughOpenEditSave) {
  const auto dir = FreshFolder("cli-zoom");
  const std::string file = dir / "z.wex";
  const auto made = RunTool({"edit",
                             "--new",
                             "6x4",
                             "-e",
                             "place AND 400 250",
                             "-e",
                             "place OR 400 400",
                             "-e",
                             "place TON 600 300",
                             "-e",
                             "link I1 B1.1",
                             "-e",
                             "link I2 B1.2",
                             "-e",
                             "link B1.0 B3.1",
                             "-e",
                             "link B3.0 Q1",
                             "-e",
                             "zoom 150",
                             "-o",
                             file});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  std::vector<std::vector<uint8_t>> saves;
  for (int round = 0; round < 3; ++round) {
    // Each round opens and overwrites the same file, so rounds two and three start from the
    // previous round's save.
    const auto run = RunTool({"edit", file, "-e", "band 1300 700 1350 750", "-o", file});
    ASSERT_EQ(run.exitCode, 0) << round << ": " << run.err;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(file, bytes, error));
    saves.push_back(bytes);
  }
  EXPECT_EQ(saves[1], saves[0]);
  EXPECT_EQ(saves[2], saves[0]);
  CVynDoc doc;
  ASSERT_TRUE(LoadDocument(doc, file));
  // zoom 150 is stored as 1.5, yet B1 keeps the (400, 250) it was placed at.
  EXPECT_EQ(doc.m_fStoredZoom, 1.5f);
  const CBlockObj* b1 = FindByNumber(doc, 100);
  ASSERT_TRUE(b1);
  EXPECT_EQ(b1->m_pointLeftTop, CPoint(400, 250));
}

}  // namespace
}  // namespace nuvel
