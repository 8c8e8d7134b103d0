/*
 * Registers the RS relay and step relay classes for file serialization.
 */
#include "model/BlockRelay.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockRS, CBlockObj, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockPLR, CBlockObj, 0)

}  // namespace nuvel
