#include "sim/qt/EmulationView.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "base/CommandIds.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "sim/SimClock.h"
#include "ui/qt/ClipboardBytes.h"
#include "ui/qt/QtDrawContext.h"

namespace nuvel {

namespace {

// The canvas only paints; its parent view takes its events.
class CCanvas : public QWidget {
 public:
  using QWidget::QWidget;
};

CPoint ToPoint(const QMouseEvent& e) {
  const QPoint p = e.position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

CEmulationView::CEmulationView(CVynDoc& doc, QWidget* parent) : QScrollArea(parent), m_view(doc) {
  setObjectName(QStringLiteral("EmulationView"));
  auto* canvas = new CCanvas;
  canvas->setObjectName(QStringLiteral("EmulationCanvas"));
  canvas->setFixedSize(CDrawView::kScrollExtent.cx, CDrawView::kScrollExtent.cy);
  canvas->setMouseTracking(true);
  canvas->installEventFilter(this);
  setWidget(canvas);
  setMinimumSize(200, 150);
  connect(&m_elementTimer, &QTimer::timeout, this, &CEmulationView::OnElementTimer);
  RestartElementTimer();
}

CEmulationView::~CEmulationView() = default;

CMessageHost& CEmulationView::Messages() {
  if (m_pMessages) return *m_pMessages;
  return m_view.Document().Host().Messages();
}

void CEmulationView::SetClipboard(std::vector<uint8_t> data) {
  SetClipboardBytes(kDrawClipboardFormat, data);
}

std::vector<uint8_t> CEmulationView::Clipboard() {
  return ClipboardBytes(kDrawClipboardFormat);
}

bool CEmulationView::OnCommand(int id) {
  if (!m_view.OnCommand(id, *this)) return false;
  RestartElementTimer();
  widget()->update();
  return true;
}

int CEmulationView::CommandState(int id) {
  return m_view.CommandState(id, *this);
}

void CEmulationView::ShowContextMenu(const QPoint& global) {
  // The shapes' menu, or the elbows' with their four styles.
  struct Item {
    int id;
    const char* text;
  };
  static constexpr Item kShapes[] = {{cmd::kEditCut, "Cu&t"},
                                     {cmd::kEditCopy, "&Copy"},
                                     {cmd::kEditDelete, "&Delete"},
                                     {drawcmd::kDisplayFront, "&Display front"},
                                     {drawcmd::kDisplayRear, "Display rear"}};
  static constexpr Item kStyles[] = {{32825, "&Left->Bottom"},
                                     {32826, "&Bottom->Right"},
                                     {32827, "&Right->Top"},
                                     {32828, "&Top->Left"}};
  auto translated = [](const char* text) { return QCoreApplication::translate("Nuvel", text); };
  QMenu menu(this);
  auto add = [&](QMenu& to, const Item& item) {
    QAction* a = to.addAction(translated(item.text));
    const int state = CommandState(item.id);
    a->setData(item.id);
    a->setEnabled((state & 1) != 0);
    a->setCheckable((state & 2) != 0);
    a->setChecked((state & 2) != 0);
  };
  for (const Item& item : kShapes) add(menu, item);
  if (m_view.Selection().ElbowStyle() >= 0) {
    QMenu* styles = menu.addMenu(translated("Style"));
    for (const Item& item : kStyles) add(*styles, item);
  }
  if (QAction* chosen = menu.exec(global)) OnCommand(chosen->data().toInt());
}

void CEmulationView::RestartElementTimer() {
  const int interval = m_view.ElementInterval();
  if (interval <= 0) {
    m_elementTimer.stop();
    return;
  }
  m_elementTimer.start(interval);
}

void CEmulationView::OnElementTimer() {
  if (!isVisible()) return;
  if (m_view.Animate(CRealSimClock().LocalTime())) widget()->update();
}

QImage CEmulationView::RenderCanvas() {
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
  if (watched != widget()) return QScrollArea::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(widget());
      PaintCanvas(painter);
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() == Qt::RightButton) {
        ShowContextMenu(e->globalPosition().toPoint());
        return true;
      }
      if (e->button() != Qt::LeftButton) return false;
      const auto ask = [this](double volts) -> std::optional<double> {
        return m_fnAskAnalogData ? m_fnAskAnalogData(volts) : std::nullopt;
      };
      if (m_view.OnLButtonDown(ToPoint(*e), ask)) {
        widget()->update();
        emit simulationInputsChanged();
      }
      return true;
    }
    case QEvent::MouseMove: {
      const bool hand = m_view.IsHandCursorAt(ToPoint(*static_cast<QMouseEvent*>(event)));
      widget()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace nuvel
