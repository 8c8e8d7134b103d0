/*
 * Runs each drawing object's after-load steps at most once, guarded by its m_bLoaded flag.
 */
#include "model/DrawObjHost.h"

#include "model/DrawObj.h"

namespace nuvel {

void AfterLoadDrawObjs(CObList<CDrawObj>& list, CEmulationHost* host) {
  // With no view, no object runs its steps and no flag changes.
  if (!host) return;
  for (const auto& obj : list) AfterLoadOnce(*obj, *host);
}

bool AfterLoadOnce(CDrawObj& obj, CEmulationHost& host) {
  if (obj.m_bLoaded) return false;
  obj.m_bLoaded = true;
  obj.AfterLoad(host);
  return true;
}

}  // namespace nuvel
