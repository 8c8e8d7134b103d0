// The editor view as the main frame creates it (app/qt/DiagramViews.cpp):
// the widget takes part in the frame's view contract, shows its messages
// over itself and writes the printer colours into the system profile file
// the frame names.

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt/DiagramViews.h"
#include "app/qt/ViewContract.h"
#include "doc/VynDoc.h"
#include "base/CommandIds.h"
#include "editor/qt/EditorView.h"

using namespace nuvel;

class LogicViewTest : public QObject {
  Q_OBJECT

 private slots:
  void TheLogicViewIsTheEditorView() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString profile = dir.filePath(QStringLiteral("windows/Config.ini"));
    CVynDoc doc;
    doc.InitNewDiagram();
    std::unique_ptr<QWidget> widget(CreateLogicView(&doc, nullptr));
    auto* view = qobject_cast<CEditorView*>(widget.get());
    QVERIFY(view != nullptr);
    QCOMPARE(FindCommandTarget(widget.get()), static_cast<QObject*>(view));
    view->setProperty(kSystemProfileProperty, profile);
    widget->resize(900, 700);
    widget->show();
    QElapsedTimer t;
    t.start();
    while (view->IsTimerRunning(CVynView::kLayoutTimer) && t.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCOMPARE(doc.m_rectLogic, CRect(70, 70, 1040, 705));

    QFile file(profile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("[Printer]")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("BackColor=15663095")));  // 0xEEFFF7
    QVERIFY(text.contains(QStringLiteral("ClientColor_x=80")));

    QCOMPARE(ViewCommandState(widget.get(), cmd::kZoom100),
             kViewCommandEnabled | kViewCommandChecked);
    QVERIFY(ViewOnCommand(widget.get(), cmd::kZoom75));
    QCOMPARE(doc.m_fZoom, 0.75f);
    QCOMPARE(ViewCommandState(widget.get(), cmd::kZoom100), kViewCommandEnabled);
  }
};

QTEST_MAIN(LogicViewTest)
#include "LogicViewTest.moc"
