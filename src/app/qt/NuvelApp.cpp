/*
 * Runs the program's start-up in a fixed order: first the paths and the writable folders, then the
 * message host and dialogs, which CStartOptions may supply or which are made here, then the
 * single-instance guard. The guard may hand the command to a running copy and end this start
 * before any configuration is read. Only a start that stays reads the configuration and language,
 * shows the splash, makes the main frame, listens for later hand-overs and carries out the shell's
 * command. The destructor releases the frame before the translation.
 */
#include "app/qt/NuvelApp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include "app/AppConfig.h"
#include "app/AppTexts.h"
#include "app/HandOver.h"
#include "app/Language.h"
#include "app/ShellCommand.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/InstanceGuard.h"
#include "app/qt/QtMessageHost.h"
#include "app/qt/QtText.h"
#include "app/qt/Translation.h"
#include "base/CommandIds.h"
#include "base/DebugLog.h"

#ifndef NUVEL_DATA_DIR
// With no data folder given at build time, CPathInputs gets an empty path.
#define NUVEL_DATA_DIR ""
#endif

namespace nuvel {

namespace fs = std::filesystem;

CStartOptions CStartOptions::ForThisProcess() {
  CStartOptions options;
  options.paths = CPathInputs::FromSystem(
      fs::path(QCoreApplication::applicationDirPath().toStdString()), fs::path(NUVEL_DATA_DIR));
  options.guardName = CInstanceGuard::DefaultName();
  return options;
}

CNuvelApp::CNuvelApp(CStartOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {}

CNuvelApp::~CNuvelApp() {
  // The frame's documents use the message host and dialogs: it goes first.
  m_pFrame.reset();
  m_pTranslation.reset();
}

// Each call drops the previous translation and loads the one for index from the resolved paths, so
// m_context.paths must already be set.
void CNuvelApp::LoadLanguage(int index) {
  m_pTranslation = std::make_unique<CTranslation>();
  m_pTranslation->Load(index, m_context.paths);
}

// Shows nothing and leaves m_bSplashShown false when the picture file is not found or does not
// load. Otherwise the start blocks here for splashMs, turning a local event loop until the timer
// quits it, unless a wait function was given.
void CNuvelApp::ShowSplash() {
  const fs::path file = m_context.paths.FindProgramFile(texts::kSplashFile);
  if (file.empty()) return;
  const QPixmap picture(QString::fromStdString(file.string()));
  if (picture.isNull()) return;
  QSplashScreen splash(picture);
  splash.show();
  m_bSplashShown = true;
  if (m_options.waitWhileSplashShown) {
    m_options.waitWhileSplashShown(m_options.splashMs);
  } else {
    QEventLoop wait;
    QTimer::singleShot(m_options.splashMs, &wait, &QEventLoop::quit);
    wait.exec();
  }
  splash.close();
}

CNuvelApp::Start CNuvelApp::InitInstance(std::span<const std::string> args) {
  m_context.paths = CAppPaths::Resolve(m_options.paths);
  m_context.paths.CreateWritableFolders();
  SetDebugLogFolder(m_context.paths.DebugFolder());
  const CShellCommand shell = ParseShellCommand(args);

  if (m_options.messages) {
    m_context.messages = m_options.messages;
  } else {
    m_pQtMessages = std::make_unique<CQtMessageHost>();
    m_context.messages = m_pQtMessages.get();
  }
  m_context.makeCommLibrary = m_options.makeCommLibrary;
  if (m_options.dialogs) {
    m_context.dialogs = m_options.dialogs;
  } else {
    m_pQtDialogs = std::make_unique<CQtFrameDialogs>();
    m_context.dialogs = m_pQtDialogs.get();
  }

  // Another copy running takes this start's file, as the shell's DDE open
  // did; a start without a file brings that copy forward.
  m_pGuard = std::make_unique<CInstanceGuard>(m_options.guardName);
  QString handOver;
  if (shell.kind == CShellCommand::Kind::fileOpen) {
    // The running copy may have another working folder, so a relative name is made absolute first.
    // With no open command the hand-over text stays empty, as for a start without a file.
    const std::string full = fs::absolute(shell.path).lexically_normal().string();
    handOver = QString::fromStdString(MakeOpenCommand(full).value_or(std::string()));
  }
  if (m_pGuard->HandOver(handOver)) {
    if (handOver.isEmpty()) m_context.messages->ShowText(texts::kAlreadyRunning);
    return Start::handedOver;
  }

  m_context.config = ReadAppConfig(m_context.paths.ConfigIni());
  LoadLanguage(m_context.config.m_nLanguage);
  ShowSplash();
  m_context.recent.Read(m_context.paths.ConfigIni());

  m_pFrame = std::make_unique<CMainFrame>(m_context);
  // Message boxes get the frame as parent only once it exists.
  if (m_pQtMessages) m_pQtMessages->SetParent(m_pFrame.get());
  if (m_pGuard->Listen()) {
    connect(m_pGuard.get(), &CInstanceGuard::CommandReceived, m_pFrame.get(),
            &CMainFrame::OnHandOver);
  }
  // With showWindow false the frame is made but never shown.
  if (m_options.showWindow) {
    // Without a window manager "maximized" alone keeps the default size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      m_pFrame->setGeometry(screen->availableGeometry());
    m_pFrame->showMaximized();
  }

  switch (shell.kind) {
    case CShellCommand::Kind::fileOpen:
      m_pFrame->OpenFile(shell.path, CDiagramOpen::shell);
      break;
    case CShellCommand::Kind::fileNew:
      m_pFrame->OnCommand(cmd::kFileNew);
      break;
    default:
      break;
  }
  // The debug-window setting is read once more for the communication library.
  m_context.config.m_nShowDebugForm = ReadAppConfig(m_context.paths.ConfigIni()).m_nShowDebugForm;
  return Start::running;
}

}  // namespace nuvel
