#pragma once
// The counter page of the property dialog: the number of counts and whether
// it is drawn below the block.

#include <optional>
#include <string>

namespace nuvel {
class CBlockCOUNTER;
}

namespace nuvel::props {

struct CCounterPage {
  static constexpr long long kMinPreset = 1;
  static constexpr long long kMaxPreset = 999999;

  std::string strPreset;  // as typed
  bool bShowParam = false;

  static CCounterPage Load(const CBlockCOUNTER& block);
  std::optional<std::string> Check() const;
  void Store(CBlockCOUNTER& block) const;
};

}  // namespace nuvel::props
