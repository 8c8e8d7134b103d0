#pragma once
// Points that come from outside the diagram (a window's pointer, a script)
// held within the area a diagram can hold, so that every sum and step a
// gesture makes with them stays far from overflow.

#include <algorithm>
#include <cstdint>

#include "base/Geometry.h"

namespace nuvel {

inline int32_t HoldCoordinate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, -kMaxCoordinate, kMaxCoordinate));
}

inline CPoint HoldPoint(int64_t x, int64_t y) {
  return {HoldCoordinate(x), HoldCoordinate(y)};
}

}  // namespace nuvel
