// Drawing of the block classes, checked on the recorded draw calls.

#include <gtest/gtest.h>

#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/BlockTime.h"
#include "model/blocks/BlockTestSupport.h"

namespace nuvel::test {
namespace {

// A block at (100, 200), 35 x 50 at zoom 1, has its pins at
//   pin 0: 135,222,141,228   pin 1: 94,209,100,215
//   pin 2: 94,222,100,228    pin 3: 94,234,100,240
class BlockDraw : public ::testing::Test {
 protected:
  // Checks the draw calls of the block classes through CRecordingDrawContext, which records each
  // call as a line of text. Has matches a whole line, HasPrefix matches the start of a line, and
  // Calls lists the calls of one kind. The BlockDraw fixture holds a BlockTestDoc, and Drawn runs
  // Draw into a fresh context and returns it; Place sets the block at (100, 200) as laid out in
  // the header comment. A context built with true stands for a printer, and SetPrintPageOrigin
  // chooses which page it prints. TerminalDraw reuses the fixture with one CBlockInOut that
  // Terminal sets up again for each case.
  CRecordingDrawContext Drawn(CBlockObj& block) {
    CRecordingDrawContext dc;
    block.Draw(doc, dc, 0);
    return dc;
  }
  // Every draw in a test shares this document; its linked flag makes pins count as reached by a
  // line. gtest builds a new fixture for each test, so a change here does not carry over to other
  // tests.
  BlockTestDoc doc;
};

TEST_F(BlockDraw, PinFillsFollowTheLinkCode) {
  CBlockObj gate(300);
  Place(gate);
  gate.m_nPinLink = {37, 5, 23, 21};
  auto dc = Drawn(gate);
  EXPECT_TRUE(dc.Has("FillSolidRect(135,222,141,228,0xFF0000)"));  // M3
  EXPECT_TRUE(dc.Has("FillSolidRect(94,209,100,215,0xFF0000)"));   // I5
  EXPECT_TRUE(dc.Has("FillSolidRect(94,222,100,228,0x000000)"));   // not connected
  EXPECT_TRUE(dc.Has("FillSolidRect(94,234,100,240,0x00FF00)"));   // HI
  // Pin 3 (HI) gets a hook drawn across its pin square from y 232 to 242, with the tip at 237, the
  // middle of 234..240.
  EXPECT_TRUE(dc.Has("Polyline(94,232 100,237 94,242)"));
  // Pin labels sit at x 67, left of the pin column, and 5 pixels above the pin's top: 234 - 5 =
  // 229.
  EXPECT_TRUE(dc.Has("TextOut(67,229,\"HI\") color=0x8000FF font=16x7 weight=400"));

  // A P marker whose pin is on turns red.
  gate.m_nPinLink[3] = 26;
  gate.m_nPinState[3] = 1;
  dc = Drawn(gate);
  EXPECT_TRUE(dc.Has("FillSolidRect(94,234,100,240,0x0000FF)"));
  EXPECT_TRUE(dc.Has("TextOut(67,229,\"P2\") color=0x8000FF font=16x7 weight=400"));
}

TEST_F(BlockDraw, InputsShownAsLabelsWithoutLines) {
  CBlockObj gate(300);
  Place(gate);
  // Pin 1 links M3 and pin 3 links LO, while pin 2 stays open at link 23.
  gate.m_nPinLink = {0, 37, 23, 22};
  gate.m_bLinesShown = 0;
  auto dc = Drawn(gate);
  EXPECT_TRUE(dc.Has("FillSolidRect(94,209,100,215,0xFF0000)"));
  // With lines hidden the label colour is 0x000000; once doc.linked is set below it becomes
  // 0x8000FF.
  EXPECT_TRUE(dc.Has("TextOut(67,204,\"M3\") color=0x000000 font=16x7 weight=400"));
  EXPECT_TRUE(dc.Has("TextOut(67,229,\"LO\") color=0x000000 font=16x7 weight=400"));
  EXPECT_EQ(dc.Calls("Polyline").size(), 2u);  // no hook at the open pin 2

  // A pin that a line reaches draws as with lines shown.
  doc.linked = true;
  dc = Drawn(gate);
  EXPECT_TRUE(dc.Has("TextOut(67,229,\"LO\") color=0x8000FF font=16x7 weight=400"));
}

TEST_F(BlockDraw, NumberAndOutputLabelByZoom) {
  struct Case {
    float zoom;
    const char* number;
    const char* output;
  };
  // Positions at zoom 1 are (100, 200); other zooms scale the block first.
  const Case cases[] = {
      {1.0f, "TextOut(100,185,\"B8\")", "TextOut(137,208,\"M3\") color=0x000000 font=16x7"},
      {1.5f, "TextOut(150,285,\"B8\")", "TextOut(204,315,\"M3\") color=0x000000 font=16x7"},
      {0.75f, "TextOut(75,135,\"B8\")", "TextOut(103,152,\"M3\") color=0x000000 font=16x7"},
      {0.5f, "TextOut(50,85,\"B8\")", "TextOut(69,100,\"M3\") color=0x000000 font=8x4"},
  };
  // The number text sits at the scaled top-left corner, 15 pixels higher: zoom 1.5 puts the block
  // at (150, 300), which gives (150, 285). The output label starts 2 pixels past the right edge
  // and is cut to whole pixels: 150 + 35 * 1.5 + 2 = 204.5 draws at 204, and at zoom 0.5, 50 +
  // 17.5 + 2 = 69.5 draws at 69.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    CBlockObj gate(301);
    Place(gate, 107);
    gate.m_nPinLink[0] = 37;
    gate.SetZoom(c.zoom, 0);
    auto dc = Drawn(gate);
    EXPECT_TRUE(dc.HasPrefix(c.number));
    // Appending weight=700 to the prefix checks the weight as well.
    EXPECT_TRUE(dc.HasPrefix(std::string(c.output) + " weight=700"));
  }
  CBlockObj gate(301);
  Place(gate);
  gate.m_nPinLink[0] = 14;
  // Link 14 labels the output O2, in a colour other than that of M3.
  EXPECT_TRUE(Drawn(gate).HasPrefix("TextOut(137,208,\"O2\") color=0x808000"));
  gate.m_nPinLink[0] = 0;
  EXPECT_EQ(Drawn(gate).Calls("TextOut").size(), 1u);  // only the number
}

TEST_F(BlockDraw, PrintingShowsNoPinsLabelsOrNumbers) {
  // For each code, neither Draw nor DrawSimulation may record any call on a printer context, even
  // with every pin linked.
  for (int code : {300, 400, 407, 409, 411}) {
    auto block = CreateBlock(code);
    Place(*block);
    block->m_nPinLink = {37, 21, 5, 26};
    CRecordingDrawContext printer(true);
    block->Draw(doc, printer, 0);
    block->DrawSimulation(doc, printer);
    EXPECT_TRUE(printer.m_calls.empty()) << code;
  }
}

TEST_F(BlockDraw, TimerMarksItsParameter) {
  CBlockDPR timer(400);
  Place(timer);
  auto dc = Drawn(timer);
  EXPECT_TRUE(dc.Has("FillSolidRect(94,234,100,240,0xFF0000)"));
  EXPECT_TRUE(dc.Has("TextOut(84,229,\"t\") color=0x8000FF font=16x7 weight=400"));
  // The t label sits at x 84. The set time prints 5 pixels below the bottom edge at 250, with two
  // decimals and a unit letter: s, m or h for units 0, 1 and 2.
  EXPECT_TRUE(dc.Has("TextOut(100,255,\"t=1.00s\") color=0x8000FF font=16x7 weight=400"));

  timer.m_dTime = 0.5;
  timer.m_nTimeUnit = 1;
  EXPECT_TRUE(Drawn(timer).HasPrefix("TextOut(100,255,\"t=0.50m\")"));
  timer.m_nTimeUnit = 2;
  EXPECT_TRUE(Drawn(timer).HasPrefix("TextOut(100,255,\"t=0.50h\")"));
  timer.m_nTimeUnit = 7;  // damaged: no unit letter
  EXPECT_TRUE(Drawn(timer).HasPrefix("TextOut(100,255,\"t=0.50\")"));

  // A reloaded timer keeps its value but no longer shows it.
  auto loaded = RoundTrip(timer);
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(Drawn(*loaded).HasPrefix("TextOut(100,255"));
  EXPECT_EQ(static_cast<CBlockTime&>(*loaded).m_dTime, 0.5);
}

TEST_F(BlockDraw, TimerAndCounterRunTexts) {
  CBlockDPR timer(400);
  Place(timer);
  CRecordingDrawContext dc;
  // Without m_bRunning set, no TimeOut text is drawn.
  timer.DrawSimulation(doc, dc);
  EXPECT_FALSE(dc.HasPrefix("TextOut(100,252"));
  timer.m_bRunning = 1;
  // 1500 elapsed milliseconds print as 1.50 s, and the state text sits right of the body at (138,
  // 231).
  timer.m_nElapsedMs = 1500;
  dc.Clear();
  timer.DrawSimulation(doc, dc);
  EXPECT_TRUE(dc.HasPrefix("TextOut(138,231,\"Off\") color=0x800000"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(100,252,\"TimeOut=1.50s\") color=0x800000"));

  CBlockCOUNTER counter(408);
  Place(counter);
  // DrawSimulation prints the preset as cnt=5 and the count as Counter=3, and the state 1 on pin 0
  // shows as On.
  counter.m_nPreset = 5;
  counter.m_nCount = 3;
  counter.m_nPinState[0] = 1;
  dc.Clear();
  counter.DrawSimulation(doc, dc);
  EXPECT_TRUE(dc.HasPrefix("TextOut(100,255,\"cnt=5\") color=0x8000FF font=16x7"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(138,231,\"On\") color=0x0000FF"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(100,252,\"Counter=3\") color=0x0000FF"));
  // With m_bShowParam at 0, Draw leaves out the preset text.
  counter.m_bShowParam = 0;
  EXPECT_FALSE(Drawn(counter).HasPrefix("TextOut(100,255"));
}

TEST_F(BlockDraw, ComparatorConstantsAndRelation) {
  CBlockCOMP comp(410);
  Place(comp);
  // Pin 1 has link 180, which draws m_fValueIn1 as a constant; pin 3 has link 5, a signal, so
  // m_fValueIn3 is not shown.
  comp.m_nPinLink = {0, 180, 23, 5};
  comp.m_fValueIn1 = 2.5f;
  comp.m_fValueIn3 = 7.0f;
  comp.m_nRelation = 1;
  auto dc = Drawn(comp);
  EXPECT_TRUE(dc.Has("TextOut(78,204,\"2.5\") color=0x8000FF font=16x7 weight=400"));
  EXPECT_FALSE(dc.HasPrefix("TextOut(78,229"));  // In2 is a signal
  EXPECT_TRUE(dc.Has("FillSolidRect(94,222,100,228,0x000000)"));
  // The one-letter relation starts at x 79; the two-letter >= below starts 9 pixels further left,
  // at 70.
  EXPECT_TRUE(dc.Has("TextOut(79,212,\">\") color=0x8000FF font=23x13 weight=400"));

  comp.m_nRelation = 4;
  EXPECT_TRUE(Drawn(comp).Has("TextOut(70,212,\">=\") color=0x8000FF font=23x13 weight=400"));
  comp.m_nPinLink[3] = 180;
  // Constants print with one decimal, so 7.0f shows as 7.0.
  EXPECT_TRUE(Drawn(comp).HasPrefix("TextOut(78,229,\"7.0\")"));

  const char* symbols[] = {"<", ">", "=", "<=", ">=", "!="};
  // RelationSymbol maps the relations 0 to 5 onto this table in order.
  for (int r = 0; r < 6; ++r) EXPECT_EQ(CBlockCOMP::RelationSymbol(r), symbols[r]);
  comp.m_nRelation = 6;  // damaged: no symbol, nothing past the table
  EXPECT_FALSE(Drawn(comp).HasPrefix("TextOut(70,212"));
  EXPECT_FALSE(Drawn(comp).HasPrefix("TextOut(79,212"));
}

TEST_F(BlockDraw, ParameterTextsScaleWithTheZoom) {
  struct Case {
    float zoom;
    const char* small;  // font of "t", "2.5" and "cnt=5"
    const char* large;  // font of the comparator's relation
  };
  // Each font size is the zoom-1 size times the zoom, cut to whole pixels: 7 * 0.75 = 5.25 gives
  // 5, 23 * 0.5 = 11.5 gives 11, and 13 * 1.5 = 19.5 gives 19.
  const Case cases[] = {{0.5f, "font=8x3", "font=11x6"},
                        {0.75f, "font=12x5", "font=17x9"},
                        {1.0f, "font=16x7", "font=23x13"},
                        {1.5f, "font=24x10", "font=34x19"}};
  // Returns the font= part of the first TextOut whose text is exactly the given text, up to the
  // last space before weight, or none when no such call exists. The closing quote in the search
  // keeps > from matching >=.
  auto fontOf = [](const CRecordingDrawContext& dc, const std::string& text) {
    for (const auto& call : dc.Calls("TextOut(")) {
      const auto at = call.find("\"" + text + "\")");
      if (at != std::string::npos)
        return call.substr(call.find("font="), call.rfind(' ') - call.find("font="));
    }
    return std::string("none");
  };
  for (const Case& c : cases) {
    CBlockDPR timer(400);
    // Place returns the block, so SetZoom can be chained onto it.
    Place(timer).SetZoom(c.zoom, 0);
    EXPECT_EQ(fontOf(Drawn(timer), "t"), c.small) << c.zoom;
    CBlockCOUNTER counter(407);
    Place(counter).SetZoom(c.zoom, 0);
    counter.m_nPreset = 5;
    EXPECT_EQ(fontOf(Drawn(counter), "cnt=5"), c.small) << c.zoom;
    CBlockCOMP comp(410);
    Place(comp).SetZoom(c.zoom, 0);
    comp.m_nPinLink = {0, 180, 23, 5};
    comp.m_fValueIn1 = 2.5f;
    comp.m_nRelation = 1;
    const auto dc = Drawn(comp);
    EXPECT_EQ(fontOf(dc, "2.5"), c.small) << c.zoom;
    EXPECT_EQ(fontOf(dc, ">"), c.large) << c.zoom;
  }
}

// Printing multiplies screen positions by 5: the constant at (78, 204) on screen lands at (390,
// 1020), and the < of relation 0 at (79, 212) lands at (395, 1060). Pin fills are not printed.
TEST_F(BlockDraw, ComparatorTextsOnThePrintedPage) {
  CBlockCOMP comp(410);
  Place(comp);
  comp.m_nPinLink[1] = 180;
  comp.m_fValueIn1 = 2.5f;
  CRecordingDrawContext printer(true);
  comp.Draw(doc, printer, 0);
  EXPECT_EQ(printer.Calls("TextOut").size(), 2u);
  EXPECT_TRUE(printer.HasPrefix("TextOut(390,1020,\"2.5\")"));
  EXPECT_TRUE(printer.HasPrefix("TextOut(395,1060,\"<\")"));
  EXPECT_FALSE(printer.HasPrefix("FillSolidRect"));

  // The same block printed as part of the pages after the first: its texts
  // show only on the page they fall on, shifted by that page's start.
  struct PageCase {
    CPoint origin;
    size_t texts;
    const char* constant;
  };
  // The page origin is subtracted before scaling: (78 - 50) * 5 = 140 and (204 - 100) * 5 = 520.
  // The origins (800, 0) and (0, 1150) leave the block off that page, so nothing prints.
  const PageCase pages[] = {
      {{800, 0}, 0, nullptr},
      {{0, 1150}, 0, nullptr},
      {{50, 100}, 2, "TextOut(140,520,\"2.5\")"},
  };
  for (const PageCase& c : pages) {
    CRecordingDrawContext page(true);
    page.SetPrintPageOrigin(c.origin);
    comp.Draw(doc, page, 0);
    EXPECT_EQ(page.Calls("TextOut").size(), c.texts) << c.origin.x << "," << c.origin.y;
    if (c.constant) {
      EXPECT_TRUE(page.HasPrefix(c.constant)) << c.constant;
    }
  }

  // A page spans x 0 to 799 and y 0 to 1149 before scaling, so x 800 gives no value. With origin
  // (800, 1150), the point (900, 1200) maps to (100 * 5, 50 * 5).
  EXPECT_EQ(MapToPrintPage({799, 1149}, {}), (CPoint{3995, 5745}));
  EXPECT_FALSE(MapToPrintPage({800, 10}, {}).has_value());
  EXPECT_EQ(MapToPrintPage({900, 1200}, {800, 1150}), (CPoint{500, 250}));
}

// Terminals: an input I1 (number 10) and an output Q2 (number 51), 25 x 25 at (100, 200).
class TerminalDraw : public BlockDraw {
 protected:
  // Resets the number, link, position, size and used pins of the shared terminal; numbers from 50
  // up also mark pin 2 as used. The picture, states, zoom, analog flag and comment keep whatever
  // earlier steps of the test set.
  CBlockInOut& Terminal(int number, int link) {
    t.m_nNoBlock = number;
    t.m_nPinLink[0] = link;
    t.m_pointLeftTop = {100, 200};
    t.m_nWidth = t.m_nHeight = 25;
    t.m_bPinUsed = {1, 0, number >= 50 ? 1 : 0, 0};
    return t;
  }
  CBlockInOut t;
};

TEST_F(TerminalDraw, BodyPinsAndLabel) {
  Terminal(10, 1);
  auto dc = Drawn(t);
  EXPECT_TRUE(dc.Has("Pen(solid,2,0x000000)"));
  EXPECT_TRUE(dc.Has("Brush(0xFFFFFF)"));
  EXPECT_TRUE(dc.Has("Rectangle(100,200,125,225)"));
  // The input's pin 0 sits right of the 25-wide body, from x 125 to 131, at y 209.
  EXPECT_TRUE(dc.Has("FillSolidRect(125,209,131,215,0x000000)"));
  EXPECT_TRUE(dc.HasPrefix("TextOut(125,195,\"I1\") color=0x408000"));
  EXPECT_FALSE(dc.HasPrefix("Image"));

  Terminal(51, 14);
  t.m_bMainPinLinked = 1;
  t.m_nPinState[2] = 1;
  dc = Drawn(t);
  // A linked main pin with pin 2 on changes the body brush.
  EXPECT_TRUE(dc.Has("Brush(0x0000FF)"));
  EXPECT_TRUE(dc.Has("FillSolidRect(94,209,100,215,0xFF0000)"));   // pin 2 of a 25-high body
  EXPECT_TRUE(dc.Has("FillSolidRect(125,209,131,215,0x000000)"));  // pin 0, no line from it
  EXPECT_TRUE(dc.HasPrefix("TextOut(125,195,\"O2\") color=0x408000"));

  CRecordingDrawContext printer(true);
  t.Draw(doc, printer, 0);
  EXPECT_TRUE(printer.m_calls.empty());
}

TEST_F(TerminalDraw, LabelPlaceByZoom) {
  struct Case {
    float zoom;
    const char* label;  // empty: none
  };
  for (const Case& c :
       {Case{1.5f, "TextOut(137,193,\"I1\")"}, Case{0.75f, "TextOut(122,195,\"I1\")"},
        Case{0.5f, "TextOut(112,195,\"I1\")"}, Case{2.0f, ""}}) {
    SCOPED_TRACE(c.zoom);
    Terminal(10, 1);
    t.m_fZoom = c.zoom;
    auto dc = Drawn(t);
    // An empty label means that at zoom 2.0 the terminal draws no text at all.
    if (*c.label) {
      EXPECT_TRUE(dc.HasPrefix(c.label));
    } else {
      EXPECT_FALSE(dc.HasPrefix("TextOut"));
    }
  }
}

TEST_F(TerminalDraw, PicturesLightWithTheState) {
  struct Case {
    int number, link, picture, state;
    bool analog;
    const char* image;
  };
  const Case cases[] = {
      {51, 14, 52, 1, false, "Image(163,2,100,200,125,225)"},
      {51, 14, 52, 0, false, "Image(161,2,100,200,125,225)"},
      {10, 1, 25, 1, false, "Image(160,15,100,200,125,225)"},
      {10, 1, 10, 0, false, "Image(162,0,100,200,125,225)"},
      // An analog input lights its picture at a state of exactly 1 (0.1 V),
      // not above 6.0 V as its fill colour does.
      {10, 1, 10, 75, true, "Image(162,0,100,200,125,225)"},
      {10, 1, 10, 1, true, "Image(160,0,100,200,125,225)"},
  };
  for (const Case& c : cases) {
    Terminal(c.number, c.link);
    t.m_nPicture = c.picture;
    t.m_bAnalog = c.analog ? 1 : 0;
    // The state goes on whichever pin MainPin names, so the cases cover inputs and outputs alike.
    t.m_nPinState[static_cast<size_t>(t.MainPin())] = c.state;
    EXPECT_TRUE(Drawn(t).Has(c.image)) << c.image;
  }
  // A picture number outside the strip draws no picture.
  Terminal(10, 1);
  // Picture 25 still draws, as a case above shows; picture 26 does not.
  t.m_nPicture = 26;
  EXPECT_FALSE(Drawn(t).HasPrefix("Image"));
}

TEST_F(TerminalDraw, CommentPlaces) {
  Terminal(10, 1);
  // The spaces around the comment are trimmed before it is drawn.
  t.m_strComment = "  Pump ";
  EXPECT_TRUE(Drawn(t).Has("TextOut(75,183,\"Pump\") color=0x408000 font=16x7 weight=700"));
  // Outputs end the comment at the body: 4 letters of 7 pixels.
  Terminal(51, 14);
  // The comment set above is still there, because Terminal does not reset m_strComment.
  EXPECT_TRUE(Drawn(t).HasPrefix("TextOut(112,182,\"Pump\")"));
  t.m_fZoom = 1.5f;
  EXPECT_TRUE(Drawn(t).HasPrefix("TextOut(117,182,\"Pump\")"));
  t.m_fZoom = 0.5f;
  EXPECT_TRUE(Drawn(t).HasPrefix("TextOut(102,182,\"Pump\")"));
  t.m_bShowComment = 0;
  EXPECT_FALSE(Drawn(t).HasPrefix("TextOut(102,182"));
}

TEST_F(TerminalDraw, AnalogInputInTheSimulation) {
  struct Case {
    int state;
    const char* brush;
    const char* text;
  };
  // For an analog input the state counts tenths of a volt: 60 prints 6.0 v and stays OFF, while 61
  // prints 6.1 v, turns ON and changes the brush.
  const Case cases[] = {
      {60, "Brush(0xFFFFFF)", "TextOut(128,218,\"OFF---6.0 v\") color=0x800000"},
      {61, "Brush(0x0000FF)", "TextOut(128,218,\"ON---6.1 v\") color=0x0000FF"},
      {1, "Brush(0xFFFFFF)", "TextOut(128,218,\"OFF---0.1 v\") color=0x800000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Terminal(10, 1);
    t.m_bAnalog = 1;
    t.m_nPinState[0] = c.state;
    CRecordingDrawContext dc;
    t.DrawSimulation(doc, dc);
    EXPECT_TRUE(dc.Has(c.brush));
    EXPECT_TRUE(dc.HasPrefix(c.text));
  }
}

TEST_F(TerminalDraw, RunTextsOfTerminals) {
  Terminal(10, 1);
  t.m_nPinState[0] = 1;
  // DrawSimulation shows only On; DrawMonitor adds m_fVoltage with one decimal, so 3.25 prints as
  // 3.2.
  t.m_fVoltage = 3.25f;
  CRecordingDrawContext dc;
  t.DrawSimulation(doc, dc);
  EXPECT_TRUE(dc.HasPrefix("TextOut(128,218,\"On\") color=0x0000FF"));
  dc.Clear();
  t.DrawMonitor(doc, dc);
  EXPECT_TRUE(dc.HasPrefix("TextOut(128,218,\"ON---3.2 v\") color=0x0000FF"));

  Terminal(51, 14);
  t.m_nPinState = {0, 0, 1, 0};
  dc.Clear();
  t.DrawMonitor(doc, dc);
  EXPECT_TRUE(dc.HasPrefix("TextOut(128,218,\"Off\") color=0x800000"));
  // Selected terminals draw without a selection frame.
  dc.Clear();
  t.DrawSelected(doc, dc);
  EXPECT_FALSE(dc.HasPrefix("Pen(solid,1,"));
}

}  // namespace
}  // namespace nuvel::test
