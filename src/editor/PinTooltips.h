#pragma once
// The texts shown over the pins and bodies of gates and function blocks: a
// row per type, a column per pin (0 to 3) and one for the body (4).

#include <array>
#include <string>

namespace nuvel {

class CBlockObj;

class CPinLabels {
 public:
  static constexpr int kRows = 20;
  static constexpr int kColumns = 5;
  static constexpr int kBody = 4;

  // Fills the table from the string table.
  void Fill();
  // The text of a row and column, empty where the type has no such pin.
  const std::string& Text(int row, int column) const;
  // The text for the part `hit` (a pin 0..3 or the body 4) of a block; empty
  // for terminals and anything outside the table.
  const std::string& TextFor(const CBlockObj& block, int hit) const;

 private:
  std::array<std::array<std::string, kColumns>, kRows> m_szPinLabel;
};

// The table filled once from the string table, for those without a view.
const CPinLabels& FilledPinLabels();

}  // namespace nuvel
