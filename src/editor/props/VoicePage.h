#pragma once
// The voice page of the property dialog: the message number a playing
// block (4 to 98) or a recording block (0 to 99) uses.

#include <optional>
#include <string>

namespace nuvel {
class CBlockSound;
}

namespace nuvel::props {

struct CVoicePage {
  int nMin = 4;
  int nMax = 98;
  std::string strVoice;  // as typed

  // A stored value below the minimum is shown raised to it.
  static CVoicePage Load(const CBlockSound& block);
  // OK is offered only while this holds.
  bool IsValid() const;
  std::optional<std::string> Check() const;
  void Store(CBlockSound& block) const;
  // "4 ~ 98" or "0 ~ 99".
  std::string RangeText() const;
};

}  // namespace nuvel::props
