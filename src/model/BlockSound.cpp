/*
 * Builds the two voice blocks and writes their animation name and one-byte voice after the base
 * record. It also keeps the active state for simulation and monitor runs, where a start without
 * stop latches the block on and a stop clears it.
 */
#include "model/BlockSound.h"

#include "model/Catalogue.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockSound, CBlockObj, 0)

CBlockSound::CBlockSound() : m_byOptionSound(OwnOptionDefaults()) {}

CBlockSound::CBlockSound(int typeCom)
    : CBlockAnimated(typeCom), m_byOptionSound(OwnOptionDefaults()) {
  const bool playing = typeCom == types::kPlaying;
  m_strAnimation = playing ? "Play.avi" : "Record.avi";
  m_byVoice = playing ? 4 : 0;
}

void CBlockSound::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_strAnimation);
  // The voice goes through a one-byte temporary so the file holds one byte; reading it back gives
  // 0 to 255.
  uint8_t voice = static_cast<uint8_t>(m_byVoice);
  ar.Exchange(voice);
  m_byVoice = voice;
}

void CBlockSound::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionSound);
}

void CBlockSound::ClearActive() {
  m_bActive = 0;
  m_bLatched = 0;
}

bool CBlockSound::UpdateSimulationActive() {
  // A latch left on forces active; otherwise `m_bActive` keeps whatever it already holds.
  if (m_bLatched) m_bActive = 1;
  return m_bActive != 0;
}

bool CBlockSound::UpdateMonitorActive(const CDocContext& doc) {
  const bool start = MonitoredSignalState(doc, m_nPinLink[kStartPin]) == 1;
  const bool stop = MonitoredSignalState(doc, m_nPinLink[kStopPin]) == 1;
  if (start && !stop) m_bLatched = 1;
  // Stop wins: with start 1 and stop 1 the latch is not set above and is cleared here.
  if (stop) m_bLatched = 0;
  m_bActive = m_bLatched;
  return m_bActive != 0;
}

}  // namespace nuvel
