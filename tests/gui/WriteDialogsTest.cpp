// The small windows around writing a program and starting a diagram: the
// "Program Rules" note returns its "Do not show anymore" box, the
// "Compiling" window runs the check beside the diagram, shows the report
// growing and offers Download only after the all-clear line, and every one of these dialogs keeps
// the size its controls and its title need at 100 % and at a larger font.
#include <QCheckBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <set>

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

// A check run of `blocks` steps after the opening one, each adding the line
// "B<n> ", ended by the all-clear line when `clear` is set.
class CSteppedJob : public CCompilingJob {
 public:
  CSteppedJob(int blocks, bool clear, int& downloads)
      : m_nBlocks(blocks), m_bClear(clear), m_nDownloads(downloads) {}
  bool Step() override {
    if (m_nDone == 0) {
      m_report.Open();
      m_report.Add(ReportKind::line, "Compiling. Please wait");
    } else if (m_nDone <= m_nBlocks) {
      m_report.Add(ReportKind::line, "B" + std::to_string(m_nDone) + " ");
    } else {
      if (m_bClear)
        m_report.Add(ReportKind::allClear, "Everything OK. Program can be downloaded to Kavo Wexl");
      return false;
    }
    ++m_nDone;
    return true;
  }
  const CCompilingReport& Report() const override { return m_report; }
  int Done() const override { return m_nDone; }
  int Total() const override { return m_nBlocks + 1; }
  void Download() override { ++m_nDownloads; }

 private:
  int m_nBlocks;
  bool m_bClear;
  int& m_nDownloads;
  int m_nDone = 0;
  CCompilingReport m_report;
};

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

  // The window runs the check in steps from the event loop: it is modeless
  // and the window behind it keeps taking input, the lines arrive one by one
  // in order while the progress bar advances, Download comes only with the
  // all-clear line, and a second window replaces the first.
  void CompilingRunsTheCheckInStepsBesideTheDiagram() {
    QWidget frame;
    frame.resize(800, 600);
    auto* behind = new QPushButton(QStringLiteral("diagram"), &frame);
    int behindClicks = 0;
    QObject::connect(behind, &QPushButton::clicked, [&] { ++behindClicks; });
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    int downloads = 0;
    auto* job = new CSteppedJob(4, true, downloads);
    QPointer<CCompilingDialog> first =
        CCompilingDialog::Open(&frame, std::unique_ptr<CCompilingJob>(job));
    QVERIFY(first && first->isVisible());
    QVERIFY(!first->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    auto* bar = first->findChild<QProgressBar*>(QStringLiteral("progress"));
    QVERIFY(bar);
    // Watch the text and the bar after every turn of the event loop.
    std::vector<int> lineCounts;
    std::vector<int> values;
    while (first->Running()) {
      QVERIFY(!first->DownloadButton()->isEnabled());
      QTest::mouseClick(behind, Qt::LeftButton);  // the diagram is usable meanwhile
      QCoreApplication::processEvents();
      lineCounts.push_back(static_cast<int>(first->Text().split('\n').size()));
      values.push_back(bar->value());
    }
    QVERIFY(behindClicks >= 3);
    QVERIFY(std::is_sorted(lineCounts.begin(), lineCounts.end()));
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // The report grew over several turns, not at once at the end.
    QVERIFY(std::set<int>(values.begin(), values.end()).size() >= 3);
    QVERIFY(std::set<int>(lineCounts.begin(), lineCounts.end()).size() >= 3);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(first->Text(),
             QStringLiteral("Compiling. Please wait\nB1 \nB2 \nB3 \nB4 \n"
                            "Everything OK. Program can be downloaded to Kavo Wexl"));
    QVERIFY(first->DownloadButton()->isEnabled());

    // A second write: the first window goes, the new one starts afresh.
    int refusedDownloads = 0;
    QPointer<CCompilingDialog> second =
        CCompilingDialog::Open(&frame, std::make_unique<CSteppedJob>(2, false, refusedDownloads));
    QVERIFY(first.isNull());
    QCOMPARE(CCompilingDialog::Current(), second.data());
    QTRY_VERIFY(!second->Running());
    QCOMPARE(second->Text(), QStringLiteral("Compiling. Please wait\nB1 \nB2 "));
    QVERIFY(!second->DownloadButton()->isEnabled());
    QTest::mouseClick(second->DownloadButton(), Qt::LeftButton);
    QCOMPARE(refusedDownloads, 0);
    QTest::mouseClick(second->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    QTRY_VERIFY(second.isNull());
    QCOMPARE(CCompilingDialog::Current(), nullptr);

    // Download closes the window, then starts the write.
    QPointer<CCompilingDialog> third =
        CCompilingDialog::Open(&frame, std::make_unique<CSteppedJob>(1, true, downloads));
    QTRY_VERIFY(third->DownloadButton()->isEnabled());
    QTest::mouseClick(third->DownloadButton(), Qt::LeftButton);
    QCOMPARE(downloads, 1);
    QTRY_VERIFY(third.isNull());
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
