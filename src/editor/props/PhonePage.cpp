/*
 * Load shows a telephone block's stored number as it is; Store filters the typed text before
 * writing it back.
 */
#include "editor/props/PhonePage.h"

#include "model/BlockTelephone.h"

namespace nuvel::props {

std::string FilterPhoneNumber(std::string_view typed) {
  // The cut comes before filtering, so 25 letters followed by digits keep nothing.
  const std::string_view taken = typed.substr(0, CPhonePage::kMaxTyped);
  std::string number;
  for (const char c : taken) {
    if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '*' || c == '#') number += c;
  }
  return number;
}

CPhonePage CPhonePage::Load(const CBlockTelephone& block) {
  return {block.m_strPhoneNumber};
}

void CPhonePage::Store(CBlockTelephone& block) const {
  block.m_strPhoneNumber = FilterPhoneNumber(strNumber);
}

}  // namespace nuvel::props
