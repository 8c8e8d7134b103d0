#pragma once
// A polygon of the emulation view.

#include <vector>

#include "model/DrawObj.h"

namespace nuvel {

class CDrawPoly : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawPoly)
 public:
  // Both counts travel as 16 bits.
  static constexpr size_t kMaxPoints = 0xFFFF;

  CDrawPoly() = default;
  void Serialize(CArchive& ar) override;

  int32_t GetPointCount() const { return static_cast<int32_t>(m_points.size()); }

  std::vector<CPoint> m_points;
  int32_t m_nAllocPoints = 0;  // the room the drawing kept for points; stored, at least the count
};

}  // namespace nuvel
