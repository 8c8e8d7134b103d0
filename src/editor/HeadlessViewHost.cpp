/*
 * Lets each running timer fire once, copying the ids first so that OnTimer may start or kill
 * timers.
 */
#include "editor/HeadlessViewHost.h"

#include "editor/VynView.h"

namespace nuvel {

void CHeadlessViewHost::FireTimers(CVynView& view) {
  std::vector<int> due;
  for (const auto& [id, period] : m_timers) due.push_back(id);
  for (int id : due) view.OnTimer(id);
}

}  // namespace nuvel
