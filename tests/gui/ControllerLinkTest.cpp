// The main frame's controller link against the in-process virtual
// controller: the Configuration dialog opens the line, Write puts the active
// diagram's program into the controller ("Download completed"), Read makes a
// new diagram from it, Run and Stop switch it; the failures of the open and
// of the password; and the Configuration and Password dialogs themselves.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "app/AppConfig.h"
#include "app/AppTexts.h"
#include "app/qt/ConfigurationDialog.h"
#include "app/qt/PasswordDialog.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "comm/VirtualWexl.h"
#include "compiler/CompilerFixtures.h"
#include "compiler/ProgramCheck.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"
#include "model/BlockTime.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

constexpr int kTransferWaitMs = 60000;  // an upper bound only; the wait ends as soon as it is done

// Scripted answers for the Configuration and Password dialogs as well.
class CLinkDialogs : public CScriptedDialogs {
 public:
  std::optional<CConfigurationEntry> AskConfiguration(QWidget*, const std::vector<CPortItem>& ports,
                                                      int vynType, int selected) override {
    m_ports.clear();
    for (const CPortItem& port : ports) m_ports.push_back(port.text);
    m_nVynTypeShown = vynType;
    m_nSelectedShown = selected;
    if (!m_configuration) return std::nullopt;
    CConfigurationEntry entry = *m_configuration;
    // An empty port text picks the first entry, as the dialog does.
    if (entry.strPortText.empty() && !ports.empty()) entry.strPortText = ports.front().text;
    return entry;
  }
  std::optional<comm::CPasswordEntry> AskPassword(QWidget*, bool forWrite) override {
    m_asked.push_back(forWrite);
    return m_password;
  }

  // The controller commands' dialogs.
  std::optional<comm::CAddressEntry> AskChangeAddress(QWidget*) override { return m_address; }
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(QWidget*, int bits) override {
    m_nBitsShown = bits;
    return m_freeOutput;
  }
  void ShowDiagnosis(QWidget*, const comm::CDiagnosisFields& fields) override {
    m_diagnosis.push_back(fields);
  }
  void ShowSetTime(QWidget*, const SYSTEMTIME& clock,
                   std::function<void(SYSTEMTIME)> onOk) override {
    m_clockShown = clock;
    if (m_setTime) onOk(*m_setTime);
  }
  std::optional<int> AskVoiceValue(QWidget*, int operation, int) override {
    m_voiceAsked.push_back(operation);
    return m_voiceValue;
  }
  std::optional<comm::CAddressEntry> m_address;
  std::optional<comm::CFreeOutputEntry> m_freeOutput;
  std::optional<SYSTEMTIME> m_setTime;
  std::optional<int> m_voiceValue;
  std::optional<SYSTEMTIME> m_clockShown;
  std::vector<comm::CDiagnosisFields> m_diagnosis;
  std::vector<int> m_voiceAsked;
  int m_nBitsShown = -1;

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

    // Write: the checks pass and the Compiling window offers Download, the
    // password is asked, the program arrives.
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QCOMPARE(s.dialogs.m_compiling.size(), size_t{1});
    QCOMPARE(s.dialogs.m_compiling[0].back(),
             std::string("Everything OK. Program can be downloaded to Kavo Wexl"));
    QCOMPARE(s.frame->m_nMark, int(comm::mark::kWrite));
    // Closing the window in the middle of the write asks first; No keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(s.frame->CommWindow()->m_nState != comm::state::kIdle,
                             kTransferWaitMs);
    s.box.m_messages.m_answers = {MsgAnswer::no};
    QVERIFY(!s.frame->close());
    QVERIFY(s.Shown(texts::kCloseDuringWrite));
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Download completed"), kTransferWaitMs);
    QVERIFY(s.Idle());
    QCOMPARE(s.dialogs.m_asked, std::vector<bool>{true});
    QVERIFY(s.wexl.ProgramRecordCount() > 0);

    // A read whose password is cancelled reads nothing: the diagram stays.
    s.dialogs.m_password = std::nullopt;
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kWexlToPc)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.dialogs.m_asked.size() == 2 && s.Idle(), kTransferWaitMs);
    QCOMPARE(s.frame->Documents(), std::vector<CVynDoc*>{written});
    s.dialogs.m_password = comm::CPasswordEntry{};

    // Read: the written diagram gives way to the one read back.
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kWexlToPc)->trigger();
    // The password was asked for the read, and the read's diagram took the written one's place.
    QTRY_VERIFY_WITH_TIMEOUT(s.dialogs.m_asked.size() == 3 && s.Idle() &&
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

  // Monitoring runs the write's checks first: an empty diagram says so and
  // nothing starts.
  void monitorRefusesADiagramWithoutFunctionBlocks() {
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("empty.wex")).toStdString();
    QVERIFY(SaveDocument(*test::NewDiagram(), file));
    CLinkedApp s({file});
    s.frame->Action(cmd::kConfiguration)->trigger();
    QVERIFY(s.LineOpen());
    s.frame->OnCommand(cmd::kMonitor);
    QVERIFY(s.Shown("0 Blocks Used"));
    QCOMPARE(s.frame->m_nMark, 0);
    QVERIFY(!s.frame->ActiveDocument()->m_bMonitor);
  }

  // The controller keeps the diagram's window size with the program; the
  // diagram read back is laid out in that window, as an opened file is.
  void aProgramReadBackShowsTheWindowItWasWrittenWith() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath(QStringLiteral("wide.wex")).toStdString();
    const CRect window{70, 70, 70 + 1008, 70 + 686};
    {
      CVynDoc doc;
      QVERIFY(LoadDocument(doc, Fixture("small4.wex")));
      doc.m_rectLogic = window;
      doc.m_rectNormLogic = window;
      QVERIFY(SaveDocument(doc, file));
    }
    CLinkedApp s({file.string()});
    CVynDoc* written = s.frame->ActiveDocument();
    QVERIFY(written);
    QTRY_COMPARE_WITH_TIMEOUT(written->m_rectLogic, window, kTransferWaitMs);
    s.frame->Action(cmd::kConfiguration)->trigger();
    QVERIFY(s.LineOpen());
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Download completed"), kTransferWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle(), kTransferWaitMs);
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kWexlToPc)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.Idle() && !s.frame->m_readBack.m_bPending &&
                                 s.frame->OpenDiagramCount() == 1 &&
                                 s.frame->DocumentPath(*s.frame->Documents().front()).empty(),
                             kTransferWaitMs);
    CVynDoc* read = s.frame->Documents().front();
    QTRY_COMPARE_WITH_TIMEOUT(read->m_rectLogic, window, kTransferWaitMs);
    QCOMPARE(read->m_rectNormLogic, window);
  }

  // The write command's checks in the window: the Compiling window shows
  // refusals and warnings alike, the failing blocks become the selection,
  // the shared output is an error box of its own, and languages 4 to 6
  // report in message boxes and limit the indirect connections.
  void theWriteChecksReportInTheWindow() {
    QTemporaryDir dir;
    auto save = [&](const char* name, const std::function<void(CVynDoc&)>& add) {
      auto doc = test::NewDiagram();
      add(*doc);
      const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
      if (!SaveDocument(*doc, path)) qFatal("cannot save %s", name);
      return path;
    };
    const std::string shortTimer = save("short.wex", [](CVynDoc& doc) {
      for (int i = 1; i <= 64; ++i) {
        auto* b = test::AddBlock<CBlockTime>(doc, types::kOnDelay, {1, 23, 23}, 34 + i);
        b->m_dTime = i == 2 ? 0.05 : 1.0;
      }
    });
    const std::string unlinked = save("unlinked.wex", [](CVynDoc& doc) {
      test::AddBlock(doc, types::kAnd, {1, 2, 23}, 35);
      test::AddBlock(doc, types::kAnd, {1, 2, 23}, 0);
      test::AddBlock(doc, types::kAnd, {1, 2, 23}, 0);
    });
    const std::string shared = save("shared.wex", [](CVynDoc& doc) {
      test::AddBlock(doc, types::kAnd, {1, 2, 23}, 13);
      test::AddBlock(doc, types::kOr, {1, 2, 23}, 13);
    });
    const std::string labels = save("labels.wex", [](CVynDoc& doc) {
      auto* b1 = test::AddBlock(doc, types::kAnd, {1, 2, 23}, 13);
      for (int i = 0; i < 100; ++i) test::AddLabelLine(doc, *b1, 0, i, {400, 100 + i});
    });

    struct Case {
      const char* name;
      std::string file;
      int language;
      std::vector<std::string> report;  // empty: no Compiling window
      bool download;
      std::string message;  // a message box of its own, or empty
      MsgIcon icon;
      std::vector<int> beeps;
      std::vector<int> selected;  // block labels marked selected afterwards
    };
    const Case cases[] = {
        {"short timer, English",
         shortTimer,
         0,
         {"Compiling. Please wait",
          "B2Time value less than 0.07sec. may be to low for processing by Kavo Wexl",
          "Everything OK. Program can be downloaded to Kavo Wexl"},
         true,
         "",
         MsgIcon::none,
         {},
         {}},
        {"unlinked, German",
         unlinked,
         1,
         {"Compiling. Please wait", "B2 Without connection to other Blocks",
          "B3 Without connection to other Blocks"},
         false,
         "",
         MsgIcon::none,
         {},
         {2, 3}},
        {"shared output",
         shared,
         0,
         {},
         false,
         "The input had been connected.",
         MsgIcon::error,
         {},
         {2}},
        {"unlinked, Chinese",
         unlinked,
         4,
         {},
         false,
         "Unlinked Blocks can not be written B2, B3, ",
         MsgIcon::information,
         {kBeepInformation},
         {2, 3}},
        {"100 label lines, Russian",
         labels,
         6,
         {},
         false,
         "Maximal 100 indirect connections",
         MsgIcon::warning,
         {kBeepWarning},
         {}},
    };
    for (const Case& c : cases) {
      CLinkedApp s({c.file});
      s.app->Context().config.m_nLanguage = c.language;
      s.frame->Action(cmd::kConfiguration)->trigger();
      QVERIFY2(s.LineOpen(), c.name);
      CVynDoc* doc = s.frame->ActiveDocument();
      s.box.m_messages.m_messages.clear();
      s.box.m_messages.m_beeps.clear();
      s.frame->UpdateCommandUi();
      s.frame->Action(cmd::kPcToWexl)->trigger();
      if (c.report.empty()) {
        QVERIFY2(s.dialogs.m_compiling.empty(), c.name);
      } else {
        QVERIFY2(s.dialogs.m_compiling.size() == 1, c.name);
        QVERIFY2(s.dialogs.m_compiling[0] == c.report, c.name);
        QVERIFY2(s.dialogs.m_compilingDownload[0] == c.download, c.name);
      }
      const auto& shown = s.box.m_messages.m_messages;
      if (c.message.empty()) {
        QVERIFY2(shown.empty(), c.name);
      } else {
        QVERIFY2(shown.size() == 1 && shown[0].text == c.message, c.name);
        QVERIFY2(shown[0].icon == c.icon, c.name);
      }
      QVERIFY2(s.box.m_messages.m_beeps == c.beeps, c.name);
      std::vector<int> selected;
      for (const auto& b : doc->m_listBlocks)
        if (b->m_bSelected) selected.push_back(b->m_nNoBlock - 99);
      QVERIFY2(selected == c.selected, c.name);
      // Only the all-clear English case writes.
      QVERIFY2((s.frame->m_nMark == int(comm::mark::kWrite)) == c.download, c.name);
      if (c.download) QTRY_VERIFY_WITH_TIMEOUT(s.Shown("Download completed"), kTransferWaitMs);
    }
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
    QCOMPARE(CConfigurationDialog({{"COM1  /dev/ttyS0"}, {"COM2  /dev/pts/7"}}, 0, 1)
                 .Ports()
                 ->currentIndex(),
             1);
    QCOMPARE(CConfigurationDialog({{"COM1  /dev/ttyS0"}}, 0, 5).Ports()->currentIndex(), 0);
    CConfigurationDialog dialog({{"COM1  /dev/ttyS0"}, {"COM2  /dev/pts/7"}}, 0, 0);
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
    // A number typed and "Modem" cleared again: a direct line, nothing dialled.
    CConfigurationDialog direct({{"COM1  /dev/ttyS0"}}, 1, 0);
    direct.Modem()->setChecked(true);
    direct.Phone()->setText(QStringLiteral(" 555$12 "));
    direct.Modem()->setChecked(false);
    direct.accept();
    QCOMPARE(direct.Entry().strDial, std::string());
    QCOMPARE(direct.Entry().nVynType, 1);
    CConfigurationDialog empty({{"COM1  /dev/ttyS0"}}, 1, 0);
    empty.accept();
    QCOMPARE(empty.Entry().strDial, std::string());
  }

  void aPortTheUserMayNotOpenIsShownWithTheFix() {
    const CPortItem denied{"COM1  /dev/ttyUSB0: no permission: add yourself to the dialout group",
                           "no permission: add yourself to the dialout group"};
    {
      // The only port: listed, not choosable, OK greyed, the note says why.
      CConfigurationDialog dialog({denied}, 1, 0);
      QCOMPARE(dialog.Ports()->count(), 1);
      QVERIFY(dialog.Ports()->currentText().contains(QLatin1String("/dev/ttyUSB0")));
      QVERIFY(!dialog.OkButton()->isEnabled());
      QVERIFY(!dialog.PortNote()->isHidden());
      QVERIFY(dialog.PortNote()->text().contains(QLatin1String("dialout group")));
      auto* model = qobject_cast<QStandardItemModel*>(dialog.Ports()->model());
      QVERIFY(!(model->item(0)->flags() & Qt::ItemIsEnabled));
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Beside a port that works, the last-chosen one that no longer opens is
    // not preselected.
    CConfigurationDialog dialog({denied, {"COM2  /dev/pts/7"}}, 1, 0);
    QVERIFY(dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.Ports()->currentIndex(), 1);
    CConfigurationDialog fine({{"COM1  /dev/pts/7"}}, 1, 0);
    QVERIFY(fine.PortNote()->isHidden());
  }

  void controllerCommandsAreEnabledAsTheMarkAllowsAndDoTheirWork() {
    CLinkedApp s({Fixture("small4.wex").string()});
    const std::vector<int> commands = {
        cmd::kDiagnosis,     cmd::kMonitor,       cmd::kSummerTime,    cmd::kGetAddress,
        cmd::kChangeAddress, cmd::kSetPassword,   cmd::kModifyOutputs, cmd::kVoiceModuleType,
        cmd::kRingTimes,     cmd::kIncomingCalls, cmd::kVoicePassword, cmd::kFirstVoiceMessage,
        cmd::kOnlineRecord};
    auto enabled = [&s](int id) { return s.frame->CommandUi(id, false).enabled; };
    for (int id : commands) QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
    QVERIFY(!s.frame->CommandUi(cmd::kChangeTime, true).enabled);
    s.frame->OnCommand(cmd::kConfiguration);
    QVERIFY(s.LineOpen());
    for (int id : commands) QVERIFY2(enabled(id), qPrintable(QString::number(id)));
    QVERIFY(s.frame->CommandUi(cmd::kChangeTime, true).enabled);
    // While a write holds the mark only it and "Set first  voice message" stay.
    s.frame->m_nMark = comm::mark::kWrite;
    for (int id : commands)
      QVERIFY2(enabled(id) == (id == cmd::kFirstVoiceMessage), qPrintable(QString::number(id)));
    // While the monitor runs, Monitor stays to switch it off.
    s.frame->m_nMark = comm::mark::kMonitor;
    for (int id : commands)
      QVERIFY2(enabled(id) == (id == cmd::kMonitor), qPrintable(QString::number(id)));
    s.frame->m_nMark = 0;

    s.dialogs.m_address = comm::CAddressEntry{0, 5};
    s.frame->OnCommand(cmd::kChangeAddress);
    QTRY_VERIFY(s.Shown("Wexl Address successful!"));
    QCOMPARE(s.wexl.m_nStation, 5);

    s.frame->OnCommand(cmd::kGetAddress);
    QTRY_VERIFY(s.Shown("Current Kavo Wexl Address  5"));

    s.wexl.m_nOutputBits = 0x01;
    s.dialogs.m_freeOutput = comm::CFreeOutputEntry{2, true};
    // Direct reads go to the address of the Configuration dialog.
    s.frame->CommWindow()->m_nDialogStation = 5;
    s.frame->OnCommand(cmd::kModifyOutputs);
    QTRY_VERIFY(s.Shown("Free Output. Controller OK!"));
    QCOMPARE(s.dialogs.m_nBitsShown, 1);
    QCOMPARE(int(s.wexl.m_nOutputBits), 0x03);

    s.dialogs.m_setTime = SYSTEMTIME{2030, 6, 0, 2, 8, 30, 0, 0};
    s.frame->OnCommand(cmd::kChangeTime, true);
    QTRY_VERIFY(s.Shown("Download completed"));
    QVERIFY(s.dialogs.m_clockShown.has_value());
    QCOMPARE(int(s.wexl.Clock().wYear), 2030);

    s.frame->OnCommand(cmd::kDiagnosis);
    QTRY_COMPARE(s.dialogs.m_diagnosis.size(), size_t{1});
    QCOMPARE(s.dialogs.m_diagnosis[0].CurrentStatus(), std::string("Stop"));
    QTRY_VERIFY(s.Idle());

    s.wexl.m_nInputBits = 0x05;
    s.frame->OnCommand(cmd::kMonitor);
    QCOMPARE(s.frame->m_nMark, int(comm::mark::kMonitor));
    QVERIFY(s.frame->ActiveDocument()->m_bMonitor);
    // The diagram's input terminals take the controller's inputs.
    auto inputState = [&s](int number) {
      for (const auto& b : s.frame->ActiveDocument()->m_listBlocks)
        if (b->m_nNoBlock == number) return b->m_nPinState[0];
      return -1;
    };
    QTRY_VERIFY(inputState(10) == 1 && inputState(12) == 1);
    QCOMPARE(inputState(11), 0);
    // A "reading" report of the loop is still on its way when the user
    // switches off: it must not bring back a progress dialog.
    s.frame->CommHost().PostProgress(1, 0);
    s.frame->OnCommand(cmd::kMonitor);
    QCoreApplication::processEvents();
    QVERIFY(!s.frame->ProgressDialog());
    QVERIFY(!s.frame->PaneLabel(CMainFrame::kMessagePane)->text().startsWith("Reading"));
    QVERIFY(!s.frame->ActiveDocument()->m_bMonitor);
    QVERIFY(s.Idle());
    // Switched off, the diagram no longer shows the controller's last states.
    QCOMPARE(inputState(10), 0);
    QCOMPARE(inputState(12), 0);

    s.dialogs.m_voiceValue = 2;
    s.frame->OnCommand(cmd::kVoiceModuleType);
    QTRY_COMPARE(s.wexl.m_nVoiceSetting[1], 3);
    QCOMPARE(s.dialogs.m_voiceAsked, std::vector<int>{comm::op::kVoiceType});

    s.frame->OnCommand(cmd::kOnlineRecord);
    QVERIFY(s.frame->statusBar()->currentMessage().contains("online-recording"));
  }

  void cancelInTheProgressDialogStopsTheWriteAtOnce() {
    CLinkedApp s({Fixture("small4.wex").string()});
    s.frame->OnCommand(cmd::kConfiguration);
    QVERIFY(s.LineOpen());
    s.link->m_nLatencyMs = 20;  // slow enough for the dialog to be seen
    s.frame->UpdateCommandUi();
    s.frame->Action(cmd::kPcToWexl)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(s.frame->ProgressDialog(), kTransferWaitMs);
    QMetaObject::invokeMethod(s.frame->ProgressDialog(), "reject", Qt::DirectConnection);
    // Nothing of the write goes on, not even for replies already on their way.
    QVERIFY(s.Idle());
    QCoreApplication::processEvents();
    QVERIFY(s.Idle());
    QVERIFY(!s.frame->ProgressDialog());
    QVERIFY(!s.frame->PaneLabel(CMainFrame::kMessagePane)->text().startsWith("Writing"));
    QVERIFY(!s.Shown("Download completed"));
  }

  void closingOrDisconnectingEndsTheMonitor() {
    CLinkedApp s({Fixture("small4.wex").string()});
    s.frame->OnCommand(cmd::kConfiguration);
    QVERIFY(s.LineOpen());
    s.wexl.m_nInputBits = 0x01;
    auto inputState = [&s](int number) {
      for (const auto& b : s.frame->ActiveDocument()->m_listBlocks)
        if (b->m_nNoBlock == number) return b->m_nPinState[0];
      return -1;
    };
    // Disconnect Line: the diagram leaves monitor mode and can be edited again.
    s.frame->OnCommand(cmd::kMonitor);
    QTRY_COMPARE(inputState(10), 1);
    s.frame->OnCommand(cmd::kDisconnect);
    QVERIFY(!s.frame->ActiveDocument()->m_bMonitor);
    QCOMPARE(inputState(10), 0);
    QCOMPARE(s.frame->m_nMark, int(comm::mark::kNone));
    // Closing the monitored diagram ends the loop and frees the other commands.
    s.frame->OnCommand(cmd::kConfiguration);
    QVERIFY(s.LineOpen());
    s.frame->OnCommand(cmd::kMonitor);
    QTRY_COMPARE(inputState(10), 1);
    QVERIFY(s.frame->CloseDiagram(*s.frame->ActiveDocument(), false));
    QVERIFY(s.Idle());
    QVERIFY(s.frame->CommandUi(cmd::kReadFromController, false).enabled);
  }

  void monitoringAnotherDiagramEndsTheFirstOnesMonitor() {
    CLinkedApp s({Fixture("small4.wex").string()});
    CVynDoc* first = s.frame->ActiveDocument();
    CVynDoc* second = s.frame->OpenFile(Fixture("rebuilt12.wex"));
    QVERIFY(first && second && first != second);
    s.frame->OnCommand(cmd::kConfiguration);
    QVERIFY(s.LineOpen());
    s.wexl.m_nInputBits = 0x01;
    auto inputState = [](const CVynDoc& doc, int number) {
      for (const auto& b : doc.m_listBlocks)
        if (b->m_nNoBlock == number) return b->m_nPinState[0];
      return -1;
    };
    s.frame->ActivateFrame(s.frame->LogicFrame(*first));
    s.frame->OnCommand(cmd::kMonitor);
    QTRY_COMPARE(inputState(*first, 10), 1);
    s.frame->ActivateFrame(s.frame->LogicFrame(*second));
    s.frame->OnCommand(cmd::kMonitor);
    QVERIFY(second->m_bMonitor);
    QVERIFY(!first->m_bMonitor);
    QCOMPARE(inputState(*first, 10), 0);
    QTRY_COMPARE(inputState(*second, 10), 1);
    // Switched off there, no diagram is left in monitor mode.
    s.frame->OnCommand(cmd::kMonitor);
    QVERIFY(!first->m_bMonitor && !second->m_bMonitor);
    QVERIFY(s.Idle());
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
    // The digits are masked until "Show" is ticked.
    QCOMPARE(read.Password()->echoMode(), QLineEdit::Password);
    read.ShowDigits()->setChecked(true);
    QCOMPARE(read.Password()->echoMode(), QLineEdit::Normal);
    read.ShowDigits()->setChecked(false);
    QCOMPARE(read.Password()->echoMode(), QLineEdit::Password);
  }
};

NUVEL_GUI_TEST_MAIN(ControllerLinkTest)
#include "ControllerLinkTest.moc"
