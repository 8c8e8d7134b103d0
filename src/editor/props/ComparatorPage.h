#pragma once
// The comparator page of the property dialog: the relation and the two
// constant values that pins 1 and 3 compare against when they carry "LM".

#include <optional>
#include <string>

namespace nuvel {
class CBlockCOMP;
}

namespace nuvel::props {

struct CComparatorPage {
  static constexpr double kMinValue = 0.0;
  static constexpr double kMaxValue = 10.0;

  int nRelation = 0;  // "<", ">", "=", "<=", ">=", "!="
  bool bIn1 = false;  // pin 1 compares against strValue1
  bool bIn3 = false;
  std::string strValue1;
  std::string strValue3;

  static CComparatorPage Load(const CBlockCOMP& block);
  // Checking one box clears the other; each value edit is open only while
  // its box is checked.
  void CheckIn1(bool checked);
  void CheckIn3(bool checked);
  bool Value1Enabled() const { return bIn1; }
  bool Value3Enabled() const { return bIn3; }
  std::optional<std::string> Check() const;
  void Store(CBlockCOMP& block) const;
};

}  // namespace nuvel::props
