/*
 * Exchanges an elbow's base record, then its start, middle and end colours and its style, in that
 * order.
 */
#include "model/DrawElbow.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawElbow, CDrawObj, 0)

void CDrawElbow::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.Exchange(m_clrStart);
  ar.Exchange(m_clrMiddle);
  ar.Exchange(m_clrEnd);
  ar.Exchange(m_nElbowStyle);
}

}  // namespace nuvel
