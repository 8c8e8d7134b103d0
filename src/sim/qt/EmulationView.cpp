/*
 * Hosts a drawing view in a scroll area. A fixed-size canvas is painted by m_view, and the
 * canvas's events are routed through this view's event filter. The view passes itself to m_view as
 * the host for dialogs, the clipboard, text measuring, timers and deferred loading. Each m_fn
 * hook, when set, replaces its dialog. Toolbar actions and context-menu items all go through
 * OnCommand, which then restarts the element timer, repaints and refreshes the toolbar. An element
 * timer drives Animate with the local time, and an animation timer advances clips by the real
 * elapsed milliseconds.
 */
#include "sim/qt/EmulationView.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "base/CommandIds.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "sim/SimClock.h"
#include "sim/qt/DrawPropertiesDialog.h"
#include "ui/qt/ClipboardBytes.h"
#include "ui/qt/QtDrawContext.h"
#include "ui/qt/QtFonts.h"
#include "ui/qt/UiText.h"

namespace nuvel {

namespace {

// The canvas only paints; its parent view takes its events.
class CCanvas : public QWidget {
 public:
  using QWidget::QWidget;
};

CPoint ToPoint(const QMouseEvent& e) {
  // position() is in floating point, and toPoint rounds it to whole pixels.
  const QPoint p = e.position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

CEmulationView::CEmulationView(CVynDoc& doc, QWidget* parent) : QScrollArea(parent), m_view(doc) {
  setObjectName(QStringLiteral("EmulationView"));
  auto* canvas = new CCanvas;
  canvas->setObjectName(QStringLiteral("EmulationCanvas"));
  // The canvas keeps the full scroll extent whatever the window size, so the scroll area provides
  // the scrolling.
  canvas->setFixedSize(CDrawView::kScrollExtent.cx, CDrawView::kScrollExtent.cy);
  // Tracking delivers moves with no button pressed, which the hand cursor needs.
  canvas->setMouseTracking(true);
  // The filter sends the canvas's paint and mouse events to eventFilter here.
  canvas->installEventFilter(this);
  setWidget(canvas);
  setMinimumSize(200, 150);
  BuildToolbar();
  connect(&m_elementTimer, &QTimer::timeout, this, &CEmulationView::OnElementTimer);
  // The period comes from m_view, and a period of 0 or less leaves the timer stopped.
  RestartElementTimer();
  connect(&m_animationTimer, &QTimer::timeout, this, &CEmulationView::OnAnimationTimer);
}

CEmulationView::~CEmulationView() = default;

CMessageHost& CEmulationView::Messages() {
  // m_pMessages, when set, takes the place of the document host's messages.
  if (m_pMessages) return *m_pMessages;
  return m_view.Document().Host().Messages();
}

void CEmulationView::SetClipboard(std::vector<uint8_t> data) {
  SetClipboardBytes(kDrawClipboardFormat, data);
}

std::vector<uint8_t> CEmulationView::Clipboard() {
  return ClipboardBytes(kDrawClipboardFormat);
}

std::optional<CDrawProperties> CEmulationView::EditProperties(const CDrawProperties& shown,
                                                              unsigned groups) {
  CDrawPropertiesDialog dialog(shown, groups, this);
  // Cancel returns nullopt, and OK returns the values the controls show.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

std::optional<COLORREF> CEmulationView::ChooseColor(COLORREF initial) {
  if (m_fnChooseColor) return m_fnChooseColor(initial);
  const QColor c = QColorDialog::getColor(ToQColor(initial), this, Tr("Set Window Color"));
  // An invalid colour is what a cancelled QColorDialog returns.
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<std::string> CEmulationView::AskText(const std::string& initial) {
  if (m_fnAskText) return m_fnAskText(initial);
  // The dotted frame is gone: the canvas shows so behind the dialog.
  widget()->update();
  bool ok = false;
  // The stored text is decoded into a QString for the field and encoded back on OK.
  const QString text = QInputDialog::getText(this, Tr("Text"), Tr("Text:"), QLineEdit::Normal,
                                             DecodeText(initial), &ok);
  if (!ok) return std::nullopt;
  return EncodeText(text);
}

std::optional<std::string> CEmulationView::AskFile(FileKind kind) {
  if (m_fnAskFile) return m_fnAskFile(kind);
  widget()->update();
  const bool bitmap = kind == FileKind::bitmap;
  // For a bitmap this gives "Bitmap Files (*.bmp);;All Files (*)", one filter per entry in the
  // file dialog.
  const QString filter = (bitmap ? Tr("Bitmap Files (*.bmp)") : Tr("Avi Files (*.avi)")) +
                         QStringLiteral(";;") + Tr("All Files (*)");
  const QString path = QFileDialog::getOpenFileName(this, Tr("Open"), QString(), filter);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return std::nullopt;
  // encodeName turns the path into the file system's 8-bit encoding.
  return QFile::encodeName(path).toStdString();
}

CSize CEmulationView::TextExtent(const CFontRequest& font, const std::string& text) {
  // A 1×1 image only provides a painter to select the font into. Nothing is drawn on it.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  CQtDrawContext dc(painter);
  dc.SelectFont(font);
  return dc.GetTextExtent(text);
}

void CEmulationView::CreateAnimation(CDrawAvi& /*avi*/) {
  // The clip was loaded by the object itself; the view plays it.
  StartAnimations();
  widget()->update();
}

int CEmulationView::StartElementTimer(int intervalMs) {
  // One timer for every element: the last one loaded sets its period.
  if (intervalMs > 0) m_elementTimer.start(intervalMs);
  return kElementTimerId;
}

void CEmulationView::LoadObjectsLater() {
  // Requests made before the event loop runs are merged into one load.
  if (m_bLoadQueued) return;
  m_bLoadQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is cleared before loading, so a request made during the load queues another.
        m_bLoadQueued = false;
        // Only opening the view reports pictures that do not load; a list an
        // undo put back holds the same pictures again.
        const bool quiet = m_bOpened;
        m_bOpened = true;
        if (m_view.LoadObjects(*this, quiet)) widget()->update();
      },
      Qt::QueuedConnection);
}

void CEmulationView::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  // A load runs on the first showing, and again whenever m_view still has objects to load.
  if (!m_bOpened || m_view.NeedsLoading()) LoadObjectsLater();
}

bool CEmulationView::OnCommand(int id) {
  // A command m_view does not handle changes nothing here.
  if (!m_view.OnCommand(id, *this)) return false;
  RestartElementTimer();
  widget()->update();
  UpdateToolbar();
  return true;
}

void CEmulationView::BuildToolbar() {
  // The drawing toolbar (resource 139): the tools, one choice shared by all views.
  struct Tool {
    int id;
    const char* text;
  };
  static constexpr Tool kTools[] = {
      {cmd::kToolSelect, QT_TRANSLATE_NOOP("Nuvel", "Select")},
      {cmd::kToolLine, QT_TRANSLATE_NOOP("Nuvel", "Line")},
      {cmd::kToolRectangle, QT_TRANSLATE_NOOP("Nuvel", "Rectangle")},
      {cmd::kToolCircle, QT_TRANSLATE_NOOP("Nuvel", "Circle")},
      {cmd::kToolEllipse, QT_TRANSLATE_NOOP("Nuvel", "Ellipse")},
      {cmd::kToolPolygon, QT_TRANSLATE_NOOP("Nuvel", "Polygon")},
      {cmd::kToolText, QT_TRANSLATE_NOOP("Nuvel", "Text")},
      {cmd::kToolBitmap, QT_TRANSLATE_NOOP("Nuvel", "Bitmap")},
      {cmd::kToolAvi, QT_TRANSLATE_NOOP("Nuvel", "Avi")},
      {cmd::kToolElbow, QT_TRANSLATE_NOOP("Nuvel", "Elbow")},
  };
  m_pToolbar = new QToolBar(this);
  m_pToolbar->setObjectName(QStringLiteral("DrawingToolbar"));
  // Text-only buttons, since the tools have no icons.
  m_pToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const Tool& tool : kTools) {
    QAction* a = m_pToolbar->addAction(Tr(tool.text));
    a->setCheckable(true);
    a->setData(tool.id);
    // The id is captured by value, so each action sends its own command.
    connect(a, &QAction::triggered, this, [this, id = tool.id] { OnCommand(id); });
  }
  // The top viewport margin leaves room for the toolbar, and resizeEvent places the toolbar in
  // that strip.
  setViewportMargins(0, m_pToolbar->sizeHint().height(), 0, 0);
  UpdateToolbar();
}

void CEmulationView::UpdateToolbar() {
  for (QAction* a : m_pToolbar->actions()) {
    // Bit 0 of the state enables the action and bit 1 checks it. For example, 3 gives an action
    // that is enabled and checked.
    const int state = CommandState(a->data().toInt());
    const bool enabled = (state & 1) != 0;
    const bool checked = (state & 2) != 0;
    // Each property is only set when it differs from the state the action already shows.
    if (a->isEnabled() != enabled) a->setEnabled(enabled);
    if (a->isChecked() != checked) a->setChecked(checked);
  }
}

void CEmulationView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  const QRect inside = contentsRect();
  // The toolbar spans the inner width at the top, over the margin made in BuildToolbar.
  m_pToolbar->setGeometry(inside.left(), inside.top(), inside.width(),
                          m_pToolbar->sizeHint().height());
}

int CEmulationView::CommandState(int id) {
  return m_view.CommandState(id, *this);
}

void CEmulationView::ShowContextMenu(const QPoint& global) {
  // Context menu 109: the shapes' popup, or the elbows' with the Style submenu.
  struct Item {
    int id;
    const char* text;
  };
  static constexpr Item kEdit[] = {{cmd::kEditCut, QT_TRANSLATE_NOOP("Nuvel", "Cu&t")},
                                   {cmd::kEditCopy, QT_TRANSLATE_NOOP("Nuvel", "&Copy")},
                                   {cmd::kEditDelete, QT_TRANSLATE_NOOP("Nuvel", "&Delete")}};
  static constexpr Item kShapeOnly[] = {
      {cmd::kProperties, QT_TRANSLATE_NOOP("Nuvel", "Proper&ties...")},
      {cmd::kFillGradualColor, QT_TRANSLATE_NOOP("Nuvel", "&Fill gradual color")}};
  static constexpr Item kOrder[] = {
      {cmd::kDisplayFront, QT_TRANSLATE_NOOP("Nuvel", "&Display front")},
      {cmd::kDisplayRear, QT_TRANSLATE_NOOP("Nuvel", "Display rear")}};
  // The first three styles are consecutive ids from kElbowLeftBottom, and the fourth has an id of
  // its own.
  static constexpr Item kStyles[] = {
      {cmd::kElbowLeftBottom, QT_TRANSLATE_NOOP("Nuvel", "&Left->Bottom")},
      {cmd::kElbowLeftBottom + 1, QT_TRANSLATE_NOOP("Nuvel", "&Bottom->Right")},
      {cmd::kElbowLeftBottom + 2, QT_TRANSLATE_NOOP("Nuvel", "&Right->Top")},
      {cmd::kElbowTopLeft, QT_TRANSLATE_NOOP("Nuvel", "&Top->Left")}};
  QMenu menu(this);
  auto add = [&](QMenu& to, const Item& item) {
    QAction* a = to.addAction(Tr(item.text));
    const int state = CommandState(item.id);
    a->setData(item.id);
    a->setEnabled((state & 1) != 0);
    // An item is only made checkable when its bit 1 is set, so unchecked items show no check box.
    a->setCheckable((state & 2) != 0);
    a->setChecked((state & 2) != 0);
  };
  for (const Item& item : kEdit) add(menu, item);
  // A non-negative elbow style puts the Style submenu in place of Properties and gradual fill.
  if (m_view.Selection().ElbowStyle() >= 0) {
    QMenu* styles = menu.addMenu(Tr("Style"));
    for (const Item& item : kStyles) add(*styles, item);
  } else {
    for (const Item& item : kShapeOnly) add(menu, item);
  }
  for (const Item& item : kOrder) add(menu, item);
  // exec returns null when the menu is dismissed, and then no command runs.
  if (QAction* chosen = menu.exec(global)) OnCommand(chosen->data().toInt());
}

bool CEmulationView::OnMousePress(QMouseEvent& e) {
  const CPoint point = ToPoint(e);
  const bool simulating = m_view.Mode() == DisplayMode::simulation;
  if (e.button() == Qt::RightButton && m_view.IsDrawing()) {
    // The right button drops a drawing in progress, as Escape does.
    m_view.CancelDraw();
    widget()->update();
    return true;
  }
  if (e.button() == Qt::RightButton) {
    // The menu works on the object under the mouse.
    if (!simulating) {
      CDrawObj* hit = m_view.ObjectAt(point);
      // An unselected object under the mouse is selected alone before the menu opens.
      // Right-clicking an object already selected keeps a multiple selection.
      if (hit && !m_view.Selection().IsSelected(hit) && m_view.SelectAt(point, false)) {
        widget()->update();
      }
    }
    ShowContextMenu(e.globalPosition().toPoint());
    return true;
  }
  if (e.button() != Qt::LeftButton) return false;
  if (!simulating) {
    const bool add = (e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    // A plain click tries to start drawing with the current tool. With Ctrl or Shift it only does
    // so while a drawing is in progress. When BeginDraw declines, the click selects instead,
    // adding to the selection when a modifier is held.
    if ((!add || m_view.IsDrawing()) && m_view.BeginDraw(point, *this)) {
      widget()->update();
      return true;
    }
    if (m_view.SelectAt(point, add)) widget()->update();
    return true;
  }
  const auto ask = [this](double volts) -> std::optional<double> {
    // Without m_fnAskAnalogData no value is asked for, and m_view receives nullopt.
    return m_fnAskAnalogData ? m_fnAskAnalogData(volts) : std::nullopt;
  };
  if (m_view.OnLButtonDown(point, ask)) {
    widget()->update();
    // The signal only fires when m_view reports that the click changed something in simulation.
    emit simulationInputsChanged();
  }
  return true;
}

bool CEmulationView::OnDoubleClick(QMouseEvent& e) {
  if (e.button() != Qt::LeftButton || m_view.Mode() == DisplayMode::simulation) {
    // Right clicks, and any double click in simulation, are handled as single presses.
    return OnMousePress(e);
  }
  m_view.OnLButtonDblClk(ToPoint(e), *this);
  // The double click may have edited an element, so its timer period is read again.
  RestartElementTimer();
  widget()->update();
  UpdateToolbar();
  return true;
}

void CEmulationView::RestartElementTimer() {
  const int interval = m_view.ElementInterval();
  // Zero or a negative interval means no element needs ticks, so the timer stops.
  if (interval <= 0) {
    m_elementTimer.stop();
    return;
  }
  m_elementTimer.start(interval);
}

void CEmulationView::OnElementTimer() {
  if (!isVisible()) return;
  // Hidden views skip the tick, and only a changed frame is repainted.
  if (m_view.Animate(CRealSimClock().LocalTime())) widget()->update();
}

void CEmulationView::StartAnimations() {
  const int period = m_view.AnimationPeriod();
  if (period <= 0) {
    m_animationTimer.stop();
    return;
  }
  // The elapsed-time clock starts only when the timer is not already running, so time already
  // counted is kept.
  if (!m_animationTimer.isActive()) m_animationClock.start();
  // The timer is only restarted when its period changed, so a running tick is not pushed back.
  if (!m_animationTimer.isActive() || m_animationTimer.interval() != period) {
    m_animationTimer.start(period);
  }
}

void CEmulationView::OnAnimationTimer() {
  // The clips move on by the time that really passed, so a late tick does
  // not slow them down.
  const qint64 elapsed = m_animationClock.restart();
  if (isVisible() && m_view.AdvanceAnimations(elapsed)) widget()->update();
  // The period is checked again after each tick, and 0 stops the timer once no clip needs it.
  StartAnimations();
}

QImage CEmulationView::RenderCanvas() {
  // The image has the canvas's full fixed size, not the visible part.
  QImage image(widget()->size(), QImage::Format_RGB32);
  QPainter painter(&image);
  PaintCanvas(painter);
  return image;
}

void CEmulationView::PaintCanvas(QPainter& painter) {
  CQtDrawContext dc(painter);
  m_view.OnDraw(dc, {0, 0, widget()->width(), widget()->height()});
}

bool CEmulationView::eventFilter(QObject* watched, QEvent* event) {
  // Only the canvas's events are handled here, and everything else goes to QScrollArea.
  if (watched != widget()) return QScrollArea::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(widget());
      PaintCanvas(painter);
      // An undo may have put back a list of objects not loaded yet.
      if (m_view.NeedsLoading()) LoadObjectsLater();
      // The tool is shared: another view may have changed it.
      UpdateToolbar();
      // The event counts as handled, so the canvas does no painting of its own.
      return true;
    }
    case QEvent::MouseButtonPress:
      return OnMousePress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return OnDoubleClick(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Only a left release that ends a drawing in progress is used.
      if (e->button() != Qt::LeftButton || !m_view.IsDrawing()) return false;
      m_view.EndDraw(ToPoint(*e), *this);
      widget()->update();
      return true;
    }
    case QEvent::MouseMove: {
      if (m_view.IsDrawing()) {
        m_view.DragTo(ToPoint(*static_cast<QMouseEvent*>(event)));
        widget()->update();
        return true;
      }
      // With no drawing in progress, a move only changes the cursor, and the event passes on.
      const bool hand = m_view.IsHandCursorAt(ToPoint(*static_cast<QMouseEvent*>(event)));
      widget()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
      return false;
    }
    default:
      return false;
  }
}

void CEmulationView::keyPressEvent(QKeyEvent* event) {
  // Escape only cancels a drawing in progress, and every other key goes to QScrollArea.
  if (event->key() == Qt::Key_Escape && m_view.IsDrawing()) {
    m_view.CancelDraw();
    widget()->update();
    return;
  }
  QScrollArea::keyPressEvent(event);
}

}  // namespace nuvel
