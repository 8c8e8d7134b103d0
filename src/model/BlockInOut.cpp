#include "model/BlockInOut.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockInOut, CBlockObj, 0)

CBlockInOut::CBlockInOut() {
  m_bShowComment = 1;
  m_byOptionInOut.fill(0xAA);
  m_byOptionInOut[0] = 0x55;
}

void CBlockInOut::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_nPicture);
  ar.ExchangeLow16(m_bMainPinLinked);
  ar.ExchangeLow16(m_bOutPinLinked);
  if (ar.IsLoading()) {
    m_bPinUsed[0] = 1;
    if (IsOutputTerminal()) m_bPinUsed[2] = 1;
    m_nPinState.fill(0);
  }
}

void CBlockInOut::SerializeOptions(CArchive& ar) {
  CBlockObj::SerializeOptions(ar);
  ar.ExchangeBytes(m_byOptionInOut);
}

}  // namespace nuvel
