/*
 * Edits a sound block's voice number within a range chosen by block type: recording blocks take 0
 * to 99, all others keep the defaults 4 to 98.
 */
#include "editor/props/VoicePage.h"

#include <algorithm>

#include "editor/props/PageValues.h"
#include "model/BlockSound.h"
#include "model/Catalogue.h"

namespace nuvel::props {

CVoicePage CVoicePage::Load(const CBlockSound& block) {
  CVoicePage page;
  if (block.m_nTypeCom == types::kRecording) {
    page.nMin = 0;
    page.nMax = 99;
  }
  // A stored 2 shows as 4 on a playing block but stays 2 on a recording block.
  page.strVoice = std::to_string(std::max(block.m_byVoice, page.nMin));
  return page;
}

bool CVoicePage::IsValid() const {
  const auto value = ParseInteger(strVoice);
  return value && *value >= nMin && *value <= nMax;
}

std::optional<std::string> CVoicePage::Check() const {
  if (IsValid()) return std::nullopt;
  return IntegerRangeMessage(nMin, nMax);
}

void CVoicePage::Store(CBlockSound& block) const {
  // Nothing is written unless the text parses and lies in range, so an invalid edit leaves the
  // block unchanged.
  if (const auto value = ParseInteger(strVoice); value && IsValid()) {
    block.m_byVoice = static_cast<int32_t>(*value);
  }
}

std::string CVoicePage::RangeText() const {
  return std::to_string(nMin) + " ~ " + std::to_string(nMax);
}

}  // namespace nuvel::props
