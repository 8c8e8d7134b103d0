#pragma once
// The questions the main frame asks the user through standard dialogs: the
// controller type of a new diagram, file names, a colour, and opening a
// document with the desktop's program. The shell uses real dialogs; tests
// answer from scripts so that nothing waits for a person.

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ControllerTypeChoice.h"
#include "app/WriteCommand.h"
#include "app/qt/CompilingDialog.h"
#include "app/qt/ConfigurationDialog.h"
#include "base/Colorref.h"
#include "comm/CommHost.h"
#include "comm/ControllerStatus.h"

class QWidget;

namespace nuvel {

class CFrameDialogs {
 public:
  virtual ~CFrameDialogs() = default;
  // "Select Wexl Type"; nothing on Cancel.
  virtual std::optional<CControllerTypeChoice> AskControllerType(QWidget* parent) = 0;
  // A diagram file to open; empty on Cancel.
  virtual QString AskOpenPath(QWidget* parent) = 0;
  // A file name to save a diagram under; empty on Cancel.
  virtual QString AskSavePath(QWidget* parent, const QString& suggested) = 0;
  virtual std::optional<COLORREF> ChooseColor(QWidget* parent, const QString& title,
                                              COLORREF initial) = 0;
  // Opens a file with the desktop's program for it; false when that failed.
  virtual bool OpenUrl(const QUrl& url) = 0;
  // The About box.
  virtual void ShowAbout(QWidget* parent) = 0;
  // The "Configuration" dialog over the port list's entries, with entry
  // `selected` chosen at first; nothing on Cancel.
  virtual std::optional<CConfigurationEntry> AskConfiguration(
      QWidget* /*parent*/, const std::vector<CPortItem>& /*ports*/, int /*vynType*/,
      int /*selected*/) {
    return std::nullopt;
  }
  // The open dialog of "LAD -> FBD" over transfer files; empty on Cancel.
  virtual QString AskTransferPath(QWidget* /*parent*/) { return {}; }
  // The "Password" dialog of a write or read; nothing on Cancel.
  virtual std::optional<comm::CPasswordEntry> AskPassword(QWidget* /*parent*/, bool /*forWrite*/) {
    return std::nullopt;
  }
  // Opens the modeless "Compiling" window for a write's check run, closing
  // one that is open first. The window runs the job's steps from the event
  // loop, shows its report growing and calls its Download when the user
  // presses that button (offered only when the report enables it).
  virtual void ShowCompiling(QWidget* /*parent*/, std::unique_ptr<CCompilingJob> /*job*/) {}
  // The controller commands' dialogs; nothing on Cancel.
  virtual std::optional<comm::CChangePasswordEntry> AskChangePassword(QWidget*) { return {}; }
  virtual std::optional<comm::CAddressEntry> AskChangeAddress(QWidget*) { return {}; }
  virtual std::optional<comm::CFreeOutputEntry> AskFreeOutput(QWidget*, int /*bits*/) { return {}; }
  virtual void ShowDiagnosis(QWidget*, const comm::CDiagnosisFields&) {}
  // The modeless "Set Time" dialog (a new one replaces an open one); `onOk`
  // gets the time each time "Ok" is pressed.
  virtual void ShowSetTime(QWidget*, const SYSTEMTIME&, std::function<void(SYSTEMTIME)> /*onOk*/) {}
  // The voice module's dialogs.
  virtual std::optional<int> AskVoiceValue(QWidget*, int /*operation*/, int /*preset*/) {
    return {};
  }
  virtual std::optional<int> AskVoiceControllerPassword(QWidget*, double /*version*/) { return {}; }
  virtual std::optional<comm::CVoicePasswordEntry> AskVoicePasswords(
      QWidget*, const comm::CVoicePasswordEntry&) {
    return {};
  }
  virtual std::optional<comm::CFirstMessagesEntry> AskFirstMessages(
      QWidget*, const comm::CFirstMessagesEntry&) {
    return {};
  }
  // The "Program Rules" note before a write; true when "Do not show
  // anymore" was ticked.
  virtual bool ShowProgramRules(QWidget* /*parent*/) { return false; }
};

class CQtFrameDialogs : public CFrameDialogs {
 public:
  std::optional<CControllerTypeChoice> AskControllerType(QWidget* parent) override;
  QString AskOpenPath(QWidget* parent) override;
  QString AskSavePath(QWidget* parent, const QString& suggested) override;
  std::optional<COLORREF> ChooseColor(QWidget* parent, const QString& title,
                                      COLORREF initial) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowAbout(QWidget* parent) override;
  std::optional<CConfigurationEntry> AskConfiguration(QWidget* parent,
                                                      const std::vector<CPortItem>& ports,
                                                      int vynType, int selected) override;
  std::optional<comm::CPasswordEntry> AskPassword(QWidget* parent, bool forWrite) override;
  void ShowCompiling(QWidget* parent, std::unique_ptr<CCompilingJob> job) override;
  bool ShowProgramRules(QWidget* parent) override;
  QString AskTransferPath(QWidget* parent) override;
  std::optional<comm::CChangePasswordEntry> AskChangePassword(QWidget* parent) override;
  std::optional<comm::CAddressEntry> AskChangeAddress(QWidget* parent) override;
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(QWidget* parent, int bits) override;
  void ShowDiagnosis(QWidget* parent, const comm::CDiagnosisFields& fields) override;
  void ShowSetTime(QWidget* parent, const SYSTEMTIME& clock,
                   std::function<void(SYSTEMTIME)> onOk) override;
  std::optional<int> AskVoiceValue(QWidget* parent, int operation, int preset) override;
  std::optional<int> AskVoiceControllerPassword(QWidget* parent, double version) override;
  std::optional<comm::CVoicePasswordEntry> AskVoicePasswords(
      QWidget* parent, const comm::CVoicePasswordEntry& old) override;
  std::optional<comm::CFirstMessagesEntry> AskFirstMessages(
      QWidget* parent, const comm::CFirstMessagesEntry& old) override;

 private:
  QPointer<QDialog> m_pSetTime;
};

// The file filter of the diagram files: "Wexl Files (*.wex)".
QString DiagramFileFilter();

}  // namespace nuvel
