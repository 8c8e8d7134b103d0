#pragma once
// What the telephone and voice blocks share: no state text, and a looping
// animation beside the body while the block is active in a simulation or
// monitor run. Not a class of its own in files; each subclass registers
// under its own name.

#include <cstdint>
#include <string>

#include "model/BlockAnimation.h"
#include "model/BlockObj.h"

namespace nuvel {

class CBlockAnimated : public CBlockObj {
 public:
  using CBlockObj::CBlockObj;

  // Clears the run state and stops and hides a running animation.
  void ResetState() override;
  void DrawSimulation(const CDocContext& doc, CDrawContext& dc) final;
  void DrawMonitor(const CDocContext& doc, CDrawContext& dc) final;

  CBlockAnimation m_animation;  // not stored
  int32_t m_bAnimHidden = 0;

 protected:
  // The state of the signal that feeds an input pin, as the monitor sees
  // it: for a terminal or middle relay code the output state of the block
  // that drives it (0 when none does); for anything else 1 only for HI.
  static int MonitoredSignalState(const CDocContext& doc, int linkCode);

  // Clears the subclass's own run flags.
  virtual void ClearActive() = 0;
  // Whether the block is active now: from the flags the simulation engine
  // wrote, or from the diagram's monitored signals.
  virtual bool UpdateSimulationActive() = 0;
  virtual bool UpdateMonitorActive(const CDocContext& doc) = 0;
  virtual std::string AnimationFile() const = 0;
};

}  // namespace nuvel
