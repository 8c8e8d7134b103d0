#pragma once
// The up counter (code 407) and the down counter (code 408), told apart by
// the type code. The preset is stored; the count is a run value that the
// simulation engine writes back for display.

#include <cstdint>

#include "model/BlockObj.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

class CBlockCOUNTER : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockCOUNTER)
 public:
  CBlockCOUNTER();
  explicit CBlockCOUNTER(int typeCom);

  void Serialize(CArchive& ar) override;
  void ResetState() override;
  void Draw(const CDocContext& doc, CDrawContext& dc, int flag) override;
  void DrawSimulation(const CDocContext& doc, CDrawContext& dc) override;
  void SerializeOptions(CArchive& ar) override;

  int32_t m_nCount = 0;  // not stored
  int32_t m_nPreset = 1;
  COwnOptionArea m_byOptionCounter;
};

}  // namespace nuvel
