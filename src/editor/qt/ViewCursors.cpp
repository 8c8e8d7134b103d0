/*
 * Draws the editor's own cursor pictures with QPainter and turns them, or Qt's built-in shapes,
 * into QCursor objects. Draw paints one transparent 32-pixel pixmap per ViewCursor value and picks
 * its hot spot, using Outlined so every stroke gets a wider white edge beneath it. Cached keeps
 * each result in a function-static map, so a picture is painted once per value for the rest of the
 * run. MakeViewCursor maps arrow, sizing and wait to Qt shapes and sends every other value to the
 * cache, while ViewCursorPixmap gives out only the six drawn pictures.
 */
#include "editor/qt/ViewCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace nuvel {

namespace {

constexpr int kSize = 32;
const QColor kBlack(20, 20, 20);
const QColor kWire(0, 0, 128);    // the default wire colour
const QColor kPin(21, 101, 192);  // a pin that takes the line
const QColor kRefused(198, 40, 40);

// Draws a path twice: a wide white edge, then the figure itself.
void Outlined(QPainter& p, const QPainterPath& path, const QColor& color, double width,
              const QBrush& fill = Qt::NoBrush) {
  p.setBrush(Qt::NoBrush);
  // The white pen is 2.2 wider, leaving 1.1 pixels of white on each side once the coloured stroke
  // is drawn over it; width 1.4, for example, gives a 3.6-wide white line.
  p.setPen(QPen(Qt::white, width + 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setBrush(fill);
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// Four arms run from `arm` out to 2 pixels from the centre, leaving a 4-pixel gap so the hot-spot
// pixel itself is not covered.
QPainterPath Cross(QPointF c, double arm) {
  QPainterPath path;
  path.moveTo(c.x() - arm, c.y());
  path.lineTo(c.x() - 2, c.y());
  path.moveTo(c.x() + 2, c.y());
  path.lineTo(c.x() + arm, c.y());
  path.moveTo(c.x(), c.y() - arm);
  path.lineTo(c.x(), c.y() - 2);
  path.moveTo(c.x(), c.y() + 2);
  path.lineTo(c.x(), c.y() + arm);
  return path;
}

QPainterPath ArrowHead(QPointF tip, QPointF dir, double len, double half) {
  // n is dir turned a quarter turn, so the base corners sit `half` either side of the point `len`
  // back from the tip; dir must be a unit vector for these lengths to hold.
  const QPointF n(-dir.y(), dir.x());
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(tip - dir * len + n * half);
  path.lineTo(tip - dir * len - n * half);
  path.closeSubpath();
  return path;
}

void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
  // The direction is normalised; for a (9,9) and b (29,29) it is about (0.707, 0.707). The shaft
  // stops 4 pixels short of each tip, so it ends inside the 6-long filled heads.
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  QPainterPath shaft;
  shaft.moveTo(a + d * 4);
  shaft.lineTo(b - d * 4);
  Outlined(p, shaft, kBlack, 1.6);
  Outlined(p, ArrowHead(a, -d, 6, 4), kBlack, 1.0, kBlack);
  Outlined(p, ArrowHead(b, d, 6, 4), kBlack, 1.0, kBlack);
}

struct Drawn {
  QPixmap pixmap;
  QPoint hotSpot;
};

Drawn Draw(ViewCursor cursor) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPoint hot(0, 0);
  switch (cursor) {
    case ViewCursor::windowCorner: {
      // The corner of the active window with a diagonal double arrow.
      QPainterPath corner;
      corner.moveTo(4, 20);
      corner.lineTo(20, 20);
      corner.lineTo(20, 4);
      Outlined(p, corner, kBlack, 2.0);
      DoubleArrow(p, QPointF(9, 9), QPointF(29, 29));
      // The hot spot is the inner angle of the corner, where its two edges meet.
      hot = QPoint(20, 20);
      break;
    }
    case ViewCursor::linkPin: {
      // Cross hairs with a pin square: here a line may start or end.
      Outlined(p, Cross(QPointF(9, 9), 8), kBlack, 1.4);
      QPainterPath pin;
      pin.addRect(QRectF(17, 17, 10, 8));
      Outlined(p, pin, kPin, 1.2, kPin);
      QPainterPath wire;
      wire.moveTo(11, 11);
      wire.lineTo(11, 21);
      wire.lineTo(17, 21);
      Outlined(p, wire, kWire, 1.6);
      hot = QPoint(9, 9);
      break;
    }
    case ViewCursor::link: {
      // Cross hairs trailing a bent wire.
      Outlined(p, Cross(QPointF(9, 9), 8), kBlack, 1.4);
      QPainterPath wire;
      wire.moveTo(12, 12);
      wire.lineTo(22, 12);
      wire.lineTo(22, 28);
      wire.lineTo(30, 28);
      Outlined(p, wire, kWire, 1.6);
      hot = QPoint(9, 9);
      break;
    }
    case ViewCursor::move: {
      // Four arrows.
      const QPointF c(15.5, 15.5);
      QPainterPath shafts;
      shafts.moveTo(c.x() - 10, c.y());
      shafts.lineTo(c.x() + 10, c.y());
      shafts.moveTo(c.x(), c.y() - 10);
      shafts.lineTo(c.x(), c.y() + 10);
      Outlined(p, shafts, kBlack, 1.6);
      for (QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        // Each tip sits 14 from the centre and its base 8 from it, so the shafts, which reach 10,
        // run into the heads.
        Outlined(p, ArrowHead(c + d * 14, d, 6, 4.5), kBlack, 1.0, kBlack);
      }
      hot = QPoint(15, 15);
      break;
    }
    case ViewCursor::place: {
      // Cross hairs carrying a block body.
      Outlined(p, Cross(QPointF(8, 8), 7), kBlack, 1.4);
      QPainterPath body;
      body.addRoundedRect(QRectF(14, 12, 12, 17), 2, 2);
      Outlined(p, body, kBlack, 1.2, QColor(255, 244, 214));
      QPainterPath pins;
      pins.moveTo(11, 17);
      pins.lineTo(14, 17);
      pins.moveTo(11, 24);
      pins.lineTo(14, 24);
      pins.moveTo(26, 20.5);
      pins.lineTo(29, 20.5);
      Outlined(p, pins, kBlack, 1.4);
      hot = QPoint(8, 8);
      break;
    }
    case ViewCursor::refused: {
      // A slashed circle: the move was refused.
      QPainterPath ring;
      ring.addEllipse(QPointF(15.5, 15.5), 10, 10);
      ring.moveTo(8.4, 8.4);
      ring.lineTo(22.6, 22.6);
      Outlined(p, ring, kRefused, 3.0);
      hot = QPoint(15, 15);
      break;
    }
    default:
      // A value without a case here yields a fully transparent picture with its hot spot at the
      // top-left.
      break;
  }
  return {pixmap, hot};
}

const Drawn& Cached(ViewCursor cursor) {
  // std::map keeps its elements in place on later inserts, so references returned earlier stay
  // valid.
  static std::map<ViewCursor, Drawn> cache;
  auto it = cache.find(cursor);
  if (it == cache.end()) it = cache.emplace(cursor, Draw(cursor)).first;
  return it->second;
}

}  // namespace

QPixmap ViewCursorPixmap(ViewCursor cursor) {
  switch (cursor) {
    case ViewCursor::windowCorner:
    case ViewCursor::linkPin:
    case ViewCursor::link:
    case ViewCursor::move:
    case ViewCursor::place:
    case ViewCursor::refused:
      return Cached(cursor).pixmap;
    default:
      return {};
  }
}

QCursor MakeViewCursor(ViewCursor cursor) {
  switch (cursor) {
    case ViewCursor::arrow:
      return QCursor(Qt::ArrowCursor);
    case ViewCursor::sizeWE:
      return QCursor(Qt::SizeHorCursor);
    case ViewCursor::sizeNS:
      return QCursor(Qt::SizeVerCursor);
    case ViewCursor::wait:
      return QCursor(Qt::WaitCursor);
    // Any value not mapped to a Qt shape above is drawn, and its pixmap and hot spot come from the
    // cache.
    default: {
      const Drawn& d = Cached(cursor);
      return QCursor(d.pixmap, d.hotSpot.x(), d.hotSpot.y());
    }
  }
}

}  // namespace nuvel
