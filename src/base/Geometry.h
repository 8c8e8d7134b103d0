#pragma once
// Points, sizes and rectangles in view pixels. A rectangle includes its left
// and top edges and excludes its right and bottom edges.

#include <algorithm>
#include <cstdint>

namespace nuvel {

// Coordinates and sizes a diagram can hold: every page fits many times over,
// and sums and zoom products of such values stay far from overflow.
constexpr int32_t kMaxCoordinate = 1'000'000;
// A block's size is held far below that (real blocks are a few dozen units
// wide): its pins, and the lines that end there, then stay coordinates a
// diagram can hold.
constexpr int32_t kMaxBlockSize = 10'000;
// Numbers a diagram stores (identities, codes, counts): half the int32 range,
// so adding one or a block's steps to them never overflows.
constexpr int32_t kMaxStoredNumber = 0x3FFFFFFF;

// A floating value as a 32-bit integer, truncated toward zero: values beyond
// the range are held at its ends and a value that is not a number gives 0, so
// no conversion is ever out of range.
inline int32_t ClampToInt32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

struct CSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const CSize&, const CSize&) = default;
};

struct CPoint {
  int32_t x = 0;
  int32_t y = 0;
  CPoint Offset(int32_t dx, int32_t dy) const { return {x + dx, y + dy}; }
  friend bool operator==(const CPoint&, const CPoint&) = default;
  friend CPoint operator+(CPoint a, CSize s) { return {a.x + s.cx, a.y + s.cy}; }
  friend CPoint operator-(CPoint a, CSize s) { return {a.x - s.cx, a.y - s.cy}; }
  friend CSize operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct CRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  CRect() = default;
  CRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  CRect(CPoint topLeft, CSize size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

  // Computed wide and held to the 32-bit range, so no rectangle overflows.
  int32_t Width() const { return Clamp32(int64_t{right} - left); }
  int32_t Height() const { return Clamp32(int64_t{bottom} - top); }
  CSize Size() const { return {Width(), Height()}; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool IsRectEmpty() const { return right <= left || bottom <= top; }

  // Left and top edges are inside, right and bottom edges outside.
  bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  CRect Normalized() const {
    CRect r = *this;
    r.NormalizeRect();
    return r;
  }
  void OffsetRect(int32_t dx, int32_t dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  void InflateRect(int32_t dx, int32_t dy) {
    left -= dx;
    right += dx;
    top -= dy;
    bottom += dy;
  }
  void DeflateRect(int32_t dx, int32_t dy) { InflateRect(-dx, -dy); }
  bool Intersects(const CRect& o) const {
    return std::max(left, o.left) < std::min(right, o.right) &&
           std::max(top, o.top) < std::min(bottom, o.bottom);
  }
  CRect Union(const CRect& o) const {
    if (IsRectEmpty()) return o;
    if (o.IsRectEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  friend bool operator==(const CRect&, const CRect&) = default;

 private:
  static int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  }
};

}  // namespace nuvel
