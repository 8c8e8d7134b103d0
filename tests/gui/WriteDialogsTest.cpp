// The small windows around writing a program and starting a diagram: the
// "Program Rules" note returns its "Do not show anymore" box, the
// "Compiling" window shows the report and offers Download only after the
// all-clear line, and every one of these dialogs keeps the size its
// controls and its title need at 100 % and at a larger font.
#include <QCheckBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "GuiTestSupport.h"
#include "app/qt/CompilingDialog.h"
#include "app/qt/ControllerTypeDialog.h"
#include "app/qt/PasswordDialog.h"
#include "app/qt/ProgramRulesDialog.h"

using namespace nuvel;

namespace {

// Shown, the dialog is at least as large as its layout needs and as wide as
// its title with the title bar's icon and buttons (some six lines' heights).
void CheckNothingClipped(QDialog& dialog) {
  dialog.show();
  QCoreApplication::processEvents();
  const QSize need = dialog.layout()->minimumSize();
  QVERIFY2(dialog.width() >= need.width() && dialog.height() >= need.height(),
           qPrintable(dialog.windowTitle()));
  const QFontMetrics fm(QApplication::font());
  QVERIFY2(dialog.width() >= fm.horizontalAdvance(dialog.windowTitle()) + 6 * fm.height(),
           qPrintable(dialog.windowTitle()));
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    if (!child->isVisible() || child->parentWidget() != &dialog) continue;
    QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
  }
  dialog.hide();
}

}  // namespace

class WriteDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void ProgramRulesReturnsItsBox() {
    for (const bool tick : {false, true}) {
      CProgramRulesDialog dialog;
      dialog.show();
      QCOMPARE(dialog.windowTitle(), QString("Program Rules"));
      if (tick)
        QTest::mouseClick(dialog.findChild<QCheckBox*>("doNotShow"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, 6));
      QCOMPARE(dialog.DoNotShowAgain(), tick);
    }
  }

  void CompilingOffersDownloadOnlyWhenAllIsClear() {
    CCompilingReport report;
    report.Open();
    report.Add(ReportKind::line, "Compiling. Please wait");
    report.Add(ReportKind::line, "B2 Without connection to other Blocks");
    CCompilingDialog dialog;
    dialog.ShowReport(report, 2, 2);
    QCOMPARE(dialog.Text(),
             QString("Compiling. Please wait\nB2 Without connection to other Blocks"));
    QVERIFY(!dialog.DownloadButton()->isEnabled());
    report.Add(ReportKind::allClear, "Everything OK. Program can be downloaded to Kavo Wexl");
    dialog.ShowReport(report, 3, 3);
    QVERIFY(dialog.DownloadButton()->isEnabled());
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void NothingIsClippedAtAnyFontSize() {
    const QFont normal = QApplication::font();
    for (const double scale : {1.0, 1.5}) {
      QFont font = normal;
      font.setPointSizeF(normal.pointSizeF() * scale);
      QApplication::setFont(font);
      CControllerTypeDialog type;
      CheckNothingClipped(type);
      CPasswordDialog password(true);
      CheckNothingClipped(password);
      CProgramRulesDialog rules;
      CheckNothingClipped(rules);
      CCompilingDialog compiling;
      CheckNothingClipped(compiling);
    }
    QApplication::setFont(normal);
  }
};

NUVEL_GUI_TEST_MAIN(WriteDialogsTest)
#include "WriteDialogsTest.moc"
