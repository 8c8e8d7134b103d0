/*
 * Advances and paints the emulation elements. AnimateElement and PaintElement find an element's
 * kind by dynamic_cast and pass it to the step or paint helper for that kind. Each step changes
 * only counters kept in the element: an angle, a level, a frame, a dash offset, trace histories or
 * a display text. Each paint draws only from those counters, so a paint after any number of steps
 * shows the latest state. CharStep and RevolveTip are also exposed to other callers.
 */
#include "sim/ElementSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "model/ElementClasses.h"

namespace nuvel {

namespace {

constexpr COLORREF kPointer = RGB(0, 255, 255);
constexpr COLORREF kRodFull = RGB(0, 128, 255);
constexpr COLORREF kRodEmpty = RGB(224, 224, 224);
constexpr COLORREF kChartBack = RGB(0, 0, 0);
constexpr COLORREF kChartHatch = RGB(0, 128, 0);
constexpr COLORREF kSwitchBase = RGB(192, 192, 192);
constexpr COLORREF kLampOn = RGB(0, 255, 0);
constexpr COLORREF kLampOff = RGB(0, 64, 0);
// The pointer turns 10 degrees per tick, clockwise on screen, because RevolveStep lowers the
// angle.
constexpr int kRevolveStep = 10;
constexpr int kRodStep = 2;
constexpr int kRodRestart = 10;
constexpr int kDash = 5;
constexpr int kDashPeriod = 10;
constexpr int kChartShift = 6;

struct CRamp {
  double step, low, high;
};
// Indexed by mode minus ramp1. Each tick adds step in the current direction and bounces between
// low and high; ramp1 rising from 150 shows 178.78, then 207.56, and so on.
constexpr CRamp kRamps[3] = {{28.78, 150, 950}, {12.13, 100, 400}, {38.23, 20, 1000}};

// The angle falls by 10 and wraps into 1..360: 5 becomes -5 and then 355, and exactly 10 becomes 0
// and then 360, so 0 is never kept.
void RevolveStep(CRevolvewnd& e) {
  e.m_nAngle -= kRevolveStep;
  if (e.m_nAngle <= 0) e.m_nAngle += 360;
}

// The level grows by 2 each tick and restarts at 10, not 0, once it passes the frame's height:
// with a 40-pixel frame, 38 goes to 40 (kept) and then to 10.
void RodStep(CElementWnd& e) {
  e.m_nValue += kRodStep;
  if (e.m_nValue > e.m_position.Normalized().Height()) e.m_nValue = kRodRestart;
}

void SwitchStep(CSwitchwnd& e) {
  // Cycles 0..m_nLastFrame and back to 0; a frame already past the last also resets to 0.
  e.m_nFrame = e.m_nFrame >= e.m_nLastFrame ? 0 : e.m_nFrame + 1;
}

int LineLength(const CCiculation_line& e) {
  const CRect r = e.m_position.Normalized();
  // The length the dashes run along: the width for a horizontal line, the height otherwise.
  return e.m_nOrientation == CCiculation_line::horizontal ? r.Width() : r.Height();
}

void CirculationStep(CCiculation_line& e) {
  const int length = LineLength(e);
  // The dash offset counts up modulo the length, so the dashes crawl along the line; a zero or
  // negative length pins it to 0 and avoids a modulo by zero.
  e.m_nValue = length > 0 ? (e.m_nValue + 1) % length : 0;
}

// Where each trace's new values fall; the chart scales them between the
// trace's minimum and maximum.
struct CValueRange {
  int low, high;
};
constexpr CValueRange kTraceValues[] = {{10, 25}, {0, 100}, {75, 95}};
// The values a chart keeps to draw its traces across its width.
constexpr size_t kChartHistory = 512;

// A trace value from a small generator of its own, so that a chart moves
// the same way on every machine for the same start.
int NextTraceValue(CValueRange range, uint32_t& seed) {
  // Steps the shared seed, then reduces bits 16 and up into low..high inclusive: {10, 25} gives a
  // span of 16, so values 10..25.
  seed = seed * 1103515245u + 12345u;
  const int span = range.high - range.low + 1;
  return range.low + static_cast<int>((seed >> 16) % static_cast<uint32_t>(span));
}

void ChartStep(CCurveChart& e) {
  // The seed depends only on the step count m_nValue, so equal counts give equal values. One seed
  // runs through all traces of a tick, so a trace's values depend on its place in the list.
  auto seed = static_cast<uint32_t>(e.m_nValue * 2654435761u + 1);
  for (size_t i = 0; i < e.m_traces.size(); ++i) {
    auto& t = e.m_traces[i];
    t.previous = t.current;
    // Trace i takes its value range from entry i mod 3.
    t.current = NextTraceValue(kTraceValues[i % std::size(kTraceValues)], seed);
    t.history.push_back(t.current);
    // The history keeps at most 512 values by dropping the oldest from the front.
    if (t.history.size() > kChartHistory) t.history.erase(t.history.begin());
  }
  // The same count also scrolls the vertical grid in PaintChart.
  ++e.m_nValue;
}

void PaintRevolve(const CRevolvewnd& e, CDrawContext& dc) {
  const CRect r = e.m_position.Normalized();
  // Only the pointer line is drawn, from the frame's centre to the tip.
  dc.SelectPen(PenStyle::solid, 1, kPointer);
  dc.MoveTo(r.CenterPoint());
  dc.LineTo(RevolveTip(r, e.m_nAngle));
}

void PaintRod(const CElementWnd& e, CDrawContext& dc) {
  const CRect r = e.m_position.Normalized();
  // The level splits the frame into the empty colour above and the full colour below, clamped to
  // the bottom. As m_nValue grows, the empty part grows.
  const int level = std::min(r.top + e.m_nValue, r.bottom);
  dc.FillSolidRect({r.left, r.top, r.right, level}, kRodEmpty);
  dc.FillSolidRect({r.left, level, r.right, r.bottom}, kRodFull);
}

void PaintCirculation(const CCiculation_line& e, CDrawContext& dc) {
  const CRect r = e.m_position.Normalized();
  const bool horizontal = e.m_nOrientation == CCiculation_line::horizontal;
  const int length = LineLength(e);
  dc.SelectPen(PenStyle::solid, 2, kPointer);
  // Dashes 5 long every 10 start from an offset in -10..-1 and are clipped to 0..length. With
  // m_nValue 17, the first starts at -3 and draws 0..2, then 7..12, 17..22.
  for (int at = e.m_nValue % kDashPeriod - kDashPeriod; at < length; at += kDashPeriod) {
    const int from = std::max(at, 0);
    const int to = std::min(at + kDash, length);
    // A dash that lies wholly before the start is skipped.
    if (to <= from) continue;
    if (horizontal) {
      const int y = r.CenterPoint().y;
      dc.MoveTo({r.left + from, y});
      dc.LineTo({r.left + to, y});
    } else {
      const int x = r.CenterPoint().x;
      dc.MoveTo({x, r.top + from});
      dc.LineTo({x, r.top + to});
    }
  }
}

void PaintChart(const CCurveChart& e, CDrawContext& dc) {
  const CRect r = e.m_position.Normalized();
  dc.FillSolidRect(r, kChartBack);
  dc.SelectPen(PenStyle::solid, 1, kChartHatch);
  for (int y = r.top + kChartShift; y < r.bottom; y += kChartShift) {
    dc.MoveTo({r.left, y});
    dc.LineTo({r.right, y});
  }
  // Vertical grid lines every 24 pixels start the step count times 6 (modulo the width) left of
  // the right edge, so they move left as the chart steps; the max guards a zero width.
  const int shift = (e.m_nValue * kChartShift) % std::max(1, r.Width());
  for (int x = r.right - shift; x > r.left; x -= kChartShift * 4) {
    dc.MoveTo({x, r.top});
    dc.LineTo({x, r.bottom});
  }
  // Each trace runs from its newest value at the right edge back in time to
  // the left, one value every 6 pixels: the chart scrolls left as it steps.
  for (const auto& t : e.m_traces) {
    // A span of at least 1 avoids dividing by zero when minimum equals maximum. yOf maps the
    // minimum to the bottom edge and the maximum to the top.
    const int span = std::max(1, t.maximum - t.minimum);
    auto yOf = [&](int v) { return r.bottom - (v - t.minimum) * r.Height() / span; };
    dc.SelectPen(PenStyle::solid, 1, t.color);
    // The newest value sits at right-1; values that would fall left of the frame are not drawn.
    int x = r.right - 1;
    for (auto v = t.history.rbegin(); v != t.history.rend() && x >= r.left; ++v) {
      if (v == t.history.rbegin()) {
        dc.MoveTo({x, yOf(*v)});
      } else {
        dc.LineTo({x, yOf(*v)});
      }
      x -= kChartShift;
    }
  }
}

// The switch's picture strip, drawn: a lever that swings from left to right
// across the frames on a grey base, and a lamp that lights in the second
// half of the strip.
void PaintSwitch(const CSwitchwnd& e, CDrawContext& dc) {
  const CRect r = e.m_position.Normalized();
  dc.FillSolidRect(r, kSwitchBase);
  dc.SelectPen(PenStyle::solid, 1, RGB(0, 0, 0));
  dc.SelectNullBrush();
  dc.Rectangle(r);
  // At least 1 frame keeps the division valid. The lever sweeps from 135 degrees at frame 0 to 45
  // at the last; with 4 frames, frame 2 gives 90, straight up.
  const int frames = std::max(1, e.m_nLastFrame);
  const int frame = std::clamp(e.m_nFrame, 0, frames);
  const double a = (135.0 - 90.0 * frame / frames) * std::numbers::pi / 180.0;
  const CPoint pivot{r.CenterPoint().x, r.bottom - r.Height() / 5};
  const double length = std::min(r.Width(), r.Height()) * 0.6;
  dc.SelectPen(PenStyle::solid, 3, RGB(0, 0, 0));
  dc.MoveTo(pivot);
  dc.LineTo({pivot.x + static_cast<int>(std::lround(length * std::cos(a))),
             pivot.y - static_cast<int>(std::lround(length * std::sin(a)))});
  // The lamp is an eighth of the smaller side, at least 2 pixels, near the top-right corner. It
  // lights only past half the frames: 3 of 4 lights, 2 of 4 does not.
  const int lamp = std::max(2, std::min(r.Width(), r.Height()) / 8);
  dc.SelectPen(PenStyle::solid, 1, RGB(0, 0, 0));
  dc.SelectBrush(2 * frame > frames ? kLampOn : kLampOff);
  dc.Ellipse({r.right - 3 * lamp, r.top + lamp, r.right - lamp, r.top + 3 * lamp});
}

void PaintChar(const CCharwnd& e, CDrawContext& dc) {
  CFontRequest font;
  // The face and height are taken from the element's font only when set, otherwise the request's
  // defaults stay; the sizes lose their sign.
  if (!e.m_logfont.FaceName().empty()) font.face = e.m_logfont.FaceName();
  if (e.m_logfont.lfHeight != 0) font.height = std::abs(e.m_logfont.lfHeight);
  font.width = std::abs(e.m_logfont.lfWidth);
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(e.m_clrText);
  const CRect r = e.m_position.Normalized();
  dc.TextOut(r.left, r.top, e.m_strText);
}

}  // namespace

CPoint RevolveTip(const CRect& position, int angle) {
  const CRect r = position.Normalized();
  const double radius = std::min(r.Width(), r.Height()) / 2.0;
  const double a = angle * std::numbers::pi / 180.0;
  const CPoint c = r.CenterPoint();
  // y is subtracted because screen y grows downward. A 100x60 frame at angle 90 puts the tip 30
  // pixels above the centre.
  return {c.x + static_cast<int>(std::lround(radius * std::cos(a))),
          c.y - static_cast<int>(std::lround(radius * std::sin(a)))};
}

void CharStep(CCharwnd& e, const SYSTEMTIME& now) {
  char text[32];
  // Any mode outside ramp1..ramp3 shows the clock as two-digit hours, minutes and seconds.
  if (e.m_nMode < CCharwnd::ramp1 || e.m_nMode > CCharwnd::ramp3) {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", now.wHour, now.wMinute, now.wSecond);
    e.m_strText = text;
    return;
  }
  const int k = e.m_nMode - CCharwnd::ramp1;
  const CRamp& ramp = kRamps[k];
  // Each ramp keeps its own value and direction in the element, so switching modes resumes where
  // that ramp stopped.
  double& v = e.m_dRamp[k];
  int32_t& dir = e.m_nRampDir[k];
  // A value below low, such as a fresh zero, is lifted to low first. A zero direction then leaves
  // it at low, which sets the direction to 1.
  if (v < ramp.low) v = ramp.low;
  v += dir * ramp.step;
  // An end clamps the value and reverses the direction: ramp2 rising from 395 stops at 400 and
  // falls after that.
  if (v >= ramp.high) {
    v = ramp.high;
    dir = -1;
  } else if (v <= ramp.low) {
    v = ramp.low;
    dir = 1;
  }
  std::snprintf(text, sizeof text, "%.2f", v);
  e.m_strText = text;
}

void AnimateElement(CElementWnd& element, const SYSTEMTIME& now) {
  // The first matching cast wins. A rod passes as a plain element because RodStep uses only base
  // fields.
  if (auto* revolve = dynamic_cast<CRevolvewnd*>(&element)) {
    RevolveStep(*revolve);
  } else if (dynamic_cast<CRodwnd*>(&element)) {
    RodStep(element);
  } else if (auto* sw = dynamic_cast<CSwitchwnd*>(&element)) {
    SwitchStep(*sw);
  } else if (auto* line = dynamic_cast<CCiculation_line*>(&element)) {
    CirculationStep(*line);
  } else if (auto* chart = dynamic_cast<CCurveChart*>(&element)) {
    ChartStep(*chart);
  } else if (auto* display = dynamic_cast<CCharwnd*>(&element)) {
    CharStep(*display, now);
  }
  // Cleared for every element, including kinds that take no step.
  element.m_bFirstDraw = 0;
}

// Same dispatch as AnimateElement, with the switch tested last; other kinds draw nothing.
void PaintElement(CElementWnd& element, CDrawContext& dc) {
  if (auto* revolve = dynamic_cast<CRevolvewnd*>(&element)) {
    PaintRevolve(*revolve, dc);
  } else if (dynamic_cast<CRodwnd*>(&element)) {
    PaintRod(element, dc);
  } else if (auto* line = dynamic_cast<CCiculation_line*>(&element)) {
    PaintCirculation(*line, dc);
  } else if (auto* chart = dynamic_cast<CCurveChart*>(&element)) {
    PaintChart(*chart, dc);
  } else if (auto* display = dynamic_cast<CCharwnd*>(&element)) {
    PaintChar(*display, dc);
  } else if (auto* sw = dynamic_cast<CSwitchwnd*>(&element)) {
    PaintSwitch(*sw, dc);
  }
}

}  // namespace nuvel
