/*
 * Writes the telephone generator's animation name, number and calling flag after the base record;
 * in monitor runs it follows its trigger directly, with no latch.
 */
#include "model/BlockTelephone.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockTelephone, CBlockObj, 0)

CBlockTelephone::CBlockTelephone() : m_byOptionPhone(OwnOptionDefaults()) {}

CBlockTelephone::CBlockTelephone(int typeCom)
    : CBlockAnimated(typeCom), m_byOptionPhone(OwnOptionDefaults()) {}

void CBlockTelephone::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_strAnimation);
  ar.Exchange(m_strPhoneNumber);
  // The calling flag takes the low 16 bits in the file.
  ar.ExchangeLow16(m_bCalling);
}

void CBlockTelephone::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionPhone);
}

bool CBlockTelephone::UpdateMonitorActive(const CDocContext& doc) {
  // Calling is on only while the monitored trigger reads 1; any other state counts as off.
  m_bCalling = MonitoredSignalState(doc, m_nPinLink[kTriggerPin]) == 1 ? 1 : 0;
  return m_bCalling != 0;
}

}  // namespace nuvel
