#pragma once
// The timer page of the property dialog: the time value, its unit and
// whether the value is drawn below the block.

#include <optional>
#include <string>

namespace nuvel {
class CBlockTime;
}

namespace nuvel::props {

struct CTimerPage {
  static constexpr double kMinTime = 0.01;
  static constexpr double kMaxTime = 99.99;

  std::string strTime;  // as typed
  int nUnit = 0;        // 0 seconds, 1 minutes, 2 hours
  bool bShowParam = false;

  static CTimerPage Load(const CBlockTime& block);
  // The message to show when a value does not fit; nothing when it does.
  std::optional<std::string> Check() const;
  // Writes the values into the block; only after Check found nothing.
  void Store(CBlockTime& block) const;
};

}  // namespace nuvel::props
