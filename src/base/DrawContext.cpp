/*
 * Formats colours, rectangles and points as text, and implements the recording draw context, which
 * turns each drawing call into one line in m_calls. SelectFont and SetTextColor also keep their
 * values in m_font and m_textColor, so later TextOut lines and GetTextExtent reflect whatever was
 * selected last. Tests then query the log with Calls, Has and HasPrefix, or empty it with Clear.
 */
#include "base/DrawContext.h"

#include <cstdio>

namespace nuvel {

std::string FormatColor(COLORREF c) {
  char buf[16];
  // Only the low 24 bits are printed, in the stored 0x00BBGGRR order, so RGB(255,0,0) reads
  // 0x0000FF.
  std::snprintf(buf, sizeof buf, "0x%06X", c & 0xFFFFFFu);
  return buf;
}

std::string FormatRect(const CRect& r) {
  // Written as left,top,right,bottom without normalising, so CRect(1,2,30,40) gives 1,2,30,40.
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

namespace {
std::string FormatPoint(CPoint p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string FormatPoints(std::span<const CPoint> points) {
  std::string s;
  for (size_t i = 0; i < points.size(); ++i) {
    // Points are separated by single spaces; an empty span yields an empty string, so Polyline()
    // is recorded.
    if (i) s += ' ';
    s += FormatPoint(points[i]);
  }
  return s;
}

const char* PenStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::solid:
      return "solid";
    case PenStyle::dash:
      return "dash";
    case PenStyle::dot:
      return "dot";
    case PenStyle::dashDot:
      return "dashdot";
    case PenStyle::null:
      return "null";
  }
  // Reached only by a value outside the listed enumerators.
  return "?";
}
}  // namespace

void CRecordingDrawContext::SelectPen(PenStyle style, int width, COLORREF color) {
  m_calls.push_back(std::string("Pen(") + PenStyleName(style) + "," + std::to_string(width) + "," +
                    FormatColor(color) + ")");
}
void CRecordingDrawContext::SelectBrush(COLORREF color) {
  m_calls.push_back("Brush(" + FormatColor(color) + ")");
}
void CRecordingDrawContext::SelectNullBrush() {
  m_calls.push_back("Brush(null)");
}
void CRecordingDrawContext::SelectFont(const CFontRequest& font) {
  // Kept so that later TextOut records and GetTextExtent use this font.
  m_font = font;
  m_calls.push_back("Font(" + font.face + "," + std::to_string(font.height) + "x" +
                    std::to_string(font.width) + "," + std::to_string(font.weight) + ")");
}
void CRecordingDrawContext::SetTextColor(COLORREF color) {
  m_textColor = color;
  m_calls.push_back("TextColor(" + FormatColor(color) + ")");
}
void CRecordingDrawContext::SetBkMode(BkMode mode) {
  m_calls.push_back(mode == BkMode::transparent ? "BkMode(transparent)" : "BkMode(opaque)");
}
void CRecordingDrawContext::SetBkColor(COLORREF color) {
  m_calls.push_back("BkColor(" + FormatColor(color) + ")");
}
void CRecordingDrawContext::SetRop(RopMode mode) {
  m_calls.push_back(mode == RopMode::xorPen ? "Rop(xor)" : "Rop(copy)");
}
void CRecordingDrawContext::FillSolidRect(const CRect& rect, COLORREF color) {
  m_calls.push_back("FillSolidRect(" + FormatRect(rect) + "," + FormatColor(color) + ")");
}
void CRecordingDrawContext::RoundRect(const CRect& rect, CPoint corner) {
  m_calls.push_back("RoundRect(" + FormatRect(rect) + "," + std::to_string(corner.x) + "," +
                    std::to_string(corner.y) + ")");
}

void CRecordingDrawContext::Rectangle(const CRect& rect) {
  m_calls.push_back("Rectangle(" + FormatRect(rect) + ")");
}
void CRecordingDrawContext::Ellipse(const CRect& rect) {
  m_calls.push_back("Ellipse(" + FormatRect(rect) + ")");
}
void CRecordingDrawContext::MoveTo(CPoint p) {
  m_calls.push_back("MoveTo(" + FormatPoint(p) + ")");
}
void CRecordingDrawContext::LineTo(CPoint p) {
  m_calls.push_back("LineTo(" + FormatPoint(p) + ")");
}
void CRecordingDrawContext::Polyline(std::span<const CPoint> points) {
  m_calls.push_back("Polyline(" + FormatPoints(points) + ")");
}
void CRecordingDrawContext::Polygon(std::span<const CPoint> points) {
  m_calls.push_back("Polygon(" + FormatPoints(points) + ")");
}
void CRecordingDrawContext::Arc(const CRect& box, CPoint start, CPoint end) {
  m_calls.push_back("Arc(" + FormatRect(box) + " " + FormatPoint(start) + " " + FormatPoint(end) +
                    ")");
}
void CRecordingDrawContext::TextOut(int x, int y, const std::string& text) {
  m_calls.push_back("TextOut(" + std::to_string(x) + "," + std::to_string(y) + ",\"" + text +
                    "\") color=" + FormatColor(m_textColor) +
                    " font=" + std::to_string(m_font.height) + "x" + std::to_string(m_font.width) +
                    " weight=" + std::to_string(m_font.weight));
}
CSize CRecordingDrawContext::GetTextExtent(const std::string& text) {
  // An estimate, not a measurement: each byte of text counts as one average width, or half the
  // height when the width is 0, so with the default 16x7 font "abc" measures 21x16. Nothing is
  // recorded.
  const int w = m_font.width > 0 ? m_font.width : m_font.height / 2;
  return {static_cast<int32_t>(text.size()) * w, m_font.height};
}
// DrawPicture is not overridden here, so pictures report false and callers draw a frame instead.
void CRecordingDrawContext::DrawImageCell(int strip, int cell, const CRect& dest) {
  m_calls.push_back("Image(" + std::to_string(strip) + "," + std::to_string(cell) + "," +
                    FormatRect(dest) + ")");
}

std::vector<std::string> CRecordingDrawContext::Calls(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : m_calls) {
    // Matches lines that begin with the prefix; an empty prefix returns every call.
    if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
  }
  return out;
}

bool CRecordingDrawContext::Has(const std::string& call) const {
  for (const auto& c : m_calls) {
    // The whole line must match, including the colour and font suffix that TextOut lines carry.
    if (c == call) return true;
  }
  return false;
}

}  // namespace nuvel
