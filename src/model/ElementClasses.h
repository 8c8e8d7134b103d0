#pragma once
// The six animated elements: a revolving pointer, a filling rod, a switch
// cycling through picture frames, flowing dashes, a curve chart and a number
// or clock display.

#include <string>
#include <vector>

#include "model/ElementWnd.h"

namespace nuvel {

class CRevolvewnd : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CRevolvewnd)
 public:
  CRevolvewnd() : CElementWnd(6, 0) {}
  int32_t m_nAngle = 60;  // degrees, not stored
};

class CRodwnd : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CRodwnd)
 public:
  CRodwnd() : CElementWnd(2, 0) {}
};

class CSwitchwnd : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CSwitchwnd)
 public:
  CSwitchwnd() = default;
  // The frame strip; none of it is stored.
  int32_t m_nFrame = 0;
  int32_t m_nLastFrame = 1;
  int32_t m_nPictureId = 0;
  int32_t m_nFrameWidth = 0;
  int32_t m_nFrameHeight = 0;
};

class CCiculation_line : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CCiculation_line)
 public:
  enum Orientation { horizontal = 0, vertical = 1 };
  CCiculation_line() : CElementWnd(5, 30) {}
  void Serialize(CArchive& ar) override;
  int32_t m_nOrientation = horizontal;  // stored as 16 bits
};

class CCurveChart : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CCurveChart)
 public:
  struct Trace {
    COLORREF color;
    int32_t minimum;
    int32_t maximum;
    int32_t current;
    int32_t previous;
    std::vector<int32_t> history;  // the values so far, the newest last
  };
  CCurveChart();
  std::vector<Trace> m_traces;  // not stored
};

class CCharwnd : public CElementWnd {
  NUVEL_DECLARE_SERIAL(CCharwnd)
 public:
  enum Mode { clock = 0, ramp1 = 1, ramp2 = 2, ramp3 = 3 };
  CCharwnd();
  void Serialize(CArchive& ar) override;

  std::string m_strText;
  int32_t m_nMode = clock;
  LOGFONT m_logfont;
  COLORREF m_clrText = RGB(255, 0, 0);
  // The ramps of modes 1 to 3; not stored.
  double m_dRamp[3] = {0, 0, 0};
  int32_t m_nRampDir[3] = {1, 1, 1};
};

}  // namespace nuvel
