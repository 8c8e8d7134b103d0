/*
 * Moves a counter block's preset and show flag between the block and the page's edit text and
 * check box; Check rejects a preset outside 1 to 999999 before Store writes it.
 */
#include "editor/props/CounterPage.h"

#include "editor/props/PageValues.h"
#include "model/BlockCounter.h"

namespace nuvel::props {

CCounterPage CCounterPage::Load(const CBlockCOUNTER& block) {
  return {std::to_string(block.m_nPreset), block.m_bShowParam != 0};
}

std::optional<std::string> CCounterPage::Check() const {
  std::string message;
  if (!CheckInteger(strPreset, kMinPreset, kMaxPreset, message)) return message;
  return std::nullopt;
}

void CCounterPage::Store(CBlockCOUNTER& block) const {
  // A preset that does not parse leaves the block's stored value as it was.
  if (const auto value = ParseInteger(strPreset)) block.m_nPreset = static_cast<int32_t>(*value);
  block.m_bShowParam = bShowParam ? 1 : 0;
}

}  // namespace nuvel::props
