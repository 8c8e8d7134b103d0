#pragma once
// The dialogs of the controller commands and of the voice module: each asks
// for the values of one operation and applies the rules the command needs
// (four-digit passwords, ranges) before it closes with OK. A password field
// shows its digits masked, with a toggle to show them.

#include <QDialog>
#include <functional>
#include <optional>

#include "base/OleDate.h"
#include "comm/CommHost.h"
#include "comm/ControllerStatus.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace nuvel {

// A masked four-digit password field with its "Show" toggle, for a form.
struct CPasswordField {
  QLineEdit* edit = nullptr;
  QCheckBox* show = nullptr;
};
CPasswordField MakePasswordField(QWidget* parent, const QString& initial);

std::optional<comm::CChangePasswordEntry> RunChangePasswordDialog(QWidget* parent);
std::optional<comm::CAddressEntry> RunChangeAddressDialog(QWidget* parent);
std::optional<comm::CFreeOutputEntry> RunFreeOutputDialog(QWidget* parent, int outputBits);
void RunDiagnosisDialog(QWidget* parent, const comm::CDiagnosisFields& fields);
// The voice settings: 22 recording time (selection 0-2), 24 ring times,
// 25 and 26 yes (1) or no (0).
std::optional<int> RunVoiceValueDialog(QWidget* parent, int operation, int preset);
std::optional<int> RunVoiceControllerPasswordDialog(QWidget* parent, double version);
std::optional<comm::CVoicePasswordEntry> RunVoicePasswordsDialog(
    QWidget* parent, const comm::CVoicePasswordEntry& old);
std::optional<comm::CFirstMessagesEntry> RunFirstMessagesDialog(
    QWidget* parent, const comm::CFirstMessagesEntry& old);

// The modeless "Set Time" dialog: "Ok" hands the entered time on and the
// dialog stays open until "Cancel".
class CSetTimeDialog : public QDialog {
  Q_OBJECT
 public:
  CSetTimeDialog(QWidget* parent, const SYSTEMTIME& clock, std::function<void(SYSTEMTIME)> onOk);
};

}  // namespace nuvel
