#pragma once
// CVynApp's start-up on Linux: the path map, the configuration
// and the language, the splash picture, the single-instance guard with the
// hand-over of a file to the running copy, the main frame and the shell's
// command (a new diagram, or `nuvel FILE.wex`).

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/AppPaths.h"
#include "app/qt/MainFrame.h"
#include "app/qt/Translation.h"

namespace nuvel {

class CFrameDialogs;
class CInstanceGuard;
class CMessageHost;
class CQtMessageHost;

struct CStartOptions {
  CPathInputs paths;
  QString guardName;  // the single-instance socket
  bool showWindow = true;
  int splashMs = 1600;
  // Waits while the splash picture shows; none: the event loop turns for
  // splashMs. Tests pass their own, so no test waits through the real time.
  std::function<void(int ms)> waitWhileSplashShown;
  // Where messages and questions go; nullptr: real message boxes and dialogs.
  CMessageHost* messages = nullptr;
  CFrameDialogs* dialogs = nullptr;
  // The controller link's library; none: the serial link over the port table.
  CommLibraryFactory makeCommLibrary;

  // This process: the executable's folder, the installed data folder, the
  // user's folders and the guard of this user.
  static CStartOptions ForThisProcess();
};

class CNuvelApp : public QObject {
  Q_OBJECT
 public:
  enum class Start {
    running,     // the main frame is up
    handedOver,  // another copy runs and took the command; this one ends
    failed       // the main frame could not be made
  };

  explicit CNuvelApp(CStartOptions options, QObject* parent = nullptr);
  ~CNuvelApp() override;

  // The start-up steps; `args` are the command-line arguments after the program name.
  Start InitInstance(std::span<const std::string> args);

  CMainFrame* MainFrame() const { return m_pFrame.get(); }
  CAppContext& Context() { return m_context; }
  bool SplashShown() const { return m_bSplashShown; }
  // The translation file loaded for the language, empty for the built-in English.
  const QString& TranslationFile() const {
    static const QString none;
    return m_pTranslation ? m_pTranslation->File() : none;
  }

 private:
  void LoadLanguage(int index);
  void ShowSplash();

  CStartOptions m_options;
  CAppContext m_context;
  std::unique_ptr<CQtMessageHost> m_pQtMessages;
  std::unique_ptr<CFrameDialogs> m_pQtDialogs;
  std::unique_ptr<CTranslation> m_pTranslation;
  std::unique_ptr<CInstanceGuard> m_pGuard;
  std::unique_ptr<CMainFrame> m_pFrame;
  bool m_bSplashShown = false;
};

}  // namespace nuvel
