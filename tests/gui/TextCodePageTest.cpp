// Texts in the PC's text code page: with the Chinese Simplified interface a
// comment typed in Chinese is kept in GBK in the diagram file and in the
// controller, and comes back byte for byte; a program whose texts were
// written on another code page is only shown when the user agrees.

#include <QAction>
#include <QTemporaryDir>
#include <algorithm>

#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "comm/VirtualWexl.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"
#include "model/BlockInOut.h"
#include "ui/qt/QtFonts.h"

using namespace nuvel;
using namespace nuvel::test;

namespace fs = std::filesystem;

namespace {

constexpr int kTransferWaitMs = 60000;  // an upper bound only; the wait ends when done
const std::string kGbkComment = "\xCE\xC2\xB6\xC8\xBF\xD8\xD6\xC6";  // 温度控制 in GBK

// Opens the line at once and hands over the default password.
class CLineDialogs : public CScriptedDialogs {
 public:
  std::optional<CConfigurationEntry> AskConfiguration(QWidget*, const std::vector<CPortItem>& ports,
                                                      int, int) override {
    CConfigurationEntry entry;
    if (!ports.empty()) entry.strPortText = ports.front().text;
    return entry;
  }
  std::optional<comm::CPasswordEntry> AskPassword(QWidget*, bool) override {
    return comm::CPasswordEntry{};
  }
};

// The program in a language, linked to a virtual controller in this process.
struct CLanguageLink {
  CSandbox box;
  CLineDialogs dialogs;
  comm::CVirtualWexl wexl;
  std::unique_ptr<CNuvelApp> app;
  CMainFrame* frame = nullptr;

  explicit CLanguageLink(int language) {
    WriteFile(box.ProgramFolder() / "config.ini",
              "[Language]\nm_nLanguage=" + std::to_string(language) + "\n");
    CStartOptions options = box.Options();
    options.dialogs = &dialogs;
    options.makeCommLibrary = [this](CScheduler& scheduler) {
      auto link = std::make_unique<comm::CInProcessLink>(scheduler, &wexl);
      link->m_nLatencyMs = 1;
      return link;
    };
    app = std::make_unique<CNuvelApp>(options);
    if (app->InitInstance({}) != CNuvelApp::Start::running) qFatal("start-up failed");
    frame = app->MainFrame();
  }
  bool Idle() const {
    return frame->CommWindow()->m_nState == comm::state::kIdle && frame->m_nMark == 0 &&
           !frame->m_readBack.m_bPending;
  }
  bool Shown(const std::string& text) const {
    const auto& all = box.m_messages.m_messages;
    return std::any_of(all.begin(), all.end(), [&](const auto& m) { return m.text == text; });
  }
  void Trigger(int id) {
    frame->UpdateCommandUi();
    frame->Action(id)->trigger();
  }
  // Writes the active diagram and reads it back; the diagram read back.
  CVynDoc* WriteAndReadBack() {
    Trigger(cmd::kConfiguration);
    Trigger(cmd::kPcToWexl);
    if (!QTest::qWaitFor([&] { return Shown("Download completed") && Idle(); }, kTransferWaitMs))
      return nullptr;
    Trigger(cmd::kWexlToPc);
    if (!QTest::qWaitFor(
            [&] {
              return Idle() && frame->OpenDiagramCount() == 1 &&
                     frame->DocumentPath(*frame->Documents().front()).empty();
            },
            kTransferWaitMs))
      return nullptr;
    return frame->Documents().front();
  }
};

CBlockObj* FirstFunctionBlock(CVynDoc& doc) {
  for (auto& block : doc.m_listBlocks)
    if (!dynamic_cast<CBlockInOut*>(block.get())) return block.get();
  return nullptr;
}

}  // namespace

class TextCodePageTest : public QObject {
  Q_OBJECT

 private slots:
  void aChineseCommentSurvivesSaveOpenWriteAndReadBackInGbk() {
    CLanguageLink s(4);
    QTemporaryDir dir;
    const fs::path file = dir.filePath(QStringLiteral("gbk.wex")).toStdString();
    {
      CVynDoc doc;
      QVERIFY(LoadDocument(doc, Fixture("small4.wex")));
      CBlockObj* block = FirstFunctionBlock(doc);
      QVERIFY(block);
      // Typed in the window: the comment goes in as GBK.
      block->m_strComment = EncodeText(QStringLiteral("温度控制"));
      block->m_bShowComment = 1;
      QCOMPARE(block->m_strComment, kGbkComment);
      QVERIFY(SaveDocument(doc, file));
    }
    QVERIFY(ReadFile(file).find(kGbkComment) != std::string::npos);

    CVynDoc* opened = s.frame->OpenFile(file);
    QVERIFY(opened);
    QCOMPARE(FirstFunctionBlock(*opened)->m_strComment, kGbkComment);
    CVynDoc* read = s.WriteAndReadBack();
    QVERIFY(read);
    // The settings say GBK, so the read-back asks nothing.
    QCOMPARE(int(s.wexl.Peek(0x1264)), 1);
    QVERIFY(!s.Shown("Program failure. Continue?"));
    const auto same = std::find_if(read->m_listBlocks.begin(), read->m_listBlocks.end(),
                                   [](const auto& b) { return b->m_strComment == kGbkComment; });
    QVERIFY(same != read->m_listBlocks.end());
    QCOMPARE(DecodeText((*same)->m_strComment), QStringLiteral("温度控制"));

    // Saved again, the file holds the same bytes.
    const fs::path again = dir.filePath(QStringLiteral("again.wex")).toStdString();
    QVERIFY(SaveDocument(*read, again));
    QVERIFY(ReadFile(again).find(kGbkComment) != std::string::npos);
  }

  void aProgramFromAnotherCodePageAsksBeforeItIsShown() {
    // Written with the Chinese Simplified interface, read with the English one.
    CLanguageLink s(0);
    QVERIFY(s.frame->OpenFile(Fixture("small4.wex")));
    s.Trigger(cmd::kConfiguration);
    s.Trigger(cmd::kPcToWexl);
    QVERIFY(QTest::qWaitFor([&] { return s.Shown("Download completed") && s.Idle(); },
                            kTransferWaitMs));
    QCOMPARE(int(s.wexl.Peek(0x1264)), 3);
    const std::array<uint8_t, 1> gbk{1};
    s.wexl.Poke(0x1264, gbk);
    s.box.m_messages.m_answers = {MsgAnswer::cancel};
    s.Trigger(cmd::kWexlToPc);
    QVERIFY(QTest::qWaitFor([&] { return s.Shown("Program failure. Continue?") && s.Idle(); },
                            kTransferWaitMs));
    // Cancelled: no diagram is made from what was read.
    for (CVynDoc* doc : s.frame->Documents()) QVERIFY(!s.frame->DocumentPath(*doc).empty());
  }
};

NUVEL_GUI_TEST_MAIN(TextCodePageTest)
#include "TextCodePageTest.moc"
