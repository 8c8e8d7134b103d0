/*
 * Qt versions of the frame's dialog requests. Each modal method builds its dialog on the stack,
 * runs exec, and returns nullopt or an empty string when the dialog is not accepted; otherwise it
 * returns the dialog's entry. The controller and voice requests are passed to the Run functions of
 * ControllerDialogs. Set Time is the one modeless dialog, tracked in m_pSetTime. Colors are
 * converted between COLORREF and QColor at this boundary.
 */
#include "app/qt/FrameDialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/qt/AboutDialog.h"
#include "app/qt/CompilingDialog.h"
#include "app/qt/ControllerDialogs.h"
#include "app/qt/ControllerTypeDialog.h"
#include "app/qt/PasswordDialog.h"
#include "app/qt/ProgramRulesDialog.h"
#include "app/qt/QtText.h"

namespace nuvel {

QString DiagramFileFilter() {
  // QFileDialog splits filter entries at ";;", so this gives two entries, with diagram files
  // listed first.
  return Tr("Wexl Files (*.wex)") + ";;" + Tr("All Files (*)");
}

namespace {

QColor ColorOf(COLORREF c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF ColorrefOf(const QColor& c) {
  // QColor channels are ints from 0 to 255, so each one fits the byte that RGB expects.
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
             static_cast<uint8_t>(c.blue()));
}

}  // namespace

std::optional<CControllerTypeChoice> CQtFrameDialogs::AskControllerType(QWidget* parent) {
  CControllerTypeDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

QString CQtFrameDialogs::AskOpenPath(QWidget* parent) {
  // Returns an empty string when the user cancels.
  return QFileDialog::getOpenFileName(parent, Tr("Open"), QString(), DiagramFileFilter());
}

QString CQtFrameDialogs::AskTransferPath(QWidget* parent) {
  QFileDialog dialog(parent, Tr("Open"), QString(),
                     QStringLiteral("Nuvel  Fbdfiles (*.vyn-fbd);;All files (*)"));
  // Only an existing file can be chosen, and the read-only option keeps the dialog from offering
  // to change files.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, true);
  // An empty QString means the user cancelled. Otherwise the first selected file is returned,
  // since the mode allows only one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

QString CQtFrameDialogs::AskSavePath(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, Tr("Save As"), suggested, DiagramFileFilter());
}

std::optional<COLORREF> CQtFrameDialogs::ChooseColor(QWidget* parent, const QString& title,
                                                     COLORREF initial) {
  const QColor chosen = QColorDialog::getColor(ColorOf(initial), parent, title);
  // QColorDialog returns an invalid color on Cancel, which becomes nullopt.
  if (!chosen.isValid()) return std::nullopt;
  return ColorrefOf(chosen);
}

bool CQtFrameDialogs::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

void CQtFrameDialogs::ShowAbout(QWidget* parent) {
  CAboutDialog dialog(parent);
  dialog.exec();
}

std::optional<CConfigurationEntry> CQtFrameDialogs::AskConfiguration(
    QWidget* parent, const std::vector<CPortItem>& ports, int vynType, int selected) {
  CConfigurationDialog dialog(ports, vynType, selected, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entry();
}

std::optional<comm::CPasswordEntry> CQtFrameDialogs::AskPassword(QWidget* parent, bool forWrite) {
  CPasswordDialog dialog(forWrite, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entry();
}

void CQtFrameDialogs::ShowCompiling(QWidget* parent, std::unique_ptr<CCompilingJob> job) {
  CCompilingDialog::Open(parent, std::move(job));
}

bool CQtFrameDialogs::ShowProgramRules(QWidget* parent) {
  CProgramRulesDialog dialog(parent);
  // The dialog's result does not matter here; only the state of its "do not show again" box is
  // returned.
  dialog.exec();
  return dialog.DoNotShowAgain();
}

std::optional<comm::CChangePasswordEntry> CQtFrameDialogs::AskChangePassword(QWidget* parent) {
  return RunChangePasswordDialog(parent);
}
std::optional<comm::CAddressEntry> CQtFrameDialogs::AskChangeAddress(QWidget* parent) {
  return RunChangeAddressDialog(parent);
}
std::optional<comm::CFreeOutputEntry> CQtFrameDialogs::AskFreeOutput(QWidget* parent, int bits) {
  return RunFreeOutputDialog(parent, bits);
}
void CQtFrameDialogs::ShowDiagnosis(QWidget* parent, const comm::CDiagnosisFields& fields) {
  RunDiagnosisDialog(parent, fields);
}
void CQtFrameDialogs::ShowSetTime(QWidget* parent, const SYSTEMTIME& clock,
                                  std::function<void(SYSTEMTIME)> onOk) {
  // Only one Set Time dialog is shown at a time: an open one is closed before the pointer is
  // replaced.
  if (m_pSetTime) m_pSetTime->close();  // an open one is replaced
  // The dialog is given a parent, so Qt's parent ownership holds it; the pointer is kept only so
  // the next call can close it.
  m_pSetTime = new CSetTimeDialog(parent, clock, std::move(onOk));
  m_pSetTime->show();
}
std::optional<int> CQtFrameDialogs::AskVoiceValue(QWidget* parent, int operation, int preset) {
  return RunVoiceValueDialog(parent, operation, preset);
}
std::optional<int> CQtFrameDialogs::AskVoiceControllerPassword(QWidget* parent, double version) {
  return RunVoiceControllerPasswordDialog(parent, version);
}
std::optional<comm::CVoicePasswordEntry> CQtFrameDialogs::AskVoicePasswords(
    QWidget* parent, const comm::CVoicePasswordEntry& old) {
  return RunVoicePasswordsDialog(parent, old);
}
std::optional<comm::CFirstMessagesEntry> CQtFrameDialogs::AskFirstMessages(
    QWidget* parent, const comm::CFirstMessagesEntry& old) {
  return RunFirstMessagesDialog(parent, old);
}

}  // namespace nuvel
