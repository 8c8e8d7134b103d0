#pragma once
// A text of the emulation view, in its own font and colour.

#include <string>

#include "model/DrawObj.h"

namespace nuvel {

class CDrawText : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawText)
 public:
  CDrawText() = default;
  void Serialize(CArchive& ar) override;

  COLORREF m_clrText = 0;
  LOGFONT m_logfont;
  std::string m_strText;
};

}  // namespace nuvel
