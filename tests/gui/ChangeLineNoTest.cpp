// Change Line No in the main window with real mouse and key events: the
// right-click on a label line offers it after the Edit menu's items, the
// "Modify Number" dialog shows the old number, a refused number shows "Line
// Error" and changes nothing, Cancel changes nothing, and an accepted number
// is one undo step.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "EditorViewSupport.h"
#include "GuiTestSupport.h"
#include "base/CommandIds.h"
#include "base/MessageHost.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

// Finds the button by its visible text; if no button reads "OK", it returns nullptr.
QPushButton* OkButton(QDialog& dialog) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == QStringLiteral("OK")) return b;
  }
  return nullptr;
}

}  // namespace

class ChangeLineNoTest : public QObject {
  Q_OBJECT

  struct CLabelDiagram {
    CStartedApp s;
    CVynDoc* doc = nullptr;
    CEditorView* view = nullptr;
    // Points into the recorder that Build hands to the view.
    CRecordingMessageHost* messages = nullptr;

    // B1 and B2 each with a label line from their output: L0 and L1.
    bool Build() {
      s.frame->show();
      s.frame->activateWindow();
      // A window that is not active within the wait timeout makes Build fail.
      if (!QTest::qWaitForWindowActive(s.frame)) return false;
      doc = s.NewDiagram(1);
      if (!doc) return false;
      s.frame->ActivateFrame(s.frame->LogicFrame(*doc));
      view = EditorOf(*s.frame, *doc);
      if (!view) return false;
      // Block positions and client coordinates depend on the finished layout.
      QTest::qWait(250);  // the layout timer
      auto recorder = std::make_unique<CRecordingMessageHost>();
      // The raw pointer is taken before the move, because after the move the unique_ptr is empty.
      messages = recorder.get();
      view->SetMessageHost(std::move(recorder));
      for (QPoint at : {QPoint(300, 250), QPoint(300, 400)}) {
        s.frame->OnPaletteMessage(1, types::kAnd);
        Click(view->viewport(), ClientOf(*view, {at.x(), at.y()}));
      }
      // kLink turns on link mode for the two lines; the second kLink after the loop turns it off
      // again.
      view->OnCommand(cmd::kLink);
      const CPoint ends[] = {{480, 200}, {480, 350}};
      for (int i = 0; i < 2; ++i) {
        CBlockObj& b = Block(100 + i);
        // A line starts at the centre of pin 0 of blocks 100 and 101 and ends at a free point,
        // which makes it a label line.
        Click(view->viewport(), ClientOf(*view, doc->GetBlockPinRect(b, 0)->CenterPoint()));
        Click(view->viewport(), ClientOf(*view, ends[i]));
      }
      view->OnCommand(cmd::kLink);
      // Build succeeds only if two lines exist and the second one got line number 1.
      return doc->m_listLines.size() == 2 && doc->m_listLines[1]->m_nLineNo == 1;
    }
    CBlockObj& Block(int number) const {
      for (const auto& b : doc->m_listBlocks)
        if (b->m_nNoBlock == number) return *b;
      // qFatal aborts the test if no block has that number.
      qFatal("no block");
    }
    // A point on the first segment of a line's route.
    QPoint OnLine(const CConnectLineObj& line) const {
      // The route must hold at least two points; the midpoint uses integer division.
      const CPoint a = line.m_arrRoute[0];
      const CPoint b = line.m_arrRoute[1];
      return ClientOf(*view, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    // Right-clicks the line, picks "Change Line No" from the pop-up menu with
    // the keyboard and lets `inDialog` work the dialog.
    bool ChangeFromContextMenu(const CConnectLineObj& line,
                               const std::function<void(QDialog&)>& inDialog) {
      bool offered = false;
      bool shown = false;
      // The timer is queued before the click because the pop-up menu runs its own event loop, and
      // Click does not return until the menu closes.
      QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* item = nullptr;
        for (QAction* a : menu->actions()) {
          if (a->text() == QStringLiteral("Change Line No")) item = a;
        }
        offered = item && item->isEnabled();
        // Closing the menu when the item is missing or disabled lets the right-click return, so
        // the caller sees false.
        if (!offered) {
          menu->close();
          return;
        }
        // Queued before Return because the modal dialog blocks keyClick until it closes.
        QTimer::singleShot(0, [&] {
          QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          QVERIFY(dialog && dialog->objectName() == QStringLiteral("modifyNumber"));
          shown = true;
          inDialog(*dialog);
        });
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
      });
      Click(view->viewport(), OnLine(line), Qt::RightButton);
      // A failed QTRY_VERIFY or QVERIFY inside a callback only leaves that callback early, so the
      // flags stay false and this returns false.
      return offered && shown && QApplication::activePopupWidget() == nullptr;
    }
  };

  static void Type(QDialog& dialog, const char* text) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("newNumber"));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // An empty field must leave OK disabled before any text is typed.
    QVERIFY(!OkButton(dialog)->isEnabled());
    QTest::keyClicks(edit, text);
  }

 private slots:
  void theLineMenuItemFollowsTheCurrentLine() {
    CLabelDiagram d;
    QVERIFY(d.Build());
    Click(d.view->viewport(), QPoint(700, 600));  // empty canvas
    // The enabled state is refreshed only by UpdateCommandUi, so it is called after each click.
    d.s.frame->UpdateCommandUi();
    QAction* item = d.s.frame->Action(cmd::kChangeLineNo);
    QVERIFY(item);
    QVERIFY(!item->isEnabled());
    // A right-click makes the label line current; its menu is closed unused.
    QTimer::singleShot(0, [] {
      QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
      // Escape closes the menu, so the right-click below returns.
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    });
    Click(d.view->viewport(), d.OnLine(*d.doc->m_listLines[1]), Qt::RightButton);
    d.s.frame->UpdateCommandUi();
    QVERIFY(item->isEnabled());
    Click(d.view->viewport(), QPoint(700, 600));  // empty canvas
    d.s.frame->UpdateCommandUi();
    QVERIFY(!item->isEnabled());
  }

  void aRefusedNumberSaysLineErrorAndCancelChangesNothing() {
    CLabelDiagram d;
    QVERIFY(d.Build());
    const auto before = SaveDocumentToBytes(*d.doc);
    // The undo level is recorded so the test can check that neither a refusal nor a Cancel adds an
    // undo step.
    const int level = d.doc->m_nUndoLevel;
    const CConnectLineObj& l1 = *d.doc->m_listLines[1];
    // Two output sides may not share label 0.
    QVERIFY(d.ChangeFromContextMenu(l1, [](QDialog& dialog) {
      auto* old = dialog.findChild<QLineEdit*>(QStringLiteral("oldNumber"));
      QVERIFY(old && old->isReadOnly());
      QCOMPARE(old->text(), QStringLiteral("1"));
      Type(dialog, "0");
      QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    }));
    // Exactly one message, the refusal, is expected.
    QCOMPARE(d.messages->m_messages.size(), size_t(1));
    QCOMPARE(d.messages->m_messages[0].text, std::string("Line Error"));
    QVERIFY(SaveDocumentToBytes(*d.doc) == before);
    QCOMPARE(d.doc->m_nUndoLevel, level);

    QVERIFY(d.ChangeFromContextMenu(l1, [](QDialog& dialog) {
      Type(dialog, "7");
      QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    QVERIFY(SaveDocumentToBytes(*d.doc) == before);
    QCOMPARE(d.doc->m_nUndoLevel, level);
  }

  void anAcceptedNumberIsOneUndoStep() {
    CLabelDiagram d;
    QVERIFY(d.Build());
    const auto before = SaveDocumentToBytes(*d.doc);
    const int level = d.doc->m_nUndoLevel;
    QVERIFY(d.ChangeFromContextMenu(*d.doc->m_listLines[1], [](QDialog& dialog) {
      Type(dialog, "7");
      QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
    }));
    QVERIFY(d.messages->m_messages.empty());
    QCOMPARE(d.doc->m_listLines[1]->m_nLineNo, 7);
    // One accepted change adds exactly one undo level.
    QCOMPARE(d.doc->m_nUndoLevel, level + 1);
    d.s.frame->UpdateCommandUi();
    QAction* undo = d.s.frame->Action(cmd::kEditUndo);
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCOMPARE(d.doc->m_listLines[1]->m_nLineNo, 1);
    // After the undo, the document saves to the same bytes as before the change.
    QVERIFY(SaveDocumentToBytes(*d.doc) == before);
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
NUVEL_GUI_TEST_MAIN(ChangeLineNoTest)
#include "ChangeLineNoTest.moc"
