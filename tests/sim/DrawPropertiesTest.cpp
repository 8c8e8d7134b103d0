// The Properties dialog of drawing objects without its window: what it
// shows for a selection and what OK changes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/DrawElbow.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "sim/DrawProperties.h"

namespace nuvel {
namespace {

// The text has no property groups, so values come from the rectangle, the first object that has
// them; with the elbow first, its start colour is shown instead.
TEST(DrawPropertiesTest, ShownValuesComeFromTheFirstObjectWithProperties) {
  CDrawText text;
  CDrawRect rect;
  rect.m_nFillStyle = CDrawRect::verticalGradient;
  rect.m_clrMiddle = RGB(1, 2, 3);
  rect.m_bBrush = 0;
  rect.m_logpen.lopnWidth = {4, 4};
  rect.m_logpen.lopnColor = RGB(9, 9, 9);
  CDrawElbow elbow;
  elbow.m_clrStart = RGB(7, 7, 7);

  // Nothing selected: the dialog's own defaults.
  const CDrawProperties none = PropertiesOf({});
  EXPECT_EQ(none.start, RGB(40, 40, 40));
  EXPECT_EQ(none.middle, RGB(255, 255, 255));
  EXPECT_EQ(none.end, RGB(40, 40, 40));
  EXPECT_EQ(none.penWidth, 1);

  std::vector<CDrawObj*> selection{&text, &rect, &elbow};
  const CDrawProperties p = PropertiesOf(selection);
  // verticalGradient shows as fill style 1.
  EXPECT_EQ(p.fillStyle, 1);
  EXPECT_EQ(p.middle, RGB(1, 2, 3));
  EXPECT_EQ(p.brushStyle, 1);  // the brush is off: hollow
  EXPECT_EQ(p.penWidth, 4);
  EXPECT_EQ(p.penColor, RGB(9, 9, 9));
  EXPECT_EQ(p.penStyle, 6);
  selection = {&elbow, &rect};
  EXPECT_EQ(PropertiesOf(selection).start, RGB(7, 7, 7));

  // The rectangle reports mask 7, the elbow only kFillColorGroup, the polygon only kCanvasGroup,
  // and text nothing.
  EXPECT_EQ(PropertyGroupsOf(rect), 7u);
  EXPECT_EQ(PropertyGroupsOf(elbow), unsigned(kFillColorGroup));
  EXPECT_EQ(PropertyGroupsOf(CDrawPoly{}), unsigned(kCanvasGroup));
  EXPECT_EQ(PropertyGroupsOf(text), 0u);
}

// ApplyProperties writes only the fields where chosen differs from shown, to each object whose
// groups hold that field, and returns how many objects changed: fill style reaches only the
// rectangle, start colour the rectangle and elbow, pen fields the rectangle and polygon.
TEST(DrawPropertiesTest, OkChangesOnlyWhatTheUserChangedOnEveryObjectThatHasIt) {
  struct Case {
    const char* what;
    void (*change)(CDrawProperties&);
    int changedObjects;  // of the rectangle, the elbow and the polygon
  };
  const Case cases[] = {
      {"nothing", [](CDrawProperties&) {}, 0},
      {"fill style", [](CDrawProperties& p) { p.fillStyle = 0; }, 1},
      {"start colour", [](CDrawProperties& p) { p.start = RGB(0, 0, 255); }, 2},
      {"pen width", [](CDrawProperties& p) { p.penWidth = 3; }, 2},
      {"pen none", [](CDrawProperties& p) { p.penStyle = 5; }, 2},
      {"hollow brush", [](CDrawProperties& p) { p.brushStyle = 1; }, 2},
      {"pen width out of range", [](CDrawProperties& p) { p.penWidth = 11; }, 0},
      {"unknown fill style", [](CDrawProperties& p) { p.fillStyle = 4; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDrawRect rect;
    rect.m_clrEnd = RGB(50, 60, 70);  // differs from what the dialog shows
    CDrawElbow elbow;
    elbow.m_clrMiddle = RGB(10, 20, 30);
    CDrawPoly poly;
    poly.m_logpen.lopnColor = RGB(0, 128, 0);
    std::vector<CDrawObj*> selection{&rect, &elbow, &poly};
    const CDrawProperties shown = PropertiesOf(selection);
    CDrawProperties chosen = shown;
    c.change(chosen);
    // Pen width 11 and fill style 4 are out of range, so no object changes at all.
    EXPECT_EQ(ApplyProperties(selection, shown, chosen), c.changedObjects);
    // What the dialog did not touch stays each object's own.
    EXPECT_EQ(rect.m_clrEnd, RGB(50, 60, 70));
    EXPECT_EQ(elbow.m_clrMiddle, RGB(10, 20, 30));
    EXPECT_EQ(poly.m_logpen.lopnColor, RGB(0, 128, 0));
    if (c.changedObjects == 0) {
      EXPECT_EQ(rect.m_nFillStyle, CDrawRect::noGradient);
      EXPECT_EQ(rect.m_logpen.lopnWidth.x, 1);
      continue;
    }
    // The rectangle now reads back exactly what was chosen, so the written field took and nothing
    // else moved.
    EXPECT_EQ(PropertiesOf(std::vector<CDrawObj*>{&rect}), chosen);
  }
}

// A style other than none both switches the record on and stores the style: brushStyle 0 sets
// m_bBrush and lbStyle 0, penStyle 1 sets m_bPen and lopnStyle 1.
TEST(DrawPropertiesTest, BrushAndPenStylesMapToTheStoredRecord) {
  CDrawRect rect;
  rect.m_bBrush = 0;
  rect.m_bPen = 0;
  std::vector<CDrawObj*> selection{&rect};
  CDrawProperties shown = PropertiesOf(selection);
  // With m_bPen cleared the pen shows as 5, the value the "pen none" case sets.
  EXPECT_EQ(shown.penStyle, 5);
  CDrawProperties chosen = shown;
  chosen.brushStyle = 0;
  chosen.penStyle = 1;
  ASSERT_EQ(ApplyProperties(selection, shown, chosen), 1);
  EXPECT_EQ(rect.m_bBrush, 1);
  EXPECT_EQ(rect.m_logbrush.lbStyle, 0);
  EXPECT_EQ(rect.m_bPen, 1);
  EXPECT_EQ(rect.m_logpen.lopnStyle, 1);

  // Four fill names, the last "irregular", and seven pen names, enough for the penStyle values up
  // to 6 seen above.
  EXPECT_EQ(FillStyleNames().size(), 4u);
  EXPECT_EQ(FillStyleNames()[3], "irregular");
  EXPECT_EQ(PenStyleNames().size(), 7u);
}

}  // namespace
}  // namespace nuvel
