#pragma once
// An animation of the emulation view, played from a clip file once the view
// exists.

#include <memory>
#include <string>

#include "model/AviPlayer.h"
#include "model/DrawObj.h"

namespace nuvel {

class CDrawAvi : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CDrawAvi)
 public:
  static constexpr int kControlId = 1124;

  CDrawAvi() = default;
  void Serialize(CArchive& ar) override;
  // Loads the clip (a fault is shown and leaves the empty frame), then has
  // the view play it.
  void AfterLoad(CEmulationHost& host) override;

  bool HasClip() const { return m_pPlayer != nullptr; }

  std::string m_strPath;
  // Settings of the animation window; kept and written back as they are.
  int32_t m_nAviSetting1 = 0;
  int32_t m_nAviSetting2 = 0;
  bool m_bControlCreated = false;  // not stored
  // The clip playing, not stored; none until loaded or when it failed.
  // Objects of one view that name the same file share it.
  std::shared_ptr<CAviPlayer> m_pPlayer;
};

}  // namespace nuvel
