/*
 * Writes or reads an animation object's base record, clip path and two window settings; in a view,
 * AfterLoad loads the clip, then has the view create its control.
 */
#include "model/DrawAvi.h"

#include "model/AviLoad.h"
#include "model/DrawObjHost.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawAvi, CDrawObj, 0)

void CDrawAvi::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.Exchange(m_strPath);
  ar.Exchange(m_nAviSetting1);
  ar.Exchange(m_nAviSetting2);
}

void CDrawAvi::AfterLoad(CEmulationHost& host) {
  LoadClip(*this, host.Messages(), host.DocumentFolder(), host.Clips());
  host.CreateAnimation(*this);
  // The flag is set only after the view has been asked for the control, and it is not stored.
  m_bControlCreated = true;
}

}  // namespace nuvel
