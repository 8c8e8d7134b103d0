/*
 * Draws the base drawing calls onto a QPainter the way a Windows device context would. The Select
 * and Set calls only record state in members. Each figure call then turns that state into a Qt
 * pen, brush, composition mode and antialias setting through Prepare, just before it paints.
 * Rectangles and ellipses shrink by one pixel so that the right and bottom edges are left out.
 * Lines that run straight along an axis stay unsmoothed. Text is sized through MapFont and
 * DecodeText. Image cells come from the picture strips: a cached pixmap on an unscaled screen,
 * otherwise painted as vectors.
 */
#include "ui/qt/QtDrawContext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/qt/Pictures.h"
#include "ui/qt/QtFonts.h"

namespace nuvel {

// GetRValue, GetGValue and GetBValue pick the bytes out of 0x00BBGGRR, and the result is always
// fully opaque.
QColor ToQColor(COLORREF c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The alpha channel is dropped, since a COLORREF has no room for it.
COLORREF FromQColor(const QColor& c) {
  return RGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
             static_cast<uint8_t>(c.blue()));
}

namespace {

// Width and height come from the normalized rectangle, so every caller below only has to test for
// a positive size.
QRect ToQRect(const CRect& r) {
  const CRect n = r.Normalized();
  return QRect(n.left, n.top, n.Width(), n.Height());
}

// True when each neighbouring pair of points shares an x or a y value; fewer than two points also
// give true. For example, (0,0),(5,0),(5,5) is axis-aligned, while (0,0),(3,4) is not.
bool AxisAligned(std::span<const CPoint> points) {
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].x != points[i - 1].x && points[i].y != points[i - 1].y) return false;
  }
  return true;
}

// Angle of the ray from the centre to a point, counter-clockwise from 3
// o'clock as Qt counts it (y grows downwards on the device).
double RayAngle(QPointF centre, CPoint p) {
  // The y difference is flipped because device y grows downwards. With the centre at (0,0) and the
  // point at (0,-10), atan2(10,0) gives 90 degrees, which is 12 o'clock.
  return qRadiansToDegrees(std::atan2(centre.y() - p.y, p.x - centre.x()));
}

}  // namespace

CQtDrawContext::CQtDrawContext(QPainter& painter, bool printing)
    : m_p(painter), m_bPrinting(printing) {}

// Only engines that report RasterOpModes can XOR; a painter with no engine also gives false, and
// XOR figures then draw normally.
bool CQtDrawContext::CanXor() const {
  const QPaintEngine* engine = m_p.paintEngine();
  return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

void CQtDrawContext::SelectPen(PenStyle style, int width, COLORREF color) {
  m_penStyle = style;
  // A width of zero or less is drawn one pixel wide, and later maths such as the odd-width test
  // relies on this value being at least 1.
  m_nPenWidth = std::max(width, 1);
  m_clrPen = color;
}

void CQtDrawContext::SelectBrush(COLORREF color) {
  m_bNullBrush = false;
  m_clrBrush = color;
}

void CQtDrawContext::SelectNullBrush() {
  m_bNullBrush = true;
}

void CQtDrawContext::SelectFont(const CFontRequest& font) {
  m_font = font;
}

void CQtDrawContext::SetRop(RopMode mode) {
  m_rop = mode;
}

// Rebuilt from the stored state before every figure, so a Select call takes effect on the next
// draw.
QPen CQtDrawContext::ActivePen() const {
  if (m_penStyle == PenStyle::null) return QPen(Qt::NoPen);
  QPen pen(ToQColor(m_clrPen));
  pen.setWidth(m_nPenWidth);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // Styled pens are one pixel wide, as in GDI; the patterns are GDI's.
  if (m_penStyle != PenStyle::solid) {
    // Qt dash lengths are measured in pen widths, so forcing width 1 makes the patterns plain
    // pixels: 18 on and 6 off for a dash.
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    switch (m_penStyle) {
      case PenStyle::dash:
        pen.setDashPattern({18, 6});
        break;
      case PenStyle::dot:
        pen.setDashPattern({3, 3});
        break;
      case PenStyle::dashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
      default:
        break;
    }
  }
  return pen;
}

void CQtDrawContext::Prepare(bool antialias) {
  QPen pen = ActivePen();
  // XOR is used only when it was asked for and the device supports it.
  const bool xorMode = m_rop == RopMode::xorPen && CanXor();
  if (xorMode) {
    // A zero COLORREF is black.
    if (m_clrPen == 0) {
      // XOR with black changes nothing; invert, as a focus rectangle does.
      m_p.setCompositionMode(QPainter::RasterOp_NotDestination);
    } else {
      m_p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    // Smoothing is turned off so that every pixel is changed fully, and a second identical drawing
    // restores the picture exactly.
    antialias = false;
  } else {
    // The mode is set back on every figure because the painter is shared, and an earlier XOR
    // figure would otherwise carry over.
    m_p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  m_p.setPen(pen);
  m_p.setBrush(m_bNullBrush ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_clrBrush)));
  m_p.setRenderHint(QPainter::Antialiasing, antialias);
}

void CQtDrawContext::FillSolidRect(const CRect& rect, COLORREF color) {
  // Ignores the raster mode, the pen and the brush: the colour is always painted over what is
  // there.
  m_p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_p.fillRect(ToQRect(rect), ToQColor(color));
}

void CQtDrawContext::Rectangle(const CRect& rect) {
  const QRect r = ToQRect(rect);
  if (r.width() <= 0 || r.height() <= 0) return;
  Prepare(false);
  // GDI's outline runs along the last pixels inside the rectangle.
  m_p.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void CQtDrawContext::RoundRect(const CRect& rect, CPoint corner) {
  const QRect r = ToQRect(rect);
  if (r.width() <= 0 || r.height() <= 0) return;
  Prepare(true);
  // GDI's corner gives the width and height of the corner ellipse, while Qt wants radii; a corner
  // of (10,6) becomes radii of 5 and 3.
  m_p.drawRoundedRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1), corner.x / 2.0,
                      corner.y / 2.0);
}

void CQtDrawContext::Ellipse(const CRect& rect) {
  const QRect r = ToQRect(rect);
  if (r.width() <= 0 || r.height() <= 0) return;
  Prepare(true);
  // An odd-width stroke centred on a pixel edge would blur across two pixels; shifting by half a
  // pixel puts it on the pixel centres.
  const double shift = m_nPenWidth % 2 ? 0.5 : 0.0;
  m_p.drawEllipse(QRectF(r.left() + shift, r.top() + shift, r.width() - 1, r.height() - 1));
}

QPolygonF CQtDrawContext::PreparePoints(std::span<const CPoint> points) {
  // Straight lines are drawn pixel-exact; slanted ones smoothed, on the
  // pixel centres so that odd widths stay sharp where they run straight.
  const bool straight = AxisAligned(points);
  // Smoothing is turned on only for slanted lines.
  Prepare(!straight);
  // For a one-pixel slanted line from (0,0) to (4,3), Qt draws from (0.5,0.5) to (4.5,3.5). Even
  // widths are left unshifted.
  const double s = !straight && m_nPenWidth % 2 ? 0.5 : 0.0;
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (CPoint q : points) poly << QPointF(q.x + s, q.y + s);
  return poly;
}

void CQtDrawContext::LineTo(CPoint p) {
  const CPoint pts[2] = {m_ptCurrent, p};
  // The current position always moves to p, as GDI's LineTo does, before the line is drawn.
  m_ptCurrent = p;
  const QPolygonF line = PreparePoints(pts);
  m_p.drawLine(line[0], line[1]);
}

void CQtDrawContext::Polyline(std::span<const CPoint> points) {
  // A single point or an empty span draws nothing.
  if (points.size() < 2) return;
  m_p.drawPolyline(PreparePoints(points));
}

void CQtDrawContext::Polygon(std::span<const CPoint> points) {
  if (points.size() < 2) return;
  // Odd-even filling is GDI's default ALTERNATE fill mode.
  m_p.drawPolygon(PreparePoints(points), Qt::OddEvenFill);
}

void CQtDrawContext::Arc(const CRect& box, CPoint start, CPoint end) {
  const QRect r = ToQRect(box);
  if (r.width() <= 0 || r.height() <= 0) return;
  Prepare(true);
  const double shift = m_nPenWidth % 2 ? 0.5 : 0.0;
  const QRectF rf(r.left() + shift, r.top() + shift, r.width() - 1, r.height() - 1);
  // The centre comes from the unshifted rect, so the angles stay the same whatever the pen width.
  const QPointF c(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
  const double a0 = RayAngle(c, start);
  double span = RayAngle(c, end) - a0;
  while (span <= 0) span += 360;  // counter-clockwise; equal rays give the whole ellipse
  // Set after Prepare, so an arc is never filled even when a brush is selected.
  m_p.setBrush(Qt::NoBrush);
  m_p.drawArc(rf, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void CQtDrawContext::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const CMappedFont& f = MapFont(m_font);
  const QString s = DecodeText(text);
  // The painted width is the face's advance times the horizontal stretch from the font mapping.
  const double advance = QFontMetricsF(f.font).horizontalAdvance(s) * f.stretch;
  // Save and restore keep the translation, rotation, scale, font and pen of this text from
  // reaching later figures.
  m_p.save();
  m_p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_p.setRenderHint(QPainter::TextAntialiasing, true);
  m_p.setRenderHint(QPainter::Antialiasing, false);
  m_p.translate(x, y);
  // Escapement is given in tenths of a degree counter-clockwise, and Qt rotates clockwise. So 900
  // becomes rotate(-90), and the text runs upwards.
  if (m_font.escapement != 0) m_p.rotate(-m_font.escapement / 10.0);
  if (m_bkMode == BkMode::opaque) {
    // The background box is drawn in the rotated frame, as wide as the rounded-up advance and as
    // high as the asked height.
    m_p.fillRect(QRectF(0, 0, std::ceil(advance), f.height), ToQColor(m_clrBk));
  }
  // The face's cell sits in the middle of the asked height.
  const double top = (f.height - f.cellHeight) / 2.0;
  m_p.translate(0, top + f.ascent);
  // The scale comes after the translations, so only the glyphs widen and the origin of the text
  // stays at x, y.
  if (f.stretch != 1.0) m_p.scale(f.stretch, 1.0);
  m_p.setFont(f.font);
  m_p.setPen(ToQColor(m_clrText));
  m_p.drawText(QPointF(0, 0), s);
  m_p.restore();
}

CSize CQtDrawContext::GetTextExtent(const std::string& text) {
  const CMappedFont& f = MapFont(m_font);
  const double advance = QFontMetricsF(f.font).horizontalAdvance(DecodeText(text)) * f.stretch;
  // The height is the asked height, not the face's own cell, so layout keeps GDI's measure.
  return {static_cast<int32_t>(std::lround(advance)), f.height};
}

bool CQtDrawContext::DrawPicture(std::span<const uint8_t> file, const CRect& dest) {
  QImage picture;
  // Only BMP data is accepted. Data that cannot be decoded returns false and draws nothing.
  if (!picture.loadFromData(file.data(), static_cast<int>(file.size()), "BMP")) return false;
  const QRect r = ToQRect(dest);
  // A picture that decodes but has an empty target counts as drawn.
  if (r.isEmpty()) return true;
  m_p.save();
  m_p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_p.drawImage(r, picture);
  m_p.restore();
  return true;
}

void CQtDrawContext::DrawImageCell(int strip, int cell, const CRect& dest) {
  const QRect r = ToQRect(dest);
  if (r.isEmpty()) return;
  m_p.save();
  m_p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QTransform& t = m_p.worldTransform();
  // The cache is used only for screen painting with at most a translation. Scaled or printed
  // output is painted as vectors, so it stays sharp.
  if (!m_bPrinting && t.type() <= QTransform::TxTranslate) {
    // On the screen: a cached picture drawn for exactly this size.
    const double dpr = m_p.device() ? m_p.device()->devicePixelRatioF() : 1.0;
    QPixmap pixmap = pictures::CellPixmap(strip, cell,
                                          QSize(static_cast<int>(std::lround(r.width() * dpr)),
                                                static_cast<int>(std::lround(r.height() * dpr))));
    // The ratio is set on the local copy, not on the cached entry.
    pixmap.setDevicePixelRatio(dpr);
    m_p.drawPixmap(r.topLeft(), pixmap);
  } else {
    pictures::PaintCell(m_p, strip, cell, QRectF(r));
  }
  m_p.restore();
}

}  // namespace nuvel
