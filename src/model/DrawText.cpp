/*
 * Exchanges a text object's base record, then its colour, string and 60-byte font.
 */
#include "model/DrawText.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawText, CDrawObj, 0)

void CDrawText::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.Exchange(m_clrText);
  ar.Exchange(m_strText);
  ExchangeLogFont(ar, m_logfont);
}

}  // namespace nuvel
