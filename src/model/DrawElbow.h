#pragma once
// An elbow connector of the emulation view: a quarter ring shaded from a
// start through a middle to an end colour.

#include "model/DrawObj.h"

namespace nuvel {

class CDrawElbow : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawElbow)
 public:
  // The corner the ring bends around, in the order of the Style menu.
  enum Style { leftBottom = 0, bottomRight = 1, rightTop = 2, topLeft = 3 };

  CDrawElbow() = default;
  void Serialize(CArchive& ar) override;

  int32_t m_nElbowStyle = leftBottom;
  COLORREF m_clrStart = RGB(40, 40, 40);
  COLORREF m_clrMiddle = RGB(255, 255, 255);
  COLORREF m_clrEnd = RGB(40, 40, 40);
};

}  // namespace nuvel
