#include "model/ModelClasses.h"

#include "model/BlockInOut.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"
#include "model/DrawObj.h"

namespace nuvel {

void RegisterModelClasses() {
  auto& registry = CClassRegistry::Instance();
  for (const CRuntimeClass* cls : {
           NUVEL_RUNTIME_CLASS(CBlockObj),
           NUVEL_RUNTIME_CLASS(CBlockInOut),
           NUVEL_RUNTIME_CLASS(CConnectLineObj),
           NUVEL_RUNTIME_CLASS(CDrawObj),
           NUVEL_RUNTIME_CLASS(CDrawRect),
       }) {
    registry.Register(cls);
  }
}

}  // namespace nuvel
