// The printing dialogs and the preview, on Qt's widgets.

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "print/PrintStrings.h"
#include "print/PrintTestSupport.h"
#include "print/qt/PagePainter.h"
#include "print/qt/PrintDialogs.h"
#include "print/qt/QtPrintLibrary.h"

namespace nuvel {

namespace {

// Returns the first push button, in findChildren order, whose text equals the given text exactly,
// or null when none does. Callers use the result without a check.
QPushButton* Button(QWidget& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

QRadioButton* Radio(QWidget& dialog, const QString& text) {
  for (QRadioButton* b : dialog.findChildren<QRadioButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

bool HasLabel(QWidget& dialog, const QString& text) {
  for (QLabel* l : dialog.findChildren<QLabel*>())
    if (l->text() == text) return true;
  return false;
}

// Every text of the dialog shows whole once it is laid out.
void CheckNothingClipped(QWidget& dialog) {
  dialog.show();
  QApplication::processEvents();
  for (QLabel* l : dialog.findChildren<QLabel*>()) {
    if (l->wordWrap() || !l->isVisible()) continue;
    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
  }
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
  }
  dialog.hide();
}

}  // namespace

class PrintDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // The dialog gets the settings by reference, and the last checks read scaleMode and scaling back
  // from that same object after accept().
  void printDialogWaitsForAPrinterAndAScaling() {
    test::CRecordingPrintLibrary lib;
    CPrintSettings settings = InitialPrintSettings();
    CPrintDialog dialog(settings, &lib, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
    QVERIFY(!dialog.OkButton()->isEnabled());
    QVERIFY(HasLabel(dialog, QStringLiteral("Please select")));
    CheckNothingClipped(dialog);

    // Printer Setup picks a printer, whose paper must then be chosen.
    lib.m_nSetupReturn = 0;
    // Choosing a printer shows its name in a label but still leaves OK disabled. OK is enabled
    // only after Page Setup returns a paper.
    lib.m_strChosenPrinter = "Lab";
    Button(dialog, QStringLiteral("Printer Setup"))->click();
    QVERIFY(HasLabel(dialog, QStringLiteral("Lab")));
    QVERIFY(!dialog.OkButton()->isEnabled());
    lib.m_strDefaultPrinter = "Lab";
    lib.m_strChosenPaper = "A4";
    Button(dialog, QStringLiteral("Page Setup"))->click();
    QVERIFY(dialog.OkButton()->isEnabled());

    // The scaling edit works only for several pages; out of range keeps the dialog open.
    QVERIFY(!dialog.ScalingEdit()->isEnabled());
    Radio(dialog, QStringLiteral("Print on several pages"))->setChecked(true);
    QVERIFY(dialog.ScalingEdit()->isEnabled());
    // A scaling of 10.5 is refused, so accept() leaves the dialog visible. Later, 2.5 is taken and
    // the dialog closes as Accepted.
    dialog.ScalingEdit()->setText(QStringLiteral("10.5"));
    dialog.open();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // The recorded calls are cleared so that the check below sees only what Page Setup does while
    // the scaling is refused. The empty list shows that the paper dialog was never reached.
    lib.m_calls.clear();
    Button(dialog, QStringLiteral("Page Setup"))->click();
    QVERIFY(lib.m_calls.empty());  // refused before the paper dialog
    dialog.ScalingEdit()->setText(QStringLiteral("2.5"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(settings.scaleMode, scalemode::kSeveralPages);
    QCOMPARE(settings.scaling, 2.5);
  }

  void labelDialogKeepsTheLimits() {
    CLabelFields fields;
    fields.title = "Pump";
    fields.revision = 2.5;
    fields.date = 1709294400;
    CLabelDialog dialog(fields);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set printing Parameters"));
    const auto edits = dialog.findChildren<QLineEdit*>();
    // Qt's default maxLength is very large, so the cut at 100 drops edits that have no set limit.
    // The four limited edits are sorted so their order in the dialog does not matter.
    QList<int> limits;
    for (QLineEdit* e : edits)
      if (e->maxLength() < 100) limits << e->maxLength();
    std::sort(limits.begin(), limits.end());
    QCOMPARE(limits, QList<int>({5, 10, 30, 30}));
    auto* revision = dialog.findChild<QDoubleSpinBox*>();
    QCOMPARE(revision->minimum(), 0.0);
    QCOMPARE(revision->maximum(), 100.0);
    QCOMPARE(dialog.Fields().title, std::string("Pump"));
    QCOMPARE(dialog.Fields().date, int64_t{1709294400});
    CheckNothingClipped(dialog);
  }

  void pageSizeDialogShowsSizesAndTheMinimum() {
    test::CPrintableDiagram d;
    CPageSizeDialog dialog(d.doc);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Schematic Page Size"));
    QVERIFY(HasLabel(dialog, QStringLiteral("420.000 x 297.000 millimeters")));
    QVERIFY(dialog.OkButton()->isEnabled());
    Radio(dialog, QStringLiteral("Inches"))->setChecked(true);
    QVERIFY(HasLabel(dialog, QStringLiteral("15.200 x 9.700 inches")));
    // The custom size was converted with the unit: 970 by 635 pixels.
    auto* width = dialog.findChild<QLineEdit*>(QStringLiteral("CustomWidth"));
    auto* height = dialog.findChild<QLineEdit*>(QStringLiteral("CustomHeight"));
    // The custom width of 970 pixels shows as 9.700 in inches, which gives 100 pixels to the inch
    // in this dialog.
    QCOMPARE(width->text(), QStringLiteral("9.700"));
    Radio(dialog, QStringLiteral("Millimeters"))->setChecked(true);
    Radio(dialog, QStringLiteral("Custom"))->setChecked(true);
    // A 100 by 100 millimetre custom size disables OK, while 300 by 200 enables it and appears in
    // Choice().
    width->setText(QStringLiteral("100"));
    height->setText(QStringLiteral("100"));
    QVERIFY(!dialog.OkButton()->isEnabled());
    width->setText(QStringLiteral("300"));
    height->setText(QStringLiteral("200"));
    QVERIFY(dialog.OkButton()->isEnabled());
    QCOMPARE(dialog.Choice(), (CPageSizeChoice{true, 1, 300, 200}));
    // Text that is not a number also disables OK.
    height->setText(QStringLiteral("many"));
    QVERIFY(!dialog.OkButton()->isEnabled());
    CheckNothingClipped(dialog);
  }

  // After a print on several pages at scaling 2, a page scaled to the paper
  // still comes out on one sheet.
  void scaleToPaperIgnoresTheScaling() {
    const QRectF paint(0, 0, 3300, 2300);
    const CSize page{1110, 775};
    // With the fit flag set, the scale stays the same for scaling 1.0 and 2.0, and the page fits
    // on a single 1 by 1 sheet. Without the flag, the scale doubles with the scaling.
    const double fitted = SheetScale(page, paint, 300, true, 1.0);
    QCOMPARE(SheetScale(page, paint, 300, true, 2.0), fitted);
    QCOMPARE(SheetCount(page, paint, fitted), QSize(1, 1));
    QCOMPARE(SheetScale(page, paint, 300, false, 2.0),
             2 * SheetScale(page, paint, 300, false, 1.0));
  }

  void previewShowsThePage() {
    test::CPrintableDiagram d;
    CQtPrintLibrary lib;
    CPrintPage page(d.printing);
    QCOMPARE(lib.LoadPage(page, "plant.wex.bmp"), 0);
    QCOMPARE(lib.Zoom(1.0f), 0);
    QCOMPARE(lib.Zoom(20.0f), 1);
    bool shown = false;
    // The zero timer can fire only while Preview runs an event loop. So if shown becomes true, the
    // preview dialog was visible during the call, and rejecting it lets Preview return.
    QTimer::singleShot(0, [&shown] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
            preview && preview->isVisible()) {
          shown = true;
          preview->reject();
        }
      }
    });
    lib.Preview();
    QVERIFY(shown);
  }
};

}  // namespace nuvel

// QTEST_MAIN creates the application object and runs each private slot of the test class in order.
QTEST_MAIN(nuvel::PrintDialogsTest)
#include "PrintDialogsTest.moc"
