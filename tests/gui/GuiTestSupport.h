#pragma once
// What the window tests share: a private HOME and XDG folders for the whole
// test program, a sandbox per test with its own program folder and instance
// guard, and dialogs that answer from scripts so nothing waits for a person.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt/FrameDialogs.h"
#include "app/qt/NuvelApp.h"
#include "base/CommandIds.h"
#include "base/MessageHost.h"

namespace nuvel::test {

inline std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(NUVEL_FIXTURES) / name;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class CScriptedDialogs : public CFrameDialogs {
 public:
  std::optional<CControllerTypeChoice> AskControllerType(QWidget*) override {
    ++m_nTypeAsked;
    if (m_types.empty()) return std::nullopt;
    auto answer = m_types.front();
    m_types.pop_front();
    return answer;
  }
  QString AskOpenPath(QWidget*) override { return Take(m_openPaths); }
  QString AskSavePath(QWidget*, const QString& suggested) override {
    ++m_nSaveAsked;
    m_strSuggested = suggested;
    return Take(m_savePaths);
  }
  std::optional<COLORREF> ChooseColor(QWidget*, const QString& title, COLORREF initial) override {
    m_strColorTitle = title;
    m_clrInitial = initial;
    if (m_colors.empty()) return std::nullopt;
    auto answer = m_colors.front();
    m_colors.pop_front();
    return answer;
  }
  bool OpenUrl(const QUrl& url) override {
    m_opened.append(url);
    return true;
  }
  void ShowAbout(QWidget*) override { ++m_nAboutShown; }
  // The Compiling window: runs the check to its end at once, records what it
  // showed and answers Download when enabled.
  void ShowCompiling(QWidget*, std::unique_ptr<CCompilingJob> job) override {
    while (job->Step()) {
    }
    const CCompilingReport& report = job->Report();
    m_compiling.push_back(report.Lines());
    m_compilingDownload.push_back(report.DownloadEnabled());
    if (report.DownloadEnabled() && m_bDownload) job->Download();
  }

  // A choice of controller type: 1 for 6/4, 2 for 12/8.
  static CControllerTypeChoice Type(int type) {
    CControllerTypeChoice choice;
    choice.Click(type == 2 ? CControllerTypeChoice::kTwelveEight : CControllerTypeChoice::kSixFour);
    return choice;
  }

  std::deque<std::optional<CControllerTypeChoice>> m_types;
  std::deque<QString> m_openPaths;
  std::deque<QString> m_savePaths;
  std::deque<std::optional<COLORREF>> m_colors;
  QList<QUrl> m_opened;
  std::vector<std::vector<std::string>> m_compiling;  // the lines of each Compiling window
  std::vector<bool> m_compilingDownload;              // whether it offered Download
  bool m_bDownload = true;
  int m_nTypeAsked = 0;
  int m_nSaveAsked = 0;
  int m_nAboutShown = 0;
  QString m_strSuggested;
  QString m_strColorTitle;
  COLORREF m_clrInitial = 0;

 private:
  static QString Take(std::deque<QString>& queue) {
    if (queue.empty()) return {};
    QString answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

// One test's world: a program folder and user folders in a fresh temporary
// folder, a guard name of its own, scripted dialogs and a recording message host.
class CSandbox {
 public:
  CSandbox() {
    // The hand-over socket sits in a private folder of the sandbox, made on
    // the first start.
    m_strGuard = QString::fromStdString((Root() / "run" / "nuvel.sock").string());
    std::filesystem::create_directories(ProgramFolder());
  }

  std::filesystem::path Root() const { return m_dir.path().toStdString(); }
  std::filesystem::path ProgramFolder() const { return Root() / "program"; }
  std::filesystem::path Home() const { return Root() / "home"; }

  // Portable (the marker beside the program): written files go beside the
  // program; otherwise into the XDG folders.
  CStartOptions Options(bool portable = true) {
    CStartOptions o;
    o.paths.exeFolder = ProgramFolder();
    o.paths.home = Home().string();
    o.paths.xdgConfigHome = (Home() / ".config").string();
    o.paths.xdgDataHome = (Home() / ".local/share").string();
    o.paths.xdgCacheHome = (Home() / ".cache").string();
    o.paths.xdgStateHome = (Home() / ".local/state").string();
    o.paths.portableMarker = portable;
    o.guardName = m_strGuard;
    o.messages = &m_messages;
    o.dialogs = &m_dialogs;
    return o;
  }

  QTemporaryDir m_dir;
  QString m_strGuard;
  CScriptedDialogs m_dialogs;
  CRecordingMessageHost m_messages;
};

// A started application; without arguments it has no diagram (the start's
// type dialog is cancelled).
struct CStartedApp {
  CSandbox box;
  std::unique_ptr<CNuvelApp> app;
  CMainFrame* frame = nullptr;

  explicit CStartedApp(const std::vector<std::string>& args = {}) {
    app = std::make_unique<CNuvelApp>(box.Options());
    if (app->InitInstance(args) != CNuvelApp::Start::running) qFatal("start-up failed");
    frame = app->MainFrame();
  }
  CVynDoc* NewDiagram(int type) {
    box.m_dialogs.m_types.push_back(CScriptedDialogs::Type(type));
    frame->OnCommand(cmd::kFileNew);
    return frame->ActiveDocument();
  }
};

// Runs a Qt Test class with HOME and the XDG folders in a temporary folder,
// under the offscreen platform unless another one is asked for.
template <class T>
int RunGuiTest(int argc, char** argv) {
  QTemporaryDir home;
  const QByteArray root = home.path().toUtf8();
  QDir(home.path()).mkpath(QStringLiteral("runtime"));
  QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", root);
  qputenv("XDG_CONFIG_HOME", root + "/.config");
  qputenv("XDG_DATA_HOME", root + "/.local/share");
  qputenv("XDG_CACHE_HOME", root + "/.cache");
  qputenv("XDG_RUNTIME_DIR", root + "/runtime");
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  T test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace nuvel::test

#define NUVEL_GUI_TEST_MAIN(Class)                     \
  int main(int argc, char** argv) {                    \
    return nuvel::test::RunGuiTest<Class>(argc, argv); \
  }
