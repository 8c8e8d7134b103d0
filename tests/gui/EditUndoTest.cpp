// Editing in the main window with real key and mouse events: placing and
// moving undone with Ctrl+Z and redone with Ctrl+Y, copy in one diagram
// window and paste in another through the system clipboard, and one owner
// for every shortcut.

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <map>

#include "EditorViewSupport.h"
#include "GuiTestSupport.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/MainFrame.h"
#include "doc/DiagramClipboard.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/qt/EditorView.h"
#include "model/Catalogue.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

void Drag(QWidget* target, QPoint from, QPoint to) {
  Send(target, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
  Send(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 8; ++i) {
    const QPoint p = from + (to - from) * i / 8;
    Send(target, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
  }
  Send(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A key as the user presses it; the command states are brought up to date
// first, as the idle pass does between two key presses.
void Key(CMainFrame* frame, QWidget* view, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  frame->UpdateCommandUi();
  QTest::keyClick(view, key, modifiers);
}

int FunctionBlocks(const CVynDoc& doc) {
  int n = 0;
  for (const auto& b : doc.m_listBlocks)
    if (b->IsFunctionBlock()) ++n;
  return n;
}

}  // namespace

class EditUndoTest : public QObject {
  Q_OBJECT

  // The editor widget of a diagram, shown, laid out and holding the focus.
  static CEditorView* EditorOf(CMainFrame* frame, CVynDoc& doc) {
    CChildFrame* child = frame->LogicFrame(doc);
    auto* view = child ? qobject_cast<CEditorView*>(child->View()) : nullptr;
    if (!view) return nullptr;
    frame->ActivateFrame(child);
    QTest::qWait(250);  // the layout timer
    view->setFocus();
    return view;
  }

 private slots:
  void placeMoveThenCtrlZTwiceGivesTheEmptyDiagramAndCtrlYRedoes() {
    CStartedApp s;
    s.frame->show();
    s.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.frame));
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    CEditorView* view = EditorOf(s.frame, *doc);
    QVERIFY(view);
    QTRY_VERIFY(view->IsInitialised());
    QCOMPARE(doc->m_nUndoLevel, 1);

    s.frame->OnPaletteMessage(1, types::kAnd);
    Click(view->viewport(), QPoint(300, 250));
    QCOMPARE(FunctionBlocks(*doc), 1);
    const CPoint placed = doc->m_listBlocks.back()->m_pointLeftTop;
    const QPoint body(placed.x + 17, placed.y + 25);
    Drag(view->viewport(), body, body + QPoint(90, 60));
    QCOMPARE(FunctionBlocks(*doc), 1);
    QVERIFY(doc->m_listBlocks.back()->m_pointLeftTop != placed);
    QCOMPARE(doc->m_nUndoLevel, 3);

    s.frame->UpdateCommandUi();
    QVERIFY(s.frame->Action(cmd::kEditUndo)->isEnabled());
    Key(s.frame, view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FunctionBlocks(*doc), 1);
    QVERIFY(doc->m_listBlocks.back()->m_pointLeftTop == placed);
    Key(s.frame, view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FunctionBlocks(*doc), 0);
    QCOMPARE(doc->m_listBlocks.size(), size_t(10));
    // The empty diagram comes back as it was shown: its window laid out.
    QCOMPARE(doc->m_rectLogic, CRect(70, 70, 1040, 705));
    s.frame->UpdateCommandUi();
    QVERIFY(!s.frame->Action(cmd::kEditUndo)->isEnabled());
    QVERIFY(s.frame->Action(cmd::kEditRedo)->isEnabled());

    Key(s.frame, view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(FunctionBlocks(*doc), 1);
    QVERIFY(doc->m_listBlocks.back()->m_pointLeftTop == placed);
    // Ctrl+Shift+Z redoes as well.
    Key(s.frame, view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(doc->m_nUndoLevel, 3);
    QVERIFY(doc->m_listBlocks.back()->m_pointLeftTop != placed);
  }

  void copyInOneWindowAndPasteInAnother() {
    CStartedApp s;
    s.frame->show();
    s.frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.frame));
    CVynDoc* first = s.NewDiagram(1);
    CEditorView* firstView = EditorOf(s.frame, *first);
    QVERIFY(firstView);
    s.frame->OnPaletteMessage(1, types::kOnDelay);
    Click(firstView->viewport(), QPoint(300, 250));
    QCOMPARE(FunctionBlocks(*first), 1);
    const CPoint at = first->m_listBlocks.back()->m_pointLeftTop;
    Click(firstView->viewport(), QPoint(at.x + 17, at.y + 25));
    QCOMPARE(int(first->m_listBlocks.back()->m_bSelected), 1);
    Key(s.frame, firstView, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime && mime->hasFormat(QString::fromLatin1(kDiagramClipboardFormat)));

    CVynDoc* second = s.NewDiagram(2);
    QVERIFY(second && second != first);
    CEditorView* secondView = EditorOf(s.frame, *second);
    QVERIFY(secondView);
    Key(s.frame, secondView, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(FunctionBlocks(*second), 1);
    const CBlockObj& pasted = *second->m_listBlocks.back();
    QCOMPARE(pasted.m_nTypeCom, int(types::kOnDelay));
    QCOMPARE(pasted.m_nNoBlock, 100);
    QCOMPARE(pasted.m_nMidRelay, 220);  // the first identity of a 12-input diagram
    // The pasted block follows the mouse until the next click puts it down.
    Send(secondView->viewport(), QEvent::MouseMove, QPoint(400, 320), Qt::NoButton, Qt::NoButton);
    Click(secondView->viewport(), QPoint(420, 340));
    QCOMPARE(int(secondView->View().Mode()), int(EditMode::idle));
    QCOMPARE(FunctionBlocks(*first), 1);
    // The paste and the click that put it down are one edit: one undo takes it back.
    Key(s.frame, secondView, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FunctionBlocks(*second), 0);
  }

  void noTwoActionsShareAShortcut() {
    CStartedApp s;
    s.NewDiagram(1);
    s.NewDiagram(1);  // two diagram windows, each with its window menu
    std::map<QString, QString> owner;
    for (QAction* action : s.frame->findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        const QString name = key.toString();
        const auto [it, added] = owner.emplace(name, action->text());
        QVERIFY2(added, qPrintable(name + " is taken by " + it->second + " and " + action->text()));
      }
    }
    QVERIFY(owner.count(QStringLiteral("Ctrl+W")));
    QVERIFY(owner.count(QStringLiteral("Ctrl+Z")));
  }
};

NUVEL_GUI_TEST_MAIN(EditUndoTest)
#include "EditUndoTest.moc"
