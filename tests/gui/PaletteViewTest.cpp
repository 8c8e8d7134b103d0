// The block palette pages as widgets: columns by width, the item
// under a click, the hot item and its tooltip, and the message to the frame.

#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>

#include "app/qt/PaletteView.h"
#include "base/CommandIds.h"
#include "gui/GuiTestSupport.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

// Clicks a palette page at a point; the type code sent, or -1 for none.
int ClickAt(CToolView& view, QPoint point) {
  QSignalSpy spy(&view, &CToolView::PaletteMessage);
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, point);
  if (spy.isEmpty()) return -1;
  if (spy.at(0).at(0).toInt() != 1) return -2;  // wParam: placing mode
  return spy.at(0).at(1).toInt();
}

}  // namespace

class PaletteViewTest : public QObject {
  Q_OBJECT

 private slots:
  void columnsFollowTheWidth_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("type");
    // Gates: cells 35 x 50, each item's rectangle 55 x 70.
    QTest::newRow("log, 2 columns, second item") << 0 << 110 << QPoint(60, 5) << 301;
    QTest::newRow("log, 2 columns, third item in row 2") << 0 << 110 << QPoint(5, 75) << 302;
    QTest::newRow("log, 2 columns, gap right of item 0") << 0 << 110 << QPoint(54, 69) << 300;
    QTest::newRow("log, 1 column (narrower than a cell)") << 0 << 30 << QPoint(5, 75) << 301;
    QTest::newRow("log, 3 columns") << 0 << 170 << QPoint(115, 5) << 302;
    QTest::newRow("log, beyond the last item") << 0 << 110 << QPoint(60, 215) << -1;
    QTest::newRow("log, right of the grid") << 0 << 110 << QPoint(111, 5) << -1;
    // Functions: 11 of the 14 cells are offered.
    QTest::newRow("fun, last offered item") << 1 << 55 << QPoint(5, 10 * 70 + 5) << 410;
    QTest::newRow("fun, no telephone block") << 1 << 55 << QPoint(5, 11 * 70 + 5) << -1;
    // Terminals: cells 25 x 25, each rectangle 45 x 45.
    QTest::newRow("in, 3 columns") << 2 << 140 << QPoint(95, 50) << 15;
    QTest::newRow("out, 2 columns") << 3 << 100 << QPoint(50, 140) << 57;
  }

  void columnsFollowTheWidth() {
    QFETCH(int, group);
    QFETCH(int, width);
    QFETCH(QPoint, point);
    QFETCH(int, type);
    CToolView view(group, [] { return COLORREF(0x808040); });
    view.resize(width, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Palette().Columns(view.width()),
             std::max(1, width / (PaletteGroup(group).cell.cx + 20)));
    QCOMPARE(ClickAt(view, point), type);
    if (type > 0) QCOMPARE(view.Palette().m_nHotType, type);
  }

  void mouseMoveMakesItemsHotWithTheirNames() {
    CToolView gates(0, [] { return COLORREF(0x808040); });
    gates.resize(110, 500);
    gates.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gates));
    QCOMPARE(gates.toolTip(), QStringLiteral("Thanks to use Nuvel!"));
    QTest::mouseMove(&gates, QPoint(60, 80));
    QTRY_COMPARE(gates.Palette().m_nHotType, 303);
    QCOMPARE(gates.toolTip(), QStringLiteral("XOR"));
    // Leaving the palette (to place the block, or after Escape) leaves no
    // item highlighted.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&gates, &leave);
    QCOMPARE(gates.Palette().m_nHotType, 0);

    gates.hide();
    CToolView inputs(2, [] { return COLORREF(0x808040); });
    inputs.resize(140, 500);
    inputs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inputs));
    QTest::mouseMove(&inputs, QPoint(50, 5));
    QTRY_COMPARE(inputs.Palette().m_nHotType, 11);
    QCOMPARE(inputs.toolTip(), QString());
  }

  void paintsWithoutTrouble() {
    CToolView view(1, [] { return COLORREF(0x808040); });
    view.resize(160, 500);
    const QImage image = view.grab().toImage();
    QCOMPARE(image.size(), QSize(160, 500));
    // The background is the frame colour (red 64, green 128, blue 128).
    QCOMPARE(QColor(image.pixel(150, 495)), QColor(64, 128, 128));
  }

  void aClickInTheWorkBoxReachesTheFrame() {
    CSandbox box;
    CNuvelApp app(box.Options());
    QCOMPARE(app.InitInstance({}), CNuvelApp::Start::running);
    CMainFrame* frame = app.MainFrame();
    frame->PaletteTabs()->setCurrentIndex(3);
    CToolView* outputs = frame->Palette(3);
    QTRY_VERIFY(outputs->isVisible());
    QTest::mouseClick(outputs, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(frame->m_nPaletteWParam, 1);
    QCOMPARE(frame->m_nPaletteLParam, 50);
  }
};

NUVEL_GUI_TEST_MAIN(PaletteViewTest)
#include "PaletteViewTest.moc"
