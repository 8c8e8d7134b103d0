/*
 * Exchanges the base record and the timer fields; in a view, AfterLoad restarts the timer.
 */
#include "model/ElementWnd.h"

#include "model/DrawObjHost.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CElementWnd, CDrawObj, 0)

void CElementWnd::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  ar.Exchange(m_nTimerId);
  ar.Exchange(m_nInterval);
  ar.Exchange(m_nValue);
  ar.Exchange(m_nParam);
  ar.ExchangeLow16(m_bFirstDraw);
}

void CElementWnd::AfterLoad(CEmulationHost& host) {
  // The view's new timer id replaces the id that was read.
  m_nTimerId = host.StartElementTimer(m_nInterval);
}

}  // namespace nuvel
