/*
 * Asks for one analog input value in volts. The constructor lays out label, edit, hint and
 * OK/Cancel; accept parses the text with analogdata::Parse and keeps the dialog open with a
 * warning on failure; Ask runs it modally and returns the accepted value.
 */
#include "editor/qt/AnalogDataDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "doc/SimInputs.h"

namespace nuvel {

namespace {

QString Translated(const char* text) {
  return QCoreApplication::translate("Nuvel", text);
}

}  // namespace

CAnalogDataDialog::CAnalogDataDialog(double volts, QWidget* parent)
    : QDialog(parent), m_dVolts(volts) {
  setObjectName(QStringLiteral("AnalogDataDialog"));
  setWindowTitle(Translated(analogdata::kCaption));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(Translated(analogdata::kLabel), this), 0, 0);
  // The starting value shows with one decimal: 3 appears as "3.0".
  m_pEdit = new QLineEdit(QString::number(volts, 'f', 1), this);
  m_pEdit->setObjectName(QStringLiteral("AnalogValue"));
  // Preselected, so typing replaces the whole value.
  m_pEdit->selectAll();
  layout->addWidget(m_pEdit, 0, 1);
  layout->addWidget(new QLabel(QString::fromLatin1(analogdata::kHint), this), 0, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 1, 0, 1, 3);
}

void CAnalogDataDialog::accept() {
  const analogdata::CParsed parsed = analogdata::Parse(m_pEdit->text().toStdString());
  if (!parsed.volts) {
    // The parser's error text is itself the translation key.
    QMessageBox::warning(this, windowTitle(), Translated(parsed.error.c_str()));
    m_pEdit->setFocus();
    m_pEdit->selectAll();
    return;
  }
  // Stored only on success, so after Cancel Volts still returns the starting value.
  m_dVolts = *parsed.volts;
  QDialog::accept();
}

std::optional<double> CAnalogDataDialog::Ask(QWidget* parent, double volts) {
  CAnalogDataDialog dialog(volts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Volts();
}

}  // namespace nuvel
