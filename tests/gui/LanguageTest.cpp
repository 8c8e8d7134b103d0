// The user-interface languages: each translation is found at start and
// replaces the English menus, panes and core texts; "Other" takes the user's
// own file; without a file the program stays in English.

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <filesystem>

#include "app/AppTexts.h"
#include "app/Language.h"
#include "app/qt/ChildFrame.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"

using namespace nuvel;
using namespace nuvel::test;

namespace fs = std::filesystem;

namespace {

void CopyTranslations(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(NUVEL_QM_DIR))
    if (entry.path().extension() == ".qm")
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

// Menu titles and items that read the same as their English text. Zoom
// steps and the menu of open windows carry no words.
void CollectUntranslated(const QMenu& menu, QStringList& out) {
  static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
  const QString title = menu.property("untranslatedText").toString();
  if (!title.isEmpty() && menu.title() == title) out << title;
  for (QAction* a : menu.actions()) {
    if (a->menu()) {
      CollectUntranslated(*a->menu(), out);
      continue;
    }
    const QString english = a->property("untranslatedText").toString();
    if (a->isSeparator() || english.isEmpty() || noWords.match(english).hasMatch()) continue;
    if (a->text() == english.section(QLatin1Char('\t'), 0, 0)) out << english;
  }
}

QStringList UntranslatedMenuTexts(const CMainFrame& frame) {
  QStringList out;
  for (QMenu* m : frame.VisibleMenus()) CollectUntranslated(*m, out);
  return out;
}

struct CLanguageStart {
  CSandbox box;
  std::unique_ptr<CNuvelApp> app;

  CLanguageStart(int language, bool withFiles) {
    if (withFiles) CopyTranslations(box.ProgramFolder());
    WriteFile(box.ProgramFolder() / "config.ini",
              "[Language]\nm_nLanguage=" + std::to_string(language) + "\n");
    app = std::make_unique<CNuvelApp>(box.Options());
    if (app->InitInstance({}) != CNuvelApp::Start::running) qFatal("start-up failed");
  }
  CMainFrame& Frame() { return *app->MainFrame(); }
};

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void everyLanguageTranslatesMenusPanesAndCoreTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileMenu");       // the File menu's title as that language writes it
    QTest::addColumn<QStringList>("sameWords");  // items the language spells as English does
    QTest::newRow("German") << 1 << QStringLiteral("&Datei") << QStringList{"Simulation"};
    QTest::newRow("French") << 2 << QStringLiteral("&Fichier")
                            << QStringList{"&Zoom", "Simulation", "&Cascade"};
    QTest::newRow("Spanish") << 3 << QStringLiteral("&Archivo") << QStringList{"&Zoom"};
    QTest::newRow("Chinese Simplified") << 4 << QStringLiteral("文件(&F)") << QStringList();
    QTest::newRow("Chinese Traditional") << 5 << QStringLiteral("檔案(&F)") << QStringList();
    QTest::newRow("Russian") << 6 << QStringLiteral("&Файл") << QStringList();
  }
  void everyLanguageTranslatesMenusPanesAndCoreTexts() {
    QFETCH(int, language);
    QFETCH(QString, fileMenu);
    QFETCH(QStringList, sameWords);
    const auto untranslated = [&](const CMainFrame& frame) {
      QStringList left = UntranslatedMenuTexts(frame);
      for (const QString& word : sameWords) left.removeAll(word);
      return left.join(QLatin1String(" | "));
    };
    CLanguageStart s(language, true);
    QVERIFY(
        s.app->TranslationFile().endsWith(QString::fromStdString(TranslationFileName(language))));
    CMainFrame& frame = s.Frame();
    QCOMPARE(frame.VisibleMenus().front()->title(), fileMenu);
    QCOMPARE(untranslated(frame), QString());

    // With a diagram open: the document menus, the block pane's core text
    // (a formatted string-table text) and the window title's view name.
    s.box.m_dialogs.m_types.push_back(CScriptedDialogs::Type(1));
    frame.OnCommand(cmd::kFileNew);
    CVynDoc* doc = frame.ActiveDocument();
    QVERIFY(doc);
    QCOMPARE(untranslated(frame), QString());
    const QString blocks = frame.PaneLabel(CMainFrame::kBlocksPane)->text();
    QVERIFY2(!blocks.contains(QLatin1String("Blocks Used")) &&
                 !blocks.contains(QLatin1String("No Block Used")),
             qPrintable(blocks));
    QVERIFY(!frame.LogicFrame(*doc)->windowTitle().endsWith(QLatin1String("-Logic")));
    QVERIFY(QString::fromUtf8(LoadString(ids::kOn)) != QLatin1String("On"));
  }

  void choosingGermanClosesWithANoteAndTheNextStartIsGerman() {
    CSandbox box;
    CopyTranslations(box.ProgramFolder());
    {
      CNuvelApp app(box.Options());
      QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
      CMainFrame* frame = app.MainFrame();
      frame->Action(cmd::kLanguageGerman)->trigger();
      QCOMPARE(box.m_messages.m_messages.size(), size_t{1});
      QCOMPARE(box.m_messages.m_messages[0].text, std::string(kRestartNote));
      QTRY_VERIFY(!frame->isVisible());
    }
    CNuvelApp again(box.Options());
    QCOMPARE(again.InitInstance({}), CNuvelApp::Start::running);
    QCOMPARE(again.MainFrame()->VisibleMenus().front()->title(), QStringLiteral("&Datei"));
  }

  void coreTextsGoBackToEnglishWhenTheProgramEnds() {
    { CLanguageStart s(1, true); }
    QCOMPARE(QString::fromUtf8(LoadString(ids::kOn)), QStringLiteral("On"));
  }

  void missingTranslationOrEnglishKeepsTheBuiltInTexts() {
    for (int language : {0, 1, 7, 9}) {
      CLanguageStart s(language, language == 0 || language == 9);
      QVERIFY(s.app->TranslationFile().isEmpty());
      QCOMPARE(s.Frame().VisibleMenus().front()->title(), QStringLiteral("&File"));
    }
  }

  void otherTakesTheUsersOwnFileFromTheDataFolder() {
    CSandbox box;
    // Not portable: the data folder is the user's, apart from the program files.
    const fs::path data = box.Home() / ".local/share/nuvel";
    fs::create_directories(data);
    fs::copy_file(fs::path(NUVEL_QM_DIR) / "nuvel_fr.qm", data / "nuvel_other.qm");
    WriteFile(box.Home() / ".config/nuvel/config.ini", "[Language]\nm_nLanguage=7\n");
    CNuvelApp app(box.Options(false));
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    QVERIFY(app.TranslationFile().endsWith(QLatin1String("nuvel_other.qm")));
    QCOMPARE(app.MainFrame()->VisibleMenus().front()->title(), QStringLiteral("&Fichier"));
  }
};

NUVEL_GUI_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
