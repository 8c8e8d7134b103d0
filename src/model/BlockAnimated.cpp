/*
 * Draws the block body in both run modes and then lets the animation follow whether the subclass
 * reports the block active, placed from the block's top-left corner.
 */
#include "model/BlockAnimated.h"

#include "model/Catalogue.h"
#include "model/DocContext.h"

namespace nuvel {

void CBlockAnimated::ResetState() {
  CBlockObj::ResetState();
  ClearActive();
  m_animation.Stop(m_bAnimHidden);
}

void CBlockAnimated::DrawSimulation(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  m_animation.Follow(UpdateSimulationActive(), m_pointLeftTop, AnimationFile(), m_bAnimHidden);
}

void CBlockAnimated::DrawMonitor(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  m_animation.Follow(UpdateMonitorActive(doc), m_pointLeftTop, AnimationFile(), m_bAnimHidden);
}

int CBlockAnimated::MonitoredSignalState(const CDocContext& doc, int linkCode) {
  const bool signal = links::IsInput(linkCode) || links::IsOutput(linkCode) || links::IsM(linkCode);
  if (!signal) return linkCode == links::kHigh ? 1 : 0;
  const CBlockObj* driver = doc.FindBlockDriving(linkCode);
  // The driver's pin state 0 is taken as the signal's state.
  return driver != nullptr ? driver->m_nPinState[0] : 0;
}

}  // namespace nuvel
