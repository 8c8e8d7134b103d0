/*
 * Maps a catalogue type code to a new block object. It tests the gate range first, then each
 * function block code, then the fallback ranges. The caller owns the result and must handle
 * nullptr.
 */
#include "model/BlockFactory.h"

#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockLogic.h"
#include "model/BlockRelay.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel {

std::unique_ptr<CBlockObj> CreateBlock(int typeCom) {
  using namespace types;
  // One class serves all six gates; the type code kept in the block tells them apart.
  if (typeCom >= kAnd && typeCom <= kNor) return std::make_unique<CBlockLogic>(typeCom);
  switch (typeCom) {
    case kTerminal:
      // The default constructor leaves type code, pin links, pin use and parameter flag at their
      // untyped defaults.
      return std::make_unique<CBlockInOut>();
    case kOnDelay:
      return std::make_unique<CBlockDPR>(typeCom);
    case kOffDelay:
      return std::make_unique<CBlockDDR>(typeCom);
    case kPulseShaping:
      return std::make_unique<CBlockMPLR>(typeCom);
    case kStepRelay:
      return std::make_unique<CBlockPLR>(typeCom);
    case kBlinker:
      return std::make_unique<CBlockCPG>(typeCom);
    case kRetentiveOnDelay:
      return std::make_unique<CBlockRPR>(typeCom);
    case kRSRelay:
      return std::make_unique<CBlockRS>(typeCom);
    case kUpCounter:
    case kDownCounter:
      return std::make_unique<CBlockCOUNTER>(typeCom);
    case kClockSwitch:
      return std::make_unique<CBlockCS>(typeCom);
    case kComparator:
      return std::make_unique<CBlockCOMP>(typeCom);
    case kTelephone:
      return std::make_unique<CBlockTelephone>(typeCom);
    case kPlaying:
    case kRecording:
      return std::make_unique<CBlockSound>(typeCom);
    default:
      break;
  }
  // Codes 10 to 99 are the palette's terminal pictures.
  if (typeCom >= 100 || typeCom < 10) {
    return std::make_unique<CBlockObj>(typeCom);
  }
  return nullptr;
}

}  // namespace nuvel
