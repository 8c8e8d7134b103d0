// nuvel-cli print, through the real printing back end.

#include <gtest/gtest.h>

#ifdef NUVEL_CLI_PRINT

#include <QImage>

#include "CliTestSupport.h"
#include "support/PdfCheck.h"

namespace nuvel {

namespace {

// The fixture diagram is read from the folder the build names in NUVEL_FIXTURES.
const std::string kFixture = std::string(NUVEL_FIXTURES) + "/every_block.wex";

// A4, A3 and A2 landscape in points.
constexpr double kA4W = 841.89, kA4H = 595.28, kA3W = 1190.55, kA2W = 1683.78;

}  // namespace

// Each case prints to PDF and checks the single page's media box against landscape paper, to
// within one point. With no --page the diagram's stored page is used. A3 landscape is 1190.55 by
// 841.89, so its height equals the A4 width, and a2 in lower case is accepted too.
TEST(PrintCliTest, PrintsOnePdfPageOnThePaperOfThePage) {
  test::CUniqueTempFolder dir;
  struct Case {
    std::vector<std::string> page;
    double width, height;
  };
  const Case cases[] = {
      {{}, kA4W, kA4H},  // the stored page
      {{"--page", "A3"}, kA3W, kA4W},
      {{"--page", "a2"}, kA2W, kA3W},
  };
  for (const Case& c : cases) {
    // Every case writes to the same path, so each run overwrites the previous file before it is
    // read.
    const std::string pdf = dir / "out.pdf";
    std::vector<std::string> args = {"print", kFixture, "--pdf", pdf};
    args.insert(args.end(), c.page.begin(), c.page.end());
    const test::CliRun run = test::RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "printed 1 page to " + pdf + "\n");
    const std::string bytes = test::ReadBytes(pdf);
    EXPECT_EQ(test::PdfPageCount(bytes), 1);
    const auto box = test::PdfMediaBox(bytes);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->width, c.width, 1.0);
    EXPECT_NEAR(box->height, c.height, 1.0);
  }
}

// Four --label options fill the title block. The PDF is turned back into text, and each value is
// searched for as printed, together with the diagram's file name.
TEST(PrintCliTest, TheLabelIsPrintedAsText) {
  test::CUniqueTempFolder dir;
  const std::string pdf = dir / "label.pdf";
  const test::CliRun run = test::RunTool({"print", kFixture, "--pdf", pdf, "--label",
                                          "title=Pump station", "--label", "drawnby=Ana", "--label",
                                          "revision=2.5", "--label", "date=2024-03-01 15:04:05"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto text = test::PdfText(pdf);
  // Without pdftotext the text cannot be extracted, so the test is skipped instead of failed.
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  // pdftotext gives runs of blanks as one.
  for (const char* expected : {"Title : Pump station", "DrawBy : Ana", "Revision : +2\\.50",
                               "Date : 2024-3-1 15:4:5", "every_block\\.wex"}) {
    // The patterns show how the values are formatted: " +" allows a run of blanks, revision 2.5
    // appears with two decimals as 2.50, the date loses its leading zeros, and the dot in the file
    // name is escaped for the regex.
    EXPECT_TRUE(std::regex_search(*text, std::regex(expected))) << expected << "\n" << *text;
  }
}

TEST(PrintCliTest, APngPictureOfThePaperAtTheChosenResolution) {
  test::CUniqueTempFolder dir;
  const std::string png = dir / "page.png";
  const test::CliRun run = test::RunTool({"print", kFixture, "--png", png, "--dpi", "50"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  // A4 landscape at 50 dots per inch.
  EXPECT_NEAR(image.width(), 297 / 25.4 * 50, 1.0);
  EXPECT_NEAR(image.height(), 210 / 25.4 * 50, 1.0);
  // Printed, not blank: the active window's colour fills much of the middle.
  EXPECT_NE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
}

// Each case checks the exit code and a fragment of the error. Exit 2 covers a refused command
// line, a bad --page, --label or --dpi value, an unknown printer and a missing diagram. Exit 1
// covers a page too small for the diagram and an output file that cannot be created.
TEST(PrintCliTest, RefusalsAndBadArguments) {
  test::CUniqueTempFolder dir;
  const std::string pdf = dir / "x.pdf";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {{"print", kFixture}, 2, "exactly one of"},
      {{"print", kFixture, "--pdf", pdf, "--png", dir / "x.png"}, 2, "exactly one of"},
      {{"print", kFixture, "--pdf", pdf, "--page", "A5"}, 2, "--page A5"},
      {{"print", kFixture, "--pdf", pdf, "--label", "colour=red"}, 2, "unknown label field"},
      {{"print", kFixture, "--pdf", pdf, "--label", "size=toolong"}, 2, "at most 5"},
      {{"print", kFixture, "--pdf", pdf, "--label", "title"}, 2, "KEY=VALUE"},
      {{"print", kFixture, "--png", dir / "y.png", "--dpi", "5"}, 2, "--dpi"},
      {{"print", kFixture, "--printer", "no-such-printer"}, 2, "no printer named"},
      {{"print", dir / "missing.wex", "--pdf", pdf}, 2, "missing.wex"},
      // Smaller than the window's minimum, or too small for the diagram's blocks.
      {{"print", kFixture, "--pdf", pdf, "--page", "100x100mm"}, 1, "does not fit"},
      {{"print", kFixture, "--pdf", pdf, "--page", "160x120mm"}, 1, "does not fit"},
      {{"print", kFixture, "--pdf", dir / "no/such/folder/x.pdf"}, 1, "cannot create a file"},
  };
  for (const Case& c : cases) {
    const test::CliRun run = test::RunTool(c.args);
    // The last argument is printed so that a failing case can be told apart from the others.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.message << "\n" << run.err;
  }
  // Several cases name x.pdf as their output, yet none of them may leave it behind.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace nuvel

#endif
