/*
 * Builds the Program Rules note: a wrapped text in a Note group, the Do not show anymore box and a
 * single OK button. After the dialog closes, DoNotShowAgain reports the box.
 */
#include "app/qt/ProgramRulesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt/QtText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

CProgramRulesDialog::CProgramRulesDialog(QWidget* parent) : QDialog(parent) {
  // The object names let findChild locate the dialog and its box.
  setObjectName("programRules");
  setWindowTitle(Tr("Program Rules"));
  auto* top = new QVBoxLayout(this);
  auto* note = new QVBoxLayout;
  auto* text =
      new QLabel(Tr("The numbering of the Function Blocks should be in accordance with "
                    "the processing sequence of the program"));
  text->setWordWrap(true);
  // A word-wrapped label may shrink to a narrow, tall column, and a floor of 48 average characters
  // keeps the note readable.
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 48);
  note->addWidget(text);
  auto* group = new QGroupBox(Tr("Note"));
  group->setLayout(note);
  top->addWidget(group);
  m_box = new QCheckBox(Tr("Do not show anymore"));
  m_box->setObjectName("doNotShow");
  top->addWidget(m_box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  top->addWidget(buttons);
  FitDialogToContents(*this);
}

bool CProgramRulesDialog::DoNotShowAgain() const {
  return m_box->isChecked();
}

}  // namespace nuvel
