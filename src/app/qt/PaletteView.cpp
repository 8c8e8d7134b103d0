/*
 * Paints one palette page and turns mouse input into palette state and a placing request.
 * CToolPalette decides which item is hot, where each picture goes and which type a click chose;
 * this widget repaints, sets the tooltip and emits PaletteMessage. Each cell takes its picture
 * from the shared strip when that strip has the item; otherwise a block or terminal is drawn by
 * hand.
 */
#include "app/qt/PaletteView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/qt/QtText.h"
#include "ui/qt/Pictures.h"

namespace nuvel {

namespace {

// COLORREF keeps red in the lowest byte, then green, then blue: 0x00FF00 gives green 255 with red
// and blue 0.
QColor FromColorref(COLORREF c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// Fractions are cut toward zero: 12.7 becomes 12.
CPoint ToPoint(const QPointF& p) {
  return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

const char* const kGateMarks[] = {"&", ">=1", "1", "=1", "&", ">=1"};
const char* const kFunctionMarks[] = {"TON", "TOF", "TP",  "SR",  "BL", "TONR",
                                      "RS",  "CTU", "CTD", "CLK", "CMP"};

// The body is inset 7 pixels at the sides and 4 at top and bottom. Two input stubs meet it at a
// quarter and three quarters of its height and the output stub at its middle, and a negated output
// adds a small circle at the right edge. Marks longer than three characters, such as TONR, use the
// 7-pixel font to fit.
void DrawBlockCell(QPainter& p, const QSize& cell, const char* mark, bool negated) {
  const QRectF body(7, 4, cell.width() - 14, cell.height() - 8);
  p.setPen(QPen(QColor(30, 30, 30), 1));
  for (double y : {body.top() + body.height() * 0.25, body.top() + body.height() * 0.75})
    p.drawLine(QPointF(0, y), QPointF(body.left(), y));
  p.drawLine(QPointF(body.right(), body.center().y()), QPointF(cell.width(), body.center().y()));
  p.setBrush(QColor(255, 255, 230));
  p.drawRect(body);
  if (negated) {
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(body.right() + 2, body.center().y()), 2, 2);
  }
  QFont font = p.font();
  font.setPixelSize(std::strlen(mark) > 3 ? 7 : 9);
  font.setBold(true);
  p.setFont(font);
  p.drawText(body, Qt::AlignCenter, mark);
}

void DrawTerminalCell(QPainter& p, const QSize& cell, bool input, int number) {
  const QRectF r(1, 1, cell.width() - 2, cell.height() - 2);
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(input ? QColor(200, 225, 255) : QColor(255, 220, 170));
  if (input)
    p.drawRect(r);
  else
    p.drawEllipse(r);
  QFont font = p.font();
  font.setPixelSize(8);
  p.setFont(font);
  p.drawText(r, Qt::AlignCenter, QString("%1%2").arg(input ? "I" : "Q").arg(number));
}

}  // namespace

QPixmap PaletteCellPixmap(int group, int item) {
  const CPaletteGroup& g = PaletteGroup(group);
  const QSize cell(g.cell.cx, g.cell.cy);
  // The palette shows the same pictures as the diagram.
  pictures::CStripInfo info;
  if (pictures::StripInfo(g.strip, info) && item < info.cells) {
    return pictures::CellPixmap(g.strip, item, cell);
  }
  QPixmap pixmap(cell);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (group) {
    case 0:
      // Index 2 and every index from 4 on are negated: item 4 draws "&" with the output circle,
      // item 1 draws ">=1" without one.
      DrawBlockCell(p, cell, kGateMarks[item % 6], item == 2 || item >= 4);
      break;
    case 1:
      DrawBlockCell(p, cell, kFunctionMarks[item % 11], false);
      break;
    default:
      // Group 2 holds inputs and any other group outputs, numbered from 1: group 2 item 0 is I1.
      DrawTerminalCell(p, cell, group == 2, item + 1);
      break;
  }
  return pixmap;
}

CToolView::CToolView(int group, std::function<COLORREF()> background, QWidget* parent)
    : QWidget(parent), m_palette(group), m_background(std::move(background)) {
  setMouseTracking(true);
  // The paint event fills the whole widget first, so Qt need not clear it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setToolTip(Tr(kPaletteFirstTip));
  setMinimumHeight(kPaletteScrollSize.cy);
}

void CToolView::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (m_palette.m_nHotType == 0) return;
  m_palette.m_nHotType = 0;
  update();
}

QSize CToolView::sizeHint() const {
  return {kPaletteScrollSize.cx, kPaletteScrollSize.cy};
}

void CToolView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), FromColorref(m_background ? m_background() : 0x808040));
  const CPaletteGroup& g = m_palette.Info();
  for (int i = 0; i < g.items; ++i) {
    // The highlight goes down before the picture, so the picture stays on top.
    if (m_palette.IsHot(i)) {
      const CRect r = m_palette.HotRect(i, width());
      p.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), FromColorref(kPaletteHotColor));
    }
    const CPoint at = m_palette.PicturePos(i, width());
    p.drawPixmap(at.x, at.y, PaletteCellPixmap(m_palette.Group(), i));
  }
}

void CToolView::mouseMoveEvent(QMouseEvent* event) {
  // Nothing is done when the hot item did not change. An item without a name clears and hides the
  // tooltip.
  if (!m_palette.OnMouseMove(ToPoint(event->position()), width())) return;
  update();
  const QString name = ToQ(m_palette.ItemName(m_palette.m_nHotType));
  setToolTip(name.isEmpty() ? QString() : Tr(name.toStdString()));
  if (name.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
}

void CToolView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const auto type = m_palette.OnLeftButtonDown(ToPoint(event->position()), width())) {
    update();
    emit PaletteMessage(kPlacingMode, *type);
  }
}

}  // namespace nuvel
