// Editing drawing objects in the emulation view with real Qt events: a
// double click opens the Properties dialog, OK changes the object and Cancel
// does not; Fill gradual color and Set Window Color; the drawing toolbar's
// shared tool, a polygon drawn by clicks; the Edit menu's elbow styles;
// pictures loaded when the view opens; and the view printed into a PDF file.

#include <QBuffer>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/qt/ChildFrame.h"
#include "app/qt/EmulationPrinting.h"
#include "app/qt/MainFrame.h"
#include "doc/VynDoc.h"
#include "gui/GuiTestSupport.h"
#include "model/BitmapObj.h"
#include "model/DrawElbow.h"
#include "model/DrawPoly.h"
#include "sim/DrawTool.h"
#include "sim/qt/DrawPropertiesDialog.h"
#include "sim/qt/EmulationView.h"

using namespace nuvel;
using namespace nuvel::test;

namespace {

// Runs `answer` on the Properties dialog once it is open, then presses the
// button with `button`'s text.
void AnswerPropertiesDialog(std::function<void(CDrawPropertiesDialog&)> answer,
                            const QString& button, bool* seen) {
  QTimer::singleShot(0, [answer, button, seen] {
    auto* dialog = qobject_cast<CDrawPropertiesDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    *seen = true;
    answer(*dialog);
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
      if (b->text() == button) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    dialog->reject();
  });
}

QToolButton* ToolButton(CEmulationView& view, const QString& text) {
  for (QAction* a : view.DrawingToolbar()->actions()) {
    if (a->text() == text)
      return qobject_cast<QToolButton*>(view.DrawingToolbar()->widgetForAction(a));
  }
  return nullptr;
}

}  // namespace

class EmulationEditTest : public QObject {
  Q_OBJECT

  struct Opened {
    CVynDoc* doc = nullptr;
    CEmulationView* view = nullptr;
    CDrawRect* rect = nullptr;
  };

  // A new 6/4 diagram with one plain rectangle and what `fill` adds, its
  // emulation view shown and active.
  static Opened Open(CStartedApp& s, const std::function<void(CVynDoc&)>& fill = {}) {
    Opened o;
    o.doc = s.NewDiagram(1);
    if (!o.doc) return o;
    auto rect = std::make_unique<CDrawRect>(CRect{100, 620, 200, 680});
    o.rect = rect.get();
    o.doc->m_listDrawObjs.push_back(std::move(rect));
    if (fill) fill(*o.doc);
    o.doc->SetModifiedFlag(false);
    s.frame->OnCommand(cmd::kEmulationView);
    CChildFrame* frame = s.frame->EmulationFrame(*o.doc);
    s.frame->ActivateFrame(frame);
    o.view = qobject_cast<CEmulationView*>(frame->View());
    return o;
  }

 private slots:
  void aDoubleClickOpensThePropertiesAndOkChangesTheObject() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    const QPoint at(150, 650);

    // Cancel: the object and the diagram stay as they were.
    bool seen = false;
    AnswerPropertiesDialog([](CDrawPropertiesDialog& d) { d.PenWidth()->setValue(5); },
                           QStringLiteral("Cancel"), &seen);
    QTest::mouseDClick(o.view->Canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(seen);
    QCOMPARE(o.view->View().Selection().Single(), static_cast<CDrawObj*>(o.rect));
    QCOMPARE(o.rect->m_logpen.lopnWidth.x, 1);
    QVERIFY(!o.doc->m_bModified);

    // OK: the horizontal gradient and the wider pen go to the rectangle.
    seen = false;
    AnswerPropertiesDialog(
        [](CDrawPropertiesDialog& d) {
          QCOMPARE(d.windowTitle(), QStringLiteral("Properties"));
          QTest::mouseClick(d.FillStyles()->button(0), Qt::LeftButton);
          d.PenWidth()->setValue(3);
          // The swatch opens the colour dialog; this one answers blue.
          d.m_fnChooseColor = [](COLORREF) { return RGB(0, 0, 255); };
          QTest::mouseClick(d.Swatch(0), Qt::LeftButton);
        },
        QStringLiteral("Ok"), &seen);
    QTest::mouseDClick(o.view->Canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(seen);
    QCOMPARE(o.rect->m_nFillStyle, int(CDrawRect::horizontalGradient));
    QCOMPARE(o.rect->m_logpen.lopnWidth.x, 3);
    QCOMPARE(o.rect->m_clrStart, RGB(0, 0, 255));
    QVERIFY(o.doc->m_bModified);
    // The gradient shows: ten pixels in from the left, a fifth of the way
    // from the start colour to the middle's white.
    QCOMPARE(o.view->RenderCanvas().pixelColor(110, 630), QColor(51, 51, 255));

    // Edit > Properties of the main menu opens the same dialog; Fill gradual
    // color only its fill groups.
    s.frame->UpdateCommandUi();
    QVERIFY(s.frame->Action(cmd::kProperties)->isEnabled());
    seen = false;
    AnswerPropertiesDialog(
        [](CDrawPropertiesDialog& d) {
          QVERIFY(!d.PenWidth()->isVisibleTo(&d));
          QTest::mouseClick(d.FillStyles()->button(1), Qt::LeftButton);
        },
        QStringLiteral("Ok"), &seen);
    QVERIFY(o.view->OnCommand(cmd::kFillGradualColor));
    QVERIFY(seen);
    QCOMPARE(o.rect->m_nFillStyle, int(CDrawRect::verticalGradient));
  }

  void theToolbarKeepsTheChosenToolAndWindowColourIsStored() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    QToolButton* elbow = ToolButton(*o.view, QStringLiteral("Elbow"));
    QVERIFY(elbow);
    QTest::mouseClick(elbow, Qt::LeftButton);
    QCOMPARE(CDrawTool::Current(), 9);
    QVERIFY(elbow->isChecked());
    // A second diagram's view shows the same tool.
    Opened other = Open(s);
    QVERIFY(other.view);
    QTRY_VERIFY(ToolButton(*other.view, QStringLiteral("Elbow"))->isChecked());
    QVERIFY(!ToolButton(*other.view, QStringLiteral("Select"))->isChecked());
    QTest::mouseClick(ToolButton(*other.view, QStringLiteral("Select")), Qt::LeftButton);
    QCOMPARE(CDrawTool::Current(), 0);

    // Set Window Color from the View menu: stored in the diagram, shown as the background.
    o.view->m_fnChooseColor = [](COLORREF) { return RGB(200, 220, 255); };
    s.frame->ActivateFrame(s.frame->EmulationFrame(*o.doc));
    s.frame->UpdateCommandUi();
    QAction* windowColor = s.frame->Action(cmd::kWindowColor);
    QVERIFY(windowColor && windowColor->isEnabled());
    windowColor->trigger();
    QCOMPARE(o.doc->m_clrWindow, RGB(200, 220, 255));
    QVERIFY(o.doc->m_bModified);
    QCOMPARE(o.view->RenderCanvas().pixelColor(5, 5), QColor(200, 220, 255));
  }

  void aDragDrawsARectangleAndEscapeDropsTheDrawing() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    QTest::mouseClick(ToolButton(*o.view, QStringLiteral("Rectangle")), Qt::LeftButton);
    const size_t before = o.doc->m_listDrawObjs.size();
    QWidget* canvas = o.view->Canvas();

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(canvas, QPoint(380, 360));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(380, 360));
    QCOMPARE(o.doc->m_listDrawObjs.size(), before + 1);

    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    QTest::mouseMove(canvas, QPoint(380, 460));
    QVERIFY(o.view->View().IsDrawing());
    QTest::keyClick(o.view, Qt::Key_Escape);
    QVERIFY(!o.view->View().IsDrawing());
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(380, 460));
    QCOMPARE(o.doc->m_listDrawObjs.size(), before + 1);
    QTest::mouseClick(ToolButton(*o.view, QStringLiteral("Select")), Qt::LeftButton);
  }

  // A loaded picture shows itself; one whose file could not be read shows
  // an empty frame.
  void aLoadedPictureIsDrawnAndAMissingOneAsAFrame() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(red.save(&buffer, "BMP"));
    auto loaded = std::make_unique<CBitmapObj>();
    loaded->m_position = CRect{300, 300, 340, 340};
    loaded->m_picture.assign(bmp.begin(), bmp.end());
    auto missing = std::make_unique<CBitmapObj>();
    missing->m_position = CRect{400, 300, 440, 340};
    missing->m_strPath = "gone.bmp";
    o.doc->m_listDrawObjs.push_back(std::move(loaded));
    o.doc->m_listDrawObjs.push_back(std::move(missing));
    const QImage canvas = o.view->RenderCanvas();
    QCOMPARE(canvas.pixelColor(320, 320), QColor(255, 0, 0));
    QCOMPARE(canvas.pixelColor(400, 320), QColor(128, 128, 128));  // the frame's edge
    QVERIFY(canvas.pixelColor(430, 320) != QColor(255, 0, 0));
  }

  void aPolygonIsDrawnByClicksAndEndsWithADoubleClick() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    QTest::mouseClick(ToolButton(*o.view, QStringLiteral("Polygon")), Qt::LeftButton);
    const size_t before = o.doc->m_listDrawObjs.size();
    QWidget* canvas = o.view->Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QVERIFY(o.view->View().IsDrawing());
    QCOMPARE(o.doc->m_listDrawObjs.size(), before);
    // The press of the double click is the last corner.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(350, 380));
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(350, 380));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(350, 380));
    QVERIFY(!o.view->View().IsDrawing());
    QCOMPARE(o.doc->m_listDrawObjs.size(), before + 1);
    auto* poly = dynamic_cast<CDrawPoly*>(o.doc->m_listDrawObjs.back().get());
    QVERIFY(poly);
    QCOMPARE(poly->m_points.size(), size_t{3});
    QCOMPARE(poly->m_position, (CRect{300, 300, 400, 380}));
    QVERIFY(o.doc->m_bModified);
    // Filled with the default grey brush.
    QCOMPARE(o.view->RenderCanvas().pixelColor(350, 330), QColor(192, 192, 192));
    QTest::mouseClick(ToolButton(*o.view, QStringLiteral("Select")), Qt::LeftButton);
  }

  // The Edit menu offers the elbow styles and the drawing order while the
  // emulation view is active, and keeps the editor's items otherwise.
  void theEditMenuSetsTheElbowStyleOfTheEmulationView() {
    CStartedApp s;
    CDrawElbow* elbow = nullptr;
    Opened o = Open(s, [&elbow](CVynDoc& doc) {
      auto made = std::make_unique<CDrawElbow>();
      made->m_position = CRect{300, 600, 360, 660};
      elbow = made.get();
      doc.m_listDrawObjs.push_back(std::move(made));
    });
    QVERIFY(o.view);
    o.view->View().Selection().Add(elbow);
    s.frame->UpdateCommandUi();
    QAction* rightTop = s.frame->Action(cmd::kElbowLeftBottom + 2);
    QAction* leftBottom = s.frame->Action(cmd::kElbowLeftBottom);
    QVERIFY(rightTop && leftBottom);
    QVERIFY(rightTop->isVisible() && rightTop->isEnabled() && !rightTop->isChecked());
    QVERIFY(leftBottom->isChecked());
    QVERIFY(s.frame->Action(cmd::kDisplayFront)->isVisible());
    QMenu* style = nullptr;
    for (QMenu* m : s.frame->findChildren<QMenu*>())
      if (m->property("untranslatedText").toString() == QStringLiteral("Style")) style = m;
    QVERIFY(style && style->menuAction()->isVisible());
    QVERIFY(style->actions().contains(rightTop));

    rightTop->trigger();
    QCOMPARE(elbow->m_nElbowStyle, 2);
    QVERIFY(o.doc->m_bModified);
    s.frame->UpdateCommandUi();
    QVERIFY(rightTop->isChecked() && !leftBottom->isChecked());

    // With the editor view active the Edit menu is the editor's.
    s.frame->ActivateFrame(s.frame->LogicFrame(*o.doc));
    s.frame->UpdateCommandUi();
    QVERIFY(!rightTop->isVisible());
    QVERIFY(!s.frame->Action(cmd::kDisplayRear)->isVisible());
    QVERIFY(!style->menuAction()->isVisible());
    QVERIFY(s.frame->Action(cmd::kEditUndo)->isVisible());
  }

  // Opening the view loads its pictures; two broken ones give one message.
  void openingTheViewLoadsPicturesAndReportsBrokenOnesOnce() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("lamp.bmp"));
    QImage green(6, 4, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    QVERIFY(green.save(good, "BMP"));
    CStartedApp s;
    CBitmapObj* lamp = nullptr;
    Opened o = Open(s, [&](CVynDoc& doc) {
      int x = 300;
      for (const QString& path : {good, dir.filePath(QStringLiteral("gone1.bmp")),
                                  dir.filePath(QStringLiteral("gone2.bmp"))}) {
        auto picture = std::make_unique<CBitmapObj>();
        picture->m_position = CRect{x, 300, x + 40, 340};
        picture->m_strPath = path.toStdString();
        if (!lamp) lamp = picture.get();
        doc.m_listDrawObjs.push_back(std::move(picture));
        x += 60;
      }
    });
    QVERIFY(o.view);
    QTRY_VERIFY(lamp->HasPicture());
    QCOMPARE(lamp->m_nWidth, 6);
    QCOMPARE(o.view->RenderCanvas().pixelColor(320, 320), QColor(0, 255, 0));
    QCOMPARE(s.box.m_messages.m_messages.size(), size_t{1});
    QCOMPARE(s.box.m_messages.m_messages[0].text, std::string("Designated Bitmap file not found"));
    QVERIFY(!o.doc->m_bModified);
  }

  void theViewPrintsIntoAPdfFileOnOnePage() {
    CStartedApp s;
    Opened o = Open(s);
    QVERIFY(o.view);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("emulation.pdf"));
    {
      QPdfWriter pdf(file);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageOrientation(QPageLayout::Landscape);
      QCOMPARE(PrintEmulationPages(o.view->View(), pdf), 1);
    }
    const std::string bytes = ReadFile(file.toStdString());
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    size_t pages = 0;
    for (size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
      ++pages;
    QCOMPARE(pages, size_t{1});
    // Print and Print preview are offered while the emulation view is active.
    s.frame->UpdateCommandUi();
    QVERIFY(s.frame->Action(cmd::kPrint)->isEnabled());
    QVERIFY(s.frame->Action(cmd::kPrintPreview)->isEnabled());
  }
};

NUVEL_GUI_TEST_MAIN(EmulationEditTest)
#include "EmulationEditTest.moc"
