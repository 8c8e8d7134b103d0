/*
 * Hosts a CVynView in a Qt scroll area and translates between the two: Qt paint, mouse, key, timer
 * and tooltip events go to the view, and the view's host calls come back as scroll bars, cursors,
 * mouse grabs, timers and dialogs. Painting renders the visible canvas into an image buffer
 * shifted by the scroll position, then copies it to the viewport. Many host calls first try a
 * std::function hook set by the creator and otherwise fall back to a Qt dialog or a plain repaint.
 * Dynamic properties set by the frame are reapplied on every property change, and the palette
 * properties are read when a block is placed.
 */
#include "editor/qt/EditorView.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QVariant>
#include <algorithm>

#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "editor/EditCommands.h"
#include "editor/LineMenu.h"
#include "editor/qt/AnalogDataDialog.h"
#include "editor/qt/KeyMap.h"
#include "editor/qt/PropertiesDialog.h"
#include "editor/qt/QtClipboard.h"
#include "editor/qt/SmallDialogs.h"
#include "editor/qt/ViewCursors.h"
#include "ui/qt/QtDrawContext.h"
#include "ui/qt/QtFonts.h"

namespace nuvel {

namespace {

// The tooltip control's automatic delay.
constexpr int kTooltipDelayMs = 100;

QString Translated(const std::string& text) {
  return QCoreApplication::translate("Nuvel", text.c_str());
}

// Held buttons come from buttons(), so on a release the released button already reads as up.
CMouseEvent ToMouseEvent(const QMouseEvent& e) {
  CMouseEvent ev;
  const QPoint p = e.position().toPoint();
  ev.point = {p.x(), p.y()};
  ev.leftDown = e.buttons().testFlag(Qt::LeftButton);
  ev.rightDown = e.buttons().testFlag(Qt::RightButton);
  ev.ctrl = e.modifiers().testFlag(Qt::ControlModifier);
  ev.shift = e.modifiers().testFlag(Qt::ShiftModifier);
  return ev;
}

}  // namespace

CEditorView::CEditorView(CVynDoc& doc, QWidget* parent) : QAbstractScrollArea(parent), m_doc(doc) {
  // The view gets this widget as its host and is destroyed with it.
  m_pView = std::make_unique<CVynView>(doc, *this);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  // With the bars always shown, the viewport keeps its size as the canvas grows past it.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Move events must arrive without a pressed button for hover and tooltip tracking.
  viewport()->setMouseTracking(true);
  // The whole client area is painted from the buffer: no background erase.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  viewport()->setCursor(MakeViewCursor(ViewCursor::arrow));
  setMinimumSize(200, 150);
  m_tipDelay.setSingleShot(true);
  m_tipDelay.setInterval(kTooltipDelayMs);
  // The delay restarts on each text change, so a tip shows 100 ms after the latest one.
  connect(&m_tipDelay, &QTimer::timeout, this, [this] { ShowTooltip(); });
}

CEditorView::~CEditorView() {
  // Stops every view timer and drops a grab made by SetCapture before the members are destroyed.
  for (const auto& [id, qtId] : m_timers) killTimer(qtId);
  m_timers.clear();
  if (m_bGrabbed) viewport()->releaseMouse();
}

void CEditorView::InitialUpdate() {
  // Guards the single run: showEvent calls this on every show, and FinishLayout calls it too.
  if (m_bInitialised) return;
  m_bInitialised = true;
  m_pView->OnInitialUpdate();
}

void CEditorView::SetLoadedFromFile(bool loaded, const std::string& path) {
  // The layout flag is always passed; an empty path keeps the view's current one.
  m_pView->SetLayoutFromDocument(loaded);
  if (!path.empty()) m_pView->SetPathName(path);
}

void CEditorView::SetMessageHost(std::unique_ptr<CMessageHost> host) {
  m_pMessages = std::move(host);
}

void CEditorView::ApplyProperties() {
  // A property never set reads as an invalid QVariant and leaves the view's setting alone.
  const QVariant layout = property(kLayoutFromDocumentProperty);
  if (layout.isValid()) m_pView->SetLayoutFromDocument(layout.toBool());
  const QVariant path = property(kDocumentPathProperty);
  if (path.isValid()) m_pView->SetPathName(path.toString().toStdString());
}

bool CEditorView::event(QEvent* event) {
  if (event->type() == QEvent::DynamicPropertyChange) {
    // Any dynamic property change reapplies both properties and repaints, whichever one changed.
    ApplyProperties();
    Invalidate();
  }
  return QAbstractScrollArea::event(event);
}

bool CEditorView::OnCommand(int id) {
  if (id == cmd::kPlaceBlock) {
    // Mode and type are read at the moment of the command; unset properties read as 0.
    m_pView->StartPlacing(property(kPaletteModeViewProperty).toInt(),
                          property(kPaletteTypeViewProperty).toInt());
    Invalidate();
    return true;
  }
  // Every other command goes to the view, with a repaint only when the view handled it.
  const bool handled = m_pView->OnCommand(id);
  if (handled) Invalidate();
  return handled;
}

void CEditorView::FinishLayout() {
  // InitialUpdate runs first, so finishing the layout never comes before the view's initial
  // update.
  InitialUpdate();
  m_pView->FinishLayout();
}

void CEditorView::ClearSelection() {
  m_pView->ClearSelection();
  Invalidate();
}

void CEditorView::SelectBlock(int midRelay) {
  // A number with no block changes nothing and does not repaint.
  if (CBlockObj* block = m_pView->GetDocument().FindBlockByMidRelay(midRelay)) {
    m_pView->SelectBlock(*block);
    Invalidate();
  }
}

int CEditorView::CommandState(int id) {
  // Commands EditCommandEnabled answers are never reported as checked; the ones it does not answer
  // fall to the switch.
  if (const auto enabled = EditCommandEnabled(*m_pView, id)) return *enabled ? kEnabled : 0;
  switch (id) {
    case cmd::kPlaceBlock:
    case cmd::kZoomIn:
    case cmd::kZoomOut:
    case cmd::kWireColor:
    case cmd::kWindowColor:
    case cmd::kGridColor:
    case cmd::kLibraryWindowColor:
    case cmd::kZoom150:
    case cmd::kZoom100:
    case cmd::kZoom75:
    case cmd::kZoom50:
    case cmd::kLink:
    case cmd::kAutoRoute:
    case cmd::kManualRoute:
    case cmd::kConnectWithLine:
    case cmd::kConnectWithoutLine:
    case cmd::kConnectCutLine:
    case cmd::kCutLine:
    case cmd::kJoinLine:
    case cmd::kNoLine:
    case cmd::kGoToPartner:
      // Both bits may be set: an enabled and checked command returns kEnabled | kChecked = 3.
      return (m_pView->IsCommandEnabled(id) ? kEnabled : 0) |
             (m_pView->IsCommandChecked(id) ? kChecked : 0);
    default:
      // -1 rather than 0, so the frame can tell an unknown command from a disabled one.
      return -1;
  }
}

// ---- painting ------------------------------------------------------------------

void CEditorView::Render(QImage& image) {
  const qreal dpr = viewport()->devicePixelRatioF();
  // Sized in device pixels: a 400x300 viewport at ratio 1.5 needs a 600x450 image.
  const QSize size = viewport()->size() * dpr;
  if (image.size() != size) {
    // Reallocated only when the size changes; the 1x1 minimum keeps an empty viewport from giving
    // a null image.
    image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // The ratio lets the painter work in logical pixels on the larger image.
    image.setDevicePixelRatio(dpr);
  }
  QPainter painter(&image);
  const CPoint scroll = GetScrollPosition();
  // Shifts drawing into canvas coordinates: with scroll (100, 40), canvas point (100, 40) lands at
  // the viewport's top-left corner.
  painter.translate(-scroll.x, -scroll.y);
  CQtDrawContext dc(painter);
  m_pView->OnDraw(dc);
}

QImage CEditorView::RenderClient() {
  // A fresh image on each call, so the paint buffer is left untouched.
  QImage image;
  Render(image);
  return image;
}

QRect CEditorView::VisibleCanvas() const {
  const CPoint s = GetScrollPosition();
  // The size is the viewport's, taken as canvas units with no zoom applied.
  return QRect(s.x, s.y, viewport()->width(), viewport()->height());
}

void CEditorView::paintEvent(QPaintEvent*) {
  // Draw the whole diagram into the buffer, then copy it in one transfer.
  Render(m_buffer);
  QPainter painter(viewport());
  painter.drawImage(0, 0, m_buffer);
}

// ---- scrolling -------------------------------------------------------------------

void CEditorView::UpdateScrollBars() {
  const QSize client = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // The range is the part that does not fit: a 2000-wide canvas in an 800-wide viewport scrolls 0
  // to 1200; a smaller canvas gives 0.
  h->setRange(0, std::max(0, m_sizeScroll.cx - client.width()));
  v->setRange(0, std::max(0, m_sizeScroll.cy - client.height()));
  // At least 1, so a zero-sized viewport still gets a valid page step.
  h->setPageStep(std::max(client.width(), 1));
  v->setPageStep(std::max(client.height(), 1));
  // The platform's line step: a tenth of a tenth of the canvas.
  h->setSingleStep(std::max(m_sizeScroll.cx / 100, 1));
  v->setSingleStep(std::max(m_sizeScroll.cy / 100, 1));
}

void CEditorView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The ranges depend on the viewport size, so each resize recomputes them.
  UpdateScrollBars();
}

void CEditorView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // The first show runs the initial update at the latest; later shows do nothing.
  InitialUpdate();
}

// The offsets are ignored: paintEvent redraws everything at the scroll bars' new values.
void CEditorView::scrollContentsBy(int, int) {
  viewport()->update();
}

// ---- CViewHost -----------------------------------------------------------------------

void CEditorView::Invalidate() {
  viewport()->update();
}

CRect CEditorView::GetClientRect() const {
  return {0, 0, viewport()->width(), viewport()->height()};
}

CPoint CEditorView::GetScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CEditorView::ScrollToPosition(CPoint pos) {
  // Qt clamps each value to its range and calls scrollContentsBy when a value changes, which
  // repaints.
  horizontalScrollBar()->setValue(pos.x);
  verticalScrollBar()->setValue(pos.y);
}

void CEditorView::SetScrollSizes(CSize canvas) {
  // Kept for UpdateScrollBars, which each resize calls again.
  m_sizeScroll = canvas;
  UpdateScrollBars();
}

void CEditorView::MoveCursorBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  // Moves the real screen cursor; a zero move is skipped.
  QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
}

void CEditorView::SetCursor(ViewCursor cursor) {
  // Skips rebuilding the QCursor when the shape is unchanged.
  if (cursor == m_cursor) return;
  m_cursor = cursor;
  viewport()->setCursor(MakeViewCursor(cursor));
}

void CEditorView::SetCapture(bool capture) {
  // m_bCaptured records every request; m_bGrabbed only grabs made here, so release never undoes a
  // grab Qt holds for a pressed button.
  m_bCaptured = capture;
  // While a button is held Qt keeps the mouse for the view already; a capture
  // without a button (a line drawn click by click) takes it explicitly.
  if (capture && !m_bGrabbed && QApplication::mouseButtons() == Qt::NoButton &&
      viewport()->isVisible()) {
    viewport()->grabMouse();
    m_bGrabbed = true;
  } else if (!capture && m_bGrabbed) {
    viewport()->releaseMouse();
    m_bGrabbed = false;
  }
}

void CEditorView::StartTimer(int id, int periodMs) {
  // Restarting a number kills its old Qt timer first, so no view number maps to two Qt timers.
  KillTimer(id);
  // Negative periods become 0.
  m_timers[id] = startTimer(std::max(periodMs, 0));
}

void CEditorView::KillTimer(int id) {
  auto it = m_timers.find(id);
  if (it == m_timers.end()) return;
  killTimer(it->second);
  m_timers.erase(it);
}

void CEditorView::timerEvent(QTimerEvent* event) {
  // Qt ids are found by value; one not in the map goes to the base class.
  for (const auto& [id, qtId] : m_timers) {
    if (qtId == event->timerId()) {
      const int viewId = id;  // OnTimer may kill the timer and change the map
      m_pView->OnTimer(viewId);
      return;
    }
  }
  QAbstractScrollArea::timerEvent(event);
}

void CEditorView::SetTooltipText(const std::string& text) {
  // An unchanged text does nothing, so repeated moves over one pin do not restart the delay.
  if (text == m_strTooltip) return;
  m_strTooltip = text;
  // Outside hover the text is only stored; no delay starts.
  if (!m_bHover) return;
  if (text.empty()) {
    // An empty text hides the tip at once rather than after the delay.
    m_tipDelay.stop();
    QToolTip::hideText();
    m_strTooltipShown.clear();
  } else {
    m_tipDelay.start();
  }
}

void CEditorView::ShowTooltip() {
  // Both are checked again, since hover or text may have changed during the delay.
  if (!m_bHover || m_strTooltip.empty()) return;
  m_strTooltipShown = m_strTooltip;
  // Translated only when shown; m_strTooltipShown keeps the untranslated text.
  QToolTip::showText(QCursor::pos(), Translated(m_strTooltip), viewport());
}

CMessageHost& CEditorView::Messages() {
  return *m_pMessages;
}

std::optional<COLORREF> CEditorView::ChooseColor(const std::string& title, COLORREF initial) {
  // A set hook replaces the dialog entirely.
  if (m_fnChooseColor) return m_fnChooseColor(title, initial);
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), this, Translated(title));
  // QColorDialog returns an invalid colour on Cancel, reported as no choice.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

void CEditorView::WriteSystemProfileInt(const std::string& section, const std::string& key,
                                        int value) {
  if (m_fnWriteSystemProfileInt) m_fnWriteSystemProfileInt(section, key, value);
}

void CEditorView::RelayoutEmulation() {
  if (m_fnRelayoutEmulation) m_fnRelayoutEmulation();
}

void CEditorView::PublishTerminalStates(const std::vector<CTerminalState>& states) {
  if (m_fnPublishTerminalStates) m_fnPublishTerminalStates(states);
}

CClipboardHost& CEditorView::Clipboard() {
  // Every view shares the one clipboard host instance.
  return CQtClipboardHost::Instance();
}

std::optional<int> CEditorView::AskBlockNumber(int current) {
  if (m_fnAskBlockNumber) return m_fnAskBlockNumber(current);
  return AskBlockNumberDialog(this, current);
}

std::optional<int> CEditorView::AskLineNumber(int current) {
  return AskLineNumberDialog(this, current);
}

std::optional<std::string> CEditorView::AskSearchText(bool byNumber) {
  if (m_fnAskSearchText) return m_fnAskSearchText(byNumber);
  return AskSearchDialog(this, byNumber);
}

void CEditorView::OpenPinPopup(CBlockObj& block, int pin) {
  // Cancel ends here with no change and no repaint.
  const auto choice = AskPinNumberDialog(this);
  if (!choice) return;
  const CPinNumberResult result = ApplyPinNumber(m_doc, block, pin, choice->kind, choice->number);
  // Messages are shown before the applied check, so they appear whether or not the change applied.
  for (const int id : result.messages) Messages().ShowId(id, MsgIcon::error);
  if (result.applied) {
    // Only an applied change marks the document modified and completes the edit; the repaint runs
    // either way.
    m_doc.SetModifiedFlag();
    m_pView->EditComplete();
  }
  Invalidate();
}

bool CEditorView::EditBlockProperties(CBlockObj& block) {
  if (m_fnEditBlockProperties) return m_fnEditBlockProperties(block);
  // Nothing may change while the simulation runs: the dialog only shows.
  const bool readOnly = m_pView->Mode() == EditMode::simulation;
  return RunPropertiesDialog(this, m_doc, block, readOnly, Messages());
}

std::optional<double> CEditorView::AskAnalogData(double volts) {
  if (m_fnAskAnalogData) return m_fnAskAnalogData(volts);
  return CAnalogDataDialog::Ask(this, volts);
}

void CEditorView::SimulationInputsChanged() {
  // Re-emitted as a Qt signal for the frame to connect to.
  emit simulationInputsChanged();
}

void CEditorView::SetSimulating(bool on) {
  if (on) {
    m_pView->EnterSimulation();
  } else {
    m_pView->LeaveSimulation();
  }
}

void CEditorView::UpdateAllViews() {
  if (m_fnUpdateAllViews) {
    m_fnUpdateAllViews();
  } else {
    Invalidate();
  }
}

void CEditorView::ShowContextMenu(ViewMenu menu, CPoint point) {
  if (!m_fnShowContextMenu) return;
  const CPoint scroll = GetScrollPosition();
  // The view gives canvas points; subtracting the scroll gives viewport points: canvas (500, 300)
  // with scroll (200, 100) maps to (300, 200) before mapToGlobal.
  const QPoint client(point.x - scroll.x, point.y - scroll.y);
  m_fnShowContextMenu(menu, viewport()->mapToGlobal(client));
}

// ---- input -----------------------------------------------------------------------------

void CEditorView::mousePressEvent(QMouseEvent* event) {
  // A click takes keyboard focus, so later keys reach keyPressEvent.
  setFocus(Qt::MouseFocusReason);
  const CMouseEvent ev = ToMouseEvent(*event);
  // Only left and right presses reach the view; other buttons are accepted and dropped.
  if (event->button() == Qt::LeftButton) {
    m_pView->OnLButtonDown(ev);
  } else if (event->button() == Qt::RightButton) {
    m_pView->OnRButtonDown(ev);
  }
  event->accept();
}

void CEditorView::mouseReleaseEvent(QMouseEvent* event) {
  // Right-button releases are not passed on.
  if (event->button() == Qt::LeftButton) m_pView->OnLButtonUp(ToMouseEvent(*event));
  event->accept();
}

void CEditorView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pView->OnLButtonDblClk(ToMouseEvent(*event));
  event->accept();
}

void CEditorView::mouseMoveEvent(QMouseEvent* event) {
  // Any move marks hover, which leaveEvent and the viewport's Leave clear.
  m_bHover = true;
  m_pView->OnMouseMove(ToMouseEvent(*event));
  event->accept();
}

void CEditorView::keyPressEvent(QKeyEvent* event) {
  const CKeyEvent key = ToKeyEvent(*event);
  // Keys ToKeyEvent leaves at 0 keep the scroll area's handling, such as arrow-key scrolling.
  if (key.key == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  m_pView->OnKeyDown(key);
  event->accept();
}

void CEditorView::leaveEvent(QEvent* event) {
  m_bHover = false;
  // Stopping the delay keeps a pending tip from appearing after the mouse left.
  m_tipDelay.stop();
  QAbstractScrollArea::leaveEvent(event);
}

bool CEditorView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      // The view decides the text on every mouse move; Qt's own delay is not used.
      event->accept();
      return true;
    case QEvent::Leave:
      // Hover also ends on the viewport's own Leave; the event then still goes to the base class.
      m_bHover = false;
      m_tipDelay.stop();
      break;
    default:
      break;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace nuvel
