// The block property dialog with real Qt events: a double-click on a block
// in the editor view opens it with the block's page, a changed value and OK
// reach the diagram with one undo step, Cancel changes nothing, a refused
// value keeps the dialog open, and the clock page's week editor keeps its
// table in order.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "base/CommandIds.h"
#include "base/MessageHost.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "editor/qt/EditorView.h"
#include "editor/qt/PropertiesDialog.h"
#include "editor/qt/RecordingEditor.h"
#include "editor/qt/SmallDialogs.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"
#include "print/qt/TablePrinting.h"
#include "ui/qt/QtFonts.h"

using namespace nuvel;

namespace {

// Same loop as the view tests, with a 3 s default for dialogs that open modally.
void WaitUntil(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Always the left button: it is held for press, move and double-click, and the held set is empty
// only on release.
void Send(QWidget* target, QEvent::Type type, QPoint pos) {
  const QPointF local(pos);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, local, QPointF(target->mapToGlobal(pos)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Supplies only the folder where the document writes its undo snapshots.
class CUndoDocHost : public CDocHost {
 public:
  explicit CUndoDocHost(std::filesystem::path folder) : m_folder(std::move(folder)) {}
  std::filesystem::path UndoFolder() const override { return m_folder; }
  std::filesystem::path m_folder;
};

// A new diagram with one block of the type, shown in an editor view whose
// undo snapshots go to a temporary folder.
struct CPropsView {
  // Declared first: `host` is built from its path and `doc` from `host`, and members are destroyed
  // in reverse order. The view therefore goes before the document, the document before the host,
  // and the folder last.
  QTemporaryDir dir;
  CUndoDocHost host{std::filesystem::path(dir.path().toStdString()) / "TEMP"};
  CVynDoc doc{&host};
  std::unique_ptr<CEditorView> view;
  CRecordingMessageHost* messages = nullptr;
  // Not owned: it points at the block after its unique_ptr has moved into the document.
  CBlockObj* block = nullptr;
  // The saved bytes of the starting diagram; Cancel, a refused value or one undo must reproduce
  // them exactly.
  std::vector<uint8_t> before;
  int level = 0;

  explicit CPropsView(int type) {
    doc.m_nInputs = 6;
    doc.m_nOutputs = 4;
    doc.InitNewDiagram();
    auto b = CreateBlock(type);
    b->m_pointLeftTop = b->m_pointAnchor = {300, 200};
    b->m_nWidth = 35;
    b->m_nHeight = 50;
    block = b.get();
    doc.AddBlock(std::move(b));
    // A snapshot is submitted before the view exists, so the document has a first undo state.
    doc.m_undo.Submit(doc);
    view = std::make_unique<CEditorView>(doc);
    auto recorder = std::make_unique<CRecordingMessageHost>();
    messages = recorder.get();
    view->SetMessageHost(std::move(recorder));
    view->resize(1200, 800);
    view->show();
    WaitUntil([this] { return !view->IsTimerRunning(CVynView::kLayoutTimer); });
    // A first click settles the terminals on the laid-out page; the diagram
    // as it then stands is the one the tests start from, with its snapshot.
    const QPoint at = BlockPoint();
    // The settling click can change the diagram, so a second snapshot is taken after it. `before`
    // and `level` describe that state, not the one at 790.
    Send(view->viewport(), QEvent::MouseButtonPress, at);
    Send(view->viewport(), QEvent::MouseButtonRelease, at);
    doc.m_undo.Submit(doc);
    before = Bytes();
    level = doc.m_nUndoLevel;
  }
  // Centre of the 35 × 50 block, offset (17, 25) from its top-left corner, shifted into client
  // coordinates by the scroll position.
  QPoint BlockPoint() const {
    const CPoint s = view->GetScrollPosition();
    return {block->m_pointLeftTop.x + 17 - s.x, block->m_pointLeftTop.y + 25 - s.y};
  }
  std::vector<uint8_t> Bytes() { return SaveDocumentToBytes(doc); }

  // Double-clicks the block's body; `inDialog` runs while the dialog is open.
  void DoubleClickBlock(const std::function<void(CPropertiesDialog&)>& inDialog) {
    const QPoint at = BlockPoint();
    bool ran = false;
    // The dialog is modal, so the double-click below returns only after it closes. This zero-delay
    // timer is queued first and runs inside the dialog's own event loop, so `inDialog` must close
    // the dialog. A failed QVERIFY inside the lambda leaves only the lambda, which is why `ran` is
    // checked afterwards.
    QTimer::singleShot(0, [&] {
      WaitUntil([] { return QApplication::activeModalWidget() != nullptr; });
      auto* dialog = qobject_cast<CPropertiesDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      ran = true;
      inDialog(*dialog);
    });
    QWidget* vp = view->viewport();
    // Press, release, double-click and release, the sequence a real double-click delivers.
    Send(vp, QEvent::MouseButtonPress, at);
    Send(vp, QEvent::MouseButtonRelease, at);
    Send(vp, QEvent::MouseButtonDblClick, at);
    Send(vp, QEvent::MouseButtonRelease, at);
    QVERIFY(ran);
  }
};

template <typename W>
W* Find(QWidget& dialog, const char* name) {
  // Returns null when no child has that object name, and logs the name so a renamed widget shows
  // up in the test output.
  auto* w = dialog.findChild<W*>(name);
  if (!w) qWarning("no widget %s", name);
  return w;
}

void Type(QWidget& dialog, const char* name, const QString& text) {
  auto* edit = Find<QLineEdit>(dialog, name);
  QVERIFY(edit);
  // Selecting all first makes the typed keys replace the field's text instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// Clicks a check box or radio button on its indicator.
void ClickButton(QAbstractButton* button) {
  // A null button, as Find returns for a missing name, is ignored.
  if (!button) return;
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

QPushButton* OkButton(QDialog& dialog) {
  for (auto* b : dialog.findChildren<QPushButton*>()) {
    // Matched by its visible text; the first button reading exactly "OK" wins.
    if (b->text() == "OK") return b;
  }
  return nullptr;
}

void PressOk(QDialog& dialog) {
  QPushButton* ok = OkButton(dialog);
  // A failing QVERIFY here returns from PressOk only, not from the test.
  QVERIFY(ok);
  QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace

class PropertiesDialogTest : public QObject {
  Q_OBJECT
 private slots:
  // One row per block type; the test below runs once for each row.
  void EachPageChangesItsBlockWithOneUndoStep_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("timer") << types::kOnDelay;
    QTest::newRow("counter") << types::kUpCounter;
    QTest::newRow("comparator") << types::kComparator;
    QTest::newRow("telephone") << types::kTelephone;
    QTest::newRow("voice") << types::kPlaying;
    QTest::newRow("gate") << types::kAnd;
  }
  // Every type changes the comment, and most change one value of their own page. Then OK must
  // apply everything as one undo step, and that undo must restore the saved bytes.
  void EachPageChangesItsBlockWithOneUndoStep() {
    QFETCH(int, type);
    CPropsView v(type);
    v.DoubleClickBlock([&](CPropertiesDialog& d) {
      Type(d, "comment", "changed");
      switch (type) {
        case types::kOnDelay:
          QCOMPARE(d.windowTitle(), QString("Properties  [ On Delay ]"));
          Type(d, "time", "2.5");
          ClickButton(Find<QRadioButton>(d, "Min"));
          break;
        case types::kUpCounter: {
          auto* spin = Find<QSpinBox>(d, "preset");
          spin->selectAll();
          QTest::keyClicks(spin, "999999");
          break;
        }
        case types::kComparator:
          ClickButton(Find<QCheckBox>(d, "boxIn1"));
          QCOMPARE(Find<QComboBox>(d, "in1")->currentText(), QString("LM"));
          Type(d, "value1", "4.5");
          // Index 4 is the relation value checked after OK.
          Find<QComboBox>(d, "relation")->setCurrentIndex(4);
          break;
        case types::kTelephone:
          Type(d, "phone", "0171 555-12#");
          break;
        case types::kPlaying:
          // OK is offered only for 4 to 98.
          Type(d, "voice", "99");
          QVERIFY(!OkButton(d)->isEnabled());
          Type(d, "voice", "57");
          QVERIFY(OkButton(d)->isEnabled());
          break;
        default:
          QVERIFY(!d.findChild<QWidget*>("page"));
      }
      // The comparator's constant on pin 1 replaces its open input: yes.
      v.messages->m_answers = {MsgAnswer::yes};
      PressOk(d);
    });
    QCOMPARE(v.block->m_strComment, std::string("changed"));
    switch (type) {
      case types::kOnDelay: {
        auto* t = dynamic_cast<CBlockTime*>(v.block);
        QCOMPARE(t->m_dTime, 2.5);
        // 1 is the unit value stored after clicking "Min".
        QCOMPARE(t->m_nTimeUnit, 1);
        break;
      }
      case types::kUpCounter:
        QCOMPARE(dynamic_cast<CBlockCOUNTER*>(v.block)->m_nPreset, 999999);
        break;
      case types::kComparator: {
        auto* c = dynamic_cast<CBlockCOMP*>(v.block);
        QCOMPARE(c->m_nPinLink[1], links::kComparatorValue);
        QCOMPARE(c->m_fValueIn1, 4.5f);
        QCOMPARE(c->m_nRelation, 4);
        break;
      }
      case types::kTelephone:
        // The space typed in the number is not kept in the stored string.
        QCOMPARE(dynamic_cast<CBlockTelephone*>(v.block)->m_strPhoneNumber,
                 std::string("0171555-12#"));
        break;
      case types::kPlaying:
        QCOMPARE(dynamic_cast<CBlockSound*>(v.block)->m_byVoice, 57);
        break;
      default:
        break;
    }
    QCOMPARE(v.doc.m_nUndoLevel, v.level + 1);
    QVERIFY(v.view->OnCommand(cmd::kEditUndo));
    QVERIFY(v.Bytes() == v.before);
  }

  // A comment with characters the code page cannot hold is stored with "?"
  // and the dialog says so.
  void ACommentTheCodePageCannotHoldIsReported() {
    CPropsView v(types::kOnDelay);
    v.DoubleClickBlock([&](CPropertiesDialog& d) {
      // The second character is outside the code page, so it is stored as "?" and exactly one
      // message reports the replacement.
      Find<QLineEdit>(d, "comment")->setText(QStringLiteral("Pumpe \u6cf5"));
      PressOk(d);
    });
    QCOMPARE(v.block->m_strComment, std::string("Pumpe ?"));
    QCOMPARE(v.messages->m_messages.size(), size_t{1});
    QCOMPARE(v.messages->m_messages[0].text, std::string(kReplacedCharacters));
  }

  // 120 is outside the accepted 0.01 to 99.99, so OK only shows the range message. reject() then
  // cancels, leaving the bytes and the undo level as they were.
  void CancelAndRefusedValuesChangeNothing() {
    CPropsView v(types::kOnDelay);
    v.DoubleClickBlock([&](CPropertiesDialog& d) {
      Type(d, "time", "120");
      PressOk(d);
      // The range message, and the dialog is still open.
      QCOMPARE(v.messages->m_messages.size(), size_t{1});
      QCOMPARE(v.messages->m_messages[0].text,
               std::string("Please enter a number between 0.01 and 99.99."));
      QVERIFY(d.isVisible());
      d.reject();
    });
    QVERIFY(v.Bytes() == v.before);
    QCOMPARE(v.doc.m_nUndoLevel, v.level);
  }

  void AGatesDialogIsShorterThanATimers() {
    CPropsView gate(types::kAnd);
    CPropsView timer(types::kOnDelay);
    // Built directly with false for simulation rather than by a double-click, so their sizes can
    // be compared side by side.
    CPropertiesDialog g(gate.doc, *gate.block, false, *gate.messages);
    CPropertiesDialog t(timer.doc, *timer.block, false, *timer.messages);
    g.show();
    t.show();
    QVERIFY(g.height() < t.height());
    // Nothing is cut off: every widget gets at least the size it asks for.
    for (QDialog* d : {static_cast<QDialog*>(&g), static_cast<QDialog*>(&t)}) {
      QVERIFY(d->width() >= d->sizeHint().width());
      QVERIFY(d->height() >= d->sizeHint().height());
    }
  }

  void WhileSimulatingEveryControlIsDisabled() {
    CPropsView v(types::kOnDelay);
    // Passing true builds the dialog as in simulation: the comment, relay and input controls and
    // the whole page are disabled.
    CPropertiesDialog d(v.doc, *v.block, true, *v.messages);
    for (const char* name : {"comment", "relay"}) QVERIFY(!Find<QLineEdit>(d, name)->isEnabled());
    for (const char* name : {"in1", "in2", "in3"}) QVERIFY(!Find<QComboBox>(d, name)->isEnabled());
    QVERIFY(!Find<QWidget>(d, "page")->isEnabled());
  }

  void WeekEditorAddsInOrderAndOkStoresTheTable() {
    CPropsView v(types::kClockSwitch);
    auto* clock = dynamic_cast<CBlockCS*>(v.block);
    v.DoubleClickBlock([&](CPropertiesDialog& d) {
      // Week style enables "setTime" and disables "setDate".
      ClickButton(Find<QRadioButton>(d, "weekStyle"));
      auto* setTime = Find<QPushButton>(d, "setTime");
      QVERIFY(setTime->isEnabled());
      QVERIFY(!Find<QPushButton>(d, "setDate")->isEnabled());
      bool edited = false;
      // "setTime" opens a second modal dialog, so a second zero timer drives it from inside its
      // own event loop, just as the outer one drives the properties dialog.
      QTimer::singleShot(0, [&] {
        WaitUntil([] {
          return qobject_cast<CRecordingTableDialog*>(QApplication::activeModalWidget()) != nullptr;
        });
        auto* table = qobject_cast<CRecordingTableDialog*>(QApplication::activeModalWidget());
        QVERIFY(table);
        std::vector<props::CClockRecord> answers = {
            {true, -1, 501, props::TimeFraction(8, 0, 0)},
            {false, -1, 501, props::TimeFraction(7, 0, 0)},  // before the last: refused
            {false, -1, 501, props::TimeFraction(17, 0, 0)}};
        // Replaces the record prompt: each click on "add" consumes the next prepared answer in
        // order.
        table->m_fnAskRecord = [&](int, const props::CClockRecord&) {
          auto rec = answers.front();
          answers.erase(answers.begin());
          return std::optional(rec);
        };
        auto* add = table->findChild<QPushButton*>("add");
        for (int i = 0; i < 3; ++i) QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(table->Grid()->rowCount(), 3);
        // Row 2 holds the last accepted answer, the 17:00 record, whose day shows as "Monday".
        QCOMPARE(table->Grid()->item(2, 2)->text(), QString("Monday"));
        QCOMPARE(table->Grid()->item(2, 3)->text(), QString("17-0-0"));
        QVERIFY(!table->findChild<QPushButton*>("print")->isEnabled());
        edited = true;
        PressOk(*table);
      });
      QTest::mouseClick(setTime, Qt::LeftButton);
      QVERIFY(edited);
      PressOk(d);
    });
    // The one message is the refusal of the 7:00 record, which came after 8:00.
    QCOMPARE(v.messages->m_messages.size(), size_t{1});
    QCOMPARE(v.messages->m_messages[0].text, std::string(" Date or Time out of Range!"));
    QCOMPARE(clock->m_bWeekStyle, 1);
    QCOMPARE(int(clock->m_nWeekCount), 3);
    QCOMPARE(clock->m_nWeekDays[2], 501);
    QCOMPARE(clock->m_byWeekStatus[2], uint8_t{0});
    QCOMPARE(v.doc.m_nBlocksUsed, 2);
  }

  // Print in a recording editor: disabled while no printer is handed in;
  // with one, the table as the grid shows it goes to the printer, here a PDF
  // file, on as many pages as its rows need.
  void PrintSendsTheTableToThePrinter() {
    QTemporaryDir dir;
    std::vector<props::CClockRecord> rows;
    // 120 rows with alternating status, enough to need more than one page.
    for (int i = 0; i < 120; ++i) rows.push_back({i % 2 == 0, 45000.0 + i, -1, 0.5});
    props::CClockTableEditor editor(false, rows, 127);
    CRecordingMessageHost messages;
    {
      CRecordingTableDialog table(editor, messages);
      QVERIFY(!table.findChild<QPushButton*>("print")->isEnabled());
    }
    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    QStringList printedHeaders;
    qsizetype printedRows = 0;
    int pages = 0;
    // The print button calls this callback with the grid's title, headers and texts. It is reset
    // to empty afterwards so later tests see no printer again.
    SetRecordingTablePrinter([&](QWidget*, const QString& title, const QStringList& headers,
                                 const QList<QStringList>& texts) {
      printedHeaders = headers;
      printedRows = texts.size();
      QPdfWriter writer(pdf);
      pages = PaintTablePages(writer, {title, headers, texts});
    });
    CRecordingTableDialog table(editor, messages);
    auto* print = table.findChild<QPushButton*>("print");
    QVERIFY(print->isEnabled());
    table.show();
    QTest::mouseClick(print, Qt::LeftButton);
    SetRecordingTablePrinter({});
    QCOMPARE(printedHeaders, (QStringList{"Number", "Status", "Date", "Time"}));
    QCOMPARE(printedRows, qsizetype{120});
    QVERIFY(pages >= 2);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Counting "/Type /Page" followed by a newline, a carriage return or a space matches each page
    // object but not "/Type /Pages".
    QCOMPARE(
        bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
        qsizetype(pages));
  }

  // "Update Date" and "Update Week" open right of where a dialog of their
  // size opens over the same window, by 320 and 274 pixels, and only once.
  void RecordingDialogsOpenRightOfTheirPlace() {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 200);
    owner.show();
    // A plain QDialog of the same size and owner marks the default place. The shift is 320 px for
    // the date dialog and 274 px for the week dialog, with no vertical shift.
    for (const auto& [week, shift] : {std::pair{false, 320}, std::pair{true, 274}}) {
      CRecordingDialog dialog(week, 0, props::CClockRecord{}, &owner);
      dialog.show();
      QDialog plain(&owner);
      plain.resize(dialog.size());
      plain.show();
      QCOMPARE(dialog.pos().x() - plain.pos().x(), shift);
      QCOMPARE(dialog.pos().y(), plain.pos().y());
      const QPoint shown = dialog.pos();
      // Hiding and showing again keeps the position, so the shift is applied only once.
      dialog.hide();
      dialog.show();
      QCOMPARE(dialog.pos(), shown);
    }
  }

  // A click into the hour of "Update Date" and the digits typed next set
  // the hour, 10 and 11 as well as 9.
  void TypedHoursReplaceTheHourClickedInto() {
    for (const char* typed : {"10", "11", "09"}) {
      props::CClockRecord rec;
      rec.dTime = props::TimeFraction(8, 30, 0);
      CRecordingDialog dialog(false, 0, rec);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      auto* time = dialog.findChild<QTimeEdit*>(QStringLiteral("time"));
      auto* line = time->findChild<QLineEdit*>();
      QVERIFY(line);
      // One digit's width plus 2 px from the left lands inside the hour section of "08:30".
      const QPoint inHour(line->fontMetrics().horizontalAdvance(QStringLiteral("0")) + 2,
                          line->height() / 2);
      QTest::mouseClick(line, Qt::LeftButton, {}, inHour);
      QCoreApplication::processEvents();
      QTest::keyClicks(line, QString::fromLatin1(typed));
      // The typed digits replace the hour, while the minute stays at 30.
      QCOMPARE(time->time().hour(), QString::fromLatin1(typed).toInt());
      QCOMPARE(time->time().minute(), 30);
    }
  }

  // "Change Block Number" offers OK only for B1 to B127.
  void BlockNumberDialogTakesOneTo127() {
    std::optional<int> answer;
    // AskBlockNumberDialog runs modally, so this timer works the dialog from inside its loop and
    // accepts with 12.
    QTimer::singleShot(0, [] {
      WaitUntil([] { return QApplication::activeModalWidget() != nullptr; });
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* edit = dialog->findChild<QLineEdit*>("newNumber");
      QPushButton* ok = OkButton(*dialog);
      for (const auto& [typed, enabled] :
           {std::pair{"0", false}, {"128", false}, {"127", true}, {"", false}, {"12", true}}) {
        edit->selectAll();
        // An empty entry cannot be typed, so the selected text is deleted with Backspace instead.
        if (*typed) {
          QTest::keyClicks(edit, typed);
        } else {
          QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QVERIFY2(ok->isEnabled() == enabled, typed);
      }
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    answer = AskBlockNumberDialog(nullptr, 5);
    QCOMPARE(answer, std::optional<int>(12));
  }
};

QTEST_MAIN(PropertiesDialogTest)
#include "PropertiesDialogTest.moc"
