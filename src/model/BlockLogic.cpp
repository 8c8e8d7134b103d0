/*
 * Registers the gate class with the serial mechanism, and nothing else.
 */
#include "model/BlockLogic.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockLogic, CBlockObj, 0)

}  // namespace nuvel
