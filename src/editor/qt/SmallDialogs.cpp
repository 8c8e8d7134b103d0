#include "editor/qt/SmallDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "editor/qt/DialogText.h"
#include "ui/qt/DialogFit.h"
#include "ui/qt/QtFonts.h"

namespace nuvel {

using namespace editordlg;

namespace {

QDialogButtonBox* Buttons(QDialog& dialog, const QString& okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(okText);
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

std::optional<int> AskBlockNumberDialog(QWidget* parent, int current) {
  QDialog dialog(parent);
  dialog.setObjectName("changeBlockNumber");
  dialog.setWindowTitle(Tr("Change Block Number"));
  auto* top = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* old = new QLineEdit(QString::number(current));
  old->setReadOnly(true);
  form->addRow(Tr("Current Block Number"), old);
  auto* edit = new QLineEdit(QStringLiteral("1"));
  edit->setObjectName("newNumber");
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), edit));
  form->addRow(Tr("New Block Number"), edit);
  form->addRow(QString(), new QLabel(Tr("B1~B127")));
  top->addLayout(form);
  auto* buttons = Buttons(dialog, Tr("OK"));
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  QObject::connect(edit, &QLineEdit::textChanged, ok, [ok](const QString& text) {
    bool valid = false;
    const int n = text.toInt(&valid);
    ok->setEnabled(valid && n >= 1 && n <= 127);
  });
  top->addWidget(buttons);
  FitDialogToContents(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text().toInt();
}

std::optional<std::string> AskSearchDialog(QWidget* parent, bool byNumber) {
  QDialog dialog(parent);
  dialog.setObjectName(byNumber ? "searchByNumber" : "searchByComment");
  dialog.setWindowTitle(byNumber ? Tr("Search By Signal Number") : Tr("Search By Comment"));
  auto* top = new QVBoxLayout(&dialog);
  top->addWidget(new QLabel(byNumber ? Tr("Enter the Signal Number") : Tr("Enter Comment")));
  auto* edit = new QLineEdit;
  edit->setObjectName("searchText");
  top->addWidget(edit);
  top->addWidget(Buttons(dialog, Tr("Search")));
  FitDialogToContents(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return EncodeText(edit->text());
}

std::optional<CPinNumberChoice> AskPinNumberDialog(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("setPinNumber");
  dialog.setWindowTitle(Tr("Set Pin Number"));
  auto* top = new QVBoxLayout(&dialog);
  auto* kinds = new QHBoxLayout;
  auto* in = new QRadioButton(Tr("In"));
  auto* out = new QRadioButton(Tr("Out"));
  auto* relay = new QRadioButton(Tr("Middle Relay"));
  in->setChecked(true);
  for (QRadioButton* r : {in, out, relay}) kinds->addWidget(r);
  top->addLayout(kinds);
  auto* edit = new QLineEdit(QStringLiteral("0"));
  edit->setObjectName("pinNumber");
  edit->setValidator(new QIntValidator(0, 127, edit));
  top->addWidget(edit);
  top->addWidget(Buttons(dialog, Tr("OK")));
  FitDialogToContents(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  CPinNumberChoice choice;
  choice.kind = out->isChecked()     ? PinNumberKind::out
                : relay->isChecked() ? PinNumberKind::middleRelay
                                     : PinNumberKind::in;
  choice.number = edit->text().toInt();
  return choice;
}

}  // namespace nuvel
