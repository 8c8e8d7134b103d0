// Placing and moving blocks in the window with Qt mouse events: a palette
// click and a page click place a block, a drag moves it, Escape ends
// placing, the right button shows the Edit menu, and the saved file holds
// what the user did.

#include <QApplication>
#include <QTest>

#include "app/qt/ChildFrame.h"
#include "app/qt/MainFrame.h"
#include "app/qt/PaletteView.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/qt/EditorView.h"
#include "gui/EditorViewSupport.h"
#include "gui/GuiTestSupport.h"
#include "model/Catalogue.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

const CBlockObj* FunctionBlock(const CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

}  // namespace

class PlaceMoveTest : public QObject {
  Q_OBJECT

 private slots:
  void paletteClickThenPageClickPlacesAndADragMoves() {
    CStartedApp s;
    const auto saved = s.box.Root() / "placed";
    s.box.m_dialogs.m_savePaths.push_back(QString::fromStdString(saved.string()));
    CVynDoc* doc = s.NewDiagram(1);
    QVERIFY(doc);
    CEditorView* view = EditorOf(*s.frame, *doc);
    QVERIFY(view);
    QTRY_COMPARE(doc->m_rectLogic, CRect(70, 70, 1040, 705));

    // "Log" page, first item: AND.
    CToolView* gates = s.frame->Palette(0);
    QTest::mouseClick(gates, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QCOMPARE(view->View().Mode(), EditMode::placing);
    QCOMPARE(view->CurrentCursor(), ViewCursor::place);
    QWidget* page = view->viewport();
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, ClientOf(*view, {300, 200}));
    const CBlockObj* b1 = FunctionBlock(*doc, 100);
    QVERIFY(b1);
    QCOMPARE(b1->m_nTypeCom, types::kAnd);
    QCOMPARE(b1->m_pointLeftTop, CPoint(300, 200));
    QCOMPARE(view->View().Mode(), EditMode::idle);
    QVERIFY(doc->m_bModified);

    // Press on the block's body, drag it by (80, 40) in a few steps, release.
    const QPoint grab = ClientOf(*view, {317, 225});
    QTest::mouseMove(page, grab);
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(view->View().Mode(), EditMode::moving);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(page, grab + QPoint(20 * i, 10 * i));
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, grab + QPoint(80, 40));
    QCOMPARE(b1->m_pointLeftTop, CPoint(380, 240));
    QCOMPARE(view->View().Mode(), EditMode::idle);

    // Placing a second block, then Escape: nothing more is placed.
    QTest::mouseClick(gates, Qt::LeftButton, Qt::NoModifier, QPoint(75, 30));  // OR
    QCOMPARE(view->View().Mode(), EditMode::placing);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(view->View().Mode(), EditMode::idle);
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, ClientOf(*view, {500, 300}));
    QVERIFY(!FunctionBlock(*doc, 101));

    // The right button on the block pops up the window's Edit menu.
    QTest::mouseClick(page, Qt::RightButton, Qt::NoModifier, ClientOf(*view, {397, 265}));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->property("untranslatedText").toString(),
             QString("&Edit"));
    QApplication::activePopupWidget()->close();

    s.frame->OnCommand(cmd::kFileSave);
    CVynDoc read;
    QVERIFY(LoadDocument(read, saved.string() + ".wex"));
    const CBlockObj* stored = FunctionBlock(read, 100);
    QVERIFY(stored);
    QCOMPARE(stored->m_nTypeCom, types::kAnd);
    QCOMPARE(stored->m_pointLeftTop, CPoint(380, 240));
  }
};

NUVEL_GUI_TEST_MAIN(PlaceMoveTest)
#include "PlaceMoveTest.moc"
