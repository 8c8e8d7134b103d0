#include "print/PageSheet.h"

namespace nuvel {

CSize SheetSize(int pageSizeType) {
  switch (pageSizeType) {
    case pages::kA2:
      return {2235, 1565};
    case pages::kA3:
      return {1565, 1110};
    default:
      return {1110, 775};
  }
}

CRect ActiveWindowOf(int pageSizeType) {
  const CSize s = SheetSize(pageSizeType);
  return {pages::kMargin, pages::kMargin, s.cx - pages::kMargin, s.cy - pages::kMargin};
}

double SheetAspect(int pageSizeType) {
  switch (pageSizeType) {
    case pages::kA2:
      return 1.4702;
    case pages::kA3:
      return 1.4691;
    default:
      return 1.5275;
  }
}

int MinWindowHeight(int inputs, int outputs) {
  return inputs == 6 && outputs == 4 ? pages::kMinHeightSmall : pages::kMinHeight;
}

CRect EnlargeForBlocks(const CRect& rect, std::span<const CPoint> functionBlockCorners,
                       int pageSizeType) {
  int32_t x = 0;
  int32_t y = 0;
  bool outside = false;
  for (CPoint p : functionBlockCorners) {
    if (rect.PtInRect(p)) continue;
    outside = true;
    x = std::max(x, p.x);
    y = std::max(y, p.y);
  }
  if (!outside) return rect;
  if (pageSizeType != pages::kCustom) {
    const double f = SheetAspect(pageSizeType);
    const auto fitted = static_cast<int32_t>(y * f);
    if (fitted > x) {
      x = fitted;
    } else {
      y = static_cast<int32_t>(x * (1.0 / f));
    }
  }
  // A window taller than wide (only on a custom page) gives a quotient of 0;
  // it then takes the sheets' bottom, which holds every block as well.
  const int32_t q = y > 0 ? x / y : 0;
  const int32_t bottom = q > 0 ? y + 70 + 300 / q : y + 370;
  // Only ever enlarged: a block left of or above the window alone would
  // otherwise give a smaller window and move the output terminals.
  return {pages::kMargin, pages::kMargin, std::max(rect.right, x + 370),
          std::max(rect.bottom, bottom)};
}

int HitTestWindowEdge(const CRect& w, CPoint p) {
  if (CRect(w.right - 5, w.bottom - 5, w.right + 2, w.bottom + 2).PtInRect(p)) return 3;
  if (CRect(w.right - 1, w.top, w.right + 1, w.bottom).PtInRect(p)) return 1;
  if (CRect(w.left, w.bottom - 1, w.right, w.bottom + 1).PtInRect(p)) return 2;
  return 0;
}

}  // namespace nuvel
