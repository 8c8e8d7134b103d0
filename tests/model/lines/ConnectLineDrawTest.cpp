// What a line draws in each display, its tag texts, and its selected form.

#include <gtest/gtest.h>

#include "model/lines/LineFixture.h"

namespace nuvel::test {
namespace {

// Wire colour handed to every Draw call; the plain display's recorded pen shows it back unchanged
// as 0x800000.
constexpr COLORREF kWire = 0x800000;

// Each test gets a fresh document with two blocks and a context that records every drawing call as
// a text, so expectations compare call strings exactly.
class ConnectLineDraw : public ::testing::Test {
 protected:
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);  // B1
  CBlockObj& b = doc.Add(102, 202);  // B3
  CRecordingDrawContext dc;
};

// The plain display uses a solid pen of width 2 in the wire colour, and draws the route that
// MakeRoute bent at x = (10 + 31) / 2 = 20. A context built with true counts as a printer, and a
// plain line must leave it with no calls at all.
TEST_F(ConnectLineDraw, PlainLineIsItsPolylineAndNothingWhenPrinting) {
  CConnectLineObj line = MakeLine(a, b, 1, {10, 20}, {31, 50});
  line.Draw(doc, dc, kWire);
  EXPECT_EQ(dc.m_calls, (std::vector<std::string>{"Pen(solid,2,0x800000)",
                                                  "Polyline(10,20 20,20 20,50 31,50)"}));

  CRecordingDrawContext printer(true);
  line.Draw(doc, printer, kWire);
  EXPECT_TRUE(printer.m_calls.empty());
}

TEST_F(ConnectLineDraw, LabelDisplayWritesTheSourceAtTheInput) {
  // The start block's output code 34 + 5 is expected to read "M5". The label display draws no
  // route: only a text at (273,75), which is 27 left of and 5 above the end point (300,80), in a
  // 16x7 font.
  a.m_nPinLink[0] = 34 + 5;
  CConnectLineObj line = MakeLine(a, b, 1, {100, 50}, {300, 80});
  line.SetShowMode(CConnectLineObj::kLabel);
  line.Draw(doc, dc, kWire);
  EXPECT_FALSE(dc.HasPrefix("Polyline"));
  EXPECT_TRUE(dc.Has("TextOut(273,75,\"M5\") color=0x000000 font=16x7 weight=400"));

  // Drawn from the input: the text names the end's output code and stands at the start.
  CConnectLineObj reverse;
  // This line is set up by hand without a route: it starts on b's pin 2 and ends on a's pin 0, at
  // zoom 0.5. The font halves to 8x4, and the text moves next to the start point (300,80).
  reverse.m_pStartBlock = &b;
  reverse.m_pEndBlock = &a;
  reverse.m_nPinStartBlock = 2;
  reverse.m_nPinEndBlock = 0;
  reverse.m_pointStart = {300, 80};
  reverse.m_pointEnd = {100, 50};
  reverse.m_fZoom = 0.5f;
  reverse.m_nShowMode = CConnectLineObj::kLabel;
  a.m_nPinLink[0] = 3;
  // Emptying the recording first lets Has see only the reversed line's calls.
  dc.Clear();
  reverse.Draw(doc, dc, kWire);
  EXPECT_TRUE(dc.Has("TextOut(287,75,\"I3\") color=0x000000 font=8x4 weight=400"));
}

TEST_F(ConnectLineDraw, CutLineDrawsBothStubsTagsAndTexts) {
  // Both ends carry code 40, and the line ends on input 3. In the cut display the route is
  // replaced by two stubs, each ending in a tag. Setting m_nSelTag to 2 with m_bTagsSelected marks
  // the end tag.
  a.m_nPinLink[0] = 40;
  b.m_nPinLink[3] = 40;
  CConnectLineObj line = MakeLine(a, b, 3, {100, 50}, {300, 80});
  line.SetShowMode(CConnectLineObj::kCut);
  line.m_bTagsSelected = 1;
  line.m_nSelTag = 2;
  line.Draw(doc, dc, kWire);

  // The start stub runs 20 right, then to y 80, then 20 right to x 140. The end stub mirrors this
  // leftward from 300 to 260, stepping down to y 90. These are the points BuildTags produces for
  // pin 3.
  EXPECT_EQ(dc.Calls("Polyline"),
            (std::vector<std::string>{"Polyline(100,50 120,50 120,80 140,80)",
                                      "Polyline(300,80 280,80 280,90 260,90)"}));
  // Each tag is a five-point arrow 10 wide and 10 high. It sits on the last point of its stub, at
  // y 80 for the start tag and y 90 for the end tag.
  EXPECT_EQ(dc.Calls("Polygon"),
            (std::vector<std::string>{"Polygon(140,75 145,75 150,80 145,85 140,85)",
                                      "Polygon(260,85 250,85 255,90 250,95 260,95)"}));
  EXPECT_EQ(dc.Calls("Brush(0x80C812)").size(), 2u);
  // The start tag names the destination with its pin, "B3/3", and the end tag names the source,
  // "B1".
  EXPECT_TRUE(dc.Has("TextOut(140,60,\"B3/3\") color=0x000000 font=16x7 weight=400"));
  EXPECT_TRUE(dc.Has("TextOut(255,70,\"B1\") color=0x000000 font=16x7 weight=400"));
  // The end tag is the marked one: five corner squares in red with a dark brush.
  EXPECT_TRUE(dc.Has("Pen(solid,1,0x0000FF)"));
  EXPECT_TRUE(dc.Has("Brush(0x000080)"));
  // Exactly five squares are drawn, all for the marked end tag. One of them is 6 by 6, centred on
  // (260,85), the tag's first corner.
  EXPECT_EQ(dc.Calls("Rectangle").size(), 5u);
  EXPECT_TRUE(dc.Has("Rectangle(257,82,263,88)"));
}

// Without an end block the cut display draws nothing: no stubs, no tags and no texts.
TEST_F(ConnectLineDraw, CutLineWithAMissingBlockDrawsNoTags) {
  CConnectLineObj line = MakeLine(a, b, 3, {100, 50}, {300, 80});
  line.SetShowMode(CConnectLineObj::kCut);
  line.m_pEndBlock = nullptr;
  line.Draw(doc, dc, kWire);
  EXPECT_FALSE(dc.HasPrefix("Polyline"));
  EXPECT_FALSE(dc.HasPrefix("Polygon"));
  EXPECT_FALSE(dc.HasPrefix("TextOut"));
}

// Each case sets the start block's output code, the code on the destination pin and the used-input
// flags. For code 40 the pin suffix counts only used inputs: pin 3 of {1,1,0,1} reads "/2". A
// block with a single used input gets no suffix. Terminal and constant codes read the same at both
// tags.
TEST_F(ConnectLineDraw, TagTextsNameTheOtherSide) {
  struct Case {
    const char* name;
    int sourceCode;
    int destCode;
    int pin;
    std::array<int32_t, 4> destUsed;
    const char* atSource;
    const char* atDestination;
  };
  const Case cases[] = {
      {"middle relay to a three-input block", 40, 40, 2, {1, 1, 1, 1}, "B3/2", "B1"},
      {"middle relay to a one-input block", 40, 40, 1, {1, 1, 0, 0}, "B3", "B1"},
      {"third pin of a two-input block", 40, 40, 3, {1, 1, 0, 1}, "B3/2", "B1"},
      {"first pin of a two-input block", 40, 40, 1, {1, 1, 0, 1}, "B3/1", "B1"},
      {"input terminal's code", 2, 2, 1, {1, 1, 1, 1}, "I2", "I2"},
      {"output terminal's code", 14, 14, 2, {1, 1, 1, 1}, "Q2", "Q2"},
      {"constant high", 21, 21, 1, {1, 1, 1, 1}, "HI", "HI"},
      {"marker", 27, 27, 1, {1, 1, 1, 1}, "P3", "P3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a.m_nPinLink[0] = c.sourceCode;
    // Index 0 of m_nPinLink is the output, so the input pin number indexes the array directly.
    b.m_nPinLink[static_cast<size_t>(c.pin)] = c.destCode;
    // The whole flag array is replaced, so no case inherits the previous case's used inputs.
    b.m_bPinUsed = c.destUsed;
    CConnectLineObj line = MakeLine(a, b, c.pin, {100, 50}, {300, 80});
    EXPECT_EQ(line.SourceTagText(), c.atSource);
    EXPECT_EQ(line.DestinationTagText(), c.atDestination);

    // Drawn the other way round, the same texts belong to the same sides.
    CConnectLineObj reverse;
    reverse.m_pStartBlock = &b;
    reverse.m_pEndBlock = &a;
    reverse.m_nPinStartBlock = c.pin;
    reverse.m_nPinEndBlock = 0;
    EXPECT_EQ(reverse.SourceTagText(), c.atSource);
    EXPECT_EQ(reverse.DestinationTagText(), c.atDestination);
  }
}

// The skewed route is straightened before drawing: point 1 takes x 48 from point 2. "L7" is drawn
// in 0x8000FF at (100,85), 15 above the end point.
TEST_F(ConnectLineDraw, NumberedLineIsCleanedUpAndLabelled) {
  CConnectLineObj line;
  line.m_bNumbered = 1;
  line.m_nLineNo = 7;
  line.m_arrRoute = {{0, 0}, {50, 3}, {48, 100}, {100, 100}};
  line.m_nShowMode = CConnectLineObj::kCut;  // numbered lines ignore the display mode
  line.Draw(doc, dc, kWire);
  EXPECT_EQ(dc.Calls("Polyline"), (std::vector<std::string>{"Polyline(0,0 48,3 48,100 100,100)"}));
  EXPECT_TRUE(dc.Has("TextOut(100,85,\"L7\") color=0x8000FF font=16x7 weight=400"));
}

TEST_F(ConnectLineDraw, SelectedFormsPerDisplay) {
  // The selected form uses a pen of width 3 and a brush of 0xFF8080. Its polyline repeats the
  // start point first. Each route point gets a 7 by 7 square from 3 before to 4 after it, e.g.
  // (10,20) gives (7,17,14,24).
  CConnectLineObj line = MakeLine(a, b, 1, {10, 20}, {31, 50});
  line.DrawSelected(dc, 0xFF00FF);
  EXPECT_EQ(dc.m_calls,
            (std::vector<std::string>{"Pen(solid,3,0xFF00FF)", "Brush(0xFF8080)",
                                      "Polyline(10,20 10,20 20,20 20,50 31,50)",
                                      "Rectangle(7,17,14,24)", "Rectangle(17,17,24,24)",
                                      "Rectangle(17,47,24,54)", "Rectangle(28,47,35,54)"}));

  dc.Clear();
  // Selected in the cut display, the line shows its two stubs and two tags but no texts and no
  // squares.
  line.SetShowMode(CConnectLineObj::kCut);
  line.DrawSelected(dc, 0xFF00FF);
  EXPECT_EQ(dc.Calls("Polyline").size(), 2u);
  EXPECT_EQ(dc.Calls("Polygon").size(), 2u);
  EXPECT_FALSE(dc.HasPrefix("TextOut"));
  EXPECT_FALSE(dc.HasPrefix("Rectangle"));
}

}  // namespace
}  // namespace nuvel::test
