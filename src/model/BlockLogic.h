#pragma once
// The six logic gates AND, OR, NOT, XOR, NAND and NOR (codes 300 to 305),
// told apart by the type code. They add nothing to the base block.

#include "model/BlockObj.h"

namespace nuvel {

class CBlockLogic : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockLogic)
 public:
  CBlockLogic() = default;
  explicit CBlockLogic(int typeCom) : CBlockObj(typeCom) {}
};

}  // namespace nuvel
