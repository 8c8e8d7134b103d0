#pragma once
// The analog comparator (code 410): In1 (pin 1) compared with In2 (pin 3)
// by one of six relations. A pin whose link code is 180 compares against
// the block's own constant instead of a signal.

#include <cstdint>
#include <optional>
#include <string>

#include "model/BlockObj.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

class CBlockCOMP : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockCOMP)
 public:
  static constexpr int kRelations = 6;

  CBlockCOMP();
  explicit CBlockCOMP(int typeCom);

  void Serialize(CArchive& ar) override;
  void Draw(const CDocContext& doc, CDrawContext& dc, int flag) override;
  void SerializeOptions(CArchive& ar) override;

  // "<", ">", "=", "<=", ">=", "!=" for relations 0 to 5; empty for others.
  static std::string RelationSymbol(int relation);

  int32_t m_nRelation = 0;
  float m_fValueIn1 = 0.0f;
  float m_fValueIn3 = 0.0f;
  COwnOptionArea m_byOptionComp;

 private:
  void DrawText(CDrawContext& dc, CPoint at, const std::string& text);
};

// Where a diagram position lands on a printed page: pages of 800 x 1150
// units, the page's origin subtracted and the rest times 5. None when the
// position lies on another page.
std::optional<CPoint> MapToPrintPage(CPoint position, CPoint pageOrigin);

}  // namespace nuvel
