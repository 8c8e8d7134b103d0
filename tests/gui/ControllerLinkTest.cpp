// The main frame's controller link against the in-process virtual
// controller: the Configuration dialog opens the line, Write puts the active
// diagram's program into the controller ("Download completed"), Read makes a
// new diagram from it, Run and Stop switch it; the failures of the open and
// of the password; and the Configuration and Password dialogs themselves.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "app/AppConfig.h"
#include "app/qt/ConfigurationDialog.h"
#include "app/qt/PasswordDialog.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "comm/VirtualWexl.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

constexpr int kTransferWaitMs = 60000;  // an upper bound only; the wait ends as soon as it is done

// Scripted answers for the Configuration and Password dialogs as well.
class CLinkDialogs : public CScriptedDialogs {
 public:
  std::optional<CConfigurationEntry> AskConfiguration(QWidget*,
                                                      const std::vector<std::string>& ports,
                                                      int vynType, int selected) override {
    m_ports = ports;
    m_nVynTypeShown = vynType;
    m_nSelectedShown = selected;
    if (!m_configuration) return std::nullopt;
    CConfigurationEntry entry = *m_configuration;
    // An empty port text picks the first entry, as the dialog does.
    if (entry.strPortText.empty() && !ports.empty()) entry.strPortText = ports.front();
    return entry;
  }
  std::optional<comm::CPasswordEntry> AskPassword(QWidget*, bool forWrite) override {
    m_asked.push_back(forWrite);
    return m_password;
  }

  std::optional<CConfigurationEntry> m_configuration = CConfigurationEntry{};
  std::optional<comm::CPasswordEntry> m_password = comm::CPasswordEntry{};
  std::vector<std::string> m_ports;
  int m_nVynTypeShown = -1;
  int m_nSelectedShown = -1;
  std::vector<bool> m_asked;
};

// An application whose frame talks to a virtual controller in this process.
struct CLinkedApp {
  CSandbox box;
  CLinkDialogs dialogs;
  comm::CVirtualWexl wexl;
  comm::CInProcessLink* link = nullptr;
  bool available = true;
  std::unique_ptr<CNuvelApp> app;
  CMainFrame* frame = nullptr;

  explicit CLinkedApp(const std::vector<std::string>& args, bool lineAvailable = true)
      : available(lineAvailable) {
    CStartOptions options = box.Options();
    options.dialogs = &dialogs;
    options.makeCommLibrary = [this](CScheduler& scheduler) {
      auto made = std::make_unique<comm::CInProcessLink>(scheduler, &wexl);
      made->m_nLatencyMs = 1;
      made->m_bAvailable = available;
      link = made.get();
      return made;
    };
    app = std::make_unique<CNuvelApp>(options);
    if (app->InitInstance(args) != CNuvelApp::Start::running) qFatal("start-up failed");
    frame = app->MainFrame();
  }

  bool Shown(const std::string& text) const {
    const auto& all = box.m_messages.m_messages;
    return std::any_of(all.begin(), all.end(), [&](const auto& m) { return m.text == text; });
  }
  bool LineOpen() const { return frame->CommWindow() && frame->CommWindow()->m_bLinkOpen; }
  bool Idle() const {
    return frame->CommWindow()->m_nState == comm::state::kIdle && frame->m_nMark == 0;
  }
};

}  // namespace

class ControllerLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void configurationOpensTheLineThenWriteReadRunAndStop() {
    qputenv("NUVEL_EXTRA_PORT", "/tmp/nuvel-test-extra-port");
    CLinkedApp s({Fixture("small4.wex").string()});
    CVynDoc* written = s.frame->ActiveDocument();
    QVERIFY(written);
    const size_t blocks = written->m_listBlocks.size();
    s.frame->UpdateCommandUi();
    QVERIFY(!s.frame->Action(cmd::kPcToWexl)->isEnabled());

    // The port list offers the extra port of the environment as a COM port.
    s.frame->Action(cmd::kConfiguration)->trigger();
    qunsetenv("NUVEL_EXTRA_PORT");
    QVERIFY(std::any_of(s.dialogs.m_ports.begin(), s.dialogs.m_ports.end(), [](const auto& p) {
      return p.rfind("COM", 0) == 0 && p.find("/tmp/nuvel-test-extra-port") != std::string::npos;
    }));
    QCOMPARE(s.dialogs.m_nVynTypeShown, 1);
    QVERIFY(s.LineOpen());
    QCOMPARE(s.link->m_nOpenMode, 1);
    s.frame->UpdateCommandUi();
    QVERIFY(!s.frame->Action(cmd::kConfiguration)->isEnabled());
    for (int id : {cmd::kDisconnect, cmd::kPcToWexl, cmd::kWexlToPc, cmd::kRun, cmd::kStop})
      QVERIFY2(s.frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));

    // Write: the checks pass, the password is asked, the program arrives.
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QCOMPARE(s.frame->m_nMark, int(comm::mark::kWrite));
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Download completed"), kTransferWaitMs);
    QVERIFY(s.Idle());
    QCOMPARE(s.dialogs.m_asked, std::vector<bool>{true});
    QVERIFY(s.wexl.ProgramRecordCount() > 0);

    // Read: the written diagram gives way to the one read back.
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kWexlToPc)->trigger();
    // The password was asked for the read, and the read's diagram took the written one's place.
    QTRY_VERIFY_WITH_TIMEOUT(s.dialogs.m_asked.size() == 2 && s.Idle() &&
                                 !s.frame->m_readBack.m_bPending &&
                                 s.frame->OpenDiagramCount() == 1 &&
                                 s.frame->DocumentPath(*s.frame->Documents().front()).empty(),
                             kTransferWaitMs);
    CVynDoc* read = s.frame->Documents().front();
    QCOMPARE(s.frame->OpenDiagramCount(), 1);
    // The controller's terminals and the program's blocks.
    QVERIFY(read->m_listBlocks.size() >= blocks);

    // Run and Stop switch the controller and free the commands again.
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kRun)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Run Wexl OK!"), kTransferWaitMs);
    QVERIFY(s.wexl.m_bRunning);
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle(), kTransferWaitMs);
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kStop)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Stop Wexl OK!"), kTransferWaitMs);
    QVERIFY(!s.wexl.m_bRunning);

    // Disconnect closes the line; only the Configuration is offered again.
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle(), kTransferWaitMs);
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kDisconnect)->trigger();
    QVERIFY(!s.LineOpen());
    s.frame->UpdateCommandUi();
    QVERIFY(s.frame->Action(cmd::kConfiguration)->isEnabled());
    QVERIFY(!s.frame->Action(cmd::kPcToWexl)->isEnabled());
  }

  void aWrongPasswordWritesNothingAndSaysNoDownload() {
    CLinkedApp s({Fixture("small4.wex").string()});
    s.frame->Action(cmd::kConfiguration)->trigger();
    QVERIFY(s.LineOpen());
    s.dialogs.m_password = comm::CPasswordEntry{1234, false};
    s.frame->UpdateCommandUi();
    QVERIFY(s.frame->Action(cmd::kPcToWexl)->isEnabled());
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Wrong Password. Please try again."), kTransferWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle(), kTransferWaitMs);
    QVERIFY(!s.Shown("Download completed"));
    QCOMPARE(s.wexl.ProgramRecordCount(), 0);
  }

  // "Verify after write" in the Controller menu: the program is read back
  // and compared, so a write spoiled with its checksum kept is not reported
  // as a download.
  void verifyAfterWriteFindsWhatTheChecksumMissed() {
    CLinkedApp s({Fixture("small4.wex").string()});
    s.frame->Action(cmd::kConfiguration)->trigger();
    QVERIFY(s.LineOpen());
    s.frame->UpdateCommandUi();
    QAction* verify = s.frame->Action(cmd::kVerifyAfterWrite);
    QVERIFY(verify->isCheckable() && !verify->isChecked());
    verify->trigger();
    s.frame->UpdateCommandUi();
    QVERIFY(verify->isChecked());
    s.wexl.SetFaults({.nSameSumCorruptPercent = 100});
    s.frame->Action(cmd::kPcToWexl)->trigger();
    auto failed = [&] {
      const auto& all = s.box.m_messages.m_messages;
      return std::any_of(all.begin(), all.end(), [](const auto& m) {
        return m.text.rfind("Verify after write failed", 0) == 0;
      });
    };
    QTRY_VERIFY_WITH_TIMEOUT(failed(), kTransferWaitMs);
    QVERIFY(!s.Shown("Download completed"));
    // On a clean line the same choice ends with the download.
    s.wexl.SetFaults({});
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle(), kTransferWaitMs);
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Download completed"), kTransferWaitMs);
  }

  void theLineStaysClosedWhenTheConfigurationDoesNotOpenIt() {
    struct Case {
      const char* name;
      bool lineAvailable;
      std::optional<std::string> portText;  // nothing: Cancel
      bool abortedShown;
    };
    const Case cases[] = {
        {"cancelled", true, std::nullopt, false},
        {"port above 16", true, std::string("COM17"), false},
        {"no number after com", true, std::string("COMx"), false},
        {"the line does not open", false, std::string("COM1"), true},
    };
    for (const Case& c : cases) {
      CLinkedApp s({}, c.lineAvailable);
      if (c.portText)
        s.dialogs.m_configuration = CConfigurationEntry{0, *c.portText, {}, 1};
      else
        s.dialogs.m_configuration.reset();
      const size_t before = s.box.m_messages.m_messages.size();
      s.frame->OnCommand(cmd::kConfiguration);
      QVERIFY2(!s.LineOpen(), c.name);
      QVERIFY2(s.Shown("Communication Open Aborted") == c.abortedShown, c.name);
      if (!c.abortedShown) QVERIFY2(s.box.m_messages.m_messages.size() == before, c.name);
      QVERIFY2(s.frame->CommandUi(cmd::kConfiguration).enabled, c.name);
    }
  }

  void theConfigurationDialogOffersWhatItCanOpen() {
    {
      CConfigurationDialog none({}, 1, 0);
      QVERIFY(!none.OkButton()->isEnabled());
    }
    // The port chosen last time is preselected; one no longer listed is not.
    QCOMPARE(CConfigurationDialog({"COM1  /dev/ttyS0", "COM2  /dev/pts/7"}, 0, 1)
                 .Ports()
                 ->currentIndex(),
             1);
    QCOMPARE(CConfigurationDialog({"COM1  /dev/ttyS0"}, 0, 5).Ports()->currentIndex(), 0);
    CConfigurationDialog dialog({"COM1  /dev/ttyS0", "COM2  /dev/pts/7"}, 0, 0);
    QVERIFY(dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.Ports()->currentIndex(), 0);
    QVERIFY(!dialog.Modem()->isChecked());
    QVERIFY(!dialog.Phone()->isEnabled());
    QVERIFY(dialog.TypeButton(0)->isChecked());
    dialog.Modem()->setChecked(true);
    QVERIFY(dialog.Phone()->isEnabled());
    dialog.Phone()->setText(QStringLiteral(" 0123$45 "));
    dialog.Station()->setValue(7);
    dialog.Ports()->setCurrentIndex(1);
    dialog.TypeButton(1)->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CConfigurationEntry entry = dialog.Entry();
    QCOMPARE(entry.nStation, 7);
    QCOMPARE(entry.strPortText, std::string("COM2  /dev/pts/7"));
    QCOMPARE(entry.strDial, std::string("0123$45"));
    QCOMPARE(entry.nVynType, 1);
    // Without the modem no dial string goes to the line.
    CConfigurationDialog direct({"COM1  /dev/ttyS0"}, 1, 0);
    direct.Phone()->setText(QStringLiteral("555"));
    direct.accept();
    QCOMPARE(direct.Entry().strDial, std::string());
    QCOMPARE(direct.Entry().nVynType, 1);
  }

  void thePasswordDialogHandsOverFourDigits() {
    CPasswordDialog write(true);
    QCOMPARE(write.RunAfter()->text(), QStringLiteral("Run after write"));
    QCOMPARE(write.Password()->text(), QStringLiteral("7049"));
    write.Password()->setText(QStringLiteral("0815"));
    write.RunAfter()->setChecked(true);
    write.accept();
    QCOMPARE(write.result(), int(QDialog::Accepted));
    QCOMPARE(write.Entry().nPassword, 815);
    QVERIFY(write.Entry().bRunAfter);
    CPasswordDialog read(false);
    QCOMPARE(read.RunAfter()->text(), QStringLiteral("Run after read"));
  }
};

NUVEL_GUI_TEST_MAIN(ControllerLinkTest)
#include "ControllerLinkTest.moc"
