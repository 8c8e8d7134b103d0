// `nuvel-cli edit` draws lines with the clicks of line drawing: the one-AND
// diagram linked on the command line compiles to the same program as the
// same diagram drawn by hand through the view; refusals print the program's
// own message; a segment can be dragged.

#include <gtest/gtest.h>

#include <random>

#include "CliTestSupport.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/HeadlessViewHost.h"
#include "editor/LineMenu.h"
#include "editor/VynView.h"

namespace nuvel {
namespace {

using test::RunTool;

// A random number from std::random_device is appended to the base name, so each call asks for a
// differently named folder even when the same test runs again.
test::TempFolder FreshFolder(const std::string& name) {
  return test::TempFolder(name + "-" + std::to_string(std::random_device{}()));
}

// The one-AND diagram drawn by hand: File New, the palette's AND placed with
// a click, then line drawing from pin to pin.
void DrawByHand(const std::string& path) {
  CVynDoc doc;
  doc.OnNewDocument();
  // Six inputs and four outputs match the command line's `--new 6x4`, so the hand-drawn and
  // command-line diagrams start from the same controller.
  doc.m_nInputs = 6;
  doc.m_nOutputs = 4;
  doc.InitNewDiagram();
  CHeadlessViewHost host;
  CVynView view(doc, host);
  view.OnInitialUpdate();
  // The layout timer's tick is delivered by hand before the first click.
  view.OnTimer(CVynView::kLayoutTimer);
  // Each click is a move, a press and a release at one point, in the order a mouse reports them.
  auto click = [&](CPoint p) {
    view.OnMouseMove({p});
    view.OnLButtonDown({p, true});
    view.OnLButtonUp({p});
  };
  view.StartPlacing(1, 300);
  // The click lands at (300, 200), the point the command line's `place AND 300 200` names.
  click({300, 200});
  // Finds the block by its number and returns the centre of pin `p`; a number with no block yields
  // CPoint{}. The numbers pair with the command line's names: 10 and 11 for I1 and I2, 100 for B1,
  // 50 for Q1.
  auto pin = [&](int number, int p) {
    for (const auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return doc.GetBlockPinRect(*b, p)->CenterPoint();
    }
    return CPoint{};
  };
  // In line-drawing mode each pair of clicks, start pin then end pin, draws one line, so the three
  // pairs below repeat the three `link` steps.
  view.OnCommand(cmd::kLink);
  for (auto [from, to] : {std::pair{pin(10, 0), pin(100, 1)}, std::pair{pin(11, 0), pin(100, 2)},
                          std::pair{pin(100, 0), pin(50, 2)}}) {
    click(from);
    click(to);
  }
  ASSERT_EQ(doc.m_listLines.size(), 3u);
  ASSERT_TRUE(SaveDocument(doc, path));
}

TEST(EditLinkCliTest, LinkedOnTheCommandLineCompilesAsDrawnByHand) {
  const auto dir = FreshFolder("cli-edit-link");
  const std::string edited = dir / "and.wex";
  const std::string hand = dir / "hand.wex";
  const auto run = RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e", "link I1 B1.1",
                            "-e", "link I2 B1.2", "-e", "link B1.0 Q1", "-o", edited});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  DrawByHand(hand);
  const auto fromCli = RunTool({"compile", edited, "--json"});
  const auto byHand = RunTool({"compile", hand, "--json"});
  ASSERT_EQ(fromCli.exitCode, 0) << fromCli.out << fromCli.err;
  ASSERT_EQ(byHand.exitCode, 0) << byHand.out << byHand.err;
  // The JSON outputs are compared as whole strings, so any difference in the compiled program
  // fails the test.
  EXPECT_EQ(fromCli.out, byHand.out);

  CVynDoc doc;
  // The edited file also reloads with one line per `link` step.
  ASSERT_TRUE(LoadDocument(doc, edited));
  EXPECT_EQ(doc.m_listLines.size(), 3u);
}

TEST(EditLinkCliTest, RefusedLinksPrintTheProgramsMessage) {
  struct Case {
    std::vector<std::string> commands;
    std::string error;
  };
  // In order: a second line into the already linked input B1.1, a line between two inputs of one
  // block, a free end outside the window, I9 on a six-input controller, and a block named without
  // a pin.
  const Case cases[] = {
      {{"place AND 300 200", "link I1 B1.1", "link I2 B1.1"}, "Invalid link"},
      {{"place AND 300 200", "link B1.1 B1.2"}, "Invalid link"},
      {{"place AND 300 200", "link B1.0 @1200,300"}, "Error: Please point inside active Window."},
      {{"link I9 Q1"}, "no pin I9"},
      {{"place AND 300 200", "link B1 Q1"}, "no pin B1"},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, so a file left by an earlier case cannot affect the existence
    // check.
    const auto dir = FreshFolder("cli-edit-link-refused");
    const std::string out = dir / "out.wex";
    std::vector<std::string> args{"edit", "--new", "6x4"};
    for (const auto& command : c.commands) {
      args.push_back("-e");
      args.push_back(command);
    }
    args.push_back("-o");
    args.push_back(out);
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2) << c.error;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // A refused command leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(out)) << c.error;
  }
}

TEST(EditLinkCliTest, LabelLinesCutLinesAndADraggedSegment) {
  const auto dir = FreshFolder("cli-edit-lines");
  const std::string out = dir / "lines.wex";
  // The first link is drawn `cut`, the second is dragged, and the third ends at a free point.
  const auto run = RunTool({"edit", "--new", "6x4", "-e", "place AND 300 200", "-e",
                            "place OR 541 300", "-e", "link B1.0 B2.2 cut", "-e", "link B1.0 B2.1",
                            "-e", "drag-segment 2 2 30 0", "-e", "link B2.0 @700,250", "-o", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  CVynDoc doc;
  ASSERT_TRUE(LoadDocument(doc, out));
  ASSERT_EQ(doc.m_listLines.size(), 3u);
  EXPECT_EQ(doc.m_listLines[0]->m_nShowMode, 2);
  const auto& dragged = doc.m_listLines[1]->m_arrRoute;
  ASSERT_EQ(dragged.size(), 4u);
  EXPECT_EQ(dragged[1].x, 438 + 30);
  EXPECT_EQ(dragged[2].x, 438 + 30);
  // A dragged segment marks the document's routes as edited.
  EXPECT_EQ(doc.m_bRoutesEdited, 1);
  // The line to a free point is saved as a numbered line with its end at the point given.
  EXPECT_EQ(doc.m_listLines[2]->m_bNumbered, 1);
  EXPECT_EQ(doc.m_listLines[2]->m_pointEnd, CPoint(700, 250));
}

TEST(EditLinkCliTest, LineNumberRenumbersALabelLineOrExitsWithLineError) {
  const auto dir = FreshFolder("cli-edit-line-number");
  // Labels: line 1 from B1's output is L0, line 2 from B2's output L1, line 3
  // into B3's input 1 reads L0; line 4 is a drawn line.
  const std::vector<std::string> diagram = {"edit",
                                            "--new",
                                            "6x4",
                                            "-e",
                                            "place AND 300 200",
                                            "-e",
                                            "place OR 300 400",
                                            "-e",
                                            "place OR 600 200",
                                            "-e",
                                            "link B1.0 @400,150",
                                            "-e",
                                            "link B2.0 @400,350",
                                            "-e",
                                            "link B3.1 @560,150",
                                            "-e",
                                            "link B1.0 B2.1"};
  struct Case {
    const char* step;
    int exitCode;
    const char* error;
  };
  const Case cases[] = {
      {"line-number 3 1", 0, ""},
      {"line-number 2 0", 2, "Line Error"},
      {"line-number 4 7", 2, "not a label line"},
      {"line-number 9 1", 2, "no line 9"},
  };
  for (const Case& c : cases) {
    const std::string out = dir / "lines.wex";
    // Every case shares one path, so the file is removed first and the existence check sees only
    // this run's result.
    std::filesystem::remove(out);
    auto args = diagram;
    for (const char* word : {"-e", c.step, "-o"}) args.push_back(word);
    args.push_back(out);
    const auto run = RunTool(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.step << run.err;
    // For the accepted step the error is empty, and finding an empty string returns 0, so this
    // check passes whatever standard error holds.
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    if (c.exitCode != 0) {
      EXPECT_FALSE(std::filesystem::exists(out)) << c.step;
      continue;
    }
    CVynDoc doc;
    ASSERT_TRUE(LoadDocument(doc, out));
    ASSERT_EQ(doc.m_listLines.size(), 4u);
    EXPECT_EQ(doc.m_listLines[2]->m_nLineNo, 1);
    EXPECT_EQ(doc.m_listLines[2]->m_pEndBlock, nullptr);
  }
}

}  // namespace
}  // namespace nuvel
