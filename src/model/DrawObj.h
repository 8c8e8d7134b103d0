#pragma once
// Records of the emulation drawing objects: the base shape record and the
// rectangle that new diagrams bind to each terminal. Further shapes and the
// animated elements derive from CDrawObj.

#include <cstdint>

#include "base/Archive.h"
#include "base/Colorref.h"
#include "base/Geometry.h"
#include "base/RuntimeClass.h"

namespace nuvel {

struct LOGPEN {
  int32_t lopnStyle = 6;  // inside frame
  CPoint lopnWidth{1, 1};
  COLORREF lopnColor = 0;
};

struct LOGBRUSH {
  int32_t lbStyle = 0;  // solid
  COLORREF lbColor = RGB(192, 192, 192);
  int32_t lbHatch = 1;
};

class CDrawObj : public CObject {
  NUVEL_DECLARE_SERIAL(CDrawObj)
 public:
  CDrawObj() = default;
  explicit CDrawObj(const CRect& position) : m_position(position) {}
  void Serialize(CArchive& ar) override;

  CRect m_position;
  void* m_pDocument = nullptr;  // not stored
  int32_t m_bPen = 1;
  LOGPEN m_logpen;
  int32_t m_bBrush = 1;
  LOGBRUSH m_logbrush;
};

class CDrawRect : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawRect)
 public:
  enum Shape { rectangle = 0, roundRectangle = 1, ellipse = 2, line = 3 };
  enum FillStyle { horizontalGradient = 0, verticalGradient = 1, noGradient = 2, irregular = 3 };

  CDrawRect() = default;
  explicit CDrawRect(const CRect& position) : CDrawObj(position) {}
  void Serialize(CArchive& ar) override;

  int32_t m_nShape = rectangle;
  int32_t m_nTerminal = 0;  // 0 none, else the bound terminal's block number
  CPoint m_roundness{16, 16};
  int32_t m_nFillStyle = noGradient;
  COLORREF m_clrStart = RGB(40, 40, 40);
  COLORREF m_clrMiddle = RGB(255, 255, 255);
  COLORREF m_clrEnd = RGB(40, 40, 40);
};

}  // namespace nuvel
