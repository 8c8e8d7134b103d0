/*
 * Passes left clicks to the simulation. The block and pin hit go to SimulationClick, which can ask
 * the host for an analog value; the host refreshes only when an input changed.
 */
#include "editor/modes/SimulationMode.h"

#include "doc/SimInputs.h"
#include "editor/VynView.h"

namespace nuvel {

void CSimulationMode::OnLButtonDown(CVynView& view, const CMouseInput& in) {
  int hit = -1;
  CBlockObj* block = view.BlockAt(in.point, &hit);
  if (!block) return;
  CViewHost& host = view.Host();
  const bool changed = SimulationClick(view.GetDocument(), *block, hit,
                                       [&host](double volts) { return host.AskAnalogData(volts); });
  if (!changed) return;
  host.SimulationInputsChanged();
  host.UpdateAllViews();
}

void CSimulationMode::OnLButtonDblClk(CVynView& view, const CMouseInput& in) {
  // The block's properties, shown read-only while the simulation runs.
  CBlockObj* block = view.BlockAt(in.point);
  if (block && block->IsFunctionBlock()) view.OpenProperties(*block);
}

}  // namespace nuvel
