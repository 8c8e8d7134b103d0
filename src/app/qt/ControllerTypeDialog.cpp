/*
 * Builds the "Select Wexl Type" dialog from four radio buttons, two in each group box. Qt's own
 * exclusivity is switched off, so every click goes to the CControllerTypeChoice member, and Apply
 * then copies that object's checked states back onto all four buttons. Whether each button is
 * enabled comes from CControllerTypeChoice::IsEnabled. After OK the caller reads the result
 * through Choice().
 */
#include "app/qt/ControllerTypeDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt/QtText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

CControllerTypeDialog::CControllerTypeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr("Select Wexl Type"));
  const char* const texts[] = {"6 Input and 4 Output", "12 Input and 8 Output", "Standard",
                               "Simple"};
  auto* layout = new QVBoxLayout(this);
  QGroupBox* groups[] = {new QGroupBox(Tr("Kavo Wexl Type"), this),
                         new QGroupBox(Tr("Type of Simulation"), this)};
  QVBoxLayout* groupLayouts[] = {new QVBoxLayout(groups[0]), new QVBoxLayout(groups[1])};
  // The index i doubles as the CControllerTypeChoice::Button value, and i / 2 picks the group:
  // buttons 0 and 1 go to "Kavo Wexl Type", buttons 2 and 3 to "Type of Simulation".
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(Tr(texts[i]), groups[i / 2]);
    // Without this, Qt would uncheck the other buttons in the same group on its own, and the
    // checks would no longer follow the choice logic.
    button->setAutoExclusive(false);
    button->setEnabled(CControllerTypeChoice::IsEnabled(CControllerTypeChoice::Button(i)));
    groupLayouts[i / 2]->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this, i] {
      m_choice.Click(CControllerTypeChoice::Button(i));
      Apply();
    });
    m_pButtons[i] = button;
  }
  layout->addWidget(groups[0]);
  layout->addWidget(groups[1]);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Shows the choice object's starting state before the first click.
  Apply();
  FitDialogToContents(*this);
}

void CControllerTypeDialog::Apply() {
  // Checked() is read at indices 0 to 3, in the same order as Button(i) in the constructor.
  for (int i = 0; i < 4; ++i) m_pButtons[i]->setChecked(m_choice.Checked()[i]);
}

}  // namespace nuvel
