// nuvel-cli export-view: pictures of either view, at rest and at a moment
// of a simulation.

#include <gtest/gtest.h>

#ifdef NUVEL_CLI_PRINT

#include <QImage>
#include <fstream>

#include "CliTestSupport.h"
#include "base/WholeFile.h"
#include "doc/DocFile.h"
#include "fixtures/SampleClips.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "sim/EmulationPanel.h"

namespace nuvel {
namespace {

// I1 and I2 into an AND that drives Q1.
std::string OneAnd(const test::TempFolder& dir) {
  CVynDoc doc;
  test::MakeOneAndDiagram(doc, {links::kFirstOutput, 1, 2, links::kOpen});
  const std::string path = dir / "one_and.wex";
  EXPECT_TRUE(SaveDocument(doc, path));
  return path;
}

QColor PixelAt(const QImage& image, CPoint p) {
  return image.pixelColor(p.x, p.y);
}

TEST(ExportViewCliTest, ThePanelShowsTheOutputsOfTheMomentAsked) {
  test::TempFolder dir("cli-export-view");
  const std::string diagram = OneAnd(dir);
  { std::ofstream(dir / "in.csv") << "t_ms,I1,I2\n0,1,0\n100,1,1\n"; }
  const CEmulationPanel panel(false);
  const CPoint q1 = panel.OutputBox(1).CenterPoint();
  const CPoint i2 = panel.InputBox(2).CenterPoint();
  struct Case {
    const char* at;
    QColor q1, i2;
  };
  const Case cases[] = {{"50", Qt::white, Qt::white},
                        {"200", QColor(255, 0, 0), QColor(255, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const std::string png = dir / "panel.png";
    const auto run = test::RunTool({"export-view", diagram, "--emulation", "--inputs",
                                    dir / "in.csv", "--at", c.at, "-o", png});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "wrote 1000 x 800 picture to " + png + "\n");
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(PixelAt(image, q1), c.q1);
    EXPECT_EQ(PixelAt(image, i2), c.i2);
  }
}

TEST(ExportViewCliTest, TheEditorViewAtRestAndRefusals) {
  test::TempFolder dir("cli-export-editor");
  const std::string diagram = OneAnd(dir);
  const std::string png = dir / "editor.png";
  auto run = test::RunTool({"export-view", diagram, "-o", png});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The whole sheet's window with a margin of 40 pixels.
  CVynDoc read;
  ASSERT_TRUE(LoadDocument(read, diagram));
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), read.m_rectLogic.right + 40);
  EXPECT_EQ(image.height(), read.m_rectLogic.bottom + 40);

  // A diagram without blocks cannot be simulated; a missing file cannot be read.
  CVynDoc empty;
  empty.m_nInputs = 6;
  empty.m_nOutputs = 4;
  empty.InitNewDiagram();
  ASSERT_TRUE(SaveDocument(empty, dir / "empty.wex"));
  run = test::RunTool({"export-view", dir / "empty.wex", "--at", "10", "-o", png});
  EXPECT_EQ(run.exitCode, exitcode::kRefused);
  EXPECT_NE(run.err.find("0 Blocks Used"), std::string::npos) << run.err;
  run = test::RunTool({"export-view", dir / "missing.wex", "-o", png});
  EXPECT_EQ(run.exitCode, exitcode::kBadInput);
}

// The picture a diagram's picture object names shows as the window shows it.
TEST(ExportViewCliTest, TheEmulationViewShowsTheDiagramsPictures) {
  test::TempFolder dir("cli-export-picture");
  QImage green(8, 6, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  ASSERT_TRUE(green.save(QString::fromStdString(dir / "lamp.bmp"), "BMP"));
  CVynDoc doc;
  test::MakeOneAndDiagram(doc, {links::kFirstOutput, 1, 2, links::kOpen});
  auto picture = std::make_unique<CBitmapObj>();
  picture->m_position = {300, 600, 340, 630};
  picture->m_strPath = dir / "lamp.bmp";
  doc.m_listDrawObjs.push_back(std::move(picture));
  const std::string diagram = dir / "picture.wex";
  ASSERT_TRUE(SaveDocument(doc, diagram));
  const std::string png = dir / "emulation.png";
  const auto run = test::RunTool({"export-view", diagram, "--emulation", "-o", png});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(PixelAt(image, {320, 615}), QColor(0, 255, 0));
}

TEST(ExportViewCliTest, AnimationsPlayTheirClipWhenAsked) {
  test::TempFolder dir("cli-export-avi");
  std::string error;
  const std::string clip = dir / "fan.avi";
  ASSERT_TRUE(WriteFileReplacing(clip, test::clips::BuildClip(test::clips::Fan()), error));
  CVynDoc doc;
  doc.m_nInputs = 6;
  doc.m_nOutputs = 4;
  doc.InitNewDiagram();
  // The 32 x 32 fan drawn twice as large; another animation whose file is gone.
  auto fan = std::make_unique<CDrawAvi>();
  fan->m_position = {600, 100, 664, 164};
  fan->m_strPath = clip;
  doc.m_listDrawObjs.push_back(std::move(fan));
  auto gone = std::make_unique<CDrawAvi>();
  gone->m_position = {700, 100, 764, 164};
  gone->m_strPath = dir / "gone.avi";
  doc.m_listDrawObjs.push_back(std::move(gone));
  // A clip named by another PC's path is found beside the diagram.
  auto moved = std::make_unique<CDrawAvi>();
  moved->m_position = {800, 100, 864, 164};
  moved->m_strPath = "C:\\Plant\\fan.avi";
  doc.m_listDrawObjs.push_back(std::move(moved));
  const std::string diagram = dir / "fan.wex";
  ASSERT_TRUE(SaveDocument(doc, diagram));

  const auto draw = [&](const char* play) {
    const std::string png = dir / (std::string("fan-") + play + ".png");
    const auto run =
        test::RunTool({"export-view", diagram, "--emulation", "--play", play, "-o", png});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "nuvel-cli: Animation file not found: " + (dir / "gone.avi") + "\n");
    return QImage(QString::fromStdString(png));
  };
  const QImage first = draw("0");
  const QImage second = draw("80");
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  const QColor blade(0x90, 0xB0, 0xF0);
  const QColor hub(0x30, 0x30, 0x30);
  const QColor teal(0x00, 0x80, 0x80);
  // Clip pixel (26, 15) lies on the first frame's blade and beside the second's.
  EXPECT_EQ(PixelAt(first, {652, 130}), blade);
  EXPECT_EQ(PixelAt(first, {852, 130}), blade);
  EXPECT_NE(PixelAt(second, {652, 130}), blade);
  EXPECT_EQ(PixelAt(second, {632, 132}), hub);
  // The background colour of the clip shows what lies behind it.
  EXPECT_NE(PixelAt(first, {601, 101}), teal);
  EXPECT_EQ(PixelAt(first, {601, 101}), PixelAt(first, {590, 101}));
  EXPECT_EQ(PixelAt(second, {652, 130}), PixelAt(second, {590, 130}));
  // Without --play the clips show their first frame, as the window shows
  // them when its emulation view opens.
  const std::string png = dir / "still.png";
  const auto run = test::RunTool({"export-view", diagram, "--emulation", "-o", png});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(PixelAt(QImage(QString::fromStdString(png)), {652, 130}), blade);
}

}  // namespace
}  // namespace nuvel

#endif
