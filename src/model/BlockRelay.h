#pragma once
// The RS relay (code 406) and the step on / step off relay (code 403). Both
// keep only the base block's fields; the simulation engine gives them their
// behaviour.

#include "model/BlockObj.h"

namespace nuvel {

class CBlockRS : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockRS)
 public:
  CBlockRS() = default;
  explicit CBlockRS(int typeCom) : CBlockObj(typeCom) {}
};

class CBlockPLR : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockPLR)
 public:
  CBlockPLR() = default;
  explicit CBlockPLR(int typeCom) : CBlockObj(typeCom) {}
};

}  // namespace nuvel
