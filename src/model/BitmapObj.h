#pragma once
// A picture of the emulation view, loaded from a bitmap file once the view
// exists.

#include <string>
#include <vector>

#include "model/DrawObj.h"

namespace nuvel {

class CBitmapObj : public CDrawObj {
  NUVEL_DECLARE_SERIAL(CBitmapObj)
 public:
  CBitmapObj() = default;
  void Serialize(CArchive& ar) override;
  void AfterLoad(CEmulationHost& host) override;

  bool HasPicture() const { return !m_picture.empty(); }

  std::string m_strPath;
  std::vector<uint8_t> m_picture;  // the loaded file, not stored; empty draws an empty frame
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
};

}  // namespace nuvel
