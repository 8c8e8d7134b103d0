// The user-interface languages: each translation is found at start and
// replaces the English menus, panes and core texts; "Other" takes the user's
// own file; without a file the program stays in English.

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <filesystem>

#include "app/AppTexts.h"
#include "app/Language.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/ConfigurationDialog.h"
#include "app/qt/ControllerTypeDialog.h"
#include "app/qt/PasswordDialog.h"
#include "app/qt/Translation.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "editor/props/PageValues.h"
#include "gui/GuiTestSupport.h"
#include "print/qt/PrintDialogs.h"

using namespace nuvel;
using namespace nuvel::test;

namespace fs = std::filesystem;

namespace {

// Copies each .qm file from the build's translation folder into the given folder and skips every
// other file. It overwrites a file already there, so a sandbox can take the copies more than once.
void CopyTranslations(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(NUVEL_QM_DIR))
    if (entry.path().extension() == ".qm")
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

// Menu titles and items that read the same as their English text. Zoom
// steps and the menu of open windows carry no words.
void CollectUntranslated(const QMenu& menu, QStringList& out) {
  // The pattern is static, so it is built once and shared by every recursive call. It matches a
  // text with no ASCII letter at all, and such an item is skipped.
  static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
  // A menu without the untranslatedText property gives an empty string and is never listed. A menu
  // whose shown title still equals that English text counts as untranslated.
  const QString title = menu.property("untranslatedText").toString();
  if (!title.isEmpty() && menu.title() == title) out << title;
  for (QAction* a : menu.actions()) {
    // A submenu's own title and items are checked by the recursive call. The continue keeps its
    // action from also being compared as a plain item.
    if (a->menu()) {
      CollectUntranslated(*a->menu(), out);
      continue;
    }
    const QString english = a->property("untranslatedText").toString();
    if (a->isSeparator() || english.isEmpty() || noWords.match(english).hasMatch()) continue;
    // Only the part before the tab is compared. For example, "&New\tCtrl+N" is listed only if the
    // action still reads "&New", so the shortcut never counts as a word.
    if (a->text() == english.section(QLatin1Char('\t'), 0, 0)) out << english;
  }
}

// Only the menus that VisibleMenus returns are walked. The document menus are therefore checked
// only when a test calls this again with a diagram open.
QStringList UntranslatedMenuTexts(const CMainFrame& frame) {
  QStringList out;
  for (QMenu* m : frame.VisibleMenus()) CollectUntranslated(*m, out);
  return out;
}

// The words of the program's own dialogs: titles, labels, buttons, boxes.
QStringList DialogTexts() {
  // The dialogs are built on each call, so their texts come from whatever translation is loaded at
  // that moment. The unique_ptrs delete them on return.
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<CControllerTypeDialog>());
  dialogs.push_back(std::make_unique<CPasswordDialog>(true));
  // The single port is named "COM1". The filter below drops that name, since it is data rather
  // than a text to translate.
  dialogs.push_back(std::make_unique<CConfigurationDialog>(std::vector<CPortItem>{{"COM1"}}, 1, 0));
  dialogs.push_back(std::make_unique<CLabelDialog>(CLabelFields{}));
  // A text counts only with three ASCII letters in a row. "Cancel" is kept; "OK" and a text in
  // Chinese or Russian letters are not.
  static const QRegularExpression words(QStringLiteral("[A-Za-z]{3,}"));
  QStringList texts;
  const auto add = [&](const QString& text) {
    if (words.match(text).hasMatch() && text != QLatin1String("COM1")) texts << text;
  };
  for (const auto& dialog : dialogs) {
    add(dialog->windowTitle());
    for (const QLabel* w : dialog->findChildren<QLabel*>()) add(w->text());
    for (const QAbstractButton* w : dialog->findChildren<QAbstractButton*>()) add(w->text());
    for (const QGroupBox* w : dialog->findChildren<QGroupBox*>()) add(w->title());
  }
  return texts;
}

// Starts the program in a fresh sandbox with a chosen language. The default portable options make
// it read config.ini from the program folder.
struct CLanguageStart {
  CSandbox box;
  std::unique_ptr<CNuvelApp> app;

  // The translations and config.ini must be in place before CNuvelApp is built, because the start
  // reads them. For example, language 3 writes "[Language]\nm_nLanguage=3\n".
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
  // Each row gives a language number, that language's File menu title, and the items left in
  // English on purpose. Those items are removed before the check.
  void everyLanguageTranslatesMenusPanesAndCoreTexts_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileMenu");       // the File menu's title as that language writes it
    QTest::addColumn<QStringList>("sameWords");  // items the language spells as English does
    QTest::newRow("German") << 1 << QStringLiteral("&Datei") << QStringList{"Simulation"};
    QTest::newRow("French") << 2 << QStringLiteral("&Fichier")
                            << QStringList{"&Zoom", "Simulation", "&Cascade", "Style"};
    QTest::newRow("Spanish") << 3 << QStringLiteral("&Archivo") << QStringList{"&Zoom"};
    QTest::newRow("Chinese Simplified") << 4 << QStringLiteral("文件(&F)") << QStringList();
    QTest::newRow("Chinese Traditional") << 5 << QStringLiteral("檔案(&F)") << QStringList();
    QTest::newRow("Russian") << 6 << QStringLiteral("&Файл") << QStringList();
  }
  void everyLanguageTranslatesMenusPanesAndCoreTexts() {
    QFETCH(int, language);
    QFETCH(QString, fileMenu);
    QFETCH(QStringList, sameWords);
    // Joining the remaining texts with " | " lets a failed QCOMPARE print every untranslated item.
    // An empty result means nothing was left in English.
    const auto untranslated = [&](const CMainFrame& frame) {
      QStringList left = UntranslatedMenuTexts(frame);
      for (const QString& word : sameWords) left.removeAll(word);
      return left.join(QLatin1String(" | "));
    };
    CLanguageStart s(language, true);
    // The loaded file's path must end with the name TranslationFileName gives for this language,
    // which shows the right file was taken from the program folder.
    QVERIFY(
        s.app->TranslationFile().endsWith(QString::fromStdString(TranslationFileName(language))));
    CMainFrame& frame = s.Frame();
    QCOMPARE(frame.VisibleMenus().front()->title(), fileMenu);
    QCOMPARE(untranslated(frame), QString());

    // With a diagram open: the document menus, the block pane's core text
    // (a formatted string-table text) and the window title's view name.
    s.box.m_dialogs.m_types.push_back(CScriptedDialogs::Type(1));
    // The type queued above answers the controller type dialog with 6/4. Without it the dialog
    // would be cancelled and no document would open.
    frame.OnCommand(cmd::kFileNew);
    CVynDoc* doc = frame.ActiveDocument();
    QVERIFY(doc);
    QCOMPARE(untranslated(frame), QString());
    const QString blocks = frame.PaneLabel(CMainFrame::kBlocksPane)->text();
    // Both English forms of the pane text are refused, because the pane's wording depends on how
    // many blocks are in use.
    QVERIFY2(!blocks.contains(QLatin1String("Blocks Used")) &&
                 !blocks.contains(QLatin1String("No Block Used")),
             qPrintable(blocks));
    QVERIFY(!frame.LogicFrame(*doc)->windowTitle().endsWith(QLatin1String("-Logic")));
    QVERIFY(QString::fromUtf8(LoadString(ids::kOn)) != QLatin1String("On"));
    // The range messages of the dialogs are formats of the string table: the
    // language's sentence with the bounds filled in.
    for (const std::string& range :
         {props::NumberRangeMessage(0.01, 99.99), props::IntegerRangeMessage(4, 98)}) {
      QVERIFY2(range.find("Please enter") == std::string::npos, range.c_str());
      // Each message passes on its own bound. The number message holds "0.01" and the integer
      // message holds "98", which shows the bounds were filled into the translated format.
      QVERIFY2(range.find("0.01") != std::string::npos || range.find("98") != std::string::npos,
               range.c_str());
    }
  }

  void dialogsSpeakTheChosenLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("sameWords");  // texts the language spells as English does
    QTest::newRow("German") << 1 << QStringList{"Standard", "Modem", "Revision:"};
    QTest::newRow("French") << 2 << QStringList{"Standard", "Modem",  "Configuration", "Port",
                                                "Simple",   "Type A", "Type B"};
    QTest::newRow("Spanish") << 3 << QStringList{"Simple"};
    QTest::newRow("Chinese Simplified") << 4 << QStringList();
    QTest::newRow("Chinese Traditional") << 5 << QStringList();
    QTest::newRow("Russian") << 6 << QStringList();
  }
  void dialogsSpeakTheChosenLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, sameWords);
    // The English texts are gathered before any translation is loaded. The size check keeps an
    // empty list from passing the comparison without testing anything.
    const QStringList english = DialogTexts();
    QVERIFY(english.size() > 10);
    CLanguageStart s(language, true);
    QStringList left;
    // A text is left only if it still equals an English one and is not in this language's list of
    // shared words.
    for (const QString& text : DialogTexts())
      if (english.contains(text) && !sameWords.contains(text)) left << text;
    QCOMPARE(left.join(QLatin1String(" | ")), QString());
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
      // The frame is hidden through the event loop, so QTRY_VERIFY polls until that happens.
      QTRY_VERIFY(!frame->isVisible());
    }
    CNuvelApp again(box.Options());
    QCOMPARE(again.InitInstance({}), CNuvelApp::Start::running);
    QCOMPARE(again.MainFrame()->VisibleMenus().front()->title(), QStringLiteral("&Datei"));
  }

  // Runs with German loaded. Each case gives the English message and what TrMessage must return
  // for it.
  void messagesWithANameKeepTheNameAndTranslateTheRest() {
    CLanguageStart s(1, true);
    const struct {
      const char* english;
      const char* german;
    } cases[] = {
        {"Cannot open \"/tmp/a b.wex\": the file does not exist.",
         "Kann nicht öffnen: \"/tmp/a b.wex\": the file does not exist."},
        {"Cannot write the settings file /x/config.ini",
         "Die Einstellungsdatei kann nicht geschrieben werden: /x/config.ini"},
        {"Program failure. Continue?", "Programmfehler. Fortfahren?"},  // whole texts as ever
        {"Nothing known here: /x", "Nothing known here: /x"},
        {"", ""},
    };
    // A quoted or trailing file name passes through unchanged and the words around it are
    // translated. A text with no translation and the empty text come back as they went in.
    for (const auto& c : cases) QCOMPARE(TrMessage(c.english), QString::fromUtf8(c.german));
  }

  void coreTextsGoBackToEnglishWhenTheProgramEnds() {
    { CLanguageStart s(1, true); }
    QCOMPARE(QString::fromUtf8(LoadString(ids::kOn)), QStringLiteral("On"));
  }

  // Language 0 and 9 get the translation files but still load none. Languages 1 and 7 have no file
  // to load. In all four cases the menus stay in English.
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
    // Language 7 is the "Other" choice. In a non-portable start the settings are read from the XDG
    // config folder, not from beside the program.
    WriteFile(box.Home() / ".config/nuvel/config.ini", "[Language]\nm_nLanguage=7\n");
    CNuvelApp app(box.Options(false));
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    // The French file copied under the name nuvel_other.qm is loaded, which the French File menu
    // title below confirms.
    QVERIFY(app.TranslationFile().endsWith(QLatin1String("nuvel_other.qm")));
    QCOMPARE(app.MainFrame()->VisibleMenus().front()->title(), QStringLiteral("&Fichier"));
  }
};

NUVEL_GUI_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
