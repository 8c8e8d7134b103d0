#pragma once
// "Select Wexl Type": the controller type and the kind of simulation of a
// new diagram. The four radio buttons are not grouped; the choice logic sets
// their checks after every click.

#include <QDialog>
#include <array>

#include "app/ControllerTypeChoice.h"

class QRadioButton;

namespace nuvel {

class CControllerTypeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CControllerTypeDialog(QWidget* parent = nullptr);

  const CControllerTypeChoice& Choice() const { return m_choice; }
  QRadioButton* Button(CControllerTypeChoice::Button b) const { return m_pButtons[b]; }

 private:
  void Apply();

  CControllerTypeChoice m_choice;
  std::array<QRadioButton*, 4> m_pButtons{};
};

}  // namespace nuvel
