#pragma once
// The base of the emulation view's animated elements: a drawing object that
// a view timer steps.

#include "model/DrawObj.h"

namespace nuvel {

class CElementWnd : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CElementWnd)
 public:
  static constexpr int32_t kDefaultInterval = 100;  // milliseconds

  CElementWnd() = default;
  void Serialize(CArchive& ar) override;
  // Starts the view's element timer; its id replaces the one read.
  void AfterLoad(CEmulationHost& host) override;

  int32_t m_nTimerId = 0;
  int32_t m_bFirstDraw = 1;  // stored as 16 bits
  int32_t m_nValue = 0;      // position or level, by class
  int32_t m_nInterval = kDefaultInterval;
  void* m_pView = nullptr;  // not stored
  int32_t m_nParam = 0;     // a setting, by class

 protected:
  CElementWnd(int32_t param, int32_t value) : m_nValue(value), m_nParam(param) {}
};

}  // namespace nuvel
