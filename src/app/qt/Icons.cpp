/*
 * Paints the toolbar icons and the block placing cursor with QPainter instead of loading image
 * files. MakeToolIcon draws each icon twice into a transparent pixmap, at device pixel ratio 1 and
 * 2, so one drawing routine serves normal and high-density screens. Draw picks the picture for
 * each ToolIcon and builds it from helpers for a dog-eared page, an arrow with a head and a small
 * controller box. All coordinates live in one 24-unit logical square, and the palette colours are
 * shared by every icon.
 */
#include "app/qt/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nuvel {

namespace {

// Logical edge of every icon; Draw's coordinates assume 0 to 24 on both axes, and a pixmap is
// kSize times the scale in device pixels.
constexpr int kSize = 24;
const QColor kInk(40, 48, 60);
const QColor kPaper(250, 250, 246);
const QColor kBlue(52, 101, 164);
const QColor kGreen(56, 142, 60);
const QColor kRed(200, 48, 40);
const QColor kAmber(230, 160, 30);

// A sheet whose top-right corner is cut off 5 units, filled with paper, with the two fold lines;
// the outline uses the caller's current pen. For QRectF(5, 2, 14, 19) the right edge is 19, so the
// cut runs from (14, 2) to (19, 7).
void Page(QPainter& p, QRectF r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 5, r.top());
  path.lineTo(r.right(), r.top() + 5);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
  p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
  p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// The line is normalised to the unit direction d, with n perpendicular to it; each head stroke
// goes 4 units back along d and 3.5 units sideways, and save/restore keeps the thick pen from
// leaking into later drawing.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
  p.save();
  p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - d * 4 + n * 3.5);
  p.drawLine(to, to - d * 4 - n * 3.5);
  p.restore();
}

// A small controller: a box with a row of terminals and a display.
void Controller(QPainter& p, QRectF r) {
  p.setBrush(QColor(214, 220, 226));
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setBrush(QColor(120, 170, 120));
  // The display band spans the box's width less 2 units per side and the top 35% of its height.
  p.drawRect(QRectF(r.left() + 2, r.top() + 3, r.width() - 4, r.height() * 0.35));
  // Three terminal dots spread evenly near the bottom; for width 10 the step is (10 - 6) / 2 = 2,
  // giving x at left + 3, 5 and 7.
  for (int i = 0; i < 3; ++i)
    p.drawPoint(QPointF(r.left() + 3 + i * (r.width() - 6) / 2, r.bottom() - 2));
}

void Draw(QPainter& p, ToolIcon icon) {
  // Default outline pen; cases that switch pens for a detail either end there or set this pen
  // back, as the link case does.
  p.setPen(QPen(kInk, 1.2));
  switch (icon) {
    case ToolIcon::fileNew:
      Page(p, QRectF(5, 2, 14, 19));
      // An amber plus sign at the lower right marks the page as new.
      p.setPen(QPen(kAmber, 1.6));
      p.drawLine(QPointF(17, 15), QPointF(17, 22));
      p.drawLine(QPointF(13.5, 18.5), QPointF(20.5, 18.5));
      break;
    case ToolIcon::fileOpen: {
      p.setBrush(kAmber.lighter(130));
      p.drawRect(QRectF(2, 6, 17, 14));
      // The slanted lid is drawn after the back so it covers the folder's lower part.
      QPolygonF lid({QPointF(5, 10), QPointF(22, 10), QPointF(19, 20), QPointF(2, 20)});
      p.setBrush(kAmber);
      p.drawPolygon(lid);
      break;
    }
    case ToolIcon::fileSave:
      p.setBrush(kBlue);
      p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(6, 3, 12, 7));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(7, 14, 10, 7));
      break;
    case ToolIcon::frame:
      p.setBrush(kPaper);
      p.drawRect(QRectF(2, 3, 20, 18));
      p.setBrush(kBlue.lighter(150));
      p.drawRect(QRectF(2, 3, 7, 18));
      p.setBrush(kBlue);
      p.drawRect(QRectF(2, 3, 20, 3));
      break;
    case ToolIcon::link:
      p.setPen(QPen(kBlue, 2));
      p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(12, 6), QPointF(12, 18), QPointF(20, 18)}));
      // The pen is reset so the two end dots get ink outlines rather than the thick blue line.
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(kRed);
      p.drawEllipse(QPointF(4, 6), 2.5, 2.5);
      p.drawEllipse(QPointF(20, 18), 2.5, 2.5);
      break;
    case ToolIcon::cut:
      p.setPen(QPen(kInk, 1.6));
      p.drawLine(QPointF(8, 2), QPointF(15, 15));
      p.drawLine(QPointF(16, 2), QPointF(9, 15));
      // No brush, so the scissor handles are rings, not filled discs.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kRed, 1.8));
      p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
      p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
      break;
    case ToolIcon::copy:
      Page(p, QRectF(3, 2, 12, 15));
      // The second page is drawn last, so it covers part of the first.
      Page(p, QRectF(9, 7, 12, 15));
      break;
    case ToolIcon::paste:
      p.setBrush(QColor(176, 130, 80));
      p.drawRoundedRect(QRectF(3, 4, 15, 18), 1.5, 1.5);
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(QRectF(7, 2, 7, 4));
      Page(p, QRectF(10, 9, 11, 13));
      break;
    case ToolIcon::print:
      Page(p, QRectF(7, 2, 10, 8));
      p.setBrush(QColor(190, 194, 200));
      p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(6, 15, 12, 7));
      p.setBrush(kGreen);
      p.drawEllipse(QPointF(18.5, 12), 1, 1);
      break;
    case ToolIcon::read:
      Controller(p, QRectF(1, 3, 10, 13));
      Page(p, QRectF(15, 8, 8, 13));
      // For Read the arrow points from the controller to the page; Write below uses the opposite
      // order and a blue arrow.
      Arrow(p, QPointF(8, 20), QPointF(15, 14), kGreen);
      break;
    case ToolIcon::write:
      Page(p, QRectF(1, 3, 8, 13));
      Controller(p, QRectF(13, 8, 10, 13));
      Arrow(p, QPointF(6, 20), QPointF(14, 14), kBlue);
      break;
    case ToolIcon::simulation:
      p.setBrush(kPaper);
      p.drawRect(QRectF(2, 4, 20, 16));
      p.setPen(QPen(kGreen, 1.8));
      // A square wave standing for signals changing over time.
      p.drawPolyline(QPolygonF({QPointF(4, 16), QPointF(8, 16), QPointF(8, 8), QPointF(13, 8),
                                QPointF(13, 16), QPointF(17, 16), QPointF(17, 8), QPointF(20, 8)}));
      break;
    case ToolIcon::diagnosis:
      Controller(p, QRectF(2, 2, 12, 15));
      // The lens is translucent white (alpha 140) so the controller still shows through it.
      p.setBrush(QColor(255, 255, 255, 140));
      p.setPen(QPen(kInk, 1.8));
      p.drawEllipse(QPointF(14, 14), 5, 5);
      p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(18, 18), QPointF(22, 22));
      break;
    case ToolIcon::stop:
      p.setBrush(kRed);
      p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
      break;
    case ToolIcon::run: {
      p.setBrush(kGreen);
      p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(20, 12), QPointF(6, 20)}));
      break;
    }
    case ToolIcon::monitor:
      p.setBrush(QColor(60, 66, 76));
      p.drawRoundedRect(QRectF(2, 3, 20, 14), 1.5, 1.5);
      p.setPen(QPen(QColor(120, 230, 120), 1.6));
      p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(8, 12), QPointF(10, 6), QPointF(13, 14),
                                QPointF(15, 10), QPointF(20, 10)}));
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(150, 150, 150));
      p.drawRect(QRectF(9, 17, 6, 3));
      p.drawRect(QRectF(6, 20, 12, 2));
      break;
  }
}

}  // namespace

QIcon MakeToolIcon(ToolIcon icon) {
  QIcon result;
  // Scale 1 gives a 24-pixel image and scale 2 a 48-pixel one; QIcon then picks the one that fits
  // the screen's density.
  for (int scale : {1, 2}) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    // With the ratio set the painter works in logical units, so the same Draw coordinates fill the
    // double-size pixmap.
    pixmap.setDevicePixelRatio(scale);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, icon);
    result.addPixmap(pixmap);
  }
  return result;
}

// A crosshair drawn first white and 3 wide, then black and 1 wide so it shows on light and dark
// backgrounds, with a small block outline and its pin stubs at the lower right; the hotspot (8, 8)
// is the crosshair's centre.
QCursor MakePlacingCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(8, 0, 8, 16);
  p.drawLine(0, 8, 16, 8);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(8, 0, 8, 16);
  p.drawLine(0, 8, 16, 8);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(13, 13, 14, 16);
  p.drawLine(10, 18, 13, 18);
  p.drawLine(10, 24, 13, 24);
  p.drawLine(27, 21, 30, 21);
  return QCursor(pixmap, 8, 8);
}

}  // namespace nuvel
