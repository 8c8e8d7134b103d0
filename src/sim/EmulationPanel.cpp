/*
 * Builds the terminal states the panel shows from the document's blocks, and lays out and paints
 * the controller panel. EmulationIoOf scans the blocks that are not deleted once and maps input
 * and output terminals to slots by block number. CEmulationPanel turns 1-based terminal numbers
 * into fixed boxes, and DrawPanel paints the background, frames, ticks, picture and then every
 * input and output from a CEmulationIo. InputAt and the painting both use InputBox, so a click
 * lands on the box that was drawn. The caption is drawn separately by DrawCaption.
 */
#include "sim/EmulationPanel.h"

#include <cstdio>

#include "doc/SimInputs.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Boxes are 20 pixels square; inputs sit in a row at y 110, above the picture, and outputs at y
// 500, below it.
constexpr int kBoxSize = 20;
constexpr int kInputTop = 110;
constexpr int kOutputTop = 500;
constexpr int kTickStep = 65;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

CFontRequest PanelFont(int height, int width) {
  CFontRequest f;
  f.height = height;
  f.width = width;
  return f;
}

// Formats into a 32-byte buffer; snprintf cuts off longer results.
std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A terminal counts as used when any line that is not deleted starts or ends at it. The search
// runs over every line for each terminal.
bool TerminalHasLine(const CVynDoc& doc, const CBlockObj& terminal) {
  for (const auto& line : doc.m_listLines) {
    if (line->m_bDeleted) continue;
    if (line->m_pStartBlock == &terminal || line->m_pEndBlock == &terminal) return true;
  }
  return false;
}

}  // namespace

CEmulationIo EmulationIoOf(const CVynDoc& doc, DisplayMode mode) {
  CEmulationIo io;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    if (b->IsInputTerminal()) {
      // Terminal numbers count up from kFirstInputTerminalNo into slot 0; numbers past the 12
      // slots are skipped.
      const int k = b->m_nNoBlock - kFirstInputTerminalNo;
      if (k >= CEmulationIo::kInputs) continue;
      const auto i = static_cast<size_t>(k);
      io.bInUsed[i] = TerminalHasLine(doc, *b);
      if (const auto* t = dynamic_cast<const CBlockInOut*>(b.get()))
        io.nInSymbol[i] = t->m_nPicture;
      // IsAnalogInputNumber takes the 1-based input number.
      io.bAnalog[i] = IsAnalogInputNumber(doc, k + 1);
      // Simulation shows the pin state. Monitor mode shows an analog input's voltage in tenths and
      // any other input's pin state. In programming mode nIn stays 0.
      if (mode == DisplayMode::simulation) {
        io.nIn[i] = b->m_nPinState[0];
      } else if (mode == DisplayMode::monitor) {
        const auto* t = dynamic_cast<const CBlockInOut*>(b.get());
        io.nIn[i] = io.bAnalog[i] && t ? analogdata::ToTenths(t->m_fVoltage) : b->m_nPinState[0];
      }
    } else if (b->IsOutputTerminal()) {
      const int k = b->m_nNoBlock - kFirstOutputTerminalNo;
      if (k >= CEmulationIo::kOutputs) continue;
      const auto o = static_cast<size_t>(k);
      io.bOutUsed[o] = TerminalHasLine(doc, *b);
      if (const auto* t = dynamic_cast<const CBlockInOut*>(b.get()))
        io.nOutSymbol[o] = t->m_nPicture;
      // Outputs show their pin state in every mode except programming, where they stay off.
      if (mode != DisplayMode::programming) io.nOut[o] = b->m_nPinState[0];
    }
  }
  return io;
}

CRect CEmulationPanel::InputBox(int input) const {
  // The small panel spaces boxes 37 apart from x 275, the large one 29 apart from x 280; small
  // input 3 spans x 349..369.
  const int x = m_bLarge ? 280 + (input - 1) * 29 : 275 + (input - 1) * 37;
  return {x, kInputTop, x + kBoxSize, kInputTop + kBoxSize};
}

CRect CEmulationPanel::OutputBox(int output) const {
  const int x = m_bLarge ? 280 + (output - 1) * 29 : 275 + (output - 1) * 37;
  return {x, kOutputTop, x + kBoxSize, kOutputTop + kBoxSize};
}

CRect CEmulationPanel::PictureRect() const {
  // The picture ends 25 pixels past the last input box: 505 on the small panel and 644 on the
  // large one.
  const int right = (m_bLarge ? InputBox(12) : InputBox(6)).right + 25;
  return {kPictureAt.x, kPictureAt.y, right, 460};
}

std::string CEmulationPanel::InputLabel(int input) const {
  // Inputs 10..12 of the large panel become IA, IB and IC; all others use their decimal number.
  if (m_bLarge && input >= 10) return std::string("I") + static_cast<char>('A' + input - 10);
  return Format("I%d", input);
}

std::string CEmulationPanel::OutputLabel(int output) {
  return Format("Q%d", output);
}

bool CEmulationPanel::IsInputOn(const CEmulationIo& io, int input) {
  const auto i = static_cast<size_t>(input - 1);
  // The input is 1-based. An analog input is on only above 60 tenths, so 6.1 V or more; a digital
  // one only at exactly 1.
  return io.bAnalog[i] ? io.nIn[i] > kAnalogOnAbove : io.nIn[i] == 1;
}

int CEmulationPanel::InputAt(CPoint point) const {
  // The first box containing the point, 1-based; 0 when none does.
  for (int i = 1; i <= Inputs(); ++i) {
    if (InputBox(i).PtInRect(point)) return i;
  }
  return 0;
}

std::vector<std::pair<CPoint, CPoint>> CEmulationPanel::Ticks() {
  std::vector<std::pair<CPoint, CPoint>> ticks;
  const CRect o = OuterFrame();
  const CRect n = InnerFrame();
  // Ticks start at x 45 and y 50 and cross the gap between the outer and inner frames on all four
  // sides, one pair per step.
  for (int x = 45; x < n.right; x += kTickStep) {
    ticks.push_back({{x, o.top}, {x, n.top}});
    ticks.push_back({{x, n.bottom}, {x, o.bottom}});
  }
  for (int y = 50; y < n.bottom; y += kTickStep) {
    ticks.push_back({{o.left, y}, {n.left, y}});
    ticks.push_back({{n.right, y}, {o.right, y}});
  }
  return ticks;
}

void CEmulationPanel::DrawPanel(CDrawContext& dc, const CRect& client, const CEmulationIo& io,
                                COLORREF background) const {
  // The whole client is filled first, so nothing from the previous paint remains.
  dc.FillSolidRect(client, background);
  dc.SelectPen(PenStyle::solid, 1, kFrame);
  dc.SelectNullBrush();
  dc.Rectangle(OuterFrame());
  dc.Rectangle(InnerFrame());
  for (const auto& [from, to] : Ticks()) {
    dc.MoveTo(from);
    dc.LineTo(to);
  }
  DrawPicture(dc);
  dc.SelectFont(PanelFont(16, 7));
  dc.SetBkMode(BkMode::transparent);
  // The font and transparent mode set above serve every label; DrawInput and DrawOutput change
  // only colours.
  for (int i = 1; i <= Inputs(); ++i) DrawInput(dc, io, i);
  for (int q = 1; q <= Outputs(); ++q) DrawOutput(dc, io, q);
}

void CEmulationPanel::DrawPicture(CDrawContext& dc) const {
  // Our own drawing of the controller: a grey housing, a display window, a
  // key row and the two terminal strips.
  const CRect body = PictureRect();
  dc.SelectPen(PenStyle::solid, 1, RGB(90, 90, 90));
  dc.SelectBrush(RGB(214, 214, 206));
  // A housing with 22-pixel darker strips at the top and bottom, a centred 140x60 display window
  // and four 22x16 keys 34 apart.
  dc.Rectangle(body);
  dc.SelectBrush(RGB(120, 120, 112));
  dc.Rectangle({body.left, body.top, body.right, body.top + 22});
  dc.Rectangle({body.left, body.bottom - 22, body.right, body.bottom});
  const int mid = body.CenterPoint().x;
  dc.SelectBrush(RGB(168, 196, 150));
  dc.Rectangle({mid - 70, body.top + 60, mid + 70, body.top + 120});
  dc.SelectBrush(RGB(60, 60, 60));
  for (int k = 0; k < 4; ++k) {
    const int x = mid - 62 + k * 34;
    dc.Rectangle({x, body.top + 150, x + 22, body.top + 166});
  }
  dc.SelectFont(PanelFont(16, 7));
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(RGB(40, 40, 40));
  dc.TextOut(mid - 60, body.top + 70, m_bLarge ? "12 IN / 8 OUT" : "6 IN / 4 OUT");
}

void CEmulationPanel::DrawInput(CDrawContext& dc, const CEmulationIo& io, int input) const {
  const auto i = static_cast<size_t>(input - 1);
  const bool on = IsInputOn(io, input);
  const CRect box = InputBox(input);
  // The wire runs from the box's bottom at 130 down to the picture's top at 200, in the on colour
  // when the input is on.
  dc.SelectPen(PenStyle::solid, 1, on ? kOn : kBlack);
  const int wireX = box.CenterPoint().x;
  dc.MoveTo({wireX, box.bottom});
  dc.LineTo({wireX, kPictureAt.y});
  dc.SelectPen(PenStyle::solid, 1, kBlack);
  dc.SelectBrush(on ? kOn : kWhite);
  dc.Rectangle(box);
  // Labels of terminals with no line are grey.
  dc.SetTextColor(io.bInUsed[i] ? kBlack : kFrame);
  dc.TextOut(box.left + 2, box.top - 20, InputLabel(input));
  if (on) {
    dc.SetTextColor(kOn);
    dc.TextOut(box.left, box.top - 38, "ON");
  }
  if (io.bAnalog[i]) {
    dc.SetTextColor(on ? kOn : kBlack);
    // Analog readings alternate between two rows 16 pixels apart by input parity, staggering
    // neighbours; 61 tenths prints "6.1v".
    dc.TextOut(box.left - 4, box.bottom + 4 + (input % 2) * 16, Format("%.1fv", io.nIn[i] / 10.0));
  }
}

void CEmulationPanel::DrawOutput(CDrawContext& dc, const CEmulationIo& io, int output) const {
  const auto o = static_cast<size_t>(output - 1);
  // An output is on only at exactly 1.
  const bool on = io.nOut[o] == 1;
  const CRect box = OutputBox(output);
  const int wireX = box.CenterPoint().x;
  dc.SelectPen(PenStyle::solid, 1, on ? kOn : kBlack);
  // The wire runs from the picture's bottom at 460 down to the box's top at 500.
  dc.MoveTo({wireX, PictureRect().bottom});
  dc.LineTo({wireX, box.top});
  dc.SelectPen(PenStyle::solid, 1, kBlack);
  dc.SelectBrush(on ? kOn : kWhite);
  dc.Rectangle(box);
  dc.SetTextColor(io.bOutUsed[o] ? kBlack : kFrame);
  dc.TextOut(box.left, box.bottom + 2, OutputLabel(output));
}

void CEmulationPanel::DrawCaption(CDrawContext& dc, DisplayMode mode) const {
  dc.SelectFont(PanelFont(25, 12));
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kCaption);
  // Where the caption goes and what it says depend on the display mode.
  const CPoint at = ModeCaptionOrigin(mode);
  dc.TextOut(at.x, at.y, ModeCaption(mode));
}

}  // namespace nuvel
