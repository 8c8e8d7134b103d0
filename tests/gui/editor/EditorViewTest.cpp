// The editor view's widget under the offscreen platform: it runs the view's
// initial update and layout through its timer, paints the diagram shifted by
// the scroll position, turns mouse and key events into the view's plain
// events (a drag of the active window's right edge, pin tooltips, cursors),
// runs the view's commands for the main frame, and passes the view's
// requests (colour dialog, system profile, messages) to its creator.

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>
#include <map>
#include <memory>

#include "DemoDiagram.h"
#include "base/CommandIds.h"
#include "base/MessageHost.h"
#include "doc/VynDoc.h"
#include "editor/LineMenu.h"
#include "editor/ViewKeys.h"
#include "editor/modes/ViewMode.h"
#include "editor/qt/EditorView.h"
#include "model/BlockFactory.h"
#include "ui/qt/QtDrawContext.h"

using namespace nuvel;

namespace {

// Spins the event loop in 10 ms slices until the predicate holds or `ms` runs out. A timeout
// returns quietly, so a caller that needs the condition asserts it again afterwards, as the first
// test does after waiting on timer 1.
void WaitUntil(const std::function<bool()>& done, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// `button` is the button that changed and `buttons` is the set held after the event, so a release
// passes NoButton and a drag move passes LeftButton. sendEvent delivers the event synchronously,
// so the view has handled it by the time Send returns.
void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF local(pos);
  const QPointF global(target->mapToGlobal(pos));
  // Local and scene position are both `pos`, and only the global position is mapped, so `pos` must
  // already be in viewport coordinates (see Client).
  QMouseEvent event(type, local, local, global, button, buttons, modifiers);
  QApplication::sendEvent(target, &event);
}

// A new 6/4 diagram in a shown view that has run its layout.
struct CShownView {
  CVynDoc doc;
  // Declared after `doc`, so the view is destroyed before the document it was built on.
  std::unique_ptr<CEditorView> view;
  // Filled by the hook installed in the constructor under "section/key". Tests read it with
  // operator[], so a key never written reads as 0 rather than failing.
  std::map<std::string, int> profile;
  // Not owned: it points into the recorder whose ownership passes to the view, and it stays valid
  // only while `view` lives.
  CRecordingMessageHost* messages = nullptr;

  // With `demo` the garage diagram sets its own inputs, outputs and page; otherwise a plain
  // 6-input, 4-output diagram is initialised. The document must be complete before the view is
  // constructed on it.
  explicit CShownView(QSize size = {1300, 900}, bool demo = false) {
    if (demo) {
      demo::BuildDemoDiagram(doc);
    } else {
      doc.m_nInputs = 6;
      doc.m_nOutputs = 4;
      doc.InitNewDiagram();
    }
    view = std::make_unique<CEditorView>(doc);
    auto recorder = std::make_unique<CRecordingMessageHost>();
    messages = recorder.get();
    view->SetMessageHost(std::move(recorder));
    // Captures `this`, so a CShownView must not be copied or moved while the view can still call
    // the hook.
    view->m_fnWriteSystemProfileInt = [this](const std::string& section, const std::string& key,
                                             int value) { profile[section + "/" + key] = value; };
    view->resize(size);
    view->show();
    // Returns once layout timer 1 has stopped, or after 2 s, so later checks see the laid-out
    // logic window.
    WaitUntil([this] { return !view->IsTimerRunning(CVynView::kLayoutTimer); });
  }

  QWidget* Viewport() const { return view->viewport(); }
  // Canvas to viewport client coordinates by subtracting the scroll position. With scroll (100,
  // 50), canvas (1040, 400) becomes client (940, 350); unscrolled, the two are equal.
  QPoint Client(CPoint canvas) const {
    const CPoint s = view->GetScrollPosition();
    return {canvas.x - s.x, canvas.y - s.y};
  }
};

// Records what the idle mode is given.
class CRecordingMode : public CViewMode {
 public:
  // Each handler only records what it is given, so a test can check the order and fields the view
  // passed. Events not overridden keep CViewMode's behaviour.
  void OnKeyDown(CVynView&, const CKeyEvent& key) override { keys.push_back(key); }
  void OnLButtonDblClk(CVynView&, const CMouseInput& in) override { doubleClicks.push_back(in); }
  void OnRButtonDown(CVynView&, const CMouseInput& in) override { rightClicks.push_back(in); }
  std::vector<CKeyEvent> keys;
  std::vector<CMouseInput> doubleClicks;
  std::vector<CMouseInput> rightClicks;
};

}  // namespace

class EditorViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Initialisation happens on the first show, not at construction. The scroll sizes and the
  // welcome tip are set at once, but m_rectLogic is only laid out when timer 1 fires. Each scroll
  // bar's maximum is the scroll size minus the viewport: for a viewport width w, the horizontal
  // maximum is 3360 − w.
  void TheFirstShowRunsTheInitialUpdateAndTimerOneLaysOut() {
    CVynDoc doc;
    doc.InitNewDiagram();
    CEditorView view(doc);
    QVERIFY(!view.IsInitialised());
    view.resize(800, 600);
    view.show();
    QVERIFY(view.IsInitialised());
    QCOMPARE(view.ScrollSizes(), CSize(3360, 2355));
    QVERIFY(view.IsTimerRunning(CVynView::kLayoutTimer));
    QCOMPARE(view.TooltipText(), std::string(CVynView::kWelcomeTip));
    WaitUntil([&] { return !view.IsTimerRunning(CVynView::kLayoutTimer); });
    QVERIFY(!view.IsTimerRunning(CVynView::kLayoutTimer));
    QCOMPARE(doc.m_rectLogic, CRect(70, 70, 1040, 705));
    QCOMPARE(view.horizontalScrollBar()->maximum(), 3360 - view.viewport()->width());
    QCOMPARE(view.verticalScrollBar()->maximum(), 2355 - view.viewport()->height());
  }

  // These entries come from the layout step through m_fnWriteSystemProfileInt. CShownView has
  // already waited for the layout, so they are present when read.
  void TheLayoutWritesThePrinterColoursToTheSystemProfile() {
    CShownView v;
    QCOMPARE(v.profile["Printer/BackColor"], 0xEEFFF7);
    QCOMPARE(v.profile["Printer/ClientColor"], 0xCDD2C8);
    QCOMPARE(v.profile["Printer/BackColor_x"], 10);
    QCOMPARE(v.profile["Printer/ClientColor_x"], 80);
    QCOMPARE(v.profile["Printer/ClientColor_y"], 80);
  }

  // RenderClient paints into a buffer in device pixels, so its size is the viewport size scaled by
  // the device pixel ratio.
  void PaintsTheDiagramShiftedByTheScrollPosition() {
    CShownView v({800, 600});
    QImage image = v.view->RenderClient();
    QCOMPARE(image.size(), v.Viewport()->size() * v.Viewport()->devicePixelRatioF());
    QCOMPARE(image.pixelColor(10, 10), ToQColor(0xEEFFF7));    // the library colour
    QCOMPARE(image.pixelColor(500, 400), ToQColor(0xCDD2C8));  // inside the active window
    QCOMPARE(image.pixelColor(70, 400), QColor(Qt::black));    // its border
    // After scrolling to (100, 50), the window's left border at canvas x 70 lies at client x −30,
    // off screen, so client x 10 is inside the window. The top border at canvas y 70 lands at
    // client y 20.
    v.view->ScrollToPosition({100, 50});
    QCOMPARE(v.view->GetScrollPosition(), CPoint(100, 50));
    QCOMPARE(v.view->VisibleCanvas(),
             QRect(100, 50, v.Viewport()->width(), v.Viewport()->height()));
    image = v.view->RenderClient();
    QCOMPARE(image.pixelColor(10, 400), ToQColor(0xCDD2C8));  // the border is off screen now
    QCOMPARE(image.pixelColor(10, 30), ToQColor(0xCDD2C8));
    QCOMPARE(image.pixelColor(400, 70 - 50), QColor(Qt::black));
    // The grabbed widget shows the same picture the buffer holds.
    const QImage shown = v.Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixelColor(300, 300), image.pixelColor(300, 300));
  }

  // The laid-out window spans x 70 to 1040 and y 70 to 705. Dragging its right edge 100 px moves
  // the right side to 1140, and the height follows in proportion: 635 × 1070 / 970 ≈ 700, so the
  // bottom moves to 770.
  void DraggingTheRightEdgeGrowsTheWindowInTheSheetsProportions() {
    CShownView v;
    const QPoint edge = v.Client({1040, 400});
    Send(v.Viewport(), QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->CurrentCursor(), ViewCursor::sizeWE);
    Send(v.Viewport(), QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(v.view->View().Mode(), EditMode::windowResize);
    QVERIFY(v.view->IsCaptured());
    // LeftButton stays in `buttons` because the button is still held during the drag.
    Send(v.Viewport(), QEvent::MouseMove, edge + QPoint(100, 0), Qt::NoButton, Qt::LeftButton);
    Send(v.Viewport(), QEvent::MouseButtonRelease, edge + QPoint(100, 0), Qt::LeftButton,
         Qt::NoButton);
    QCOMPARE(v.doc.m_rectLogic, CRect(70, 70, 1140, 770));
    QCOMPARE(v.view->View().Mode(), EditMode::idle);
    QVERIFY(!v.view->IsCaptured());
    QCOMPARE(v.view->CurrentCursor(), ViewCursor::arrow);
    QVERIFY(v.doc.m_bModified);
  }

  // 705 is the bottom edge. (1038, 703) is two pixels inside both the right and the bottom edge,
  // which is the corner zone. The corner cursor is a pixmap cursor, which is why its pixmap is not
  // null.
  void TheBottomEdgeAndTheCornerShowTheirCursors() {
    CShownView v;
    Send(v.Viewport(), QEvent::MouseMove, v.Client({500, 705}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->CurrentCursor(), ViewCursor::sizeNS);
    Send(v.Viewport(), QEvent::MouseMove, v.Client({1038, 703}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->CurrentCursor(), ViewCursor::windowCorner);
    QVERIFY(!v.Viewport()->cursor().pixmap().isNull());
    Send(v.Viewport(), QEvent::MouseMove, v.Client({500, 400}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->CurrentCursor(), ViewCursor::arrow);
  }

  // The gate is added straight to the document after the layout. Its body spans x 300 to 335 and y
  // 200 to 250: (315, 225) is in the body, (338, 225) is just right of it on the output pin, and
  // (297, 212) is just left of it on the first input.
  void PinTooltipsNameThePartUnderThePointer() {
    CShownView v;
    auto gate = CreateBlock(300);
    gate->m_pointLeftTop = gate->m_pointAnchor = {300, 200};
    gate->m_nWidth = 35;
    gate->m_nHeight = 50;
    v.doc.AddBlock(std::move(gate));
    Send(v.Viewport(), QEvent::MouseMove, v.Client({315, 225}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->TooltipText(), std::string("AND"));
    Send(v.Viewport(), QEvent::MouseMove, v.Client({338, 225}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->TooltipText(), std::string("Out"));
    Send(v.Viewport(), QEvent::MouseMove, v.Client({297, 212}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->TooltipText(), std::string("In1"));
    Send(v.Viewport(), QEvent::MouseMove, v.Client({600, 500}), Qt::NoButton, Qt::NoButton);
    QCOMPARE(v.view->TooltipText(), std::string());
  }

  // Recording handlers are installed for both idle and simulation, so each event shows which mode
  // received it. The scroll of (40, 30) is added to every client point, e.g. client (210, 110)
  // becomes canvas (250, 140).
  void KeysAndOtherClicksReachTheMode() {
    CShownView v;
    auto mode = std::make_unique<CRecordingMode>();
    CRecordingMode* rec = mode.get();
    v.view->View().SetModeHandler(EditMode::idle, std::move(mode));
    // Double-clicks reach the mode while simulating; otherwise the view handles them.
    auto simulation = std::make_unique<CRecordingMode>();
    CRecordingMode* sim = simulation.get();
    v.view->View().SetModeHandler(EditMode::simulation, std::move(simulation));
    v.view->ScrollToPosition({40, 30});
    QTest::keyClick(v.view.get(), Qt::Key_Delete);
    QTest::keyClick(v.view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(v.view.get(), Qt::Key_Escape, Qt::ShiftModifier);
    // The modifier keys come as keys of their own, as on Windows.
    std::vector<int> codes;
    for (const CKeyEvent& k : rec->keys) codes.push_back(k.key);
    // Ctrl+A arrives as a separate Control key followed by 'A' with ctrl set; Shift+Escape arrives
    // as Shift followed by Escape with shift set.
    QCOMPARE(codes,
             (std::vector<int>{keys::kDelete, keys::kControl, 'A', keys::kShift, keys::kEscape}));
    QVERIFY(rec->keys[2].ctrl && !rec->keys[2].shift);
    QVERIFY(rec->keys[4].shift && !rec->keys[4].ctrl);
    v.view->View().SetMode(EditMode::simulation);
    Send(v.Viewport(), QEvent::MouseButtonDblClick, {200, 100}, Qt::LeftButton, Qt::LeftButton);
    v.view->View().SetMode(EditMode::idle);
    Send(v.Viewport(), QEvent::MouseButtonPress, {210, 110}, Qt::RightButton, Qt::RightButton,
         Qt::ControlModifier);
    QCOMPARE(sim->doubleClicks.size(), size_t(1));
    QCOMPARE(sim->doubleClicks[0].point, CPoint(240, 130));  // canvas = client + scroll
    QCOMPARE(rec->rightClicks.size(), size_t(1));
    QCOMPARE(rec->rightClicks[0].point, CPoint(250, 140));
    QVERIFY(rec->rightClicks[0].ctrl);
  }

  // CommandState returns flag bits, with kChecked set on the current zoom, and −1 for an id the
  // view does not handle; OnCommand returns false for that same id. The first call goes through
  // the meta-object to show OnCommand can be invoked as a slot by name.
  void ZoomCommandsRunAndReportTheirChecks() {
    CShownView v;
    QCOMPARE(v.view->CommandState(cmd::kZoom100), CEditorView::kEnabled | CEditorView::kChecked);
    QCOMPARE(v.view->CommandState(cmd::kZoom50), CEditorView::kEnabled);
    QCOMPARE(v.view->CommandState(57600), -1);
    bool handled = false;
    QVERIFY(QMetaObject::invokeMethod(v.view.get(), "OnCommand", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, handled), Q_ARG(int, cmd::kZoom50)));
    QVERIFY(handled);
    QCOMPARE(v.doc.m_fZoom, 0.5f);
    // Zoom 0.5 halves the laid-out window: 70 → 35, 1040 → 520, and 705 → 352, since 352.5 is
    // truncated.
    QCOMPARE(v.doc.m_rectLogic, CRect(35, 35, 520, 352));
    QCOMPARE(v.view->CommandState(cmd::kZoom50), CEditorView::kEnabled | CEditorView::kChecked);
    QVERIFY(v.view->OnCommand(cmd::kZoomIn));
    QCOMPARE(v.doc.m_fZoom, 0.75f);
    QVERIFY(v.view->OnCommand(cmd::kZoomIn));
    QCOMPARE(v.doc.m_fZoom, 1.0f);
    QVERIFY(!v.view->OnCommand(57600));
  }

  void RealMouseClicksLinkPinsInLineDrawing() {
    CShownView v;
    auto gate = CreateBlock(300);
    gate->m_pointLeftTop = {300, 200};
    gate->m_nWidth = 35;
    gate->m_nHeight = 50;
    // The reference stays valid after the move because the document now owns the same block
    // object.
    CBlockObj& b1 = *gate;
    v.doc.AddBlock(std::move(gate));
    QCOMPARE(v.view->CommandState(cmd::kLink), CEditorView::kEnabled);
    QVERIFY(v.view->OnCommand(cmd::kLink));
    QCOMPARE(v.view->CommandState(cmd::kLink), CEditorView::kEnabled | CEditorView::kChecked);
    // The connect mode in use is the one item of the three that is disabled.
    QCOMPARE(v.view->CommandState(cmd::kConnectWithLine), 0);
    QCOMPARE(v.view->CommandState(cmd::kConnectCutLine), CEditorView::kEnabled);
    // Finds the block by its number and returns the centre of the given pin in client coordinates,
    // or a null point when no block has that number. Here 100 is the number the added gate
    // receives.
    auto pin = [&](int number, int p) {
      for (auto& b : v.doc.m_listBlocks) {
        if (b->m_nNoBlock == number) return v.Client(v.doc.GetBlockPinRect(*b, p)->CenterPoint());
      }
      return QPoint();
    };
    auto click = [&](QPoint at) {
      Send(v.Viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
      Send(v.Viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      Send(v.Viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    const QPoint pairs[][2] = {
        {pin(10, 0), pin(100, 1)}, {pin(11, 0), pin(100, 2)}, {pin(100, 0), pin(50, 2)}};
    // The first click starts a line and captures the mouse. Moving near the target shows the link
    // cursor, and the click on the target pin completes the line and releases the capture.
    for (const auto& pair : pairs) {
      click(pair[0]);
      QVERIFY(v.view->IsCaptured());
      Send(v.Viewport(), QEvent::MouseMove, pair[1] + QPoint(-40, 10), Qt::NoButton, Qt::NoButton);
      QCOMPARE(v.view->CurrentCursor(), ViewCursor::link);
      click(pair[1]);
      QVERIFY(!v.view->IsCaptured());
    }
    QCOMPARE(v.doc.m_listLines.size(), size_t(3));
    QCOMPARE(b1.m_nPinLink, (std::array<int32_t, 4>{13, 1, 2, 23}));
    QVERIFY(v.messages->m_messages.empty());
    // A click past the active window ends line drawing with the message.
    click(pin(12, 0));
    click(v.Client({1200, 300}));
    QCOMPARE(v.view->View().Mode(), EditMode::idle);
    QCOMPARE(v.messages->m_messages.size(), size_t(1));
    QCOMPARE(v.messages->m_messages[0].text,
             std::string("Error: Please point inside active Window."));
  }

  // The hook replaces the dialog and returns a colour only when the initial colour is 0x800000.
  // The window colour starts at 0xCDD2C8, so that command counts as cancelled, while the wire
  // command gets 0x0000FF. Neither command marks the document modified.
  void ColourCommandsUseTheColourDialog() {
    CShownView v({800, 600});
    std::string title;
    v.view->m_fnChooseColor = [&](const std::string& t, COLORREF initial) {
      title = t;
      return initial == 0x800000 ? std::optional<COLORREF>(0x0000FF) : std::nullopt;
    };
    QVERIFY(v.view->OnCommand(cmd::kWindowColor));  // cancelled: nothing changes
    QCOMPARE(v.doc.m_clrWindow, COLORREF(0xCDD2C8));
    QCOMPARE(title, std::string("Set Window Color of Logic Blocks"));
    QVERIFY(v.view->OnCommand(cmd::kWireColor));
    QCOMPARE(v.doc.m_clrWire, COLORREF(0x0000FF));
    QVERIFY(!v.doc.m_bModified);
  }

  // Timers are started, queried and killed by the caller's own numbers. Changing m_rectLogic and
  // then restarting timer 1 shows that a second firing leaves the window as it is.
  void TimersComeBackByTheirNumbers() {
    CShownView v;
    v.view->StartTimer(3, 10);
    QVERIFY(v.view->IsTimerRunning(3));
    v.view->KillTimer(3);
    QVERIFY(!v.view->IsTimerRunning(3));
    // Timer 1 again: the layout does not run twice.
    v.doc.m_rectLogic = {70, 70, 900, 650};
    v.view->StartTimer(CVynView::kLayoutTimer, 10);
    WaitUntil([&] { return !v.view->IsTimerRunning(CVynView::kLayoutTimer); });
    QVERIFY(!v.view->IsTimerRunning(CVynView::kLayoutTimer));
    QCOMPARE(v.doc.m_rectLogic, CRect(70, 70, 900, 650));
  }

  // With kLayoutFromDocumentProperty set, the layout takes m_rectNormLogic as the window instead
  // of computing one, and kDocumentPathProperty becomes the view's path name.
  void AnOpenedDiagramKeepsItsWindowWhenTheFrameSaysSo() {
    CVynDoc doc;
    doc.InitNewDiagram();
    doc.m_rectNormLogic = {70, 70, 900, 620};
    CEditorView view(doc);
    view.setProperty(kLayoutFromDocumentProperty, true);
    view.setProperty(kDocumentPathProperty, QStringLiteral("/tmp/door.wex"));
    view.resize(800, 600);
    view.show();
    WaitUntil([&] { return !view.IsTimerRunning(CVynView::kLayoutTimer); });
    QCOMPARE(doc.m_rectLogic, CRect(70, 70, 900, 620));
    QCOMPARE(view.View().GetPathName(), std::string("/tmp/door.wex"));
  }

  // Capture is taken even with no button held, and QWidget::mouseGrabber shows the viewport holds
  // the grab until it is released.
  void CaptureWithoutAButtonGrabsTheMouse() {
    CShownView v({800, 600});
    v.view->SetCapture(true);
    QVERIFY(v.view->IsCaptured());
    QCOMPARE(QWidget::mouseGrabber(), v.Viewport());
    v.view->SetCapture(false);
    QVERIFY(!v.view->IsCaptured());
    QVERIFY(QWidget::mouseGrabber() == nullptr);
  }

  // The points follow the demo's routes. The RS output runs at y 155, and the branch to the
  // counter bends at x 380. The dot there colours (380, 152) but not (370, 152), so it is taller
  // than the wire and less than 10 px to each side.
  void TheDemoDiagramPaintsItsBlocksAndLines() {
    CShownView v({1120, 790}, true);
    const QImage image = v.view->RenderClient();
    // A wire of the default colour leaves the RS relay's output to the right.
    QCOMPARE(image.pixelColor(320, 155), ToQColor(0x800000));
    // The junction dot where the output branches.
    QCOMPARE(image.pixelColor(380, 155), ToQColor(0x800000));
    QCOMPARE(image.pixelColor(380, 152), ToQColor(0x800000));
    QCOMPARE(image.pixelColor(370, 152), ToQColor(0xCDD2C8));
    // The gate's body picture is inside its cell, not the window colour.
    QVERIFY(image.pixelColor(577, 145) != ToQColor(0xCDD2C8));
    // The output terminal's picture sits on the moved right edge.
    QVERIFY(image.pixelColor(1042, 142) != ToQColor(0xCDD2C8));
  }
};

// Creates the application and runs every private slot in order; each test builds its own document
// and view.
QTEST_MAIN(EditorViewTest)
#include "EditorViewTest.moc"
