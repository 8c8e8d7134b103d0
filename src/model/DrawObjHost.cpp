#include "model/DrawObjHost.h"

#include "model/DrawObj.h"

namespace nuvel {

void AfterLoadDrawObjs(CObList<CDrawObj>& list, CEmulationHost* host) {
  if (!host) return;
  for (const auto& obj : list) {
    if (obj->m_bLoaded) continue;
    obj->m_bLoaded = true;
    obj->AfterLoad(*host);
  }
}

}  // namespace nuvel
