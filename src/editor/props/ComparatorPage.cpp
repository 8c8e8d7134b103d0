/*
 * Loads, checks and stores the comparator page. Each box starts checked when its pin carries the
 * comparator-value code, and both values are shown as formatted text. Store writes the relation
 * when it is in range and each value that parses, leaving a value that does not parse as it was.
 */
#include "editor/props/ComparatorPage.h"

#include "editor/props/PageValues.h"
#include "model/BlockComp.h"
#include "model/Catalogue.h"

namespace nuvel::props {

CComparatorPage CComparatorPage::Load(const CBlockCOMP& block) {
  CComparatorPage page;
  page.nRelation =
      block.m_nRelation >= 0 && block.m_nRelation < CBlockCOMP::kRelations ? block.m_nRelation : 0;
  page.bIn1 = block.m_nPinLink[1] == links::kComparatorValue;
  page.bIn3 = block.m_nPinLink[3] == links::kComparatorValue;
  page.strValue1 = FormatNumber(block.m_fValueIn1, 6);
  page.strValue3 = FormatNumber(block.m_fValueIn3, 6);
  return page;
}

void CComparatorPage::CheckIn1(bool checked) {
  // Checking the box also clears the other box.
  bIn1 = checked;
  if (checked) bIn3 = false;
}

void CComparatorPage::CheckIn3(bool checked) {
  bIn3 = checked;
  if (checked) bIn1 = false;
}

std::optional<std::string> CComparatorPage::Check() const {
  std::string message;
  // Both values are checked whether or not their boxes are checked. Value 3 is checked only if
  // value 1 passes, so the message returned is that of the first value that fails.
  if (!CheckNumber(strValue1, kMinValue, kMaxValue, message) ||
      !CheckNumber(strValue3, kMinValue, kMaxValue, message)) {
    return message;
  }
  return std::nullopt;
}

void CComparatorPage::Store(CBlockCOMP& block) const {
  if (nRelation >= 0 && nRelation < CBlockCOMP::kRelations) block.m_nRelation = nRelation;
  // The value is narrowed to float, the type of the block's field.
  if (const auto v = ParseNumber(strValue1)) block.m_fValueIn1 = static_cast<float>(*v);
  if (const auto v = ParseNumber(strValue3)) block.m_fValueIn3 = static_cast<float>(*v);
}

}  // namespace nuvel::props
