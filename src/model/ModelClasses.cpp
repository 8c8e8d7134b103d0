/*
 * Registers 31 runtime classes with the single class registry: sixteen block classes, the
 * connection line, seven drawing objects and seven animated elements. The bases CBlockObj,
 * CDrawObj and CElementWnd are registered alongside their derived classes.
 */
#include "model/ModelClasses.h"

#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockLogic.h"
#include "model/BlockRelay.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/DrawElbow.h"
#include "model/DrawObj.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "model/ElementWnd.h"

namespace nuvel {

// Every class the model adds needs its header included above and an entry in this list; a class
// left out of the list is never registered.
void RegisterModelClasses() {
  auto& registry = CClassRegistry::Instance();
  // The list runs in groups: blocks first, then the line, the drawing shapes and the animated
  // elements.
  for (const CRuntimeClass* cls : {
           NUVEL_RUNTIME_CLASS(CBlockObj),
           NUVEL_RUNTIME_CLASS(CBlockInOut),
           NUVEL_RUNTIME_CLASS(CBlockLogic),
           NUVEL_RUNTIME_CLASS(CBlockRS),
           NUVEL_RUNTIME_CLASS(CBlockPLR),
           NUVEL_RUNTIME_CLASS(CBlockTime),
           NUVEL_RUNTIME_CLASS(CBlockDPR),
           NUVEL_RUNTIME_CLASS(CBlockDDR),
           NUVEL_RUNTIME_CLASS(CBlockMPLR),
           NUVEL_RUNTIME_CLASS(CBlockCPG),
           NUVEL_RUNTIME_CLASS(CBlockRPR),
           NUVEL_RUNTIME_CLASS(CBlockCOUNTER),
           NUVEL_RUNTIME_CLASS(CBlockCOMP),
           NUVEL_RUNTIME_CLASS(CBlockCS),
           NUVEL_RUNTIME_CLASS(CBlockTelephone),
           NUVEL_RUNTIME_CLASS(CBlockSound),
           NUVEL_RUNTIME_CLASS(CConnectLineObj),
           NUVEL_RUNTIME_CLASS(CDrawObj),
           NUVEL_RUNTIME_CLASS(CDrawRect),
           NUVEL_RUNTIME_CLASS(CDrawPoly),
           NUVEL_RUNTIME_CLASS(CBitmapObj),
           NUVEL_RUNTIME_CLASS(CDrawText),
           NUVEL_RUNTIME_CLASS(CDrawAvi),
           NUVEL_RUNTIME_CLASS(CDrawElbow),
           NUVEL_RUNTIME_CLASS(CElementWnd),
           NUVEL_RUNTIME_CLASS(CRevolvewnd),
           NUVEL_RUNTIME_CLASS(CRodwnd),
           NUVEL_RUNTIME_CLASS(CSwitchwnd),
           NUVEL_RUNTIME_CLASS(CCiculation_line),
           NUVEL_RUNTIME_CLASS(CCurveChart),
           NUVEL_RUNTIME_CLASS(CCharwnd),
       }) {
    // Register is called once for each entry, in the order the entries are listed.
    registry.Register(cls);
  }
}

}  // namespace nuvel
