#pragma once
// The special-input lists of the property dialog: for each input pin the
// constants it may take instead of a line ("HI", "LO", "X", and by type the
// markers "P0" to "P9" or the comparator's own value "LM"), plus an item for
// a code that is none of them, so the list always shows what the pin has.

#include <string>
#include <vector>

namespace nuvel {
class CBlockObj;
}

namespace nuvel::props {

struct CSpecialInputItem {
  std::string label;
  int code = 0;
};

struct CSpecialInputList {
  bool bEnabled = false;  // the block has the pin
  std::vector<CSpecialInputItem> items;
  int nSelected = -1;
  int nInitial = -1;  // the selection when the dialog opened

  // The code the selection stands for; the opening selection keeps the
  // pin's current code.
  int SelectedCode(int currentCode) const;
  int IndexOf(const std::string& label) const;
};

// The list of pin 1, 2 or 3 of a block, with the pin's current code selected.
CSpecialInputList MakeSpecialInputList(const CBlockObj& block, int pin);

// The label of any link code as the lists show it: "M5", "I3", "Q2", "P4",
// "HI", "LO"; empty for codes without one.
std::string LinkCodeLabel(int code);

}  // namespace nuvel::props
