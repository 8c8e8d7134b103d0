/*
 * Moves a timer block's time, unit and show flag between the block and the page; Check tests the
 * typed time against 0.01 to 99.99.
 */
#include "editor/props/TimerPage.h"

#include "editor/props/PageValues.h"
#include "model/BlockTime.h"

namespace nuvel::props {

CTimerPage CTimerPage::Load(const CBlockTime& block) {
  CTimerPage page;
  page.strTime = FormatNumber(block.m_dTime);
  // A unit outside 0 to 2 falls back to seconds, the same clamp Store applies when writing.
  page.nUnit = block.m_nTimeUnit >= 0 && block.m_nTimeUnit <= 2 ? block.m_nTimeUnit : 0;
  page.bShowParam = block.m_bShowParam != 0;
  return page;
}

std::optional<std::string> CTimerPage::Check() const {
  std::string message;
  if (!CheckNumber(strTime, kMinTime, kMaxTime, message)) return message;
  return std::nullopt;
}

void CTimerPage::Store(CBlockTime& block) const {
  // Text that does not parse keeps the block's stored time.
  if (const auto value = ParseNumber(strTime)) block.m_dTime = *value;
  block.m_nTimeUnit = nUnit >= 0 && nUnit <= 2 ? nUnit : 0;
  block.m_bShowParam = bShowParam ? 1 : 0;
}

}  // namespace nuvel::props
