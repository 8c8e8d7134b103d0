#pragma once
// An animation of the emulation view, played from a file by a control the
// view creates after loading.

#include <string>

#include "model/DrawObj.h"

namespace nuvel {

class CDrawAvi : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawAvi)
 public:
  static constexpr int kControlId = 1124;

  CDrawAvi() = default;
  void Serialize(CArchive& ar) override;
  void AfterLoad(CEmulationHost& host) override;

  std::string m_strPath;
  // Settings of the animation window; kept and written back as they are.
  int32_t m_nAviSetting1 = 0;
  int32_t m_nAviSetting2 = 0;
  bool m_bControlCreated = false;  // not stored
};

}  // namespace nuvel
