/*
 * Checks the tool palette's grid: each group's fixed table (tab text, item count, first type code,
 * cell size), the column count for a width, point-to-item hit testing, the item, picture and
 * highlight rectangles, hot tracking, clicks and tooltip names. Each test builds a CToolPalette
 * for a group index and passes the width explicitly, so only the hot type carries state from call
 * to call.
 */
#include <gtest/gtest.h>

#include "editor/Palette.h"

namespace nuvel {
namespace {

TEST(Palette, ColumnsFitTheWidthWithAtLeastOne) {
  struct Case {
    int group, width, columns;
  };
  // The cases agree with width divided by cell width plus gap, rounded down, but never below one.
  // The rectangles below put group 0's column 1 at x 55, a 55-unit step, so 109 gives 1 and 110
  // gives 2. Group 2's 25-unit cells step by 45, so 44 still gives 1.
  const Case cases[] = {
      {0, 0, 1},   {0, 54, 1}, {0, 55, 1},  {0, 109, 1}, {0, 110, 2},
      {0, 160, 2}, {2, 44, 1}, {2, 160, 3}, {3, 180, 4}, {1, 500, 9},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CToolPalette(c.group).Columns(c.width), c.columns) << c.group << " " << c.width;
}

TEST(Palette, GroupsOfferTheirTypes) {
  struct Case {
    int group;
    const char* tab;
    int items, first, cellW, cellH;
  };
  const Case cases[] = {
      {0, "Log", 6, 300, 35, 50},
      {1, "Fun", 11, 400, 35, 50},  // no telephone or voice blocks
      {2, "In", 16, 10, 25, 25},
      {3, "Out", 8, 50, 25, 25},
  };
  for (const auto& c : cases) {
    const CPaletteGroup& g = PaletteGroup(c.group);
    EXPECT_STREQ(g.tab, c.tab);
    EXPECT_EQ(g.items, c.items);
    EXPECT_EQ(g.baseCode, c.first);
    EXPECT_EQ(g.cell, (CSize{c.cellW, c.cellH}));
  }
}

TEST(Palette, EveryPointOfTheGridBelongsToExactlyOneItem) {
  for (int group = 0; group < kPaletteGroups; ++group) {
    const CToolPalette p(group);
    const int width = 160;
    const int n = p.Info().items;
    const int columns = p.Columns(width);
    // Rounded up, so a part-filled last row is scanned too.
    const int rows = (n + columns - 1) / columns;
    const CSize step{p.Info().cell.cx + kPaletteGap, p.Info().cell.cy + kPaletteGap};
    for (int y = 0; y < rows * step.cy; ++y) {
      for (int x = 0; x < columns * step.cx; ++x) {
        // Row-major index of the cell under (x, y). Cells past the last item must hit nothing.
        const int item = (y / step.cy) * columns + x / step.cx;
        const auto hit = p.HitTestItem({x, y}, width);
        if (item < n) {
          ASSERT_EQ(hit, p.Info().baseCode + item) << group << " " << x << "," << y;
        } else {
          ASSERT_FALSE(hit) << group << " " << x << "," << y;
        }
      }
    }
    // Right of the last column and below the last row nothing is hit.
    EXPECT_FALSE(p.HitTestItem({columns * step.cx, 0}, width));
    EXPECT_FALSE(p.HitTestItem({0, rows * step.cy}, width));
    EXPECT_FALSE(p.HitTestItem({-1, 0}, width));
  }
}

TEST(Palette, PicturesAndHighlightSitInsideTheirCell) {
  const CToolPalette p(0);
  // Two columns at width 160: item 3 is in column 1, row 1.
  EXPECT_EQ(p.ItemRect(3, 160), CRect(55, 70, 110, 140));
  // The picture sits 10 right of and 20 below the item rectangle's corner (55, 70).
  EXPECT_EQ(p.PicturePos(3, 160), (CPoint{65, 90}));
  EXPECT_EQ(p.HotRect(3, 160), CRect(60, 85, 105, 145));
}

TEST(Palette, TheMouseMakesItemsHotAndAClickChoosesThem) {
  CToolPalette p(1);
  // Width 40 leaves one 55-wide column, so x 55 misses. (10, 75) is row 75 / 70 = 1, type 401, and
  // (10, 700) is row 10, type 410. (10, 770) is row 11, past the eleven items, so the hot type is
  // kept.
  EXPECT_FALSE(p.OnMouseMove({55, 0}, 40));  // right of the only column
  EXPECT_EQ(p.m_nHotType, 0);
  EXPECT_TRUE(p.OnMouseMove({10, 75}, 40));
  EXPECT_EQ(p.m_nHotType, 401);
  EXPECT_TRUE(p.IsHot(1));
  EXPECT_EQ(p.OnLeftButtonDown({10, 700}, 40), 410);
  EXPECT_EQ(p.m_nHotType, 410);
  EXPECT_FALSE(p.OnLeftButtonDown({10, 770}, 40));  // below the 11th item
  EXPECT_EQ(p.m_nHotType, 410);
}

TEST(Palette, TooltipsNameGatesAndFunctionsButNotTerminals) {
  const CToolPalette gates(0), functions(1), inputs(2), outputs(3);
  EXPECT_EQ(gates.ItemName(300), "AND");
  EXPECT_EQ(gates.ItemName(305), "NOR");
  EXPECT_EQ(functions.ItemName(402), "Puls Shaping");
  EXPECT_EQ(functions.ItemName(407), "Up counter");
  EXPECT_EQ(functions.ItemName(408), "Down counter");
  EXPECT_EQ(functions.ItemName(409), "Time Clock");
  EXPECT_EQ(functions.ItemName(410), "Analog comperator");
  EXPECT_EQ(inputs.ItemName(12), "");
  EXPECT_EQ(outputs.ItemName(50), "");
}

}  // namespace
}  // namespace nuvel
