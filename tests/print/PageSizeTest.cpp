/*
 * Tests the page-size helpers. They cover the shown texts of the standard pages, turning a choice
 * into pixels, reading the current area back from a document, custom-page minimums and block fit,
 * and parsing page texts. A choice holds the unit flag, a page code, and a width and height that
 * count only for kCustom pages. Pixel sizes include two margins of 70, and lengths are shown with
 * three decimals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PrintTestSupport.h"
#include "print/PageSheet.h"
#include "print/PageSize.h"

namespace nuvel {

TEST(PageSizeTest, StandardPagesShowTheirSizesInBothUnits) {
  struct Case {
    int code;
    bool mm;
    const char* width;
    const char* height;
  };
  // Standard pages come from a fixed table per unit; the texts must match it exactly, with three
  // decimals.
  const Case cases[] = {
      {pages::kA4, true, "297.000", "210.000"}, {pages::kA4, false, "9.700", "7.200"},
      {pages::kA3, true, "420.000", "297.000"}, {pages::kA3, false, "15.200", "9.700"},
      {pages::kA2, true, "594.000", "420.000"}, {pages::kA2, false, "20.200", "15.200"},
  };
  for (const Case& c : cases) {
    const auto [w, h] = StandardPageTexts(c.code, c.mm);
    EXPECT_EQ(w, c.width) << c.code << (c.mm ? " mm" : " in");
    EXPECT_EQ(h, c.height) << c.code << (c.mm ? " mm" : " in");
  }
  EXPECT_EQ(UnitName(true), "millimeters");
  EXPECT_EQ(UnitName(false), "inches");
}

TEST(PageSizeTest, PagePixelsOfStandardAndCustomPages) {
  struct Case {
    CPageSizeChoice choice;
    CSize pixels;
  };
  // Each pixel size is the page's content pixels, truncated, plus 140 for two margins of 70. A4 in
  // millimetres gives 970 + 140 by 635 + 140.
  const Case cases[] = {
      {{true, pages::kA4, 0, 0}, {1110, 775}},
      {{false, pages::kA3, 0, 0}, {1565, 1110}},
      {{true, pages::kA2, 0, 0}, {2235, 1565}},
      // 3.2659934 x 300 = 979.8 and 3.0238094 x 200 = 604.8, plus two margins of 70.
      {{true, pages::kCustom, 300, 200}, {979 + 140, 604 + 140}},
      // 100 x 9.7 = 970; 88.19444 x 7.2 = 634.99997, whose integer part is 634.
      {{false, pages::kCustom, 9.7, 7.2}, {970 + 140, 634 + 140}},
      {{true, pages::kCustom, 153.093, 115.749}, {500 + 140, 350 + 140}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PagePixels(c.choice), c.pixels) << c.choice.width << " x " << c.choice.height;
  }
}

TEST(PageSizeTest, TheDialogOpensWithTheDrawingAreaInTheDocumentsUnits) {
  test::CPrintableDiagram d;
  // A new diagram's area is read back in the document's units, here millimetres on A4.
  CPageSizeChoice c = CurrentPageSize(d.doc);
  EXPECT_TRUE(c.millimetres);
  EXPECT_EQ(c.pageCode, pages::kA4);
  EXPECT_EQ(FormatPageLength(c.width), "297.000");   // 970 x 0.30618557
  EXPECT_EQ(FormatPageLength(c.height), "210.000");  // 635 x 0.33070865

  d.doc.m_bPageMillimeters = 0;
  d.view.OnZoom(1.5f);  // the area is measured at zoom 1 whatever the view shows
  c = CurrentPageSize(d.doc);
  EXPECT_FALSE(c.millimetres);
  EXPECT_EQ(FormatPageLength(c.width), "9.700");
  EXPECT_EQ(FormatPageLength(c.height), "7.200");
}

TEST(PageSizeTest, CustomPagesNeedTheMinimumAndRoomForEveryBlock) {
  CVynDoc small;  // 6 inputs: 500 by 350 pixels at least
  CVynDoc large;  // 12 inputs: 500 by 500
  large.m_nInputs = 12;
  large.m_nOutputs = 8;
  // A 500-pixel width is 153.093 mm, or 5.0 in at 100 pixels per inch. The twelve-input document's
  // 500-pixel height is 165.355 mm.
  const CCustomMinimum s = CustomMinimum(small, true);
  EXPECT_DOUBLE_EQ(s.width, 153.093);
  EXPECT_DOUBLE_EQ(s.height, 115.749);
  EXPECT_DOUBLE_EQ(CustomMinimum(large, true).height, 165.355);
  EXPECT_DOUBLE_EQ(CustomMinimum(small, false).width, 5.0);

  struct Case {
    double w, h;
    bool ok;
  };
  // One thousandth below either minimum fails. 5000 is accepted and 5000.5 refused, so the upper
  // bound lies between them. NaN, infinity and negative sizes fail.
  const Case cases[] = {
      {153.093, 115.749, true}, {153.092, 115.749, false}, {153.093, 115.748, false},
      {5000, 5000, true},       {5000.5, 200, false},      {NAN, 200, false},
      {INFINITY, 200, false},   {-300, 200, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageSizeAcceptable(small, {true, pages::kCustom, c.w, c.h}), c.ok)
        << c.w << " x " << c.h;
  }
  // Standard pages are accepted whatever width and height they carry, even NaN. Code 5 is no known
  // page and is refused.
  EXPECT_TRUE(PageSizeAcceptable(small, {true, pages::kA2, NAN, NAN}));
  EXPECT_FALSE(PageSizeAcceptable(small, {true, 5, 0, 0}));

  // A new diagram: the input terminal I6 ends at 355, so the area needs 365.
  test::CPrintableDiagram d;
  // 365 pixels correspond to 120.709 mm.
  EXPECT_DOUBLE_EQ(CustomMinimum(d.doc, true).height, 120.709);
  // A block whose right side is at 935 and bottom at 650 needs an area of
  // 885 by 660 pixels: 20 before the right edge and 20 above the label band.
  d.AddBlock(400, {900, 600});
  EXPECT_EQ(AreaForBlocks(d.doc), (CSize{885, 660}));
  // A page fits only if its pixels minus both margins cover the blocks' area; one pixel short in
  // either direction fails.
  EXPECT_TRUE(BlocksFitPage(d.doc, {885 + 140, 660 + 140}));
  EXPECT_FALSE(BlocksFitPage(d.doc, {884 + 140, 660 + 140}));
  EXPECT_FALSE(BlocksFitPage(d.doc, {885 + 140, 659 + 140}));
  const CCustomMinimum m = CustomMinimum(d.doc, true);
  EXPECT_DOUBLE_EQ(m.width, 270.975);
  EXPECT_DOUBLE_EQ(m.height, 218.268);
  // The computed minimum converts back to exactly the needed pixels, so the minimum itself passes.
  EXPECT_EQ(PagePixels({true, pages::kCustom, m.width, m.height}), (CSize{885 + 140, 660 + 140}));
  // 0.001 mm below the minimum width is refused.
  EXPECT_FALSE(PageSizeAcceptable(d.doc, {true, pages::kCustom, 270.974, 218.268}));
  // At another zoom the blocks are measured at zoom 1 all the same.
  d.view.OnZoom(1.5f);
  EXPECT_EQ(AreaForBlocks(d.doc), (CSize{885, 660}));
}

TEST(PageSizeTest, PagesGivenOnTheCommandLine) {
  struct Case {
    const char* text;
    bool ok;
    CPageSizeChoice choice;
  };
  // Page names match in either letter case and default to millimetres. Custom texts need both
  // lengths, an "x" between them and a unit of mm or in. Negative lengths, lengths that overflow a
  // double, and a letter O in place of a zero are refused.
  const Case cases[] = {
      {"A4", true, {true, pages::kA4, 0, 0}},
      {"a3", true, {true, pages::kA3, 0, 0}},
      {"A2", true, {true, pages::kA2, 0, 0}},
      {"300x200mm", true, {true, pages::kCustom, 300, 200}},
      {"9.7x7.2in", true, {false, pages::kCustom, 9.7, 7.2}},
      {"A5", false, {}},
      {"300x200", false, {}},
      {"300mm", false, {}},
      {"x200mm", false, {}},
      {"300x-2mm", false, {}},
      {"300x2e400mm", false, {}},
      {"3OOx200mm", false, {}},
  };
  for (const Case& c : cases) {
    CPageSizeChoice choice;
    EXPECT_EQ(ParsePageSpec(c.text, choice), c.ok) << c.text;
    if (c.ok) {
      // The parsed choice is compared only after a successful parse, so failed cases may leave it
      // in any state.
      EXPECT_EQ(choice, c.choice) << c.text;
    }
  }
}

}  // namespace nuvel
