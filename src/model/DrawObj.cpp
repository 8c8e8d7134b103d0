#include "model/DrawObj.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawObj, CObject, 0)
NUVEL_IMPLEMENT_SERIAL(CDrawRect, CDrawObj, 0)

void CDrawObj::Serialize(CArchive& ar) {
  ar.Exchange(m_position.left);
  ar.Exchange(m_position.top);
  ar.Exchange(m_position.right);
  ar.Exchange(m_position.bottom);
  ar.ExchangeLow16(m_bPen);
  ar.Exchange(m_logpen.lopnStyle);
  ar.Exchange(m_logpen.lopnWidth.x);
  ar.Exchange(m_logpen.lopnWidth.y);
  ar.Exchange(m_logpen.lopnColor);
  ar.ExchangeLow16(m_bBrush);
  ar.Exchange(m_logbrush.lbStyle);
  ar.Exchange(m_logbrush.lbColor);
  ar.Exchange(m_logbrush.lbHatch);
}

void CDrawRect::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.ExchangeLow16(m_nShape);
  ar.Exchange(m_roundness.x);
  ar.Exchange(m_roundness.y);
  ar.Exchange(m_clrStart);
  ar.Exchange(m_clrMiddle);
  ar.Exchange(m_clrEnd);
  ar.Exchange(m_nFillStyle);
  ar.Exchange(m_nTerminal);
}

}  // namespace nuvel
