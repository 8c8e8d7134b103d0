// Start-up: configuration, language, splash, the shell's command,
// the debug log and the single-instance hand-over.

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSplashScreen>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppTexts.h"
#include "app/Language.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/InstanceGuard.h"
#include "base/CommandIds.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

// Turns a braced list of strings into the argument vector that InitInstance takes, so a call reads
// Args({path}).
std::vector<std::string> Args(std::initializer_list<std::string> list) {
  return list;
}

// Collects each visible menu's "untranslatedText" property rather than its shown text, so the
// expected title lists stay the same whatever language the frame uses.
QStringList MenuTitles(const CMainFrame& frame) {
  QStringList titles;
  for (QMenu* m : frame.VisibleMenus()) titles << m->property("untranslatedText").toString();
  return titles;
}

// True only when a recorded message has exactly this text; a partial match does not count, so
// callers must pass the whole message.
bool HasMessage(const CRecordingMessageHost& host, const std::string& text) {
  for (const auto& m : host.m_messages)
    if (m.text == text) return true;
  return false;
}

}  // namespace

// Each slot builds its own sandbox and application, so no configuration, recorded message or
// dialog count carries over from one slot to the next.
class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutConfigurationMakesANewDiagram() {
    CSandbox box;
    // One scripted type answer is queued, so the start's File New gets a type and makes a diagram;
    // with nothing queued the type dialog counts as cancelled, as the next slot shows.
    box.m_dialogs.m_types.push_back(CScriptedDialogs::Type(1));
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    CMainFrame* frame = app.MainFrame();
    QVERIFY(frame);
    // With no config.ini the language index is 0 and no translation file is loaded.
    QCOMPARE(app.Context().config.m_nLanguage, 0);
    QVERIFY(app.TranslationFile().isEmpty());
    QVERIFY(!app.SplashShown());
    // File New at start: the type dialog, then the Save dialog (cancelled here).
    QCOMPARE(box.m_dialogs.m_nTypeAsked, 1);
    QCOMPARE(box.m_dialogs.m_nSaveAsked, 1);
    QCOMPARE(frame->OpenDiagramCount(), 1);
    CVynDoc* doc = frame->ActiveDocument();
    QVERIFY(doc);
    QCOMPARE(frame->DocumentTitle(*doc), std::string("Untitled"));
    QCOMPARE(frame->LogicFrame(*doc)->windowTitle(), QStringLiteral("Untitled-Logic"));
    QCOMPARE(frame->TerminalCount(), 10);
    // The start reads the configuration; it writes nothing.
    QVERIFY(!std::filesystem::exists(app.Context().paths.ConfigIni()));
    QVERIFY(frame->isVisible());
    // An empty message record means a fresh start produces no error and no note.
    QVERIFY(box.m_messages.m_messages.empty());
  }

  // Nothing is queued for the type dialog, so it counts as cancelled: no diagram is made, the Save
  // dialog is never asked, and the frame shows only the menus it has without a document.
  void cancelledTypeDialogLeavesTheFrameWithoutDiagram() {
    CSandbox box;
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    QCOMPARE(app.MainFrame()->OpenDiagramCount(), 0);
    QCOMPARE(box.m_dialogs.m_nSaveAsked, 0);
    QCOMPARE(MenuTitles(*app.MainFrame()),
             QStringList({"&File", "&View", "&Controller", "&Language", "&Help"}));
  }

  void languageNineFallsBackToEnglish() {
    CSandbox box;
    // The file uses CRLF line ends and two sections, so the reader must accept CRLF and take each
    // key from its own section.
    WriteFile(box.ProgramFolder() / "config.ini",
              "[Language]\r\nm_nLanguage=9\r\n[Other]\r\nm_nShowDebugForm=1\r\n");
    // A translation file of another language must not be taken for index 9.
    WriteFile(box.ProgramFolder() / "nuvel_de.qm", "not a translation");
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    // The stored index is kept as read even though no language uses it; only the interface falls
    // back.
    QCOMPARE(app.Context().config.m_nLanguage, 9);
    QCOMPARE(app.Context().config.m_nShowDebugForm, 1);
    QVERIFY(app.TranslationFile().isEmpty());
    CMainFrame* frame = app.MainFrame();
    // File New keeps its English text, which shows the fallback to English.
    QCOMPARE(frame->Action(cmd::kFileNew)->text(), QStringLiteral("&New"));
    // Every language item is enabled (9 lies in 0..200) and none is checked.
    for (const CLanguageInfo& l : Languages()) {
      // Entries with a zero command have no menu action and are skipped.
      if (!l.command) continue;
      QAction* a = frame->Action(l.command);
      QVERIFY(a);
      QVERIFY(a->isEnabled());
      QVERIFY(!a->isChecked());
    }
  }

  // Index 1 checks the German item; with no translation file present, the start stays silent
  // rather than reporting one missing.
  void storedLanguageIsCheckedAndItsMissingTranslationIsNoError() {
    CSandbox box;
    WriteFile(box.ProgramFolder() / "config.ini", "[Language]\nm_nLanguage=1\n");
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    QCOMPARE(app.Context().config.m_nLanguage, 1);
    QVERIFY(app.TranslationFile().isEmpty());
    QVERIFY(app.MainFrame()->Action(cmd::kLanguageGerman)->isChecked());
    QVERIFY(!app.MainFrame()->Action(cmd::kLanguageEnglish)->isChecked());
    QVERIFY(box.m_messages.m_messages.empty());
  }

  void configurationOutsideThePortableFolder() {
    CSandbox box;
    WriteFile(box.Home() / ".config/nuvel/config.ini", "[Language]\nm_nLanguage=3\n");
    // Options(false) gives the start without the portable folder, so the configuration is read
    // from the home's .config folder.
    CNuvelApp app(box.Options(false));
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    QCOMPARE(app.Context().config.m_nLanguage, 3);
    QCOMPARE(app.Context().paths.ConfigIni(), box.Home() / ".config/nuvel/config.ini");
    // Nothing is written beside the program.
    QVERIFY(std::filesystem::is_empty(box.ProgramFolder()));
  }

  void anInstalledProgramWritesNothingBesideItself() {
    // The program folder is writable (as /usr/bin is for root) but holds no
    // marker: settings, undo snapshots and the log go to the user's folders.
    CSandbox box;
    // The log switch file sits in the user's state folder, so logging is on from the start and its
    // output must land there too.
    const std::filesystem::path state = box.Home() / ".local/state/nuvel";
    std::filesystem::create_directories(state);
    WriteFile(state / "debug.dbg", "");
    box.m_dialogs.m_types.push_back(CScriptedDialogs::Type(1));
    CNuvelApp app(box.Options(false));
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    CMainFrame* frame = app.MainFrame();
    QCOMPARE(frame->OpenDiagramCount(), 1);
    // The new diagram's first undo snapshot (taken once its view is laid
    // out) is in the cache.
    const std::filesystem::path undo = box.Home() / ".cache/nuvel/TEMP";
    // The check is repeated until it passes because the snapshot comes only after the view is laid
    // out on a later turn of the event loop.
    QTRY_VERIFY(std::filesystem::is_directory(undo) && !std::filesystem::is_empty(undo));
    QVERIFY(std::filesystem::file_size(state / "debugmsg.txt") > 0);
    // The diagram is closed and French is chosen, which stores the language and hides the frame;
    // the checks that follow show that this write also stays out of the program folder.
    frame->CloseActiveDiagram();
    frame->Action(cmd::kLanguageFrench)->trigger();
    QTRY_VERIFY(!frame->isVisible());

    QVERIFY(std::filesystem::is_empty(box.ProgramFolder()));
    QCOMPARE(ReadAppConfig(box.Home() / ".config/nuvel/config.ini").m_nLanguage, 2);
  }

  void splashPictureShowsFor1600Ms() {
    CSandbox box;
    // A small solid picture saved as Flash.bmp in the program folder is enough to make the start
    // show the splash; its content does not matter.
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(
        picture.save(QString::fromStdString((box.ProgramFolder() / "Flash.bmp").string()), "BMP"));
    CStartOptions options = box.Options();
    // The wait is handed its length and looks at the screen while it lasts.
    std::vector<int> waits;
    bool splashVisible = false;
    // The injected wait replaces the real pause, so the test never sleeps; it records the length
    // it is asked for and whether a splash screen is visible at that moment.
    options.waitWhileSplashShown = [&](int ms) {
      waits.push_back(ms);
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QSplashScreen*>(w) && w->isVisible()) splashVisible = true;
      }
    };
    CNuvelApp app(options);
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    QVERIFY(app.SplashShown());
    QCOMPARE(waits, std::vector<int>{texts::kSplashMilliseconds});
    QVERIFY(splashVisible);
    // Once InitInstance returns, no splash screen may still be visible, so the start must close it
    // after the wait.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      QVERIFY(!(qobject_cast<QSplashScreen*>(w) && w->isVisible()));
    }
  }

  void fileArgumentOpensTheFile() {
    CSandbox box;
    const std::string fixture = Fixture("sample.wex").string();
    CNuvelApp app(box.Options());
    // A file argument is opened instead of asking for a type, which is why the type dialog count
    // stays 0.
    QCOMPARE(app.InitInstance(Args({fixture})), CNuvelApp::Start::running);
    CMainFrame* frame = app.MainFrame();
    QCOMPARE(box.m_dialogs.m_nTypeAsked, 0);
    QCOMPARE(frame->OpenDiagramCount(), 1);
    CVynDoc* doc = frame->ActiveDocument();
    QCOMPARE(frame->DocumentTitle(*doc), std::string("sample.wex"));
    QCOMPARE(frame->LogicFrame(*doc)->windowTitle(), QStringLiteral("sample.wex-Logic"));
    QCOMPARE(frame->EmulationFrame(*doc)->windowTitle(), QStringLiteral("sample.wex-Emulation"));
    QCOMPARE(doc->m_nInputs, 6);
    QCOMPARE(doc->m_nOutputs, 4);
    // With a diagram open, the menu bar gains Edit, Line and Window and loses Language, compared
    // with cancelledTypeDialogLeavesTheFrameWithoutDiagram.
    QCOMPARE(MenuTitles(*frame),
             QStringList({"&File", "&Edit", "&View", "&Line", "&Controller", "&Window", "&Help"}));
    QVERIFY(frame->windowTitle().contains(QStringLiteral("sample.wex-Logic")));
    // The file joins the recent files, kept in config.ini.
    QCOMPARE(app.Context().recent.Files().front(), fixture);
    // Unlike a start without a file, this start writes config.ini: the entry File1 holds the full
    // path given as the argument.
    QVERIFY(ReadFile(app.Context().paths.ConfigIni()).find("File1=" + fixture) !=
            std::string::npos);
  }

  void missingFileArgumentIsReported() {
    CSandbox box;
    CNuvelApp app(box.Options());
    // The path lies inside the sandbox root, but no file is created there, so the open must fail.
    const std::string missing = (box.Root() / "nothing.wex").string();
    // A failed open still leaves the start running; it produces a single error message naming the
    // file and no diagram.
    QCOMPARE(app.InitInstance(Args({missing})), CNuvelApp::Start::running);
    QCOMPARE(app.MainFrame()->OpenDiagramCount(), 0);
    QCOMPARE(box.m_messages.m_messages.size(), size_t(1));
    QVERIFY(box.m_messages.m_messages[0].text.find("nothing.wex") != std::string::npos);
    QCOMPARE(box.m_messages.m_messages[0].icon, MsgIcon::error);
  }

  void debugLogFollowsTheSwitchFile() {
    CSandbox box;
    const auto log = box.ProgramFolder() / "debugmsg.txt";
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance(Args({Fixture("sample.wex").string()})), CNuvelApp::Start::running);
    // Before debug.dbg exists, nothing is logged, not even the opening of the file given at start.
    QVERIFY(!std::filesystem::exists(log));
    // Creating "debug.dbg" turns logging on without a restart.
    WriteFile(box.ProgramFolder() / "debug.dbg", "");
    CMainFrame* frame = app.MainFrame();
    // The diagram opened at start is closed, so the shell open below makes a fresh diagram and
    // logs its steps now that the switch file exists.
    frame->CloseActiveDiagram();
    // The shell's open (a file handed over or double-clicked) logs its steps.
    QVERIFY(frame->OpenFile(Fixture("sample.wex"), CDiagramOpen::shell));
    // The steps in order, with the frame titles between steps 3 and 4.
    const std::string text = ReadFile(log);
    // Each search begins one character past the previous match, so the lines must appear in this
    // order; other text may lie between them.
    size_t at = 0;
    // Each expected line ends in CRLF and some have trailing spaces, so the log text must match
    // byte for byte.
    for (const char* line : {"0: begin step 0\r\n", "1: step 1 ok \r\n", "2: step 2 ok \r\n",
                             "3: step 3 ok \r\n", "CChildFrame::OnUpdateFrameTitle  begin  \r\n",
                             "CChildFrame::OnUpdateFrameTitle  end  \r\n", "4: step 4 ok \r\n"}) {
      const size_t found = text.find(line, at);
      QVERIFY2(found != std::string::npos, line);
      at = found + 1;
    }
  }

  void secondStartHandsItsFileToTheFirst() {
    CSandbox box;
    CNuvelApp first(box.Options());
    QCOMPARE(first.InitInstance(Args({Fixture("sample.wex").string()})), CNuvelApp::Start::running);
    // With the first copy's diagram closed, the handed-over file is the only one that can appear
    // later.
    first.MainFrame()->CloseActiveDiagram();
    QCOMPARE(first.MainFrame()->OpenDiagramCount(), 0);

    // The second copy finds the first, hands over its file and ends.
    const auto copy = box.Root() / "copy of sample.wex";
    std::filesystem::copy_file(Fixture("sample.wex"), copy);
    // A separate sandbox gives the second copy its own folders and message record, while guardName
    // points it at the first copy's guard.
    CSandbox second;
    CStartOptions options = second.Options();
    options.guardName = box.m_strGuard;
    CNuvelApp later(options);
    // handedOver means the second start made no frame and returned once its file was sent.
    QCOMPARE(later.InitInstance(Args({copy.string()})), CNuvelApp::Start::handedOver);
    QVERIFY(!later.MainFrame());
    QVERIFY(second.m_messages.m_messages.empty());

    CMainFrame* frame = first.MainFrame();
    // The count is polled because the first copy opens the file only when its own event loop
    // handles the hand-over.
    QTRY_COMPARE(frame->OpenDiagramCount(), 1);
    QCOMPARE(frame->DocumentTitle(*frame->ActiveDocument()), std::string("copy of sample.wex"));
    // After the open, no hand-over command may be left pending in the frame.
    QVERIFY(frame->m_strDdeCommand.empty());

    // A second start without a file only says so and brings the first forward.
    CSandbox third;
    options = third.Options();
    options.guardName = box.m_strGuard;
    // The spy is attached before the third start, so the handOverDone caused by its empty
    // hand-over is counted.
    QSignalSpy handOver(frame, &CMainFrame::handOverDone);
    CNuvelApp again(options);
    // Even without a file the start reports handedOver; it shows the already-running note in its
    // own record and asks for no type.
    QCOMPARE(again.InitInstance({}), CNuvelApp::Start::handedOver);
    QVERIFY(HasMessage(third.m_messages, texts::kAlreadyRunning));
    QCOMPARE(third.m_dialogs.m_nTypeAsked, 0);
    QTRY_COMPARE(handOver.count(), 1);
    // The empty hand-over opens nothing, so the count stays at the one earlier diagram.
    QCOMPARE(frame->OpenDiagramCount(), 1);
  }

  void guardNameIsPerUserAndDisplay() {
    // A start on another display must not hand its file to a window shown
    // elsewhere; a start on the same display must find the running copy.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x11 = qgetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":57");
    // Two calls on the same display must give the same name, while a different X display or an
    // added Wayland display must each change it.
    const QString first = CInstanceGuard::DefaultName();
    const QString again = CInstanceGuard::DefaultName();
    qputenv("DISPLAY", "remote-host:10.0");
    const QString remote = CInstanceGuard::DefaultName();
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    const QString onWayland = CInstanceGuard::DefaultName();
    qputenv("DISPLAY", x11);
    qputenv("WAYLAND_DISPLAY", wayland);
    // A variable that was absent before the test is removed again rather than left set.
    if (wayland.isNull()) qunsetenv("WAYLAND_DISPLAY");
    if (x11.isNull()) qunsetenv("DISPLAY");

    QCOMPARE(first, again);
    QVERIFY(first != remote);
    QVERIFY(remote != onWayland);
    // The socket lies in the user's private run-time folder; its own name
    // holds no path separators or colons.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/');
    for (const QString& name : {first, remote, onWayland}) {
      QVERIFY2(name.startsWith(runtime), qPrintable(name));
      const QString file = name.mid(runtime.size());
      QVERIFY(!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char(':')));
    }
  }

  void aSocketOfAnotherUserIsNeverHandedAFile() {
    // Another user's socket, or a socket in a folder others may enter, could
    // be someone else listening for the paths this user opens.
    CSandbox box;
    CNuvelApp first(box.Options());
    QCOMPARE(first.InitInstance({}), CNuvelApp::Start::running);
    // A guard for this user on the same name reports the socket private; one built for another uid
    // (getuid() + 1) does not, and it refuses to hand over any text.
    CInstanceGuard mine(box.m_strGuard);
    QVERIFY(mine.IsPrivate());
    CInstanceGuard otherUser(box.m_strGuard, getuid() + 1);
    QVERIFY(!otherUser.IsPrivate());
    QVERIFY(!otherUser.HandOver(QStringLiteral("[open(\"/home/ann/plan.wex\")]")));

    // A socket folder open to others: a later start runs as a copy of its own.
    const QString folder = QFileInfo(box.m_strGuard).path();
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther));
    CSandbox second;
    CStartOptions options = second.Options();
    options.guardName = box.m_strGuard;
    CNuvelApp later(options);
    QCOMPARE(later.InitInstance(Args({Fixture("sample.wex").string()})), CNuvelApp::Start::running);
    QCOMPARE(later.MainFrame()->OpenDiagramCount(), 1);
    QCOMPARE(first.MainFrame()->OpenDiagramCount(), 0);
  }

  void handOverTextsOtherThanOpenAreIgnored() {
    CStartedApp s;
    CMainFrame* frame = s.frame;
    const QString path = QString::fromStdString(Fixture("sample.wex").string());
    QSignalSpy handOver(frame, &CMainFrame::handOverDone);
    // The texts go straight to OnHandOver, without a socket.
    frame->OnHandOver(QStringLiteral("[print(\"%1\")]").arg(path));
    // wait() returns once handOverDone fires, so the print text has been fully handled before the
    // count shows that nothing was opened.
    QVERIFY(handOver.wait());
    QCOMPARE(frame->OpenDiagramCount(), 0);
    frame->OnHandOver(QStringLiteral("[open(\"%1\")]").arg(path));
    QTRY_COMPARE(frame->OpenDiagramCount(), 1);
  }

  void choosingALanguageStoresItAndCloses() {
    CStartedApp s;
    CMainFrame* frame = s.frame;
    QVERIFY(frame->isVisible());
    frame->Action(cmd::kLanguageFrench)->trigger();
    // The index is stored at once, before the frame hides; the hiding is polled below.
    QCOMPARE(ReadAppConfig(s.app->Context().paths.ConfigIni()).m_nLanguage, 2);
    QVERIFY(HasMessage(s.box.m_messages, kRestartNote));
    QTRY_VERIFY(!frame->isVisible());
    // The sample sections are written with the setting.
    const std::string ini = ReadFile(s.app->Context().paths.ConfigIni());
    for (const char* section :
         {"[Language]", "[Other]", "[Section]", "[Rect]", "[Project]", "[Self]"})
      QVERIFY2(ini.find(section) != std::string::npos, section);
  }

  void recentFilesAreOfferedInTheFileMenu() {
    CSandbox box;
    const std::string fixture = Fixture("sample.wex").string();
    WriteFile(box.ProgramFolder() / "config.ini", "[Recent File List]\nFile1=" + fixture + "\n");
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    CMainFrame* frame = app.MainFrame();
    // The File menu is taken to be the first visible menu.
    QMenu* file = frame->VisibleMenus().front();
    QAction* recent = nullptr;
    // The recent entry is found by the command id in its action data, because its text carries the
    // path.
    for (QAction* a : file->actions())
      if (a->data().toInt() == cmd::kFileMru1) recent = a;
    QVERIFY(recent);
    // The text is "&1 " followed by the full stored path.
    QCOMPARE(recent->text(), QStringLiteral("&1 ") + QString::fromStdString(fixture));
    recent->trigger();
    // The count is checked directly after trigger, so the open from the recent list must finish
    // before trigger returns.
    QCOMPARE(frame->OpenDiagramCount(), 1);
    QCOMPARE(frame->DocumentTitle(*frame->ActiveDocument()), std::string("sample.wex"));
  }

  void chineseWithoutChineseFontsIsRefused() {
    // The check needs a system with neither Chinese font family; where either is installed the
    // slot is skipped rather than failed.
    if (!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty() ||
        !QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty())
      QSKIP("Chinese fonts are installed here");
    CStartedApp s;
    CMainFrame* frame = s.frame;
    frame->Action(cmd::kLanguageChineseSimplified)->trigger();
    QVERIFY(HasMessage(s.box.m_messages,
                       "Please install Chinese char sets to view Chinese language !"));
    // A refused language is not stored: no config.ini is written and the index stays 0.
    QVERIFY(!std::filesystem::exists(s.app->Context().paths.ConfigIni()));
    QCOMPARE(s.app->Context().config.m_nLanguage, 0);
    // A chosen language closes the frame through a posted call; running the
    // posted calls shows that none came.
    QCoreApplication::sendPostedEvents();
    QVERIFY(frame->isVisible());
  }
};

// Expands to the test's main; the moc include below supplies the meta-object code for the Q_OBJECT
// class defined in this file.
NUVEL_GUI_TEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
