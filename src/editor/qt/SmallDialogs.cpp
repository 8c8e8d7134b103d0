/*
 * Builds the editor's small modal dialogs; each runs with exec() on the stack and returns
 * std::nullopt when cancelled. Buttons supplies the shared OK/Cancel box wired to accept and
 * reject. AskNewNumber is the common body behind the block-number and line-number dialogs, which
 * differ only in labels, digit limit, starting value, note and the predicate that enables OK. The
 * search and pin dialogs build their own layouts but reuse Buttons and FitDialogToContents before
 * showing.
 */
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

// Only the OK text varies between callers; Cancel is always relabelled through Tr, and the two
// signals close the dialog with the result that exec() later reports.
QDialogButtonBox* Buttons(QDialog& dialog, const QString& okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(okText);
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

namespace {

// A dialog that shows a number read-only and takes a new one in digits: the
// new number on OK, nothing on Cancel. OK is enabled while `valid` accepts
// the text typed.
std::optional<int> AskNewNumber(QWidget* parent, const char* name, const char* title,
                                const std::pair<const char*, int>& old,
                                const std::pair<const char*, int>& typed, int digits,
                                const char* note, bool (*valid)(const QString&)) {
  QDialog dialog(parent);
  dialog.setObjectName(name);
  dialog.setWindowTitle(Tr(title));
  auto* top = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* oldEdit = new QLineEdit(QString::number(old.second));
  oldEdit->setObjectName("oldNumber");
  oldEdit->setReadOnly(true);
  form->addRow(Tr(old.first), oldEdit);
  auto* edit = new QLineEdit(QString::number(typed.second));
  edit->setObjectName("newNumber");
  // The pattern caps the length at `digits` but allows an empty field, so the validator alone
  // cannot stop OK; `valid` does that. With digits 3, "200" passes the validator yet is refused by
  // the block-number predicate.
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
  form->addRow(Tr(typed.first), edit);
  if (note) form->addRow(QString(), new QLabel(Tr(note)));
  top->addLayout(form);
  auto* buttons = Buttons(dialog, Tr("OK"));
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // OK's enabled state follows later edits, and each time the whole text is checked.
  QObject::connect(edit, &QLineEdit::textChanged, ok,
                   [ok, valid](const QString& text) { ok->setEnabled(valid(text)); });
  top->addWidget(buttons);
  FitDialogToContents(dialog);
  // The new number is what the user came for: it has the focus, selected, so
  // that typing replaces it.
  edit->setFocus();
  edit->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Reached only after accept, when the field can hold only digits; toInt turns an empty field
  // into 0.
  return edit->text().toInt();
}

}  // namespace

// Offers 1 as the new number and allows three digits; the predicate then rejects 0 and anything
// above 127, so typing "128" disables OK.
std::optional<int> AskBlockNumberDialog(QWidget* parent, int current) {
  return AskNewNumber(parent, "changeBlockNumber",
                      QT_TRANSLATE_NOOP("Nuvel", "Change Block Number"),
                      {QT_TRANSLATE_NOOP("Nuvel", "Current Block Number"), current},
                      {QT_TRANSLATE_NOOP("Nuvel", "New Block Number"), 1}, 3,
                      QT_TRANSLATE_NOOP("Nuvel", "B1~B127"), [](const QString& text) {
                        bool valid = false;
                        const int n = text.toInt(&valid);
                        return valid && n >= 1 && n <= 127;
                      });
}

// The new number starts as the current one, and any non-empty run of up to four digits enables OK,
// so 0 and leading zeros such as "0042" (read back as 42) are allowed.
std::optional<int> AskLineNumberDialog(QWidget* parent, int current) {
  return AskNewNumber(parent, "modifyNumber", QT_TRANSLATE_NOOP("Nuvel", "Modify Number"),
                      {QT_TRANSLATE_NOOP("Nuvel", "Old Number"), current},
                      {QT_TRANSLATE_NOOP("Nuvel", "New Number"), current}, 4, nullptr,
                      [](const QString& text) { return !text.isEmpty(); });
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
  // The typed text goes through EncodeText before it is returned, so callers get a std::string
  // rather than the QString shown; an empty field is returned too, not treated as Cancel.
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
  // The field may still be left empty on OK; the number read below is then 0.
  edit->setValidator(new QIntValidator(0, 127, edit));
  top->addWidget(edit);
  top->addWidget(Buttons(dialog, Tr("OK")));
  FitDialogToContents(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  CPinNumberChoice choice;
  // Out and Middle Relay are tested explicitly and anything else falls to In, which is also the
  // button checked at the start.
  choice.kind = out->isChecked()     ? PinNumberKind::out
                : relay->isChecked() ? PinNumberKind::middleRelay
                                     : PinNumberKind::in;
  choice.number = edit->text().toInt();
  return choice;
}

}  // namespace nuvel
