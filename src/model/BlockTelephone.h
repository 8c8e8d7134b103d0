#pragma once
// The telephone generator (code 411): dials its stored number when its
// trigger (pin 2) goes on. While active in a simulation or monitor run it
// shows a looping animation beside its body.

#include <cstdint>
#include <string>

#include "model/BlockAnimated.h"
#include "model/BlockOwnOptions.h"

namespace nuvel {

class CBlockTelephone : public CBlockAnimated {
  NUVEL_DECLARE_SERIAL(CBlockTelephone)
 public:
  static constexpr int kTriggerPin = 2;
  static constexpr size_t kMaxPhoneDigits = 25;

  CBlockTelephone();
  explicit CBlockTelephone(int typeCom);

  void Serialize(CArchive& ar) override;
  void SerializeOptions(CArchive& ar) override;

  int32_t m_bCalling = 0;
  std::string m_strAnimation = "call.avi";
  std::string m_strPhoneNumber;
  COwnOptionArea m_byOptionPhone;

 protected:
  void ClearActive() override { m_bCalling = 0; }
  bool UpdateSimulationActive() override { return m_bCalling != 0; }
  bool UpdateMonitorActive(const CDocContext& doc) override;
  // The telephone's animation file, whatever name the block keeps.
  std::string AnimationFile() const override { return "Call.avi"; }
};

}  // namespace nuvel
