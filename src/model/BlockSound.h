#pragma once
// The voice blocks: playing (code 412) and recording (code 413) a voice
// message between a start input (pin 1) and a stop input (pin 3). While
// active in a simulation or monitor run they show a looping animation.

#include <cstdint>
#include <string>

#include "model/BlockAnimated.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

class CBlockSound : public CBlockAnimated {
  NUVEL_DECLARE_SERIAL(CBlockSound)
 public:
  static constexpr int kStartPin = 1;
  static constexpr int kStopPin = 3;

  CBlockSound();
  explicit CBlockSound(int typeCom);

  void Serialize(CArchive& ar) override;
  void SerializeOptions(CArchive& ar) override;

  int32_t m_bActive = 0;  // not stored
  std::string m_strAnimation;
  int32_t m_byVoice = 0;   // one byte in the file
  int32_t m_bLatched = 0;  // not stored
  COwnOptionArea m_byOptionSound;

 protected:
  void ClearActive() override;
  bool UpdateSimulationActive() override;
  // Latches on a start seen without stop, lets go when stop is seen.
  bool UpdateMonitorActive(const CDocContext& doc) override;
  std::string AnimationFile() const override { return m_strAnimation; }
};

}  // namespace nuvel
