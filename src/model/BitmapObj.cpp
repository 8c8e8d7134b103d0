/*
 * Stores a picture object's size and path after the base fields, and loads its bitmap once the
 * view exists; a failed load keeps the stored size.
 */
#include "model/BitmapObj.h"

#include "model/BitmapLoad.h"
#include "model/DrawObjHost.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBitmapObj, CDrawObj, 0)

void CBitmapObj::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.Exchange(m_nWidth);
  ar.Exchange(m_nHeight);
  ar.Exchange(m_strPath);
}

void CBitmapObj::AfterLoad(CEmulationHost& host) {
  LoadPicture(*this, host.Messages(), host.DocumentFolder());
}

}  // namespace nuvel
