/*
 * Paints the vector pictures of the logic blocks and the input and output terminals, one strip of
 * numbered cells per kind, with separate lit strips for active inputs and outputs. StripInfo gives
 * each strip's cell count and logical cell size. PaintCell maps one cell into any rectangle and
 * chooses full or compact detail from the size it will have on the device. CellPixmap and
 * StripImage render through PaintCell, CellPixmap caching each result by strip, cell and size.
 * CellName gives each cell's display name in the same cell order as the painters.
 */
#include "ui/qt/Pictures.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "base/DrawContext.h"
#include "ui/qt/QtFonts.h"

namespace nuvel::pictures {

namespace {

// ---- palette ------------------------------------------------------------------

const QColor kInk(38, 50, 56);          // outlines and symbols
const QColor kEdge(52, 73, 94);         // body border
const QColor kGateFill(221, 233, 247);  // gates: pale blue
const QColor kFuncFill(255, 244, 214);  // timers, relays, counters: pale amber
const QColor kCommFill(226, 242, 229);  // telephone and voice: pale green
const QColor kWave(30, 99, 181);        // waveforms and pictograms
const QColor kIconFill(248, 250, 252);
// The lit colours replace the frame, fill and ink of input and output icons when their lit strip
// is painted; kGlow fills lamps, horns and the light sensor's disc when lit.
const QColor kLitFill(255, 222, 210);
const QColor kLitInk(198, 40, 40);
const QColor kLitEdge(183, 28, 28);
const QColor kGlow(255, 202, 40);
const QColor kMuted(144, 164, 174);

// Cell-local units: gate and function bodies are 35 x 50, terminal icons 25 x 25, matching
// StripInfo; PaintCell scales these units to the destination, so every painter below draws in
// them.
constexpr double kBodyW = 35;
constexpr double kBodyH = 50;
constexpr double kIcon = 25;

// Round caps and joins keep short strokes and polyline corners rounded at every scale.
QPen Stroke(const QColor& c, double w) {
  return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The pixel size is rounded and kept at least 1, so 8.5 becomes 9 and 0.3 becomes 1; kerning and
// hinting are off so measured widths follow the font's outlines rather than a device grid.
QFont PictureFont(double pixels, bool bold) {
  QFont f(MapFaceName("Arial"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Text centred in `box`, scaled down to fit its width.
void FitText(QPainter& p, const QRectF& box, const QString& text, double pixels, bool bold,
             const QColor& color) {
  // The width is measured with the unscaled font; when it exceeds the box, the text is squeezed
  // horizontally about the box centre, e.g. a text 40 wide in a 29 wide box by 0.725, while its
  // height stays unchanged.
  QFont f = PictureFont(pixels, bold);
  const double width = QFontMetricsF(f).horizontalAdvance(text);
  p.save();
  p.setPen(color);
  p.setFont(f);
  if (width > box.width()) {
    const double s = box.width() / width;
    p.translate(box.center());
    p.scale(s, 1.0);
    p.translate(-box.center());
  }
  p.drawText(box, Qt::AlignCenter, text);
  p.restore();
}

// Draws straight from the initializer list's contiguous storage, with no copy into a polygon.
void Polyline(QPainter& p, std::initializer_list<QPointF> pts) {
  p.drawPolyline(std::data(pts), static_cast<int>(pts.size()));
}

// ---- block bodies -----------------------------------------------------------------

void Body(QPainter& p, const QColor& fill) {
  // The rectangle is inset by 0.7, half the pen width, so the stroked border stays wholly inside
  // the 35 x 50 cell and is not cut off by PaintCell's clip.
  p.setPen(Stroke(kEdge, 1.4));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(0.7, 0.7, kBodyW - 1.4, kBodyH - 1.4), 3, 3);
}

// The inversion bubble: a small white circle at the right edge, at mid-height, added to the
// negated gates.
void Negation(QPainter& p) {
  p.setPen(Stroke(kEdge, 1.3));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(kBodyW - 3.4, kBodyH / 2), 2.6, 2.6);
}

struct GateLook {
  const char* symbol;
  const char* name;
  bool negated;
};
// Indexed by gate cell 0 to 5, in the same order as kGateNames; negated adds the bubble from
// Negation.
constexpr GateLook kGates[6] = {{"&", "AND", false}, {"\u22651", "OR", false},
                                {"1", "NOT", true},  {"=1", "XOR", false},
                                {"&", "NAND", true}, {"\u22651", "NOR", true}};

// PaintCell has checked the cell against the strip's count before this indexes kGates. Compact
// cells show only the symbol, larger; full cells show the symbol with the gate's name below it.
void PaintGate(QPainter& p, int cell, bool compact) {
  const GateLook& g = kGates[cell];
  Body(p, kGateFill);
  const QString symbol = QString::fromUtf8(g.symbol);
  if (compact) {
    FitText(p, QRectF(3, 8, 27, 34), symbol, 26, true, kInk);
  } else {
    FitText(p, QRectF(3, 6, 27, 26), symbol, 19, true, kInk);
    FitText(p, QRectF(2, 34, 29, 11), QString::fromLatin1(g.name), 8.5, true, kEdge);
  }
  if (g.negated) Negation(p);
}

// The pictograms of the function blocks, in a 25 x 16 box at (5, 7).
void Wave(QPainter& p, std::initializer_list<QPointF> pts) {
  // Points are given relative to the pictogram box's corner (5, 7), so {12, 2} lands at (17, 9) in
  // the cell.
  QPolygonF poly;
  for (const QPointF& q : pts) poly << QPointF(5 + q.x(), 7 + q.y());
  p.setPen(Stroke(kWave, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(poly);
}

// A dashed vertical line at `from` across the box's full height, then an arrow along mid-height y
// = 15 ending 0.8 short of `to`; Delay(p, 2, 12) draws the dash at x = 7 and the arrow from (7,
// 15) to (16.2, 15).
void Delay(QPainter& p, double from, double to) {
  // A thin arrow along the middle: the time that passes.
  p.setPen(QPen(kMuted, 0.9, Qt::DashLine));
  p.drawLine(QPointF(5 + from, 7), QPointF(5 + from, 23));
  p.setPen(Stroke(kMuted, 1.0));
  p.drawLine(QPointF(5 + from, 15), QPointF(5 + to - 0.8, 15));
  p.drawLine(QPointF(5 + to - 0.8, 15), QPointF(5 + to - 3, 13.2));
  p.drawLine(QPointF(5 + to - 0.8, 15), QPointF(5 + to - 3, 16.8));
}

// Ticks at i = 0, 3, 6 and 9 mark 12, 3, 6 and 9 o'clock: angle i * pi / 6 with (sin, -cos) puts 0
// straight up on the y-down canvas. One hand points up, the other to the lower right.
void Clock(QPainter& p, QPointF c, double r) {
  p.setPen(Stroke(kWave, 1.4));
  p.setBrush(Qt::white);
  p.drawEllipse(c, r, r);
  for (int i = 0; i < 12; i += 3) {
    const double a = i * M_PI / 6;
    p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (r - 1.6),
               c + QPointF(std::sin(a), -std::cos(a)) * (r - 0.4));
  }
  p.setPen(Stroke(kInk, 1.3));
  p.drawLine(c, c + QPointF(0, -r * 0.62));
  p.drawLine(c, c + QPointF(r * 0.5, r * 0.2));
}

// Every offset is scaled by s about c: a filled receiver arching above c, then a rounded base
// below it with three dots.
void Handset(QPainter& p, QPointF c, double s) {
  QPainterPath path;
  path.moveTo(c + QPointF(-7, -3) * s);
  path.cubicTo(c + QPointF(-6, -8) * s, c + QPointF(6, -8) * s, c + QPointF(7, -3) * s);
  path.lineTo(c + QPointF(4.5, -1) * s);
  path.lineTo(c + QPointF(3, -4) * s);
  path.cubicTo(c + QPointF(1, -5) * s, c + QPointF(-1, -5) * s, c + QPointF(-3, -4) * s);
  path.lineTo(c + QPointF(-4.5, -1) * s);
  path.closeSubpath();
  p.setPen(Stroke(kWave, 1.1));
  p.setBrush(kWave);
  p.drawPath(path);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(c + QPointF(-5, 0) * s, c + QPointF(5, 6) * s), 1.5, 1.5);
  for (int i = -1; i <= 1; ++i) p.drawPoint(c + QPointF(i * 2.5, 3) * s);
}

// Qt arc angles are in sixteenths of a degree, with 0 at three o'clock, so -50 to +50 degrees
// draws two sound waves opening to the right of the cone.
void Speaker(QPainter& p, QPointF c, double s) {
  QPolygonF cone;
  cone << c + QPointF(-6, -2.5) * s << c + QPointF(-3, -2.5) * s << c + QPointF(1, -6) * s
       << c + QPointF(1, 6) * s << c + QPointF(-3, 2.5) * s << c + QPointF(-6, 2.5) * s;
  p.setPen(Stroke(kWave, 1.1));
  p.setBrush(kWave);
  p.drawPolygon(cone);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c + QPointF(-1, -4) * s, c + QPointF(5, 4) * s), -50 * 16, 100 * 16);
  p.drawArc(QRectF(c + QPointF(-3, -7) * s, c + QPointF(8, 7) * s), -50 * 16, 100 * 16);
}

void Microphone(QPainter& p, QPointF c, double s) {
  p.setPen(Stroke(kWave, 1.3));
  p.setBrush(kWave);
  p.drawRoundedRect(QRectF(c + QPointF(-2.5, -7) * s, c + QPointF(2.5, 2) * s), 2.5 * s, 2.5 * s);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c + QPointF(-5, -4) * s, c + QPointF(5, 5) * s), 180 * 16, 180 * 16);
  p.drawLine(c + QPointF(0, 5) * s, c + QPointF(0, 7.5) * s);
  p.drawLine(c + QPointF(-3, 7.5) * s, c + QPointF(3, 7.5) * s);
}

// d is the unit direction and n its normal; the head is a triangle 4 long and 5.2 wide with its
// tip at `to`. from and to must differ, since d divides by their distance.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double w) {
  p.setPen(Stroke(color, w));
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  QPolygonF head;
  head << to << to - d * 4 + n * 2.6 << to - d * 4 - n * 2.6;
  p.setBrush(color);
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

struct FuncLook {
  const char* name;
  QColor fill;
};
// Indexed by function cell 0 to 13, in the same order as kFunctionNames and FunctionPictogram's
// cases; the last three take the communication fill.
const FuncLook kFunctions[14] = {{"TON", kFuncFill},   {"TOF", kFuncFill},   {"TP", kFuncFill},
                                 {"STEP", kFuncFill},  {"BLINK", kFuncFill}, {"TONR", kFuncFill},
                                 {"RS", kFuncFill},    {"CTU", kFuncFill},   {"CTD", kFuncFill},
                                 {"CLOCK", kFuncFill}, {"CMP", kFuncFill},   {"TEL", kCommFill},
                                 {"PLAY", kCommFill},  {"REC", kCommFill}};

// The pictogram of a function block in the box (5, 7)-(30, 23).
void FunctionPictogram(QPainter& p, int cell) {
  // Wave and Delay offset their points by the box corner (5, 7), but the direct draws in these
  // cases use cell coordinates as given.
  switch (cell) {
    case 0:  // on delay: the output rises some time after the input
      Delay(p, 2, 12);
      Wave(p, {{0, 16}, {12, 16}, {12, 2}, {25, 2}});
      break;
    case 1:  // off delay: the output falls some time after the input
      Delay(p, 9, 19);
      Wave(p, {{0, 16}, {3, 16}, {3, 2}, {19, 2}, {19, 16}, {25, 16}});
      break;
    case 2:  // pulse shaping: a pulse of fixed length
      Wave(p, {{0, 16}, {5, 16}, {5, 2}, {14, 2}, {14, 16}, {25, 16}});
      // A short line at y 10, across the middle of the pulse, in cell coordinates.
      p.setPen(Stroke(kMuted, 1.0));
      p.drawLine(QPointF(11, 10), QPointF(18, 10));
      break;
    case 3: {  // step relay: every input pulse toggles the output
      Wave(p, {{0, 14}, {6, 14}, {6, 2}, {17, 2}, {17, 14}, {25, 14}});
      p.setPen(Stroke(kInk, 1.2));
      // Tick marks at the two edges, just below the box's bottom at y 23.
      for (double x : {6.0, 17.0}) p.drawLine(QPointF(5 + x, 23.5), QPointF(5 + x, 20.5));
      break;
    }
    case 4:  // blinker
      Wave(p, {{0, 16},
               {2, 16},
               {2, 2},
               {7, 2},
               {7, 16},
               {12, 16},
               {12, 2},
               {17, 2},
               {17, 16},
               {22, 16},
               {22, 2},
               {25, 2}});
      break;
    case 5:  // retentive on delay: the delay adds up over several pulses
      Delay(p, 2, 12);
      Wave(p, {{0, 16}, {12, 16}, {12, 2}, {25, 2}});
      p.setPen(Stroke(kWave, 1.2));
      p.setBrush(kWave);
      // A filled dot at the lower right of the box sets this pictogram apart from the plain on
      // delay's.
      p.drawEllipse(QPointF(26, 20), 1.8, 1.8);
      p.setBrush(Qt::NoBrush);
      break;
    case 6: {  // RS relay: on with Set, off with Reset, held in between
      Wave(p, {{0, 16}, {7, 16}, {7, 5}, {18, 5}, {18, 16}, {25, 16}});
      // S sits just right of the rising edge at cell x 12, R just right of the falling edge at x
      // 23.
      FitText(p, QRectF(5 + 7.5, 7 + 5, 9, 10), QStringLiteral("S"), 7, true, kInk);
      FitText(p, QRectF(5 + 18.5, 7 + 1, 7, 8), QStringLiteral("R"), 7, true, kInk);
      break;
    }
    case 7:  // up counter
      // The arrow points up for the up counter; case 8 draws it pointing down.
      Arrow(p, QPointF(11, 22), QPointF(11, 8), kWave, 1.6);
      FitText(p, QRectF(15, 8, 14, 14), QStringLiteral("+1"), 10, true, kWave);
      break;
    case 8:  // down counter
      Arrow(p, QPointF(11, 8), QPointF(11, 22), kWave, 1.6);
      FitText(p, QRectF(15, 8, 14, 14), QString::fromUtf8("\u22121"), 10, true, kWave);
      break;
    case 9:  // time clock
      Clock(p, QPointF(17.5, 15), 7.5);
      break;
    case 10: {  // analog comparator: a signal against a threshold
      p.setPen(QPen(kMuted, 1.0, Qt::DashLine));
      p.drawLine(QPointF(5, 14), QPointF(30, 14));
      QPainterPath path;
      path.moveTo(5, 21);
      path.cubicTo(11, 21, 12, 6, 18, 8);
      path.cubicTo(23, 10, 24, 20, 30, 18);
      p.setPen(Stroke(kWave, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      break;
    }
    case 11:
      Handset(p, QPointF(17.5, 15), 1.2);
      break;
    case 12:
      Speaker(p, QPointF(16, 15), 1.15);
      break;
    case 13:
      Microphone(p, QPointF(17.5, 15), 1.05);
      p.setPen(Qt::NoPen);
      p.setBrush(kLitInk);
      p.drawEllipse(QPointF(26.5, 9), 2.2, 2.2);
      p.setBrush(Qt::NoBrush);
      break;
    // No pictogram; PaintCell admits only cells 0 to 13.
    default:
      break;
  }
}

void PaintFunction(QPainter& p, int cell, bool compact) {
  const FuncLook& f = kFunctions[cell];
  Body(p, f.fill);
  // The compact transform maps the box centre (17.5, 15) onto the body centre (17.5, 25) and
  // stretches it 1.25 x 1.6, so the box (5, 7)-(30, 23) fills about (1.9, 12.2)-(33.1, 37.8).
  if (compact) {
    // Small: the pictogram alone, larger.
    p.save();
    p.translate(kBodyW / 2, kBodyH / 2);
    p.scale(1.25, 1.6);
    p.translate(-kBodyW / 2, -15);
    FunctionPictogram(p, cell);
    p.restore();
    return;
  }
  FunctionPictogram(p, cell);
  // A rule at y 29 separates the pictogram from the name in the band 31 to 44.
  p.setPen(QPen(kEdge, 0.8));
  p.drawLine(QPointF(4, 29), QPointF(31, 29));
  FitText(p, QRectF(2, 31, 31, 13), QString::fromLatin1(f.name), 9, true, kInk);
}

// ---- terminal icons -------------------------------------------------------------------

struct Ink {
  // PaintInput sets both colours to kLitInk when lit and to kInk otherwise.
  QColor line;
  QColor accent;  // what lights up
  bool lit;
};

// Inset by 0.6, half the pen width, so the frame stays inside the 25 x 25 clip; the lit frame
// changes both edge and fill.
void IconFrame(QPainter& p, bool lit) {
  p.setPen(Stroke(lit ? kLitEdge : kEdge, 1.2));
  p.setBrush(lit ? kLitFill : kIconFill);
  p.drawRoundedRect(QRectF(0.6, 0.6, kIcon - 1.2, kIcon - 1.2), 3, 3);
  p.setBrush(Qt::NoBrush);
}

// The terminals are fixed; the blade from (8, 17) runs nearly flat to (18, 15.5) past the stub at
// x 17 when closed, or tilts up to (17, 10) when open.
void Contact(QPainter& p, const Ink& ink, bool closed) {
  p.setPen(Stroke(ink.line, 1.4));
  p.drawLine(QPointF(3, 17), QPointF(8, 17));
  p.drawLine(QPointF(17, 17), QPointF(22, 17));
  p.drawLine(QPointF(17, 17), QPointF(17, 14.5));
  p.setPen(Stroke(ink.accent, 1.6));
  if (closed)
    p.drawLine(QPointF(8, 17), QPointF(18, 15.5));
  else
    p.drawLine(QPointF(8, 17), QPointF(17, 10));
}

void PaintInput(QPainter& p, int cell, bool lit) {
  IconFrame(p, lit);
  const Ink ink{lit ? kLitInk : kInk, lit ? kLitInk : kInk, lit};
  p.setPen(Stroke(ink.line, 1.4));
  switch (cell) {
    case 0:  // switch
      Contact(p, ink, lit);
      break;
    case 1: {  // push button
      Contact(p, ink, lit);
      // The plunger is drawn 3 units lower when lit, as if pressed, and its stem reaches 5 below
      // the cap.
      const double y = lit ? 8.5 : 5.5;
      p.setPen(Stroke(ink.line, 1.3));
      p.drawLine(QPointF(12.5, y), QPointF(12.5, y + 5));
      p.drawLine(QPointF(9, y), QPointF(16, y));
      p.drawLine(QPointF(9, y), QPointF(9, y + 1.8));
      p.drawLine(QPointF(16, y), QPointF(16, y + 1.8));
      break;
    }
    case 2: {  // key switch
      p.drawEllipse(QPointF(8, 12.5), 3.8, 3.8);
      p.drawLine(QPointF(11.8, 12.5), QPointF(21, 12.5));
      p.drawLine(QPointF(18, 12.5), QPointF(18, 15.5));
      p.drawLine(QPointF(21, 12.5), QPointF(21, 16));
      if (lit) {
        p.setPen(Stroke(ink.accent, 1.2));
        p.drawLine(QPointF(8, 10.5), QPointF(8, 14.5));
      } else {
        p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
      }
      break;
    }
    case 3: {  // limit switch with roller
      p.drawLine(QPointF(3, 19), QPointF(22, 19));
      // When lit, the roller moves from x 9 to 12.5; the lever runs from the roller to the
      // actuator box at the top right.
      p.drawEllipse(QPointF(lit ? 12.5 : 9, 14.5), 2.6, 2.6);
      p.drawLine(QPointF(lit ? 14 : 10.5, lit ? 12.5 : 12.5), QPointF(18, 5));
      p.drawRect(QRectF(16, 3, 6, 4));
      break;
    }
    case 4: {  // proximity sensor
      QPolygonF d;
      d << QPointF(5, 12.5) << QPointF(10, 7.5) << QPointF(15, 12.5) << QPointF(10, 17.5);
      p.drawPolygon(d);
      p.setPen(Stroke(ink.accent, 1.2));
      p.drawArc(QRectF(12, 8, 6, 9), -60 * 16, 120 * 16);
      p.drawArc(QRectF(12, 5, 10, 15), -60 * 16, 120 * 16);
      break;
    }
    case 5: {  // light sensor
      const QPointF c(12.5, 12.5);
      // The disc is filled with kGlow when lit; eight rays every 45 degrees run from radius 6 to
      // 8.8.
      p.setBrush(lit ? kGlow : Qt::white);
      p.drawEllipse(c, 4, 4);
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * 6, c + d * 8.8);
      }
      break;
    }
    case 6: {  // temperature
      p.drawRoundedRect(QRectF(10.5, 3.5, 4, 13), 2, 2);
      p.setBrush(lit ? kLitInk : Qt::white);
      p.drawEllipse(QPointF(12.5, 18.5), 3.4, 3.4);
      p.setPen(Stroke(lit ? kLitInk : ink.line, 1.6));
      // The column rises from y 12 to y 7 when lit, drawn in kLitInk.
      p.drawLine(QPointF(12.5, lit ? 7 : 12), QPointF(12.5, 16));
      p.setPen(Stroke(ink.line, 0.9));
      for (double y : {6.0, 9.0, 12.0}) p.drawLine(QPointF(16, y), QPointF(18, y));
      break;
    }
    case 7: {  // motion detector: a walking person
      p.setBrush(ink.line);
      p.drawEllipse(QPointF(9, 5.5), 2, 2);
      p.setBrush(Qt::NoBrush);
      Polyline(p, {{9, 8}, {8, 14}, {5, 20}});
      Polyline(p, {{8, 14}, {11, 17}, {11, 21}});
      Polyline(p, {{5, 11.5}, {9, 9.5}, {12, 12}});
      p.setPen(Stroke(ink.accent, 1.1));
      p.drawArc(QRectF(12, 7, 6, 10), -55 * 16, 110 * 16);
      p.drawArc(QRectF(12, 4, 10, 16), -55 * 16, 110 * 16);
      break;
    }
    case 8: {  // door contact
      p.drawLine(QPointF(4, 21.5), QPointF(21, 21.5));
      p.drawRect(QRectF(6, 4, 10, 17.5));
      // When lit, a white quadrilateral over the left of the door is the leaf swung open;
      // otherwise the handle dot shows.
      if (lit) {
        QPolygonF open;
        open << QPointF(6, 4) << QPointF(12, 6) << QPointF(12, 23) << QPointF(6, 21.5);
        p.setBrush(Qt::white);
        p.drawPolygon(open);
        p.setBrush(Qt::NoBrush);
      } else {
        p.drawPoint(QPointF(14, 13));
      }
      p.setPen(Stroke(ink.accent, 1.1));
      p.drawRect(QRectF(18, 8, 3, 6));
      break;
    }
    case 9: {  // window contact
      p.drawRect(QRectF(4.5, 4.5, 16, 16));
      p.drawLine(QPointF(12.5, 4.5), QPointF(12.5, 20.5));
      p.drawLine(QPointF(4.5, 12.5), QPointF(20.5, 12.5));
      if (lit) {
        p.setPen(Stroke(ink.accent, 1.4));
        Polyline(p, {{12.5, 4.5}, {17, 7}, {17, 18}, {12.5, 20.5}});
      }
      break;
    }
    case 10: {  // level switch: a tank with a float
      Polyline(p, {{5, 4}, {5, 21}, {20, 21}, {20, 4}});
      // Line and float sit at y 15 when off and at y 8 when lit, the float 2 above the line.
      const double level = lit ? 8 : 15;
      p.setPen(Stroke(ink.accent, 1.2));
      p.drawLine(QPointF(5, level), QPointF(20, level));
      p.setPen(Stroke(ink.line, 1.2));
      p.setBrush(lit ? kLitInk : Qt::white);
      p.drawEllipse(QPointF(12.5, level - 2), 2.5, 2.2);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case 11: {  // pressure switch: a gauge
      const QPointF c(12.5, 13.5);
      p.drawEllipse(c, 8, 8);
      p.drawLine(QPointF(12.5, 3), QPointF(12.5, 5.5));
      // Angles are taken on the y-down canvas, so -150 degrees points the needle up and left and
      // -30 degrees up and right: at -30 the tip is about (5.2, -3) from the centre.
      const double a = lit ? -30 : -150;
      const double r = qDegreesToRadians(a);
      p.setPen(Stroke(ink.accent, 1.6));
      p.drawLine(c, c + QPointF(std::cos(r), std::sin(r)) * 6);
      break;
    }
    case 12: {  // rain sensor: a drop
      QPainterPath drop;
      drop.moveTo(12.5, 3.5);
      drop.cubicTo(15, 9, 18.5, 12, 18.5, 15.5);
      // The arc starts at (18.5, 15.5), where the previous curve ends, and its -180 sweep runs
      // through the bottom of the circle to the left side.
      drop.arcTo(QRectF(6.5, 9.5, 12, 12), 0, -180);
      drop.cubicTo(6.5, 12, 10, 9, 12.5, 3.5);
      p.setBrush(lit ? QColor(144, 202, 249) : Qt::white);
      p.drawPath(drop);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case 13: {  // wind sensor
      p.setPen(Stroke(ink.line, 1.4));
      QPainterPath w;
      w.moveTo(3, 9);
      w.lineTo(16, 9);
      w.cubicTo(21, 9, 21, 3.5, 17, 4.5);
      w.moveTo(3, 14);
      w.lineTo(19, 14);
      w.cubicTo(24, 14, 24, 20.5, 19.5, 19.5);
      w.moveTo(5, 19);
      w.lineTo(13, 19);
      p.drawPath(w);
      if (lit) {
        p.setPen(Stroke(ink.accent, 1.4));
        p.drawLine(QPointF(3, 9), QPointF(16, 9));
      }
      break;
    }
    case 14: {  // emergency stop
      p.setBrush(lit ? kLitInk : QColor(229, 57, 53));
      p.setPen(Stroke(ink.line, 1.2));
      // The chord from 0 to 180 degrees is the upper half of the ellipse, the mushroom head; the
      // yellow bar below it is the collar.
      p.drawChord(QRectF(4, 4, 17, 14), 0, 180 * 16);
      p.setBrush(QColor(255, 213, 79));
      p.drawRect(QRectF(6.5, 11, 12, 3));
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(12.5, 14), QPointF(12.5, 18));
      p.drawLine(QPointF(7, 21), QPointF(18, 21));
      break;
    }
    case 15: {  // analog input: a potentiometer
      p.drawLine(QPointF(3, 14), QPointF(7, 14));
      p.drawRect(QRectF(7, 11, 11, 6));
      p.drawLine(QPointF(18, 14), QPointF(22, 14));
      // The wiper arrow crosses the resistor from lower left to upper right.
      Arrow(p, QPointF(7, 21), QPointF(19, 6), ink.accent, 1.3);
      break;
    }
    default:
      break;
  }
}

// A single ink colour serves each icon, switched with the frame and fills when lit.
void PaintOutput(QPainter& p, int cell, bool lit) {
  IconFrame(p, lit);
  const QColor line = lit ? kLitInk : kInk;
  p.setPen(Stroke(line, 1.4));
  switch (cell) {
    case 0: {  // lamp
      const QPointF c(12.5, 12.5);
      if (lit) {
        p.setPen(Stroke(QColor(245, 124, 0), 1.2));
        for (int i = 0; i < 8; ++i) {
          // Rays are offset by pi / 8 so they fall between the cross's diagonal arms; k = 6 /
          // sqrt(2) puts the arms' ends on the radius-6 circle.
          const double a = i * M_PI / 4 + M_PI / 8;
          const QPointF d(std::cos(a), std::sin(a));
          p.drawLine(c + d * 7.5, c + d * 10);
        }
      }
      p.setPen(Stroke(line, 1.4));
      p.setBrush(lit ? kGlow : Qt::white);
      p.drawEllipse(c, 6, 6);
      p.setBrush(Qt::NoBrush);
      const double k = 6 / std::sqrt(2.0);
      p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
      p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
      break;
    }
    case 1: {  // motor
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(12.5, 12.5), 8, 8);
      FitText(p, QRectF(6, 6, 13, 13), QStringLiteral("M"), 11, true, line);
      if (lit) {
        p.setPen(Stroke(kLitInk, 1.3));
        // When lit, an arc from 30 to 120 degrees over the top left, with an arrow head at its
        // left end, shows rotation.
        p.drawArc(QRectF(2, 2, 21, 21), 30 * 16, 90 * 16);
        Arrow(p, QPointF(5.3, 7), QPointF(4, 9.5), kLitInk, 1.2);
      }
      break;
    }
    case 2: {  // fan
      const QPointF c(12.5, 12.5);
      p.drawEllipse(c, 9, 9);
      p.setBrush(lit ? QColor(239, 154, 154) : Qt::white);
      for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        // Three blades 120 degrees apart, each drawn in a frame moved to the hub; when lit they
        // turn a further 30 degrees.
        p.rotate(i * 120 + (lit ? 30 : 0));
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(2, -3, 5, -7, 1.5, -7.5);
        blade.cubicTo(-1, -7.5, -1.5, -3, 0, 0);
        p.drawPath(blade);
        p.restore();
      }
      p.setBrush(line);
      p.drawEllipse(c, 1.2, 1.2);
      p.setBrush(Qt::NoBrush);
      break;
    }
    case 3: {  // valve
      QPolygonF v;
      v << QPointF(4, 10) << QPointF(21, 18) << QPointF(21, 10) << QPointF(4, 18);
      p.setBrush(lit ? QColor(144, 202, 249) : Qt::white);
      p.drawPolygon(v);
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(12.5, 14), QPointF(12.5, 7));
      p.drawRect(QRectF(9, 3, 7, 4));
      break;
    }
    case 4: {  // horn
      QPolygonF h;
      h << QPointF(4, 10) << QPointF(8, 10) << QPointF(15, 5) << QPointF(15, 20) << QPointF(8, 15)
        << QPointF(4, 15);
      p.setBrush(lit ? kGlow : Qt::white);
      p.drawPolygon(h);
      p.setBrush(Qt::NoBrush);
      if (lit) {
        p.setPen(Stroke(kLitInk, 1.2));
        p.drawArc(QRectF(13, 8, 6, 9), -50 * 16, 100 * 16);
        p.drawArc(QRectF(13, 5, 9, 15), -50 * 16, 100 * 16);
      }
      break;
    }
    case 5: {  // heater
      p.drawRect(QRectF(4, 15, 17, 5));
      p.setPen(Stroke(lit ? kLitInk : kMuted, 1.3));
      for (double x : {8.0, 12.5, 17.0}) {
        QPainterPath w;
        w.moveTo(x, 13);
        w.cubicTo(x - 2, 10.5, x + 2, 8, x, 5);
        p.drawPath(w);
      }
      break;
    }
    case 6: {  // contactor coil
      p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 7));
      p.drawLine(QPointF(12.5, 18), QPointF(12.5, 22.5));
      p.setBrush(lit ? kLitInk : Qt::white);
      p.drawRect(QRectF(6, 7, 13, 11));
      p.setBrush(Qt::NoBrush);
      // The lit coil is filled with kLitInk, so its diagonal turns white to stay visible.
      p.setPen(Stroke(lit ? Qt::white : line, 1.2));
      p.drawLine(QPointF(7.5, 16.5), QPointF(17.5, 8.5));
      break;
    }
    case 7: {  // pump
      const QPointF c(11.5, 13.5);
      p.setBrush(lit ? QColor(144, 202, 249) : Qt::white);
      p.drawEllipse(c, 7.5, 7.5);
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(11.5, 6), QPointF(22, 6));
      p.drawLine(QPointF(22, 6), QPointF(22, 9));
      QPolygonF tri;
      // The triangle inside the body points right, the direction of flow.
      tri << c + QPointF(-3, -4) << c + QPointF(-3, 4) << c + QPointF(4, 0);
      p.setBrush(line);
      p.drawPolygon(tri);
      p.setBrush(Qt::NoBrush);
      break;
    }
    default:
      break;
  }
}

// Each table follows the cell order of its painter; the lit strips use the same names as their
// unlit strips.
const char* const kGateNames[6] = {"AND", "OR", "NOT", "XOR", "NAND", "NOR"};
const char* const kFunctionNames[14] = {
    "On delay",           "Off delay", "Pulse shaping", "Step relay",   "Blinker",
    "Retentive on delay", "RS relay",  "Up counter",    "Down counter", "Time clock",
    "Analog comparator",  "Telephone", "Playing",       "Recording"};
const char* const kInputNames[16] = {
    "Switch",           "Push button",    "Key switch",     "Limit switch",
    "Proximity sensor", "Light sensor",   "Temperature",    "Motion detector",
    "Door contact",     "Window contact", "Level switch",   "Pressure switch",
    "Rain sensor",      "Wind sensor",    "Emergency stop", "Analog input"};
const char* const kOutputNames[8] = {"Lamp", "Motor",  "Fan",       "Valve",
                                     "Horn", "Heater", "Contactor", "Pump"};

}  // namespace

// The lit strips share the counts and sizes of their unlit strips. For an unknown strip it returns
// false and leaves info unchanged.
bool StripInfo(int strip, CStripInfo& info) {
  switch (strip) {
    case strips::kGates:
      info = {6, QSize(35, 50)};
      return true;
    case strips::kFunctions:
      info = {14, QSize(35, 50)};
      return true;
    case strips::kInputs:
    case strips::kInputsLit:
      info = {16, QSize(25, 25)};
      return true;
    case strips::kOutputs:
    case strips::kOutputsLit:
      info = {8, QSize(25, 25)};
      return true;
    default:
      return false;
  }
}

// Paints nothing for an unknown strip, a cell out of range or an empty destination.
void PaintCell(QPainter& p, int strip, int cell, const QRectF& dest) {
  CStripInfo info;
  if (!StripInfo(strip, info) || cell < 0 || cell >= info.cells || dest.isEmpty()) return;
  // What the cell measures on the device decides how much detail it gets.
  const QTransform& t = p.worldTransform();
  // The length of the transform's x basis vector gives the device width even when rotated: a
  // 35-wide gate in a 20-wide destination at scale 1 measures 20, under 26, so compact; at scale 2
  // it measures 40, so full. Only gates and functions read compact.
  const bool compact = dest.width() * std::hypot(t.m11(), t.m12()) < 26;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Set explicitly so the cell blends over what is already there, whatever mode the caller left on
  // the painter.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.translate(dest.topLeft());
  // Cell units are mapped onto the destination, each axis separately, so a destination of other
  // proportions stretches the picture.
  p.scale(dest.width() / info.cell.width(), dest.height() / info.cell.height());
  // IntersectClip keeps any clip the caller already set and adds the cell's bounds to it.
  p.setClipRect(QRectF(0, 0, info.cell.width(), info.cell.height()), Qt::IntersectClip);
  switch (strip) {
    case strips::kGates:
      PaintGate(p, cell, compact);
      break;
    case strips::kFunctions:
      PaintFunction(p, cell, compact);
      break;
    case strips::kInputs:
    case strips::kInputsLit:
      PaintInput(p, cell, strip == strips::kInputsLit);
      break;
    // StripInfo has already accepted the strip, so only the two output strips reach here.
    default:
      PaintOutput(p, cell, strip == strips::kOutputsLit);
      break;
  }
  p.restore();
}

// The cache is a function-local static keyed by strip, cell, width and height, and nothing is ever
// removed from it; a returned reference stays valid because std::map entries do not move when
// others are inserted.
const QPixmap& CellPixmap(int strip, int cell, QSize size) {
  static std::map<std::tuple<int, int, int, int>, QPixmap> cache;
  const auto key = std::make_tuple(strip, cell, size.width(), size.height());
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // An empty size still gets a 1 x 1 pixmap, left transparent because PaintCell draws nothing into
  // an empty destination.
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    PaintCell(p, strip, cell, QRectF(0, 0, size.width(), size.height()));
  }
  return cache.emplace(key, pixmap).first->second;
}

// Lays the strip's cells side by side at `scale` times their size, raised to at least 1, e.g.
// inputs at scale 2 give 16 * 25 * 2 = 800 x 50. An unknown strip gives a null image.
QImage StripImage(int strip, int scale) {
  CStripInfo info;
  if (!StripInfo(strip, info)) return {};
  scale = std::max(scale, 1);
  QImage image(info.cell.width() * info.cells * scale, info.cell.height() * scale,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  for (int i = 0; i < info.cells; ++i) {
    PaintCell(p, strip, i,
              QRectF(i * info.cell.width() * scale, 0, info.cell.width() * scale,
                     info.cell.height() * scale));
  }
  return image;
}

// Gives an empty string for an unknown strip or a cell out of range; the default branch serves
// both output strips.
const char* CellName(int strip, int cell) {
  CStripInfo info;
  if (!StripInfo(strip, info) || cell < 0 || cell >= info.cells) return "";
  switch (strip) {
    case strips::kGates:
      return kGateNames[cell];
    case strips::kFunctions:
      return kFunctionNames[cell];
    case strips::kInputs:
    case strips::kInputsLit:
      return kInputNames[cell];
    default:
      return kOutputNames[cell];
  }
}

}  // namespace nuvel::pictures
