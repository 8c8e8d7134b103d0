// The emulation view without a window: the panel of both controller
// variants, the colour arithmetic of gradients and elbows, the element
// steps, and clicks on the input boxes while simulating.

#include <gtest/gtest.h>

#include <set>

#include "SimTestSupport.h"
#include "base/CommandIds.h"
#include "base/DrawContext.h"
#include "doc/SimInputs.h"
#include "model/BitmapObj.h"
#include "model/BlockInOut.h"
#include "model/DrawAvi.h"
#include "model/DrawElbow.h"
#include "model/ElementClasses.h"
#include "sim/DrawObjectPaint.h"
#include "sim/DrawTool.h"
#include "sim/DrawView.h"
#include "sim/ElementSteps.h"

namespace nuvel {
namespace {

// Builds the panel for both controller sizes and checks its layout. Input boxes are 20 wide and
// sit above the picture. Output boxes sit below it, with their top at 500 and bottom at 520. Each
// input box starts at or after the right edge of the box before it. Hit-testing the centre of box
// i returns i, and the picture's centre returns 0.
TEST(EmulationPanelTest, BothVariantsLayTheirBoxesOutWithoutOverlap) {
  struct Case {
    int ioTotal, inputs, outputs, outputStep;
    const char* lastInput;
  };
  // With 10 I/O the panel has 6 inputs and 4 outputs, and output boxes are 37 apart. With 20 I/O
  // it has 12 inputs and 8 outputs, 29 apart. Labels past 9 go on in letters, so the twelfth input
  // reads "IC" (10 is IA, 11 is IB).
  const Case cases[] = {{10, 6, 4, 37, "I6"}, {20, 12, 8, 29, "IC"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ioTotal);
    const CEmulationPanel panel = CEmulationPanel::ForIoTotal(c.ioTotal);
    EXPECT_EQ(panel.Inputs(), c.inputs);
    EXPECT_EQ(panel.Outputs(), c.outputs);
    EXPECT_EQ(panel.InputLabel(c.inputs), c.lastInput);
    // The spacing is the distance between the left edges of two neighbouring output boxes, not the
    // width of a box.
    EXPECT_EQ(panel.OutputBox(2).left - panel.OutputBox(1).left, c.outputStep);
    EXPECT_EQ(panel.OutputBox(1).top, 500);
    EXPECT_EQ(panel.OutputBox(1).bottom, 520);
    const CRect picture = panel.PictureRect();
    for (int i = 1; i <= c.inputs; ++i) {
      const CRect box = panel.InputBox(i);
      EXPECT_EQ(box.Width(), 20);
      EXPECT_LT(box.bottom, picture.top);
      // InputAt works from position alone, so a point inside a box's bounds must map back to that
      // box's own number.
      EXPECT_EQ(panel.InputAt(box.CenterPoint()), i);
      if (i > 1) {
        EXPECT_GE(box.left, panel.InputBox(i - 1).right);
      }
    }
    for (int q = 1; q <= c.outputs; ++q) EXPECT_GT(panel.OutputBox(q).top, picture.bottom);
    // A result of 0 means the point is on no input box; click handling later relies on this to
    // ignore such clicks.
    EXPECT_EQ(panel.InputAt(picture.CenterPoint()), 0);
  }
  // The constructor's flag picks a variant directly. Labels are hex-like, so 9 stays a digit and
  // 10 becomes A. The two variants' first output boxes start at different x positions.
  EXPECT_EQ(CEmulationPanel(true).InputLabel(9), "I9");
  EXPECT_EQ(CEmulationPanel(true).InputLabel(10), "IA");
  EXPECT_EQ(CEmulationPanel(false).OutputBox(1).left, 275);
  EXPECT_EQ(CEmulationPanel(true).OutputBox(1).left, 280);
}

// The comparator with operand 2 makes input 2 analog. Its value is stored in tenths of a volt, so
// 61 is drawn as "6.1v" and counts as on. With 60 it is off, which puts the threshold strictly
// above 6.0 V.
TEST(EmulationPanelTest, AnalogInputsShowTheirValueAndAreOnAboveSixVolts) {
  test::SimBench bench;
  bench.Add(types::kComparator, {test::M(1), 2, test::X, test::X});
  bench.SetInput(1, 1);
  bench.SetInput(2, 61);
  CEmulationIo io = EmulationIoOf(bench.doc, DisplayMode::simulation);
  EXPECT_TRUE(io.bAnalog[1]);
  EXPECT_TRUE(CEmulationPanel::IsInputOn(io, 1));
  EXPECT_TRUE(CEmulationPanel::IsInputOn(io, 2));
  CRecordingDrawContext dc;
  const CEmulationPanel panel(true);
  panel.DrawPanel(dc, {0, 0, 1000, 800}, io);
  bool shows61 = false;
  int ons = 0;
  // Counts the TextOut calls that draw "ON". Exactly two are expected: digital I1 set to 1, and
  // analog I2 above the threshold.
  for (const std::string& call : dc.Calls("TextOut(")) {
    shows61 = shows61 || call.find("\"6.1v\"") != std::string::npos;
    ons += call.find("\"ON\"") != std::string::npos;
  }
  EXPECT_TRUE(shows61);
  EXPECT_EQ(ons, 2);  // I1 and the analog I2

  bench.SetInput(2, 60);
  io = EmulationIoOf(bench.doc, DisplayMode::simulation);
  EXPECT_FALSE(CEmulationPanel::IsInputOn(io, 2));
  // While programming nothing is on.
  io = EmulationIoOf(bench.doc, DisplayMode::programming);
  EXPECT_FALSE(CEmulationPanel::IsInputOn(io, 1));
}

// Ten pixels give 12 lines, because offset 5 is emitted twice: once as the end of the
// start-to-middle half and once as the start of the middle-to-end half. Each half spans 5 pixels,
// so offset 1 is 2/10 of the way. With start 40 and middle 255, that gives 40 + 215 × 2 / 10 = 83
// in every channel.
TEST(GradientTest, LinesRunStartToMiddleToEndPerChannel) {
  const COLORREF start = RGB(40, 40, 40);
  const COLORREF middle = RGB(255, 255, 255);
  const COLORREF end = RGB(0, 100, 40);
  const auto lines = GradientLines(start, middle, end, 10);
  // 0..5 from start to middle, then 5..10 from middle to end.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].offset, 0);
  EXPECT_EQ(lines[0].color, start);
  EXPECT_EQ(lines[1].color, RGB(40 + 215 * 2 / 10, 40 + 215 * 2 / 10, 40 + 215 * 2 / 10));
  EXPECT_EQ(lines[5].offset, 5);
  EXPECT_EQ(lines[5].color, middle);
  EXPECT_EQ(lines[6].offset, 5);
  EXPECT_EQ(lines[6].color, middle);
  // Falling channels truncate toward zero: 255 + (0 - 255) x 2 / 10 = 204.
  EXPECT_EQ(lines[7].color, RGB(204, 255 - 155 * 2 / 10, 255 - 215 * 2 / 10));
  EXPECT_EQ(lines[11].offset, 10);
  EXPECT_EQ(lines[11].color, end);
  // A length of zero yields no lines at all, so callers can skip painting instead of dividing by
  // zero.
  EXPECT_TRUE(GradientLines(start, middle, end, 0).empty());
}

// The third argument is a position along an axis of length 2 × 10, with the centre at 10. At
// position 5, the distance from the centre is 5. Position 0 is an end, where the chord is 0. Past
// 20 the function returns −1.
TEST(GradientTest, EllipseChordsNarrowTowardTheEnds) {
  EXPECT_EQ(EllipseHalfChord(10, 6, 10), 6);  // the centre line: the whole half axis
  EXPECT_EQ(EllipseHalfChord(10, 6, 0), 0);
  EXPECT_EQ(EllipseHalfChord(10, 6, 5), 5);    // sqrt(36 - 36 x 25 / 100) = 5.19
  EXPECT_EQ(EllipseHalfChord(10, 6, 21), -1);  // outside: the painting stops
}

TEST(ElbowTest, ArcsShrinkByOnePixelAroundTheStylesCorner) {
  // The first arc has radii one pixel short of the box: 59 by 29. Each later arc shrinks by one
  // pixel more.
  const CRect box{100, 100, 160, 130};  // 60 x 30: g = 30, h = 10, 20 arcs
  struct Case {
    int style;
    CPoint centre;
  };
  // The first arc's ellipse is centred on the style's corner: 0 bottom-left, 1 bottom-right, 2
  // top-left, 3 top-right.
  const Case cases[] = {{0, {100, 130}}, {1, {160, 130}}, {2, {100, 100}}, {3, {160, 100}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const auto arcs = ElbowArcs(box, c.style, RGB(40, 40, 40), RGB(255, 255, 255), RGB(40, 40, 40));
    ASSERT_EQ(arcs.size(), 20u);
    EXPECT_EQ(arcs[0].box.CenterPoint(), c.centre);
    EXPECT_EQ(arcs[0].box.Width(), 2 * 59);
    EXPECT_EQ(arcs[0].box.Height(), 2 * 29);
    EXPECT_EQ(arcs[1].box.Width(), 2 * 58);
    // Both ends of each arc lie on the ring's own quarter of the box.
    for (CPoint p : {arcs[0].start, arcs[0].end}) {
      EXPECT_TRUE(p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom)
          << p.x << "," << p.y;
    }
    EXPECT_EQ(arcs[0].color, RGB(40, 40, 40));
    // Arcs 0 to 9 run from start toward middle in tenths, and arc 10 reaches the middle colour.
    // Arc 9 is 27/30 of the way: 40 + 215 × 27 / 30 = 233 after truncation.
    EXPECT_EQ(arcs[9].color, RGB(40 + 215 * 27 / 30, 40 + 215 * 27 / 30, 40 + 215 * 27 / 30));
    EXPECT_EQ(arcs[10].color, RGB(255, 255, 255));
  }
  EXPECT_TRUE(ElbowArcs({0, 0, 2, 50}, 0, 0, 0, 0).empty());  // h below 1
  // A zero-width box also yields no arcs.
  EXPECT_TRUE(ElbowArcs({0, 0, 0, 50}, 0, 0, 0, 0).empty());
}

// Each step turns the pointer 10 degrees. Thirty-six steps visit 36 different angles and come back
// to the first. The angle stays in 1..360, so it is stored as 360 rather than 0.
TEST(ElementStepTest, ARevolvingPointerTurnsAFullCircleIn36Steps) {
  CRevolvewnd pointer;
  pointer.m_position = {0, 0, 100, 100};
  const int first = pointer.m_nAngle;
  std::set<int> angles;
  for (int step = 1; step <= 36; ++step) {
    AnimateElement(pointer, {});
    angles.insert(pointer.m_nAngle);
    EXPECT_GT(pointer.m_nAngle, 0);
    EXPECT_LE(pointer.m_nAngle, 360);
  }
  EXPECT_EQ(pointer.m_nAngle, first);
  EXPECT_EQ(angles.size(), 36u);
  // Angles are measured from the right, going toward the top of the screen. 90 degrees lands at
  // the top middle and 360 at the right middle. In a 200 × 100 box the radius is 50 around (100,
  // 50), so 180 degrees lands at (50, 50).
  EXPECT_EQ(RevolveTip(pointer.m_position, 90), CPoint(50, 0));
  EXPECT_EQ(RevolveTip(pointer.m_position, 360), CPoint(100, 50));
  // A wide rectangle keeps the tip on a circle around its middle.
  EXPECT_EQ(RevolveTip({0, 0, 200, 100}, 180), CPoint(50, 50));
}

TEST(ElementStepTest, TheClockShowsTheLocalTimeAndRampsTurnAtTheirLimits) {
  CCharwnd display;
  SYSTEMTIME now{2024, 5, 3, 17, 23, 30, 5, 0};
  // The clock reads only the hour, minute and second fields (23, 30, 5) and zero-pads them to
  // "23:30:05".
  CharStep(display, now);
  EXPECT_EQ(display.m_strText, "23:30:05");

  // The second ramp starts at 100 and adds 12.13 each step. Thirty more steps would carry it past
  // 400, so by then its direction must have turned to −1. After that, 60 further steps must stay
  // inside 100..400.
  display.m_nMode = CCharwnd::ramp2;  // 12.13 per step between 100 and 400
  CharStep(display, now);
  EXPECT_EQ(display.m_strText, "112.13");
  for (int i = 0; i < 30; ++i) CharStep(display, now);
  EXPECT_EQ(display.m_nRampDir[1], -1);
  for (int i = 0; i < 60; ++i) {
    CharStep(display, now);
    const double v = display.m_dRamp[1];
    EXPECT_GE(v, 100.0);
    EXPECT_LE(v, 400.0);
  }
}

TEST(ElementStepTest, RodsRefillAndSwitchesAndDashesWrap) {
  CRodwnd rod;
  rod.m_position = {0, 0, 20, 21};
  // Ten steps bring the value to 20 in a rod 21 high. The next step would pass the bottom, so the
  // value restarts at 10 instead of growing.
  for (int i = 0; i < 10; ++i) AnimateElement(rod, {});
  EXPECT_EQ(rod.m_nValue, 20);
  AnimateElement(rod, {});
  EXPECT_EQ(rod.m_nValue, 10);  // past the bottom: again 10 below the top

  CSwitchwnd sw;
  // With a last frame of 2, the switch cycles through 1, 2 and back to 0. The frame after the last
  // one is always 0.
  sw.m_nLastFrame = 2;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    AnimateElement(sw, {});
    frames.push_back(sw.m_nFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));

  CCiculation_line flow;
  flow.m_position = {0, 0, 3, 10};
  // The flow line's dash offset wraps around: four steps leave it at 1, not 4.
  for (int i = 0; i < 4; ++i) AnimateElement(flow, {});
  EXPECT_EQ(flow.m_nValue, 1);
}

// The curve chart scrolls: each step its traces move 6 pixels to the left
// and the new values come in at the right edge, each trace in its range.
TEST(ElementStepTest, TheCurveChartScrollsLeftWithEveryStep) {
  // After 30 steps every stored value of the first trace lies in its range of 10..25.
  CCurveChart chart;
  chart.m_position = {0, 0, 120, 100};
  for (int i = 0; i < 30; ++i) AnimateElement(chart, {});
  for (int v : chart.m_traces[0].history) {
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 25);
  }
  // Returns the MoveTo and LineTo coordinates drawn after the green pen, up to the next pen
  // change. These are the first trace's points only.
  auto traceOne = [&chart] {
    CRecordingDrawContext dc;
    PaintElement(chart, dc);
    // The first trace's points follow its pen, until the next pen.
    std::vector<std::string> points;
    bool in = false;
    for (const std::string& call : dc.m_calls) {
      // rfind at position 0 is a prefix test. Both pen creation and pen selection end the
      // collection of a trace.
      if (call.rfind("Pen(", 0) == 0 || call.rfind("SelectPen", 0) == 0) {
        if (in) break;
        in = call.find("0x00FF00") != std::string::npos;
        continue;
      }
      if (in && (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0))
        points.push_back(call.substr(call.find('(')));
    }
    return points;
  };
  const std::vector<std::string> before = traceOne();
  // A chart 120 wide holds one value every 6 pixels, which makes 20 points.
  ASSERT_EQ(before.size(), 20u);  // one value every 6 pixels across 120
  AnimateElement(chart, {});
  const std::vector<std::string> after = traceOne();
  ASSERT_EQ(after.size(), 20u);
  // What was at the right edge is now 6 pixels to its left.
  auto y = [](const std::string& p) { return p.substr(p.find(',')); };
  // Points run from the right edge leftward, so after one step each old value reappears one index
  // later.
  EXPECT_EQ(y(after[1]), y(before[0]));
  EXPECT_EQ(y(after[5]), y(before[4]));
}

// A switch shows its picture strip: the lever moves with the frame; no
// frame numbers are written.
TEST(ElementStepTest, TheSwitchDrawsItsFrameNotItsNumber) {
  CSwitchwnd sw;
  sw.m_position = {0, 0, 40, 40};
  sw.m_nLastFrame = 2;
  // Three frames must give three distinct call sequences, none of which contains text. This proves
  // the lever is drawn from the frame and not labelled.
  std::set<std::vector<std::string>> pictures;
  for (int i = 0; i < 3; ++i) {
    CRecordingDrawContext dc;
    PaintElement(sw, dc);
    EXPECT_FALSE(dc.HasPrefix("TextOut"));
    pictures.insert(dc.m_calls);
    AnimateElement(sw, {});
  }
  EXPECT_EQ(pictures.size(), 3u);
}

class DrawViewTest : public ::testing::Test {
 protected:
  // The comparator makes inputs 1 and 2 exist, with input 2 analog. Sim type 0 is the labelled
  // type.
  DrawViewTest() {
    bench.Add(types::kComparator, {test::M(1), 2, test::X, test::X});
    bench.doc.m_nSimType = 0;
  }
  // Returns a callback for analog clicks. It records the value the dialog would show and answers
  // v; nullopt stands for a cancelled dialog.
  AskAnalogValue Answer(std::optional<double> v) {
    return [this, v](double shown) {
      asked.push_back(shown);
      return v;
    };
  }
  test::SimBench bench;
  CDrawView view{bench.doc};
  std::vector<double> asked;
};

// Terminals 10 and 11 hold inputs 1 and 2. Outside simulation the boxes show no hand cursor and
// clicks leave the pin state alone.
TEST_F(DrawViewTest, InputBoxesTakeClicksOnlyWhileSimulating) {
  const CPoint i1 = view.Panel().InputBox(1).CenterPoint();
  const CPoint i2 = view.Panel().InputBox(2).CenterPoint();
  EXPECT_FALSE(view.IsHandCursorAt(i1));
  EXPECT_FALSE(view.OnLButtonDown(i1, Answer(std::nullopt)));
  EXPECT_EQ(bench.Terminal(10)->m_nPinState[0], 0);

  bench.doc.m_bSimulating = 1;
  EXPECT_TRUE(view.IsHandCursorAt(i1));
  EXPECT_FALSE(view.IsHandCursorAt({5, 5}));
  // A digital input toggles to 1 without asking anything. An analog input asks, showing its
  // current 0.0 V, and stores the answer 6.1 as 61 tenths. So asked holds exactly one value.
  EXPECT_TRUE(view.OnLButtonDown(i1, Answer(std::nullopt)));
  EXPECT_EQ(bench.Terminal(10)->m_nPinState[0], 1);
  EXPECT_TRUE(view.OnLButtonDown(i2, Answer(6.1)));
  EXPECT_EQ(bench.Terminal(11)->m_nPinState[0], 61);
  EXPECT_EQ(asked, (std::vector<double>{0.0}));
  EXPECT_FALSE(view.OnLButtonDown({5, 5}, Answer(std::nullopt)));

  // Monitoring does not take clicks; the caption follows the mode.
  bench.doc.m_bMonitor = 1;
  // While simulating, the mode stays simulation even with monitoring set. Monitor mode appears
  // only once simulation stops, and then clicks are refused.
  EXPECT_EQ(view.Mode(), DisplayMode::simulation);
  bench.doc.m_bSimulating = 0;
  EXPECT_EQ(view.Mode(), DisplayMode::monitor);
  EXPECT_FALSE(view.OnLButtonDown(i1, Answer(std::nullopt)));
}

// A rectangle bound to a terminal draws a 25 × 25 box at its top-left corner, plus the terminal's
// label. Terminals from 10 up are inputs, so 21 is I12; 50 is the first output.
TEST_F(DrawViewTest, BoundRectanglesShowTheirTerminalAndItsLabel) {
  auto bound = [](int terminal, CPoint at) {
    auto r = std::make_unique<CDrawRect>(CRect{at.x, at.y, at.x + 60, at.y + 60});
    r->m_nTerminal = terminal;
    return r;
  };
  bench.doc.m_listDrawObjs.clear();
  bench.doc.m_listDrawObjs.push_back(bound(10, {100, 620}));
  bench.doc.m_listDrawObjs.push_back(bound(21, {200, 620}));
  bench.doc.m_listDrawObjs.push_back(bound(50, {300, 620}));
  bench.doc.m_bSimulating = 1;
  bench.SetInput(1, 1);
  CRecordingDrawContext dc;
  view.OnDraw(dc, {0, 0, 1000, 800});
  EXPECT_TRUE(dc.Has("Rectangle(100,620,125,645)"));
  for (const char* label : {"\"I1\"", "\"I12\"", "\"O1\""}) {
    bool found = false;
    for (const std::string& call : dc.Calls("TextOut("))
      found |= call.find(label) != std::string::npos;
    EXPECT_TRUE(found) << label;
  }
  EXPECT_EQ(BoundRectLabel(21), "I12");
  // Terminal 10 is on because input 1 was set to 1. The output at 50 stays off.
  EXPECT_TRUE(IsBoundRectOn(view.Io(), 10));
  EXPECT_FALSE(IsBoundRectOn(view.Io(), 50));

  // "Simple" draws no labels.
  bench.doc.m_nSimType = 1;
  dc.Clear();
  view.OnDraw(dc, {0, 0, 1000, 800});
  for (const std::string& call : dc.Calls("TextOut(")) {
    EXPECT_EQ(call.find("\"O1\""), std::string::npos);
  }
}

// A host that only supplies messages and the clipboard. Every other host call falls back to the
// base class.
class CClipboardOnly : public CDrawViewHost {
 public:
  CMessageHost& Messages() override { return messages; }
  void SetClipboard(std::vector<uint8_t> data) override { clip = std::move(data); }
  std::vector<uint8_t> Clipboard() override { return clip; }
  CRecordingMessageHost messages;
  std::vector<uint8_t> clip;
};

TEST_F(DrawViewTest, EditCommandsRunOnTheSelectionAndSayWhenTheyApply) {
  CClipboardOnly host;
  const size_t terminals = bench.doc.m_listDrawObjs.size();
  auto elbow = std::make_unique<CDrawElbow>();
  elbow->m_position = {100, 620, 160, 680};
  bench.doc.m_listDrawObjs.push_back(std::move(elbow));

  // Command states: 0 means disabled, 1 enabled, 3 enabled and checked, and −1 means the view does
  // not handle the command. OnCommand then returns false.
  EXPECT_EQ(view.CommandState(cmd::kEditCut, host), 0);
  EXPECT_EQ(view.CommandState(cmd::kEditPaste, host), 0);
  EXPECT_EQ(view.CommandState(cmd::kEditSelectAll, host), 1);
  EXPECT_EQ(view.CommandState(cmd::kZoomIn, host), -1);
  EXPECT_FALSE(view.OnCommand(cmd::kZoomIn, host));

  view.Selection().Add(bench.doc.m_listDrawObjs.back().get());
  // The elbow style commands are consecutive, so base + 2 sets style 2. Its state turns to 3 once
  // that style is current.
  EXPECT_EQ(view.CommandState(cmd::kElbowLeftBottom + 2, host),
            1);  // Right->Top, not the current style
  EXPECT_TRUE(view.OnCommand(cmd::kElbowLeftBottom + 2, host));
  EXPECT_EQ(view.CommandState(cmd::kElbowLeftBottom + 2, host), 3);
  ASSERT_TRUE(view.OnCommand(cmd::kEditCut, host));
  EXPECT_EQ(bench.doc.m_listDrawObjs.size(), terminals);
  // Paste becomes enabled once Cut has put data on the clipboard. The pasted elbow keeps the style
  // it had when it was cut.
  EXPECT_EQ(view.CommandState(cmd::kEditPaste, host), 1);
  ASSERT_TRUE(view.OnCommand(cmd::kEditPaste, host));
  ASSERT_EQ(bench.doc.m_listDrawObjs.size(), terminals + 1);
  const auto* pasted = dynamic_cast<CDrawElbow*>(bench.doc.m_listDrawObjs.back().get());
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->m_nElbowStyle, 2);
  // The pasted object is selected and shows its eight handles.
  CRecordingDrawContext dc;
  view.OnDraw(dc, {0, 0, 1000, 800});
  for (const CRect& h : CDrawView::Handles(pasted->m_position)) {
    EXPECT_TRUE(dc.Has("Rectangle(" + std::to_string(h.left) + "," + std::to_string(h.top) + "," +
                       std::to_string(h.right) + "," + std::to_string(h.bottom) + ")"));
  }
  // None of these commands may raise a message box.
  EXPECT_TRUE(host.messages.m_messages.empty());
}

// Every edit of the drawing objects is one undo level of the diagram, and
// Undo and Redo go to the editor view, which lays the diagram out again.
TEST_F(DrawViewTest, EachEditOfTheDrawingObjectsIsOneUndoLevel) {
  // Counts the undo levels reported through EditComplete and records the commands passed on to the
  // diagram view.
  class CLevelHost : public CClipboardOnly {
   public:
    void EditComplete(CVynDoc& /*doc*/) override { ++levels; }
    bool RunDiagramCommand(int id) override {
      diagramCommands.push_back(id);
      return true;
    }
    int levels = 0;
    std::vector<int> diagramCommands;
  } host;
  auto elbow = std::make_unique<CDrawElbow>();
  elbow->m_position = {100, 620, 160, 680};
  bench.doc.m_listDrawObjs.push_back(std::move(elbow));
  view.Selection().Add(bench.doc.m_listDrawObjs.back().get());

  EXPECT_TRUE(view.OnCommand(cmd::kElbowLeftBottom + 2, host));  // a new style
  EXPECT_EQ(host.levels, 1);
  EXPECT_TRUE(view.OnCommand(cmd::kElbowLeftBottom + 2, host));  // the same style again
  // Copy changes nothing and adds no level. Delete adds the second one.
  EXPECT_EQ(host.levels, 1) << "a command that changed nothing is no level";
  EXPECT_TRUE(view.OnCommand(cmd::kEditCopy, host));
  EXPECT_EQ(host.levels, 1);
  EXPECT_TRUE(view.OnCommand(cmd::kEditDelete, host));
  EXPECT_EQ(host.levels, 2);
  EXPECT_TRUE(view.OnCommand(cmd::kEditUndo, host));
  EXPECT_TRUE(view.OnCommand(cmd::kEditRedo, host));
  // Undo and Redo are not handled by this view; both go to RunDiagramCommand in order.
  EXPECT_EQ(host.diagramCommands, (std::vector<int>{cmd::kEditUndo, cmd::kEditRedo}));
}

// A host whose dialogs answer as a user would: the properties dialog
// changes what `answer` says (or is cancelled), the colour dialog picks one.
class CDialogHost : public CClipboardOnly {
 public:
  // Records which groups were requested. With no answer set it behaves as Cancel; otherwise it
  // edits a copy of what was shown.
  std::optional<CDrawProperties> EditProperties(const CDrawProperties& shown,
                                                unsigned groups) override {
    asked.push_back(groups);
    if (!answer) return std::nullopt;
    CDrawProperties p = shown;
    answer(p);
    return p;
  }
  // Remembers the colour the chooser opened with and returns the preset result; nullopt means
  // cancelled.
  std::optional<COLORREF> ChooseColor(COLORREF initial) override {
    initialColor = initial;
    return color;
  }
  std::function<void(CDrawProperties&)> answer;
  std::vector<unsigned> asked;
  std::optional<COLORREF> color;
  COLORREF initialColor = 0;
};

TEST_F(DrawViewTest, PropertiesAndFillGradualColorChangeTheSelectionOnOkOnly) {
  CDialogHost host;
  auto* rect = static_cast<CDrawRect*>(
      bench.doc.m_listDrawObjs.emplace_back(std::make_unique<CDrawRect>(CRect{100, 620, 200, 680}))
          .get());
  auto* elbow = static_cast<CDrawElbow*>(
      bench.doc.m_listDrawObjs.emplace_back(std::make_unique<CDrawElbow>()).get());
  elbow->m_position = {300, 620, 360, 680};
  bench.doc.SetModifiedFlag(false);

  // Nothing selected: neither command opens anything.
  EXPECT_EQ(view.CommandState(cmd::kProperties, host), 0);
  EXPECT_EQ(view.CommandState(cmd::kFillGradualColor, host), 0);
  // With nothing selected the command still counts as handled, but it opens no dialog.
  EXPECT_TRUE(view.OnCommand(cmd::kProperties, host));
  EXPECT_TRUE(host.asked.empty());

  // A click selects the topmost object; a second click with `add` adds.
  EXPECT_TRUE(view.SelectAt({150, 650}, false));
  EXPECT_EQ(view.Selection().Single(), rect);
  EXPECT_TRUE(view.SelectAt({330, 650}, true));
  EXPECT_EQ(view.Selection().Objects().size(), 2u);
  EXPECT_EQ(view.CommandState(cmd::kProperties, host), 1);
  EXPECT_EQ(view.CommandState(cmd::kFillGradualColor, host), 0);  // not a single rectangle

  // Cancel changes nothing.
  ASSERT_TRUE(view.OnCommand(cmd::kProperties, host));
  // A mixed selection asks for fill style, fill colour and canvas together. Cancelling leaves the
  // document unmodified.
  EXPECT_EQ(host.asked.back(), unsigned(kFillStyleGroup | kFillColorGroup | kCanvasGroup));
  EXPECT_FALSE(bench.doc.m_bModified);

  // OK: the changed colour goes to both, the fill style to the rectangle.
  host.answer = [](CDrawProperties& p) {
    p.start = RGB(0, 0, 255);
    p.fillStyle = CDrawRect::horizontalGradient;
  };
  ASSERT_TRUE(view.OnCommand(cmd::kProperties, host));
  // The new start colour reaches both objects. The fill style is only checked on the rectangle.
  EXPECT_EQ(rect->m_clrStart, RGB(0, 0, 255));
  EXPECT_EQ(elbow->m_clrStart, RGB(0, 0, 255));
  EXPECT_EQ(rect->m_nFillStyle, CDrawRect::horizontalGradient);
  EXPECT_TRUE(bench.doc.m_bModified);

  // Fill gradual color: the single rectangle, the fill groups only.
  EXPECT_TRUE(view.SelectAt({150, 650}, false));
  // Fill gradual colour is enabled only for a single selected rectangle, and it asks for the two
  // fill groups without the canvas group.
  EXPECT_EQ(view.CommandState(cmd::kFillGradualColor, host), 1);
  host.answer = [](CDrawProperties& p) { p.fillStyle = CDrawRect::verticalGradient; };
  ASSERT_TRUE(view.OnCommand(cmd::kFillGradualColor, host));
  EXPECT_EQ(host.asked.back(), unsigned(kFillStyleGroup | kFillColorGroup));
  EXPECT_EQ(rect->m_nFillStyle, CDrawRect::verticalGradient);

  // An empty spot clears the selection.
  EXPECT_TRUE(view.SelectAt({990, 790}, false));
  EXPECT_TRUE(view.Selection().Objects().empty());
}

TEST_F(DrawViewTest, SetWindowColorIsStoredInTheDocumentsWindowColour) {
  CDialogHost host;
  CRecordingDrawContext dc;
  view.OnDraw(dc, {0, 0, 1000, 800});
  // Without a stored colour, the background is the panel's default.
  EXPECT_EQ(view.Background(), CEmulationPanel::kBackground);
  bench.doc.SetModifiedFlag(false);
  ASSERT_TRUE(view.OnCommand(cmd::kWindowColor, host));  // cancelled
  // The chooser opens with the current background. Cancel neither stores a colour nor sets the
  // modified flag.
  EXPECT_EQ(host.initialColor, CEmulationPanel::kBackground);
  EXPECT_FALSE(bench.doc.m_bModified);
  host.color = RGB(10, 20, 30);
  ASSERT_TRUE(view.OnCommand(cmd::kWindowColor, host));
  EXPECT_EQ(bench.doc.m_clrWindow, RGB(10, 20, 30));
  EXPECT_TRUE(bench.doc.m_bModified);
  EXPECT_EQ(view.Background(), RGB(10, 20, 30));
  dc.Clear();
  view.OnDraw(dc, {0, 0, 1000, 800});
  // COLORREF packs blue, green and red from high to low byte, so RGB(10, 20, 30) prints as
  // 0x1E140A. The background fill is the first FillSolidRect call.
  EXPECT_EQ(dc.Calls("FillSolidRect(").front(), "FillSolidRect(0,0,1000,800,0x1E140A)");
}

TEST_F(DrawViewTest, TheDrawingToolIsSharedAndSimpleTypeKeepsTheSelectionTool) {
  CClipboardOnly host;
  CDrawView other{bench.doc};
  ASSERT_TRUE(view.OnCommand(cmd::kToolElbow, host));
  // The current tool is held by CDrawTool and not by the view. A second view on the same document
  // sees the elbow tool checked and the selection tool enabled.
  EXPECT_EQ(CDrawTool::Current(), 9);
  EXPECT_EQ(other.CommandState(cmd::kToolElbow, host), 3);
  EXPECT_EQ(other.CommandState(cmd::kToolSelect, host), 1);
  EXPECT_EQ(DrawToolOf(cmd::kToolText), 7);
  EXPECT_EQ(DrawToolOf(cmd::kToolBitmap), 6);
  // Commands that are not tools map to −1.
  EXPECT_EQ(DrawToolOf(cmd::kEditCopy), -1);

  bench.doc.m_nSimType = 1;
  // In Simple type the drawing tools are disabled. The command is still accepted but leaves the
  // tool unchanged, while the selection tool can still be chosen.
  EXPECT_EQ(view.CommandState(cmd::kToolLine, host), 0);
  ASSERT_TRUE(view.OnCommand(cmd::kToolLine, host));
  EXPECT_EQ(CDrawTool::Current(), 9);
  ASSERT_TRUE(view.OnCommand(cmd::kToolSelect, host));
  EXPECT_EQ(CDrawTool::Current(), 0);
}

TEST_F(DrawViewTest, ASelectionForgetsObjectsTheDocumentNoLongerHolds) {
  CClipboardOnly host;
  view.OnCommand(cmd::kEditSelectAll, host);
  ASSERT_FALSE(view.Selection().Objects().empty());
  // An undo or reload replaces the list under the view.
  bench.doc.m_listDrawObjs.clear();
  // Clearing the document's list empties the selection the next time the view checks it. Copy then
  // reports disabled instead of using freed objects.
  EXPECT_EQ(view.CommandState(cmd::kEditCopy, host), 0);
  EXPECT_TRUE(view.Selection().Objects().empty());
}

TEST_F(DrawViewTest, TerminalSymbolsShowTheirPictureAndFilesTheirName) {
  bench.doc.m_listDrawObjs.clear();
  for (int terminal : {10, 50}) {
    auto r = std::make_unique<CDrawRect>(CRect{100, 620, 125, 645});
    r->m_nTerminal = terminal;
    bench.doc.m_listDrawObjs.push_back(std::move(r));
  }
  auto picture = std::make_unique<CBitmapObj>();
  picture->m_position = {300, 620, 400, 700};
  picture->m_strPath = "C:\\pictures\\pump.bmp";
  bench.doc.m_listDrawObjs.push_back(std::move(picture));
  auto avi = std::make_unique<CDrawAvi>();
  avi->m_position = {500, 620, 600, 700};
  avi->m_strPath = "clips/fan.avi";
  bench.doc.m_listDrawObjs.push_back(std::move(avi));
  // Picture number 12 gives the input an image drawn over its rectangle. 99 names no cell, so the
  // output falls back to the plain fill.
  dynamic_cast<CBlockInOut*>(bench.Terminal(10))->m_nPicture = 12;  // input cell 2
  dynamic_cast<CBlockInOut*>(bench.Terminal(50))->m_nPicture = 99;  // names no cell

  CRecordingDrawContext dc;
  view.OnDraw(dc, {0, 0, 1000, 800});
  EXPECT_TRUE(dc.Has("Image(162,2,100,620,125,645)"));
  // The output's damaged symbol number shows the plain fill.
  EXPECT_EQ(dc.Calls("Image(").size(), 1u);
  // Pictures and animations write only the file name, without its folder, at 2 pixels inside their
  // top-left corner. Backslash and slash paths both work.
  EXPECT_TRUE(dc.HasPrefix("TextOut(302,622,\"pump.bmp\")"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(502,622,\"fan.avi\")"));

  // Switched on while simulating: the lit picture.
  bench.doc.m_bSimulating = 1;
  bench.SetInput(1, 1);
  dc.Clear();
  view.OnDraw(dc, {0, 0, 1000, 800});
  // Once the input is switched on while simulating, the image's first argument changes to the lit
  // picture.
  EXPECT_TRUE(dc.Has("Image(160,2,100,620,125,645)"));
}

TEST_F(DrawViewTest, TheDrawingToolsMakeObjectsByDragging) {
  CClipboardOnly host;
  struct Case {
    int tool;
    CPoint from, to;
    const char* made;  // class name, "" for nothing
    int shape;
    CRect position;
  };
  // A reversed drag gives a normalised rectangle. The circle tool keeps the smaller side, so a 60
  // × 40 drag gives 40 × 40 from the start corner. A line keeps its endpoints in drag order, and a
  // drag only 2 pixels wide makes nothing.
  const Case cases[] = {
      {cmd::kToolRectangle,
       {300, 650},
       {200, 600},
       "CDrawRect",
       CDrawRect::rectangle,
       {200, 600, 300, 650}},
      {cmd::kToolEllipse,
       {200, 600},
       {260, 640},
       "CDrawRect",
       CDrawRect::ellipse,
       {200, 600, 260, 640}},
      {cmd::kToolCircle,
       {200, 600},
       {260, 640},
       "CDrawRect",
       CDrawRect::ellipse,
       {200, 600, 240, 640}},
      // A line keeps its direction.
      {cmd::kToolLine, {300, 600}, {200, 602}, "CDrawRect", CDrawRect::line, {300, 600, 200, 602}},
      {cmd::kToolElbow, {200, 600}, {260, 660}, "CDrawElbow", 0, {200, 600, 260, 660}},
      {cmd::kToolRectangle, {200, 600}, {202, 700}, "", 0, {}},  // too narrow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ASSERT_TRUE(view.OnCommand(c.tool, host));
    const size_t before = bench.doc.m_listDrawObjs.size();
    bench.doc.SetModifiedFlag(false);
    ASSERT_TRUE(view.BeginDraw(c.from, host));
    view.DragTo(c.to);
    // The rubber band shows during every drag, even one that will be rejected on release.
    ASSERT_TRUE(view.Rubber());
    CDrawObj* made = view.EndDraw(c.to, host);
    EXPECT_FALSE(view.IsDrawing());
    if (std::string(c.made).empty()) {
      EXPECT_EQ(made, nullptr);
      EXPECT_EQ(bench.doc.m_listDrawObjs.size(), before);
      // A rejected drag must not set the modified flag.
      EXPECT_FALSE(bench.doc.m_bModified);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(bench.doc.m_listDrawObjs.back().get(), made);
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, c.made);
    EXPECT_EQ(made->m_position, c.position);
    if (auto* r = dynamic_cast<CDrawRect*>(made)) {
      EXPECT_EQ(r->m_nShape, c.shape);
    }
    EXPECT_EQ(view.Selection().Single(), made);
    EXPECT_TRUE(bench.doc.m_bModified);
  }
  // The selection tool and a running simulation draw nothing.
  view.OnCommand(cmd::kToolRectangle, host);
  bench.doc.m_bSimulating = 1;
  // While simulating, BeginDraw refuses even with a drawing tool chosen. The selection tool never
  // starts a drawing.
  EXPECT_FALSE(view.BeginDraw({200, 600}, host));
  bench.doc.m_bSimulating = 0;
  view.OnCommand(cmd::kToolSelect, host);
  EXPECT_FALSE(view.BeginDraw({200, 600}, host));
}

}  // namespace
}  // namespace nuvel
