#pragma once
// The "Select Wexl Type" dialog's choice: the controller type and the kind of
// simulation. Its four radio buttons are not grouped by the window system:
// choosing a type unchecks the other three buttons and checks again the
// button of the current simulation type, and choosing a simulation type does
// the same the other way round.

#include <array>
#include <optional>

namespace nuvel {

struct CDiagramVariant {
  int inputs;
  int outputs;
  int terminals;
};

// Type 1: 6 inputs, 4 outputs; type 2: 12 and 8; type 0: 4 and 2.
std::optional<CDiagramVariant> VariantOfType(int type);

class CControllerTypeChoice {
 public:
  // The four buttons, in dialog order.
  enum Button { kSixFour = 0, kTwelveEight = 1, kStandard = 2, kSimple = 3 };

  void Click(Button button);
  // Which buttons carry a check after the last click.
  const std::array<bool, 4>& Checked() const { return m_bChecked; }
  // "Simple" is disabled when the dialog is shown.
  static bool IsEnabled(Button button) { return button != kSimple; }

  int m_nType = 1;
  int m_nSimType = 0;

 private:
  std::array<bool, 4> m_bChecked{true, false, true, false};
};

}  // namespace nuvel
