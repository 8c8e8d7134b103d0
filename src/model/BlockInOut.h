#pragma once
// The controller's input terminals (numbers 10 to 21, I1 to I12) and output
// terminals (numbers 50 to 57, Q1 to Q8).

#include <array>
#include <cstdint>

#include "model/BlockObj.h"

namespace nuvel {

class CBlockInOut : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockInOut)
 public:
  CBlockInOut();

  void Serialize(CArchive& ar) override;
  void SerializeOptions(CArchive& ar) override;

  float m_fVoltage = 0.0f;  // not stored
  int32_t m_bAnalog = 0;    // not stored
  int32_t m_nPicture = 0;
  int32_t m_bMainPinLinked = 0;
  int32_t m_bOutPinLinked = 0;
  std::array<uint8_t, kOptionBytes> m_byOptionInOut{};
};

}  // namespace nuvel
