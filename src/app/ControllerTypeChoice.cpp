/*
 * Gives each controller type its input, output and terminal counts, and keeps the dialog's four
 * ungrouped radio buttons as two groups with one check each.
 */
#include "app/ControllerTypeChoice.h"

namespace nuvel {

std::optional<CDiagramVariant> VariantOfType(int type) {
  switch (type) {
    case 0:
      return CDiagramVariant{4, 2, 6};
    case 1:
      return CDiagramVariant{6, 4, 10};
    case 2:
      return CDiagramVariant{12, 8, 20};
    default:
      return std::nullopt;
  }
}

void CControllerTypeChoice::Click(Button button) {
  // Clearing all four first, then checking the clicked button and the other group's current one,
  // leaves one check in each group.
  m_bChecked.fill(false);
  m_bChecked[button] = true;
  switch (button) {
    case kSixFour:
    case kTwelveEight:
      m_nType = button == kSixFour ? 1 : 2;
      m_bChecked[m_nSimType == 0 ? kStandard : kSimple] = true;
      break;
    case kStandard:
    case kSimple:
      m_nSimType = button == kStandard ? 0 : 1;
      m_bChecked[m_nType == 1 ? kSixFour : kTwelveEight] = true;
      break;
  }
}

}  // namespace nuvel
