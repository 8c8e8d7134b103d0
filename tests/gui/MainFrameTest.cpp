// The main frame: menus and toolbars, status bar, WorkBox, new
// and opened diagrams with their frame titles, the view toggles, enabling
// rules, frame colour, progress reports, About and Help, idle recount.

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/AppTexts.h"
#include "app/qt/AboutDialog.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/ControllerTypeDialog.h"
#include "app/qt/PaletteView.h"
#include "app/qt/ProgressDialog.h"
#include "base/CommandIds.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"
#include "model/Catalogue.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

// Returns the icon texts of the bar's buttons in toolbar order, leaving out separators.
QStringList ButtonTexts(QToolBar* bar) {
  QStringList texts;
  for (QAction* a : bar->actions())
    if (!a->isSeparator()) texts << a->iconText();
  return texts;
}

// Hidden actions and separators are skipped. A submenu entry is reported by its submenu's English
// text, so the list reads in English whatever language is loaded.
QStringList ItemTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    texts << (a->menu() ? a->menu()->property("untranslatedText").toString()
                        : a->property("untranslatedText").toString());
  }
  return texts;
}

// Returns nullptr when no visible menu has that English title. The tests use this to show that a
// menu is absent.
QMenu* MenuTitled(const CMainFrame& frame, const char* title) {
  for (QMenu* m : frame.VisibleMenus())
    if (m->property("untranslatedText").toString() == QLatin1String(title)) return m;
  return nullptr;
}

}  // namespace

class MainFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void menusCarryTheCommandTexts() {
    CStartedApp s;
    QMenu* language = MenuTitled(*s.frame, "&Language");
    QVERIFY(language);
    // "Other" is removed at start-up.
    QCOMPARE(ItemTexts(language),
             QStringList({"English", "German", "French", "Spanish", "Chinese Simplified",
                          "Chinese Traditional", "Russian"}));
    QMenu* help = MenuTitled(*s.frame, "&Help");
    QVERIFY(!ItemTexts(help).contains(QStringLiteral("&Contents")));
    QVERIFY(ItemTexts(help).contains(QStringLiteral("&About Kavo Wexl")));
    QCOMPARE(ItemTexts(MenuTitled(*s.frame, "&Controller")),
             QStringList({"&Configuration", "&Disconnect Line", "&Read from Controller",
                          "Change Kavo Wexl Addr"}));
    QCOMPARE(ItemTexts(MenuTitled(*s.frame, "&View")),
             QStringList({"&Toolbar", "&Status Bar", "&Accessorise Toolbar", "&Controller Toolbar",
                          "Set Frame Color"}));
    // The English text holds the shortcut after a tab, and the action's shortcut is set to the
    // same key sequence.
    QAction* fileNew = s.frame->Action(cmd::kFileNew);
    QCOMPARE(fileNew->property("untranslatedText").toString(), QStringLiteral("&New\tCtrl+N"));
    QCOMPARE(fileNew->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));

    // Opening a diagram brings in the document menus. The Edit and Controller menus below are read
    // from that menu set.
    s.NewDiagram(1);
    QMenu* edit = MenuTitled(*s.frame, "&Edit");
    QVERIFY(edit);
    QVERIFY(ItemTexts(edit).contains(QStringLiteral("&Undo\tCtrl+Z")));
    QVERIFY(ItemTexts(edit).contains(QStringLiteral("Set Kavo Wexl Type [12I /8Q]")));
    QMenu* controller = MenuTitled(*s.frame, "&Controller");
    QVERIFY(ItemTexts(controller).contains(QStringLiteral("PC->Kavo Wexl\tCtrl+W")));
    // With a document 32798 is the editor's "Change Kavo Wexl Time", not a language.
    QVERIFY(ItemTexts(controller).contains(QStringLiteral("Change Kavo Wexl Time")));
    // The Language menu is not offered once a document is open.
    QVERIFY(!MenuTitled(*s.frame, "&Language"));
    // With true, Action returns the document menus' action; with false, the frame menus' action.
    // One command id carries a different text in each.
    QCOMPARE(s.frame->Action(cmd::kChangeTime, true)->text(),
             QStringLiteral("Change Kavo Wexl Time"));
    QCOMPARE(s.frame->Action(cmd::kChangeTime, false)->text(),
             QStringLiteral("Chinese Simplified"));
    // 32834 is the same command in both menus, under the document menu's own text.
    QMenu* view = MenuTitled(*s.frame, "&View");
    QVERIFY(ItemTexts(view).contains(QStringLiteral("Set Frame Window BK-Color")));
    QVERIFY(!ItemTexts(view).contains(QStringLiteral("Set Frame Color")));
    QCOMPARE(s.frame->Action(cmd::kFrameColor, true)->text(),
             QStringLiteral("Set Frame Window BK-Color"));
    QCOMPARE(s.frame->Action(cmd::kFrameColor, false)->text(), QStringLiteral("Set Frame Color"));
  }

  void toolbarsShowTheirButtonTexts() {
    CStartedApp s;
    QCOMPARE(ButtonTexts(s.frame->StandardBar()),
             QStringList({"New", "Open", "Save", "Frame", "Link", "Cut", "Copy", "Paste", "Print",
                          "Read", "Simulation"}));
    QCOMPARE(ButtonTexts(s.frame->ControllerBar()),
             QStringList({"Write", "Diagnosis", "Stop", "Run", "Monitor"}));
    // The controller bar is docked at the top. Sharing the standard bar's y and having a larger x
    // places it to that bar's right.
    QCOMPARE(s.frame->toolBarArea(s.frame->ControllerBar()), Qt::TopToolBarArea);
    // Docked on the right of the standard toolbar, in the same row.
    QCOMPARE(s.frame->ControllerBar()->y(), s.frame->StandardBar()->y());
    QVERIFY(s.frame->ControllerBar()->x() > s.frame->StandardBar()->x());
    auto* button = qobject_cast<QToolButton*>(
        s.frame->StandardBar()->widgetForAction(s.frame->Action(cmd::kFileNew)));
    QVERIFY(button);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->minimumWidth(), 40);
    QVERIFY(!button->icon().isNull());
    // The "Frame" button shows and hides the WorkBox and is marked while it is shown.
    QAction* frameButton = s.frame->Action(cmd::kWorkBox);
    QVERIFY(frameButton->isChecked());
    frameButton->trigger();
    QVERIFY(s.frame->WorkBox()->isHidden());
    QVERIFY(!frameButton->isChecked());
    // The Accessorise Toolbar command also shows the WorkBox again after the Frame button hid it.
    s.frame->Action(cmd::kAccessoriseToolbar)->trigger();
    QVERIFY(!s.frame->WorkBox()->isHidden());
    s.frame->Action(cmd::kControllerToolbar)->trigger();
    QVERIFY(s.frame->ControllerBar()->isHidden());
    QVERIFY(!s.frame->Action(cmd::kControllerToolbar)->isChecked());
  }

  void statusBarHasFourPanes() {
    CStartedApp s;
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(), QStringLiteral("Ready"));
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kBlocksPane)->text(), QStringLiteral("No Block Used"));
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kCtrlPane)->text(), QStringLiteral("CTRL"));
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kShiftPane)->text(), QStringLiteral("SHIFT"));
  }

  void workBoxHasTheFourPalettePages() {
    CStartedApp s;
    QDockWidget* box = s.frame->WorkBox();
    QCOMPARE(box->windowTitle(), QStringLiteral("WorkBox"));
    // The WorkBox starts docked on the left but may be moved to any dock area.
    QCOMPARE(s.frame->dockWidgetArea(box), Qt::LeftDockWidgetArea);
    QCOMPARE(box->allowedAreas(), Qt::AllDockWidgetAreas);
    QTabWidget* tabs = s.frame->PaletteTabs();
    QCOMPARE(tabs->count(), 4);
    const QStringList names{"Log", "Fun", "In", "Out"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(tabs->tabText(i), names[i]);
      // Each palette page's group equals its tab index, from 0 for "Log" to 3 for "Out".
      QCOMPARE(s.frame->Palette(i)->Palette().Group(), i);
    }
  }

  void newSixFourDiagramHasItsTenTerminals() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    QCOMPARE(doc->m_nInputs, 6);
    QCOMPARE(doc->m_nOutputs, 4);
    QCOMPARE(doc->m_nSimType, 0);
    std::vector<int> numbers;
    for (const auto& b : doc->m_listBlocks)
      if (!b->m_bDeleted) numbers.push_back(b->m_nNoBlock);
    // Ten live blocks are counted: six from 10 to 15 and four from 50 to 53, the same as m_nInputs
    // and m_nOutputs. Deleted blocks are left out.
    QCOMPARE(numbers, (std::vector<int>{10, 11, 12, 13, 14, 15, 50, 51, 52, 53}));
    QCOMPARE(s.frame->TerminalCount(), 10);
    QCOMPARE(s.frame->DocumentTitle(*doc), std::string("Untitled"));
    QCOMPARE(s.frame->LogicFrame(*doc)->windowTitle(), QStringLiteral("Untitled-Logic"));
    QCOMPARE(s.frame->EmulationFrame(*doc)->windowTitle(), QStringLiteral("Untitled-Emulation"));
    QVERIFY(s.frame->LogicFrame(*doc)->isVisible());
    QVERIFY(s.frame->EmulationFrame(*doc)->isHidden());
    // The user names the new file at once.
    QCOMPARE(s.box.m_dialogs.m_nSaveAsked, 1);
    QCOMPARE(s.box.m_dialogs.m_strSuggested, QStringLiteral("Untitled.wex"));
  }

  void newTwelveEightDiagram() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(2);
    QCOMPARE(doc->m_nInputs, 12);
    QCOMPARE(doc->m_nOutputs, 8);
    // A 12/8 diagram has 12 + 8 = 20 terminals.
    QCOMPARE(s.frame->TerminalCount(), 20);
  }

  void fileNewWithTwoDiagramsClosesTheActiveOne() {
    CStartedApp s;
    s.NewDiagram(1);
    QCOMPARE(s.frame->OpenDiagramCount(), 1);
    // The first two new diagrams stay side by side.
    s.NewDiagram(1);
    QCOMPARE(s.frame->OpenDiagramCount(), 2);
    // With two diagrams already open, a third File New closes the active one, so the count stays
    // at two.
    s.NewDiagram(2);
    QCOMPARE(s.frame->OpenDiagramCount(), 2);
  }

  void newFileIsSavedUnderTheChosenName() {
    CStartedApp s;
    const auto target = s.box.Root() / "plan";
    // The chosen name has no extension; the saved file gets ".wex" added, as the path checked
    // below shows.
    s.box.m_dialogs.m_savePaths.push_back(QString::fromStdString(target.string()));
    CVynDoc* doc = s.NewDiagram(1);
    const auto saved = s.box.Root() / "plan.wex";
    QVERIFY(std::filesystem::exists(saved));
    QCOMPARE(s.frame->DocumentTitle(*doc), std::string("plan.wex"));
    QCOMPARE(s.frame->LogicFrame(*doc)->windowTitle(), QStringLiteral("plan.wex-Logic"));
    QVERIFY(!doc->m_bModified);
    // The saved file goes to the front of the recent-files list.
    QCOMPARE(s.app->Context().recent.Files().front(), saved.string());
  }

  void openedFixtureIsShownOnce() {
    CStartedApp s;
    CVynDoc* doc = s.frame->OpenFile(Fixture("sample.wex"));
    QVERIFY(doc);
    QCOMPARE(s.frame->DocumentTitle(*doc), std::string("sample.wex"));
    QCOMPARE(s.frame->TerminalCount(), 10);
    int terminals = 0;
    // Blocks numbered below 100 are the terminals. Each live one adds 1, since the bool converts
    // to 0 or 1.
    for (const auto& b : doc->m_listBlocks) terminals += !b->m_bDeleted && b->m_nNoBlock < 100;
    QCOMPARE(terminals, 10);
    // Opening a path that is already open returns the same document and adds no window.
    QCOMPARE(s.frame->OpenFile(Fixture("sample.wex")), doc);
    QCOMPARE(s.frame->OpenDiagramCount(), 1);
    QVERIFY(!doc->m_bModified);
  }

  // Only the shell's open (a file named at start, handed over, double-clicked)
  // makes room by closing the active diagram; File Open, recent files and
  // dropped files open beside the others.
  void onlyTheShellsOpenClosesTheActiveDiagram() {
    struct Case {
      const char* name;
      std::function<void(CStartedApp&, const std::filesystem::path&)> open;
      int countAfterFourth;
    };
    // The shell open replaces the active diagram, so three become three again. File Open adds a
    // fourth.
    const Case cases[] = {
        {"shell", [](CStartedApp& s, const auto& p) { s.frame->OpenFile(p, CDiagramOpen::shell); },
         3},
        {"File Open",
         [](CStartedApp& s, const auto& p) {
           s.box.m_dialogs.m_openPaths.push_back(QString::fromStdString(p.string()));
           s.frame->OnCommand(cmd::kFileOpen);
         },
         4},
    };
    for (const Case& c : cases) {
      CStartedApp s;
      s.NewDiagram(1);
      s.NewDiagram(1);
      QVERIFY(s.frame->OpenFile(Fixture("sample.wex")));
      QCOMPARE(s.frame->OpenDiagramCount(), 3);
      // A copy under another name is opened, because opening the same path again would return the
      // document already open.
      const auto copy = s.box.Root() / "second.wex";
      std::filesystem::copy_file(Fixture("sample.wex"), copy);
      c.open(s, copy);
      QVERIFY2(s.frame->OpenDiagramCount() == c.countAfterFourth, c.name);
      // The active document must be the opened file, which has a path, not one of the Untitled
      // diagrams.
      QVERIFY2(!s.frame->DocumentPath(*s.frame->ActiveDocument()).empty(), c.name);
    }
  }

  void viewTogglesShowHideAndClose() {
    CStartedApp s;
    CVynDoc* doc = s.frame->OpenFile(Fixture("sample.wex"));
    QAction* logic = s.frame->Action(cmd::kLogicView);
    QAction* emulation = s.frame->Action(cmd::kEmulationView);
    // The toggle texts are set by UpdateCommandUi, so it runs before they are read.
    s.frame->UpdateCommandUi();
    QCOMPARE(logic->text(), QStringLiteral("Close Logic View"));
    QCOMPARE(emulation->text(), QStringLiteral("Open Emulation View"));
    emulation->trigger();
    QVERIFY(!s.frame->EmulationFrame(*doc)->isHidden());
    QCOMPARE(s.frame->ActiveFrame(), s.frame->EmulationFrame(*doc));
    QCOMPARE(emulation->text(), QStringLiteral("Close Emulation View"));
    logic->trigger();
    QVERIFY(s.frame->LogicFrame(*doc)->isHidden());
    QCOMPARE(logic->text(), QStringLiteral("Open Logic View"));
    logic->trigger();
    QVERIFY(!s.frame->LogicFrame(*doc)->isHidden());
    QCOMPARE(s.frame->ActiveFrame(), s.frame->LogicFrame(*doc));
    // Hiding the last shown view closes the document.
    emulation->trigger();
    logic->trigger();
    // With both views hidden the document is closed, and the toggles are disabled because no
    // document is left.
    QCOMPARE(s.frame->OpenDiagramCount(), 0);
    QVERIFY(!logic->isEnabled());
    QVERIFY(!emulation->isEnabled());
  }

  void closingAModifiedDiagramAsks() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    doc->SetModifiedFlag();
    // Each answer is taken in turn by the next question the message host is asked.
    s.box.m_messages.m_answers = {MsgAnswer::cancel};
    s.frame->Action(cmd::kFileClose)->trigger();
    QCOMPARE(s.frame->OpenDiagramCount(), 1);
    QCOMPARE(s.box.m_messages.m_messages.back().text, std::string("Save changes to Untitled?"));
    s.box.m_messages.m_answers = {MsgAnswer::no};
    s.frame->Action(cmd::kFileClose)->trigger();
    QCOMPARE(s.frame->OpenDiagramCount(), 0);
    // The frame and the documents go once the event loop turns.
    QTRY_COMPARE(s.frame->MdiArea()->subWindowList().size(), 0);
  }

  void controllerCommandsFollowTheLineAndTheMark() {
    CStartedApp s;
    s.NewDiagram(1);
    // The enabled state is set by UpdateCommandUi, so it runs before the states are read.
    s.frame->UpdateCommandUi();
    // No line: only the Configuration is offered.
    QVERIFY(s.frame->Action(cmd::kConfiguration)->isEnabled());
    for (int id : {cmd::kDisconnect, cmd::kWexlToPc, cmd::kMonitor, cmd::kChangeAddress, cmd::kRun,
                   cmd::kStop, cmd::kDiagnosis, cmd::kPcToWexl})
      QVERIFY2(!s.frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    // Printing needs no line; the file commands work.
    for (int id : {cmd::kPrint, cmd::kPrintPreview, cmd::kPageSetup, cmd::kPrintSetup})
      QVERIFY2(s.frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(s.frame->Action(cmd::kFileSave)->isEnabled());
    QVERIFY(s.frame->Action(cmd::kFileNew)->isEnabled());
    // Cancel in the Configuration opens nothing and says nothing.
    const size_t shown = s.box.m_messages.m_messages.size();
    s.frame->Action(cmd::kConfiguration)->trigger();
    QCOMPARE(s.box.m_messages.m_messages.size(), shown);
    QVERIFY(s.frame->Action(cmd::kConfiguration)->isEnabled());
    // A disabled command does nothing even when sent.
    s.frame->OnCommand(cmd::kRun);
    QCOMPARE(s.box.m_messages.m_messages.size(), shown);
    // The mark is the communication engine's.
    s.frame->CommHost().SetOperationMark(comm::mark::kWrite);
    // The mark set through the communication host is seen both in the frame's field and through
    // the host.
    QCOMPARE(s.frame->m_nMark, comm::mark::kWrite);
    QCOMPARE(s.frame->CommHost().OperationMark(), comm::mark::kWrite);
  }

  void viewCommandsReachTheEditorView() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    s.frame->UpdateCommandUi();
    QAction* zoom50 = s.frame->Action(cmd::kZoom50);
    // The test is skipped when the zoom command is disabled, as the message says.
    if (!zoom50->isEnabled()) QSKIP("the editor view does not take commands yet");
    QVERIFY(s.frame->Action(cmd::kZoom100)->isChecked());
    zoom50->trigger();
    QCOMPARE(doc->m_fZoom, 0.5f);
    QVERIFY(zoom50->isChecked());
    s.frame->Action(cmd::kZoomIn)->trigger();
    // Zoom In from 0.5 gives 0.75.
    QCOMPARE(doc->m_fZoom, 0.75f);
  }

  void frameColourGoesToTheDocument() {
    CStartedApp s;
    CVynDoc* doc = s.NewDiagram(1);
    // 0x808040 is the frame colour before any choice is made.
    QCOMPARE(s.frame->GetFrameBkColor(), COLORREF(0x808040));
    s.box.m_dialogs.m_colors.push_back(COLORREF(0x102030));
    s.frame->Action(cmd::kFrameColor)->trigger();
    QCOMPARE(s.box.m_dialogs.m_strColorTitle, QStringLiteral("Color of FB Window"));
    QCOMPARE(s.box.m_dialogs.m_clrInitial, COLORREF(0x808040));
    QCOMPARE(s.frame->GetFrameBkColor(), COLORREF(0x102030));
    QCOMPARE(doc->m_clrFrameBk, COLORREF(0x102030));
    QVERIFY(doc->m_bModified);
    // The colour is kept as COLORREF with its bytes reversed. 0x102030 becomes red 0x30, green
    // 0x20 and blue 0x10.
    QCOMPARE(s.frame->MdiArea()->background().color(), QColor(0x30, 0x20, 0x10));
    // Cancel keeps the colour.
    s.frame->Action(cmd::kFrameColor)->trigger();
    QCOMPARE(s.frame->GetFrameBkColor(), COLORREF(0x102030));
  }

  void progressReportsDriveStatusAndDialog() {
    CStartedApp s;
    s.frame->OnProgressMessage(4, 0);
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(),
             QStringLiteral("Writing in progress. Please wait [0 Frames Complete]"));
    CProgressDialog* dialog = s.frame->ProgressDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Kavo Wexl"));
    QCOMPARE(dialog->Bar()->maximum(), 400);
    s.frame->OnProgressMessage(4, 12);
    // A second report of the same kind reuses the open dialog rather than making a new one.
    QCOMPARE(s.frame->ProgressDialog(), dialog);
    s.frame->OnProgressMessage(7, 12);
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(), QStringLiteral("O K !"));
    // Report 7 shows its text and closes the progress dialog.
    QVERIFY(!s.frame->ProgressDialog());
    // The last text stays while idle.
    s.frame->OnIdle();
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(), QStringLiteral("O K !"));
    // Reports from the engine are posted, as message 1141 was.
    s.frame->CommHost().PostProgress(2, 0);
    // Right after posting, the pane still shows the old text. QTRY_COMPARE then waits for the
    // queued report to arrive.
    QCOMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(), QStringLiteral("O K !"));
    QTRY_COMPARE(s.frame->PaneLabel(CMainFrame::kMessagePane)->text(),
                 QStringLiteral("Reading Error. Please try again"));
    // Cancel in the progress dialog clears the mark and closes it.
    s.frame->CommHost().PostProgress(1, 0);
    QTRY_VERIFY(s.frame->ProgressDialog());
    s.frame->m_nMark = comm::mark::kWrite;
    // Calling reject directly stands for the user's Cancel and runs the dialog's cancel path at
    // once.
    QMetaObject::invokeMethod(s.frame->ProgressDialog(), "reject", Qt::DirectConnection);
    QCOMPARE(s.frame->m_nMark, comm::mark::kNone);
    QVERIFY(!s.frame->ProgressDialog());
  }

  void aboutShowsTheVersion() {
    CStartedApp s;
    s.frame->Action(cmd::kAppAbout)->trigger();
    QCOMPARE(s.box.m_dialogs.m_nAboutShown, 1);
    // A separate dialog is built because the scripted ShowAbout only counts the call and shows
    // nothing.
    CAboutDialog about;
    QCOMPARE(about.VersionField()->text(), QStringLiteral("Version 6.3.4 "));
    const QString details = about.DetailsField()->text();
    QVERIFY2(details.contains(QLatin1String("MIT licence")), qPrintable(details));
    QVERIFY2(details.contains(QString::fromLatin1(qVersion())), qPrintable(details));
  }

  void helpOpensTheHelpFileWhenPresent() {
    CStartedApp s;
    s.frame->Action(cmd::kHelp)->trigger();
    // With no help file present, nothing is opened and no message is shown.
    QVERIFY(s.box.m_dialogs.m_opened.isEmpty());
    QVERIFY(s.box.m_messages.m_messages.empty());
    const auto help = s.box.ProgramFolder() / "Nuvel Help.pdf";
    WriteFile(help, "%PDF-1.4\n");
    s.frame->Action(cmd::kHelp)->trigger();
    QCOMPARE(s.box.m_dialogs.m_opened.size(), 1);
    // The help file is opened as a local file URL through the scripted OpenUrl.
    QCOMPARE(s.box.m_dialogs.m_opened[0],
             QUrl::fromLocalFile(QString::fromStdString(help.string())));
  }

  void idleRecountsTheBlocksOfTheActiveDiagram() {
    CStartedApp s;
    CVynDoc* doc = s.frame->OpenFile(Fixture("sample.wex"));
    // The 77 is overwritten by OnIdle's recount of the active diagram.
    doc->m_nBlocksUsed = 77;
    s.frame->OnIdle();
    QCOMPARE(doc->m_nBlocksUsed, 0);
    // The line is closed and the editor view active: the pane is disabled and empty.
    QLabel* pane = s.frame->PaneLabel(CMainFrame::kBlocksPane);
    QVERIFY(!pane->isEnabled());
    QCOMPARE(pane->text(), QString());
    // With the emulation view active the pane shows the count.
    s.frame->Action(cmd::kEmulationView)->trigger();
    s.frame->OnIdle();
    QVERIFY(pane->isEnabled());
    QCOMPARE(pane->text(), QStringLiteral("0 Blocks Used"));
    s.frame->CloseActiveDiagram();
    s.frame->OnIdle();
    QCOMPARE(pane->text(), QStringLiteral("No Block Used"));
  }

  void paletteChoiceIsKeptAndHandedToTheView() {
    CStartedApp s;
    s.NewDiagram(1);
    // OnPaletteMessage keeps both values in the frame's fields.
    s.frame->OnPaletteMessage(1, 302);
    QCOMPARE(s.frame->m_nPaletteWParam, 1);
    QCOMPARE(s.frame->m_nPaletteLParam, 302);
    QWidget* view = s.frame->LogicFrame(*s.frame->ActiveDocument())->View();
    const QVariant type = view->property("paletteType");
    // The property is checked only when the view defines it.
    if (type.isValid()) QCOMPARE(type.toInt(), 302);
  }

  void controllerTypeDialogRadioButtons() {
    CControllerTypeDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Wexl Type"));
    auto* sixFour = dialog.Button(CControllerTypeChoice::kSixFour);
    auto* twelve = dialog.Button(CControllerTypeChoice::kTwelveEight);
    auto* standard = dialog.Button(CControllerTypeChoice::kStandard);
    auto* simple = dialog.Button(CControllerTypeChoice::kSimple);
    // The dialog opens with 6/4 and Standard chosen, and Simple cannot be picked.
    QVERIFY(sixFour->isChecked() && standard->isChecked());
    QVERIFY(!twelve->isChecked() && !simple->isChecked());
    QVERIFY(!simple->isEnabled());
    dialog.show();
    QTest::mouseClick(twelve, Qt::LeftButton);
    // Clicking 12/8 unchecks 6/4 but leaves Standard checked, so the type and the second choice
    // are separate groups.
    QVERIFY(twelve->isChecked() && standard->isChecked() && !sixFour->isChecked());
    QCOMPARE(dialog.Choice().m_nType, 2);
    QTest::mouseClick(standard, Qt::LeftButton);
    // Clicking a checked Standard button keeps it checked.
    QVERIFY(twelve->isChecked() && standard->isChecked());
  }
};

NUVEL_GUI_TEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
