/*
 * Builds the password dialog and lets OK close it only once the field holds exactly four
 * characters that parse as a number. That number and the run-after box are then stored in the
 * entry that Entry() returns.
 */
#include "app/qt/PasswordDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>

#include "app/qt/ControllerDialogs.h"
#include "app/qt/QtText.h"
#include "ui/qt/DialogFit.h"

namespace nuvel {

CPasswordDialog::CPasswordDialog(bool forWrite, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr("Password"));
  auto* layout = new QFormLayout(this);
  const CPasswordField field = MakePasswordField(this, QStringLiteral("7049"));
  m_pPassword = field.edit;
  m_pShow = field.show;
  auto* row = new QHBoxLayout;
  row->addWidget(m_pPassword);
  row->addWidget(m_pShow);
  layout->addRow(Tr("Password"), row);
  // The box's text follows whether the dialog serves a write or a read.
  m_pRunAfter = new QCheckBox(Tr(forWrite ? "Run after write" : "Run after read"), this);
  layout->addRow(m_pRunAfter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addRow(buttons);
  FitDialogToContents(*this);
}

void CPasswordDialog::accept() {
  // Exactly four digits, as the controller stores the password in two BCD bytes.
  const QString text = m_pPassword->text();
  bool ok = false;
  const int value = text.toInt(&ok);
  // "0049" passes with value 49, while "123" or "12a4" shows the warning and keeps the dialog open
  // with focus back in the field.
  if (text.size() != 4 || !ok) {
    QMessageBox::warning(this, windowTitle(), Tr("Invalid Password"));
    m_pPassword->setFocus();
    return;
  }
  m_entry.nPassword = value;
  m_entry.bRunAfter = m_pRunAfter->isChecked();
  QDialog::accept();
}

}  // namespace nuvel
