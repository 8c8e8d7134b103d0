#include "sim/DrawObjectPaint.h"

#include <cmath>
#include <cstdio>

#include "model/BitmapObj.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"
#include "model/DrawAvi.h"
#include "model/DrawElbow.h"
#include "model/DrawPoly.h"
#include "model/DrawText.h"
#include "model/ElementClasses.h"
#include "sim/AviPlayback.h"
#include "sim/ElementSteps.h"

namespace nuvel {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kBoundSize = 25;

int Channel(int from, int to, int num, int den) {
  return den == 0 ? from : from + (to - from) * num / den;
}

PenStyle PenOf(const LOGPEN& pen) {
  switch (pen.lopnStyle) {
    case 1:
      return PenStyle::dash;
    case 2:
      return PenStyle::dot;
    case 3:
    case 4:
      return PenStyle::dashDot;
    case 5:
      return PenStyle::null;
    default:
      return PenStyle::solid;
  }
}

void SelectPenAndBrush(const CDrawObj& obj, CDrawContext& dc) {
  if (obj.m_bPen) {
    dc.SelectPen(PenOf(obj.m_logpen), std::max(1, obj.m_logpen.lopnWidth.x),
                 obj.m_logpen.lopnColor);
  } else {
    dc.SelectPen(PenStyle::null, 1, kBlack);
  }
  if (obj.m_bBrush && obj.m_logbrush.lbStyle != 1) {
    dc.SelectBrush(obj.m_logbrush.lbColor);
  } else {
    dc.SelectNullBrush();
  }
}

void PaintGradient(const CDrawRect& r, CDrawContext& dc) {
  const CRect box = r.m_position.Normalized();
  const bool across = r.m_nFillStyle == CDrawRect::horizontalGradient;  // vertical lines
  const int length = across ? box.Width() : box.Height();
  const int a = length / 2;
  const int b = (across ? box.Height() : box.Width()) / 2;
  const int centre = across ? box.CenterPoint().y : box.CenterPoint().x;
  for (const CGradientLine& line : GradientLines(r.m_clrStart, r.m_clrMiddle, r.m_clrEnd, length)) {
    int from = across ? box.top : box.left;
    int to = across ? box.bottom : box.right;
    if (r.m_nShape == CDrawRect::ellipse) {
      const int half = EllipseHalfChord(a, b, line.offset);
      if (half < 0) return;
      from = centre - half;
      to = centre + half;
    }
    dc.SelectPen(PenStyle::solid, 1, line.color);
    if (across) {
      dc.MoveTo({box.left + line.offset, from});
      dc.LineTo({box.left + line.offset, to});
    } else {
      dc.MoveTo({from, box.top + line.offset});
      dc.LineTo({to, box.top + line.offset});
    }
  }
}

void PaintBoundLabel(int terminal, const CRect& box, CDrawContext& dc) {
  CFontRequest font;
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kBlack);
  const std::string label = BoundRectLabel(terminal);
  const CPoint c = box.CenterPoint();
  dc.TextOut(c.x - dc.GetTextExtent(label).cx / 2, c.y - 15 - kBoundSize / 2, label);
}

// A terminal with a symbol shows its picture, lit or not, framed by the
// rectangle's pen, instead of the plain fill. False without a symbol.
bool PaintTerminalSymbol(int terminal, const CRect& box, const CEmulationIo& io, CDrawContext& dc) {
  const int output = terminal - kFirstOutputTerminalNo;
  const int input = terminal - kFirstInputTerminalNo;
  int symbol = 0;
  if (output >= 0 && output < CEmulationIo::kOutputs) {
    symbol = io.nOutSymbol[static_cast<size_t>(output)];
  } else if (input >= 0 && input < CEmulationIo::kInputs) {
    symbol = io.nInSymbol[static_cast<size_t>(input)];
  }
  int strip = 0;
  int cell = 0;
  if (!TerminalSymbolPicture(symbol, output >= 0, IsBoundRectOn(io, terminal), strip, cell)) {
    return false;
  }
  dc.DrawImageCell(strip, cell, box);
  dc.SelectNullBrush();
  dc.Rectangle(box);
  return true;
}

void PaintRect(const CDrawRect& stored, CDrawContext& dc, const CEmulationIo& io, int simType) {
  // A rectangle bound to a terminal is drawn 25 x 25 in the terminal's
  // colour; the stored record keeps its own size and brush, so showing a
  // state never changes what is saved.
  CDrawRect r = stored;
  if (r.m_nTerminal != 0) {
    r.m_position = ShownRect(r);
    r.m_logbrush.lbColor = IsBoundRectOn(io, r.m_nTerminal) ? kRed : kWhite;
  }
  SelectPenAndBrush(r, dc);
  const CRect& p = r.m_position;
  if (r.m_nTerminal != 0 && PaintTerminalSymbol(r.m_nTerminal, p, io, dc)) {
    if (simType == 0) PaintBoundLabel(r.m_nTerminal, p, dc);
    return;
  }
  switch (r.m_nShape) {
    case CDrawRect::roundRectangle:
      dc.RoundRect(p, r.m_roundness);
      break;
    case CDrawRect::ellipse:
      dc.Ellipse(p);
      break;
    case CDrawRect::line:
      dc.MoveTo(p.TopLeft());
      dc.LineTo(p.BottomRight());
      break;
    default:
      dc.Rectangle(p);
      break;
  }
  const bool gradient = r.m_nFillStyle == CDrawRect::horizontalGradient ||
                        r.m_nFillStyle == CDrawRect::verticalGradient;
  if (gradient && (r.m_nShape == CDrawRect::rectangle || r.m_nShape == CDrawRect::ellipse)) {
    PaintGradient(r, dc);
  }
  if (r.m_nTerminal != 0 && simType == 0) PaintBoundLabel(r.m_nTerminal, p, dc);
}

void PaintText(const CFontRequest& font, COLORREF color, const CRect& at, const std::string& text,
               CDrawContext& dc) {
  dc.SelectFont(font);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(color);
  const CRect box = at.Normalized();
  dc.TextOut(box.left, box.top, text);
}

// A picture or an animation without anything to show: its frame, a cross
// and the name of its file, so that the user sees which one is missing.
void PaintEmptyFrame(const CRect& position, const std::string& path, CDrawContext& dc) {
  const CRect box = position.Normalized();
  dc.SelectPen(PenStyle::solid, 1, RGB(128, 128, 128));
  dc.SelectNullBrush();
  dc.Rectangle(box);
  dc.MoveTo(box.TopLeft());
  dc.LineTo(box.BottomRight());
  dc.MoveTo({box.left, box.bottom});
  dc.LineTo({box.right, box.top});
  const std::string name = FrameName(path);
  if (name.empty()) return;
  dc.SelectFont(CFontRequest{});
  dc.SetBkMode(BkMode::opaque);
  dc.SetBkColor(kWhite);
  dc.SetTextColor(kBlack);
  dc.TextOut(box.left + 2, box.top + 2, name);
}

}  // namespace

CFontRequest FontRequestOf(const LOGFONT& f) {
  CFontRequest font;
  if (!f.FaceName().empty()) font.face = f.FaceName();
  font.height = f.lfHeight == 0 ? 16 : std::abs(f.lfHeight);
  font.width = std::abs(f.lfWidth);
  font.weight = f.lfWeight == 0 ? 400 : f.lfWeight;
  font.italic = f.lfItalic != 0;
  font.underline = f.lfUnderline != 0;
  return font;
}

COLORREF BlendColor(COLORREF from, COLORREF to, int num, int den) {
  return RGB(static_cast<uint8_t>(Channel(GetRValue(from), GetRValue(to), num, den)),
             static_cast<uint8_t>(Channel(GetGValue(from), GetGValue(to), num, den)),
             static_cast<uint8_t>(Channel(GetBValue(from), GetBValue(to), num, den)));
}

std::vector<CGradientLine> GradientLines(COLORREF start, COLORREF middle, COLORREF end,
                                         int length) {
  std::vector<CGradientLine> lines;
  if (length <= 0) return lines;
  const int half = length / 2;
  for (int i = 0; i <= half; ++i) lines.push_back({i, BlendColor(start, middle, 2 * i, length)});
  for (int i = 0; i <= half; ++i) {
    lines.push_back({half + i, BlendColor(middle, end, 2 * i, length)});
  }
  return lines;
}

int EllipseHalfChord(int a, int b, int offset) {
  if (a <= 0) return -1;
  const double d = static_cast<double>(offset - a);
  const double v = double(b) * b - double(b) * b * d * d / (double(a) * a);
  if (v < 0) return -1;
  return static_cast<int>(std::sqrt(v));
}

std::vector<CElbowArc> ElbowArcs(const CRect& position, int style, COLORREF start, COLORREF middle,
                                 COLORREF end) {
  std::vector<CElbowArc> arcs;
  const CRect r = position.Normalized();
  const int w = r.Width();
  const int h = r.Height();
  if (w <= 0 || h <= 0) return arcs;
  const int g = std::min(w, h);
  const int third = g / 3;
  if (third < 1) return arcs;
  // The ring's centre corner by style: 0 left bottom, 1 right bottom, 2 left top, 3 right top.
  const bool right = style == 1 || style == 3;
  const bool top = style == 2 || style == 3;
  const CPoint c{right ? r.right : r.left, top ? r.top : r.bottom};
  for (int j = 0; j < 2 * third; ++j) {
    const int rx = w - 1 - j;
    const int ry = h - 1 - j;
    if (rx <= 0 || ry <= 0) break;
    const int k = j < third ? j : j - third;
    const COLORREF color =
        j < third ? BlendColor(start, middle, 3 * k, g) : BlendColor(middle, end, 3 * k, g);
    const CPoint xEnd{right ? c.x - rx : c.x + rx, c.y};
    const CPoint yEnd{c.x, top ? c.y + ry : c.y - ry};
    // Counter-clockwise on the screen: the quarter runs from the x end to
    // the y end when it lies above-right or below-left of its centre.
    const bool fromX = right == top;
    arcs.push_back({{c.x - rx, c.y - ry, c.x + rx, c.y + ry},
                    fromX ? xEnd : yEnd,
                    fromX ? yEnd : xEnd,
                    color});
  }
  return arcs;
}

CRect ShownRect(const CDrawObj& obj) {
  const auto* r = dynamic_cast<const CDrawRect*>(&obj);
  if (!r || r->m_nTerminal == 0) return obj.m_position;
  const CPoint at = r->m_position.TopLeft();
  return {at.x, at.y, at.x + kBoundSize, at.y + kBoundSize};
}

std::string FrameName(const std::string& path) {
  // Stored paths may come from Windows: either separator ends a folder.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string BoundRectLabel(int terminal) {
  if (terminal >= kFirstOutputTerminalNo) {
    return "O" + std::to_string(terminal - kFirstOutputTerminalNo + 1);
  }
  return "I" + std::to_string(terminal - kFirstInputTerminalNo + 1);
}

bool IsBoundRectOn(const CEmulationIo& io, int terminal) {
  const int output = terminal - kFirstOutputTerminalNo;
  if (output >= 0 && output < CEmulationIo::kOutputs)
    return io.nOut[static_cast<size_t>(output)] == 1;
  const int input = terminal - kFirstInputTerminalNo;
  if (input >= 0 && input < CEmulationIo::kInputs) return CEmulationPanel::IsInputOn(io, input + 1);
  return false;
}

void PaintDrawObject(CDrawObj& obj, CDrawContext& dc, const CEmulationIo& io, int simType) {
  if (auto* element = dynamic_cast<CElementWnd*>(&obj)) {
    PaintElement(*element, dc);
  } else if (auto* rect = dynamic_cast<CDrawRect*>(&obj)) {
    PaintRect(*rect, dc, io, simType);
  } else if (auto* elbow = dynamic_cast<CDrawElbow*>(&obj)) {
    for (const CElbowArc& arc : ElbowArcs(elbow->m_position, elbow->m_nElbowStyle,
                                          elbow->m_clrStart, elbow->m_clrMiddle, elbow->m_clrEnd)) {
      dc.SelectPen(PenStyle::solid, 2, arc.color);
      dc.Arc(arc.box, arc.start, arc.end);
    }
  } else if (auto* poly = dynamic_cast<CDrawPoly*>(&obj)) {
    SelectPenAndBrush(*poly, dc);
    if (!poly->m_points.empty()) dc.Polygon(poly->m_points);
  } else if (auto* text = dynamic_cast<CDrawText*>(&obj)) {
    PaintText(FontRequestOf(text->m_logfont), text->m_clrText, text->m_position, text->m_strText,
              dc);
  } else if (auto* picture = dynamic_cast<CBitmapObj*>(&obj)) {
    if (!picture->HasPicture() || !dc.DrawPicture(picture->m_picture, obj.m_position.Normalized()))
      PaintEmptyFrame(obj.m_position, picture->m_strPath, dc);
  } else if (auto* avi = dynamic_cast<CDrawAvi*>(&obj)) {
    // The frame playing, fitted into the rectangle; transparent where the
    // clip shows its first pixel's colour.
    const CAviPlayer* player = avi->m_pPlayer.get();
    const CSize size = player ? CSize{player->Clip().Width(), player->Clip().Height()} : CSize{};
    if (!player || !dc.DrawPicture(player->Picture(), FitInto(size, obj.m_position)))
      PaintEmptyFrame(obj.m_position, avi->m_strPath, dc);
  }
}

}  // namespace nuvel
