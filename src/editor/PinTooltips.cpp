/*
 * Holds the pin and body tooltip texts in a 20 by 5 table loaded from the string table, and looks
 * them up by block type and the part hit. The shared copy is loaded once, on first use.
 */
#include "editor/PinTooltips.h"

#include "base/StringTable.h"
#include "model/BlockObj.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {
const std::string kEmpty;
}

void CPinLabels::Fill() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // An id of 0 marks a pin the type lacks, and its cell stays empty.
      const int id = PinLabelId(row, column);
      m_szPinLabel[static_cast<size_t>(row)][static_cast<size_t>(column)] =
          id != 0 ? LoadString(id) : "";
    }
  }
}

const std::string& CPinLabels::Text(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kEmpty;
  return m_szPinLabel[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const std::string& CPinLabels::TextFor(const CBlockObj& block, int hit) const {
  // Type codes below 300 are terminals and have no row.
  if (block.m_nTypeCom < 300) return kEmpty;
  const auto row = PinRowOf(block.m_nTypeCom);
  if (!row) return kEmpty;
  // Text range-checks the column, so a bad part number gives empty.
  return Text(*row, hit);
}

const CPinLabels& FilledPinLabels() {
  // Being a function-local static, the table is filled once even if several threads ask at the
  // same time.
  static const CPinLabels labels = [] {
    CPinLabels l;
    l.Fill();
    return l;
  }();
  return labels;
}

}  // namespace nuvel
