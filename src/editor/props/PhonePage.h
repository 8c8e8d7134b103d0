#pragma once
// The telephone page of the property dialog: the number the block dials.

#include <string>
#include <string_view>

namespace nuvel {
class CBlockTelephone;
}

namespace nuvel::props {

// The number kept from what was typed: at most 25 characters are taken,
// then only digits, ",", "-", "*" and "#" remain, in their order.
std::string FilterPhoneNumber(std::string_view typed);

struct CPhonePage {
  static constexpr size_t kMaxTyped = 25;
  std::string strNumber;

  static CPhonePage Load(const CBlockTelephone& block);
  void Store(CBlockTelephone& block) const;
};

}  // namespace nuvel::props
