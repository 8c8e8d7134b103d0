/*
 * Implements the font name helpers, the 60-byte font exchange, and the base and rectangle records.
 * Each Serialize calls the same Exchange steps whether reading or writing, so one field order
 * serves both directions. The rectangle's fields follow the whole base record.
 */
#include "model/DrawObj.h"

#include <algorithm>

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawObj, CObject, 0)
NUVEL_IMPLEMENT_SERIAL(CDrawRect, CDrawObj, 0)

std::string LOGFONT::FaceName() const {
  // A name that fills all 32 bytes has no zero, so find returns the array's end and all 32 bytes
  // are kept.
  const auto end = std::find(lfFaceName.begin(), lfFaceName.end(), uint8_t{0});
  return {lfFaceName.begin(), end};
}

void LOGFONT::SetFaceName(std::string_view name) {
  lfFaceName.fill(0);
  // This keeps at least the last byte zero; for example, a 40-character name is cut to 31
  // characters.
  const size_t n = std::min(name.size(), kFaceSize - 1);
  std::copy_n(name.begin(), n, lfFaceName.begin());
}

// Five 32-bit fields, eight single bytes, then 32 face bytes: 20 + 8 + 32 = 60, matching
// kStoredSize.
void ExchangeLogFont(CArchive& ar, LOGFONT& font) {
  for (int32_t* v :
       {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight}) {
    ar.Exchange(*v);
  }
  for (uint8_t* v :
       {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet, &font.lfOutPrecision,
        &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily}) {
    ar.Exchange(*v);
  }
  ar.ExchangeBytes(font.lfFaceName);
}

void CDrawObj::Serialize(CArchive& ar) {
  ar.ExchangeCoordinate(m_position.left, "drawing left");
  ar.ExchangeCoordinate(m_position.top, "drawing top");
  ar.ExchangeCoordinate(m_position.right, "drawing right");
  ar.ExchangeCoordinate(m_position.bottom, "drawing bottom");
  // The pen flag is held in 32 bits but goes through ExchangeLow16, as does the brush flag below.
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
