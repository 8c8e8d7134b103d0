#pragma once
// The page sheet behind the diagram, the active window on it and the rules
// that size the window: sheet sizes, aspect ratios, minimum sizes and the
// enlargement of a loaded window that does not hold all its blocks.

#include <span>

#include "base/Geometry.h"

namespace nuvel {

class CBlockObj;

namespace pages {
constexpr int kCustom = 1;
constexpr int kA2 = 2;
constexpr int kA3 = 3;
constexpr int kA4 = 4;
constexpr int kMargin = 70;           // from the sheet's edge to the active window
constexpr int kMinWidth = 500;        // the active window's smallest size
constexpr int kMinHeightSmall = 350;  // controllers with 6 inputs and 4 outputs
constexpr int kMinHeight = 500;
}  // namespace pages

// The landscape sheet of a page format; Custom and unknown formats take A4.
CSize SheetSize(int pageSizeType);
// The sheet less the margin on every side.
CRect ActiveWindowOf(int pageSizeType);
// Width over height of the sheet, kept while the window's edges are dragged.
double SheetAspect(int pageSizeType);
int MinWindowHeight(int inputs, int outputs);

// A loaded window grown so that the function blocks whose top-left corner
// lies outside it come to lie inside, in the sheet's proportions. The result
// is never smaller than `rect`.
CRect EnlargeForBlocks(const CRect& rect, std::span<const CPoint> functionBlockCorners,
                       int pageSizeType);

// Which edge of the active window a point is on: 3 the corner, 1 the right
// edge, 2 the bottom edge, 0 none.
int HitTestWindowEdge(const CRect& window, CPoint point);

}  // namespace nuvel
