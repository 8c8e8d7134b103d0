/*
 * Builds the dialogs of the controller commands: password change, address change, free output,
 * diagnosis, the voice module's values and passwords, first messages, and a modeless Set Time
 * dialog. Each Run function builds a local QDialog and runs exec. It returns the values read from
 * the widgets only when the dialog was accepted, and no value on Cancel. Password fields come from
 * MakePasswordField and are checked by CheckedPassword. Where that check applies, accepted is
 * bound to a lambda rather than to accept, so a bad entry keeps the dialog open.
 */
#include "app/qt/ControllerDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

#include "app/qt/QtText.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/VoiceOperations.h"

namespace nuvel {

namespace {

// Only rejected is wired here; each caller binds accepted itself, either straight to accept or to
// a check that calls accept when it passes.
QDialogButtonBox* AddButtons(QDialog& dialog, QFormLayout* form) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  return buttons;
}

// The range is set before the value, so a preset outside it is clamped; for example, 300 in 0 to
// 255 shows 255.
QSpinBox* Spin(QWidget* parent, int low, int high, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

// A four-digit password from a field; says "Invalid Password" and puts the
// focus there when it is not one.
std::optional<int> CheckedPassword(QDialog& dialog, QLineEdit* edit) {
  // The field's text as Latin-1 bytes is judged by comm::FourDigitPassword, which fills value when
  // it accepts the text.
  int value = 0;
  if (!comm::FourDigitPassword(edit->text().toLatin1().constData(), &value)) {
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         Tr(LoadString(comm::ids::kInvalidPassword)));
    edit->setFocus();
    return std::nullopt;
  }
  return value;
}

// "Yes" and "No" as a pair in a group; OK only while one is ticked.
struct CYesNo {
  QRadioButton* yes = nullptr;
  QRadioButton* no = nullptr;
};
// Ticks Yes for any nonzero preset and No for 0. The update lambda holds copies of the button
// pointers and ok, so it still works after this function returns.
CYesNo AddYesNo(QDialog& dialog, QFormLayout* form, const QString& title, int preset,
                QPushButton* ok) {
  auto* group = new QGroupBox(title, &dialog);
  auto* row = new QHBoxLayout(group);
  CYesNo yn{new QRadioButton(Tr("Yes"), group), new QRadioButton(Tr("No"), group)};
  row->addWidget(yn.yes);
  row->addWidget(yn.no);
  (preset ? yn.yes : yn.no)->setChecked(true);
  auto update = [yn, ok] { ok->setEnabled(yn.yes->isChecked() || yn.no->isChecked()); };
  QObject::connect(yn.yes, &QRadioButton::toggled, ok, update);
  QObject::connect(yn.no, &QRadioButton::toggled, ok, update);
  form->addRow(group);
  return yn;
}

}  // namespace

// The QIntValidator for 0 to 9999 and the four-character limit restrict what can be typed; the
// Show box switches between masked and plain echo.
CPasswordField MakePasswordField(QWidget* parent, const QString& initial) {
  CPasswordField f;
  f.edit = new QLineEdit(initial, parent);
  f.edit->setValidator(new QIntValidator(0, 9999, f.edit));
  f.edit->setMaxLength(4);
  f.edit->setEchoMode(QLineEdit::Password);
  f.show = new QCheckBox(Tr("Show"), parent);
  QLineEdit* edit = f.edit;
  QObject::connect(f.show, &QCheckBox::toggled, edit, [edit](bool on) {
    edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
  });
  return f;
}

namespace {
// Puts the field and its Show box side by side with no margins, so the row lines up with the
// form's other fields.
QWidget* PasswordRow(QWidget* parent, const CPasswordField& f) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(f.edit);
  row->addWidget(f.show);
  return w;
}
}  // namespace

// The lambda checks the old password, then the new one, then that the new field was typed in. Each
// failure shows its message, moves the focus and leaves the dialog open.
std::optional<comm::CChangePasswordEntry> RunChangePasswordDialog(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Change Password"));
  auto* form = new QFormLayout(&dialog);
  const CPasswordField oldField = MakePasswordField(&dialog, QStringLiteral("7049"));
  const CPasswordField newField = MakePasswordField(&dialog, QStringLiteral("7049"));
  form->addRow(Tr("Old  Password"), PasswordRow(&dialog, oldField));
  form->addRow(Tr("New Password"), PasswordRow(&dialog, newField));
  // textEdited fires only on typing, not on text set in code, so the flag stays false while the
  // preset is untouched; the flag and entry live on this stack frame, which outlasts exec.
  bool newEdited = false;
  QObject::connect(newField.edit, &QLineEdit::textEdited, &dialog,
                   [&newEdited] { newEdited = true; });
  comm::CChangePasswordEntry entry;
  QDialogButtonBox* buttons = AddButtons(dialog, form);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    const auto oldValue = CheckedPassword(dialog, oldField.edit);
    if (!oldValue) return;
    const auto newValue = CheckedPassword(dialog, newField.edit);
    if (!newValue) return;
    if (!newEdited) {
      QMessageBox::warning(&dialog, dialog.windowTitle(),
                           Tr(LoadString(comm::ids::kInsertNewPassword)));
      newField.edit->setFocus();
      return;
    }
    entry = {*oldValue, *newValue};
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return entry;
}

// Both addresses are spin boxes from 0 to 255 starting at 0; OK accepts them as they stand.
std::optional<comm::CAddressEntry> RunChangeAddressDialog(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Change Kavo Wexl Address"));
  auto* form = new QFormLayout(&dialog);
  QSpinBox* current = Spin(&dialog, 0, 255, 0);
  QSpinBox* next = Spin(&dialog, 0, 255, 0);
  form->addRow(Tr("Current Address"), current);
  form->addRow(Tr("New Address"), next);
  QObject::connect(AddButtons(dialog, form), &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return comm::CAddressEntry{current->value(), next->value()};
}

std::optional<comm::CFreeOutputEntry> RunFreeOutputDialog(QWidget* parent, int outputBits) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Modify Output"));
  auto* form = new QFormLayout(&dialog);
  form->addRow(new QLabel(Tr("Only free Outputs can be set to ON or OFF"), &dialog));
  QSpinBox* number = Spin(&dialog, 1, 8, 1);
  form->addRow(Tr("Output"), number);
  auto* on = new QRadioButton(Tr("ON"), &dialog);
  auto* off = new QRadioButton(Tr("OFF"), &dialog);
  auto* row = new QHBoxLayout;
  row->addWidget(on);
  row->addWidget(off);
  form->addRow(row);
  // ON/OFF shows the chosen output's state as read.
  auto show = [on, off, number, outputBits] {
    // outputBits holds one bit per output, with output 1 in bit 0; for example, outputBits 5
    // (binary 101) shows outputs 1 and 3 as ON.
    const bool bit = ((outputBits >> (number->value() - 1)) & 1) != 0;
    (bit ? on : off)->setChecked(true);
  };
  show();
  // Choosing another output resets the radio pair to that output's read state, dropping an ON/OFF
  // choice not yet sent.
  QObject::connect(number, &QSpinBox::valueChanged, &dialog, show);
  QObject::connect(AddButtons(dialog, form), &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return comm::CFreeOutputEntry{number->value(), on->isChecked()};
}

// Shows the read fields in read-only edits with a single OK button; nothing is returned.
void RunDiagnosisDialog(QWidget* parent, const comm::CDiagnosisFields& f) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Diagnosis Dialog"));
  auto* form = new QFormLayout(&dialog);
  auto field = [&dialog](const QString& text) {
    auto* edit = new QLineEdit(text, &dialog);
    edit->setReadOnly(true);
    return edit;
  };
  form->addRow(Tr("Input Type"), field(Tr(f.InputType())));
  form->addRow(Tr("Output"), field(QString::number(f.nOutputs)));
  form->addRow(Tr("Analog Input"), field(QString::number(f.nAnalogInputs)));
  form->addRow(Tr("Digital Input"), field(QString::number(f.nDigitalInputs)));
  form->addRow(Tr("Current Status"), field(Tr(f.CurrentStatus())));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  form->addRow(buttons);
  dialog.exec();
}

// The operation picks the dialog. kVoiceType shows a list of three recording times (index 0 to 2),
// kRingTimes a spin box, and any other operation a Yes/No pair, titled for the outgoing password
// only for kOutgoingPassword. value records how to read the result once exec has returned.
std::optional<int> RunVoiceValueDialog(QWidget* parent, int operation, int preset) {
  QDialog dialog(parent);
  auto* form = new QFormLayout(&dialog);
  QDialogButtonBox* buttons = nullptr;
  std::function<std::optional<int>()> value;
  switch (operation) {
    case comm::op::kVoiceType: {
      dialog.setWindowTitle(Tr("Set Voice Module Recording Time."));
      auto* list = new QComboBox(&dialog);
      list->addItem(Tr("Recording time 4 minutes (best sound quality)"));
      list->addItem(Tr("Recording time 6 minutes (improved sound quality)"));
      list->addItem(Tr("Recording time 8 minutes (ordinary sound quality)"));
      // A preset outside 0 to 2 falls back to the first entry.
      list->setCurrentIndex(preset >= 0 && preset <= 2 ? preset : 0);
      form->addRow(list);
      buttons = AddButtons(dialog, form);
      value = [list] { return std::optional<int>(list->currentIndex()); };
      break;
    }
    case comm::op::kRingTimes: {
      dialog.setWindowTitle(Tr("Setting ring times"));
      // The label says 3 to 6; the controller takes 1 to 10.
      QSpinBox* rings = Spin(&dialog, 1, 10, comm::RingTimesAccepted(preset) ? preset : 3);
      form->addRow(Tr("Times( 3 - 6 )"), rings);
      buttons = AddButtons(dialog, form);
      value = [rings] { return std::optional<int>(rings->value()); };
      break;
    }
    default: {
      const bool outgoing = operation == comm::op::kOutgoingPassword;
      dialog.setWindowTitle(Tr(outgoing ? "Password voice Module" : "Incoming calls"));
      // This branch makes its buttons before AddYesNo, as the pair needs the OK button, and adds
      // them after the group so they stay last in the form.
      buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
      QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
      const CYesNo yn = AddYesNo(
          dialog, form, Tr(outgoing ? "Password for outcoming calls" : "Incoming calls accepted"),
          preset, buttons->button(QDialogButtonBox::Ok));
      form->addRow(buttons);
      value = [yn] { return std::optional<int>(yn.yes->isChecked() ? 1 : 0); };
      break;
    }
  }
  // Each branch leaves buttons set, so this one accepted connection serves all three.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return value();
}

// Returns the password only once CheckedPassword has accepted it; the disabled check box just
// shows the version with two decimals, for example 1.5 as 1.50.
std::optional<int> RunVoiceControllerPasswordDialog(QWidget* parent, double version) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Input Wexl Password"));
  auto* form = new QFormLayout(&dialog);
  const CPasswordField field = MakePasswordField(&dialog, QStringLiteral("7049"));
  form->addRow(Tr("Password"), PasswordRow(&dialog, field));
  // The translated caption keeps its printf field; the number is put in by
  // Qt so that a translation never acts as a format string.
  auto* versionBox = new QCheckBox(
      Tr("DHK VER :  %2.2f").replace(QStringLiteral("%2.2f"), QString::number(version, 'f', 2)),
      &dialog);
  versionBox->setEnabled(false);
  form->addRow(versionBox);
  std::optional<int> entered;
  QObject::connect(AddButtons(dialog, form), &QDialogButtonBox::accepted, &dialog, [&] {
    entered = CheckedPassword(dialog, field.edit);
    if (entered) dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return entered;
}

std::optional<comm::CVoicePasswordEntry> RunVoicePasswordsDialog(
    QWidget* parent, const comm::CVoicePasswordEntry& old) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Set the voice password "));
  auto* form = new QFormLayout(&dialog);
  struct Line {
    QCheckBox* on;
    CPasswordField next;
  };
  auto addLine = [&](const char* caption, bool on, int password) {
    // Each stored password is shown zero-padded to four digits, for example 42 as 0042, in the
    // masked read-only old field and as the new field's preset.
    const QString text = QStringLiteral("%1").arg(password, 4, 10, QLatin1Char('0'));
    Line line{new QCheckBox(Tr(caption), &dialog), MakePasswordField(&dialog, text)};
    line.on->setChecked(on);
    auto* oldEdit = new QLineEdit(text, &dialog);
    oldEdit->setReadOnly(true);
    oldEdit->setEchoMode(QLineEdit::Password);
    form->addRow(line.on);
    form->addRow(Tr("Old password"), oldEdit);
    form->addRow(Tr("New password"), PasswordRow(&dialog, line.next));
    return line;
  };
  const Line incoming = addLine("Incoming call ", old.bIncomingOn, old.nIncoming);
  const Line dialOut = addLine("Dialout ", old.bDialOutOn, old.nDialOut);
  // entry starts as a copy of old; a failed check returns before accept, and the next OK rewrites
  // each field again.
  comm::CVoicePasswordEntry entry = old;
  QObject::connect(AddButtons(dialog, form), &QDialogButtonBox::accepted, &dialog, [&] {
    // Only a ticked line needs its four digits.
    entry.bIncomingOn = incoming.on->isChecked();
    entry.bDialOutOn = dialOut.on->isChecked();
    for (auto [line, value] :
         {std::pair{&incoming, &entry.nIncoming}, std::pair{&dialOut, &entry.nDialOut}}) {
      // An unticked line keeps whatever the new field holds, read with toInt, which gives 0 for
      // empty text.
      if (!line->on->isChecked()) {
        *value = line->next.edit->text().toInt();
        continue;
      }
      const auto checked = CheckedPassword(dialog, line->next.edit);
      if (!checked) return;
      *value = *checked;
    }
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return entry;
}

std::optional<comm::CFirstMessagesEntry> RunFirstMessagesDialog(
    QWidget* parent, const comm::CFirstMessagesEntry& old) {
  QDialog dialog(parent);
  dialog.setWindowTitle(Tr("Set first  voice message"));
  auto* form = new QFormLayout(&dialog);
  // Spin clamps stored values outside 0 to 255 into that range.
  QSpinBox* incoming = Spin(&dialog, 0, 255, old.nIncoming);
  QSpinBox* outgoing = Spin(&dialog, 0, 255, old.nOutgoing);
  form->addRow(Tr("First Message at incoming call"), incoming);
  form->addRow(Tr("First Message at outgoing call"), outgoing);
  QObject::connect(AddButtons(dialog, form), &QDialogButtonBox::accepted, &dialog,
                   &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return comm::CFirstMessagesEntry{incoming->value(), outgoing->value()};
}

// Unlike the other dialogs this one is modeless and deletes itself on close. Cancel closes it,
// while each Ok click passes the chosen time to onOk.
CSetTimeDialog::CSetTimeDialog(QWidget* parent, const SYSTEMTIME& clock,
                               std::function<void(SYSTEMTIME)> onOk)
    : QDialog(parent) {
  setWindowTitle(Tr("Set Time"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* form = new QFormLayout(this);
  auto* date = new QDateEdit(QDate(clock.wYear, clock.wMonth, clock.wDay), this);
  date->setCalendarPopup(true);
  date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  QSpinBox* hour = Spin(this, 0, 23, clock.wHour);
  QSpinBox* minute = Spin(this, 0, 59, clock.wMinute);
  QSpinBox* second = Spin(this, 0, 59, clock.wSecond);
  form->addRow(Tr("Date"), date);
  form->addRow(Tr("Hour"), hour);
  form->addRow(Tr("Minute"), minute);
  form->addRow(Tr("Second"), second);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(Tr("Ok"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(Tr("Cancel"), QDialogButtonBox::RejectRole);
  form->addRow(buttons);
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
  // "Ok" sends the time and keeps the dialog open.
  connect(ok, &QPushButton::clicked, this, [=] {
    const QDate d = date->date();
    SYSTEMTIME st;
    st.wYear = static_cast<uint16_t>(d.year());
    st.wMonth = static_cast<uint16_t>(d.month());
    st.wDay = static_cast<uint16_t>(d.day());
    // QDate counts Monday as 1 through Sunday as 7, so % 7 maps Sunday to 0 and leaves Monday to
    // Saturday as 1 to 6.
    st.wDayOfWeek = static_cast<uint16_t>(d.dayOfWeek() % 7);  // Sunday 0
    st.wHour = static_cast<uint16_t>(hour->value());
    st.wMinute = static_cast<uint16_t>(minute->value());
    st.wSecond = static_cast<uint16_t>(second->value());
    onOk(st);
  });
  // Top-left corner 100 pixels left of and above the screen's centre.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - QPoint(100, 100));
  }
}

}  // namespace nuvel
