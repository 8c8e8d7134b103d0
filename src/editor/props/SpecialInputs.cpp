/*
 * Builds the choice list of one input pin and maps a selection back to a link code. The constants
 * come first, then markers or the comparator value by block type and pin, then an item for the
 * pin's current code when none matches. SelectedCode returns the pin's code unchanged while the
 * opening selection stays chosen.
 */
#include "editor/props/SpecialInputs.h"

#include "model/BlockObj.h"
#include "model/Catalogue.h"

namespace nuvel::props {

int CSpecialInputList::SelectedCode(int currentCode) const {
  // The untouched opening selection returns currentCode, so an appended item never rewrites the
  // pin.
  if (nSelected < 0 || nSelected >= static_cast<int>(items.size()) || nSelected == nInitial) {
    return currentCode;
  }
  return items[static_cast<size_t>(nSelected)].code;
}

int CSpecialInputList::IndexOf(const std::string& label) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].label == label) return static_cast<int>(i);
  }
  return -1;
}

std::string LinkCodeLabel(int code) {
  if (links::IsM(code)) return "M" + std::to_string(code - links::kFirstM);
  if (links::IsInput(code)) return "I" + std::to_string(code);
  // Outputs count from the end of the inputs: code kLastInput + 2 shows as Q2.
  if (links::IsOutput(code)) return "Q" + std::to_string(code - links::kLastInput);
  if (code == links::kHigh) return "HI";
  if (code == links::kLow) return "LO";
  if (links::IsP(code)) return "P" + std::to_string(code - links::kFirstP);
  return {};
}

CSpecialInputList MakeSpecialInputList(const CBlockObj& block, int pin) {
  CSpecialInputList list;
  list.items = {{"HI", links::kHigh}, {"LO", links::kLow}, {"X", links::kOpen}};
  const int type = block.m_nTypeCom;
  // Markers belong only on pins 1 and 3 of an RS relay and pin 2 of a telephone block.
  const bool markers = (type == types::kRSRelay && (pin == 1 || pin == 3)) ||
                       (type == types::kTelephone && pin == 2);
  if (markers) {
    for (int p = links::kFirstP; p <= links::kLastP; ++p) {
      list.items.push_back({"P" + std::to_string(p - links::kFirstP), p});
    }
  }
  if (type == types::kComparator && (pin == 1 || pin == 3)) {
    list.items.push_back({"LM", links::kComparatorValue});
  }
  const int code = block.m_nPinLink[static_cast<size_t>(pin)];
  for (size_t i = 0; i < list.items.size(); ++i) {
    // If two items share the code, the last one is selected.
    if (list.items[i].code == code) list.nSelected = static_cast<int>(i);
  }
  if (list.nSelected < 0) {
    // A code no item holds gets its own item; its label is empty when LinkCodeLabel knows no range
    // for it.
    list.items.push_back({LinkCodeLabel(code), code});
    list.nSelected = static_cast<int>(list.items.size()) - 1;
  }
  list.nInitial = list.nSelected;
  // A pin the block lacks still gets a full list, only disabled.
  list.bEnabled = block.m_bPinUsed[static_cast<size_t>(pin)] != 0;
  return list;
}

}  // namespace nuvel::props
