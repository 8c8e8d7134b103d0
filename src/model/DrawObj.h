#pragma once
// Records of the emulation drawing objects: the base shape record and the
// rectangle that new diagrams bind to each terminal. Further shapes and the
// animated elements derive from CDrawObj.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// A font as texts and number displays store it: 60 bytes in files.
struct LOGFONT {
  static constexpr size_t kFaceSize = 32;
  static constexpr size_t kStoredSize = 60;

  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  std::array<uint8_t, kFaceSize> lfFaceName{};  // zero-terminated unless all 32 are used

  // The face name up to its terminating zero.
  std::string FaceName() const;
  // Sets the face name, cut to 31 characters so that a zero always follows.
  void SetFaceName(std::string_view name);
};

void ExchangeLogFont(CArchive& ar, LOGFONT& font);

class CEmulationHost;

class CDrawObj : public CObject {
  NUVEL_DECLARE_SERIAL(CDrawObj)
 public:
  CDrawObj() = default;
  explicit CDrawObj(const CRect& position) : m_position(position) {}
  void Serialize(CArchive& ar) override;
  // What loading leaves to the emulation view: pictures, animation controls,
  // element timers. Runs only while a view exists (see AfterLoadDrawObjs).
  virtual void AfterLoad(CEmulationHost& /*host*/) {}

  CRect m_position;
  void* m_pDocument = nullptr;  // not stored
  bool m_bLoaded = false;       // not stored: AfterLoad ran in a view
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
