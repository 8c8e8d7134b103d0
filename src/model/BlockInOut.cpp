/*
 * Stores and draws the input and output terminals. Loading marks the pins a terminal always has as
 * used and clears the pin states. Draw paints the body by IsOn and then adds the symbol picture,
 * the pins, the I/O label and the comment. The simulation and monitor views redraw all of that and
 * add an ON/OFF line under pin 0, with a voltage where one applies.
 */
#include "model/BlockInOut.h"

#include "base/StringTable.h"
#include "model/BlockOwnOptions.h"
#include "model/Catalogue.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockInOut, CBlockObj, 0)

namespace {

constexpr COLORREF kTerminalText = 0x00408000;
constexpr int kInputPictures = 16;
constexpr int kOutputPictures = 8;

// An all-blank comment becomes empty, so nothing is drawn for it.
std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CBlockInOut::CBlockInOut() : m_byOptionInOut(OwnOptionDefaults()) {
  // Terminals show their comment unless a loaded file says otherwise.
  m_bShowComment = 1;
}

void CBlockInOut::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_nPicture);
  ar.ExchangeLow16(m_bMainPinLinked);
  ar.ExchangeLow16(m_bOutPinLinked);
  if (ar.IsLoading()) {
    // Pin use is not stored, and the base loader refills it only for function blocks, so the
    // terminal's own pins are set here: pin 0 always, pin 2 for outputs.
    m_bPinUsed[0] = 1;
    if (IsOutputTerminal()) m_bPinUsed[2] = 1;
    m_nPinState.fill(0);
  }
}

void CBlockInOut::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionInOut);
}

bool CBlockInOut::IsOn() const {
  // Example: an analog input at 61 (6.1 V) is on and at 60 is off; every other terminal needs
  // exactly 1.
  const int32_t state = m_nPinState[static_cast<size_t>(MainPin())];
  // An analog state holds tenths of a volt, so 1 there means 0.1 V, not on.
  if (m_bAnalog && IsInputTerminal()) return state > kAnalogOnAbove;
  return state == 1;
}

void CBlockInOut::Draw(const CDocContext& /*doc*/, CDrawContext& dc, int /*flag*/) {
  if (dc.IsPrinting()) return;
  const CRect body = GetBodyRect();
  dc.SelectPen(PenStyle::solid, 2, clr::kBlack);
  dc.SelectBrush(IsOn() ? clr::kRed : clr::kWhite);
  dc.Rectangle(body);
  DrawPicture(dc, body);

  CRect pin;
  GetPinRect(pin, MainPin());
  dc.FillSolidRect(pin, m_bMainPinLinked ? clr::kBlue : clr::kBlack);
  if (IsOutputTerminal()) {
    GetPinRect(pin, 0);
    dc.FillSolidRect(pin, m_bOutPinLinked ? clr::kBlue : clr::kBlack);
  }
  DrawLabel(dc);
  DrawComment(dc);
}

bool TerminalSymbolPicture(int picture, bool output, bool lit, int& strip, int& cell) {
  if (picture <= 0) return false;
  // Example: input picture 13 is cell 3, and output picture 52 is cell 2.
  cell = picture - (output ? 50 : 10);
  // On false, cell may already be overwritten while strip is left as it was.
  if (cell < 0 || cell >= (output ? kOutputPictures : kInputPictures)) return false;
  strip = output ? (lit ? strips::kOutputsLit : strips::kOutputs)
                 : (lit ? strips::kInputsLit : strips::kInputs);
  return true;
}

void CBlockInOut::DrawPicture(CDrawContext& dc, const CRect& body) {
  // The lit picture needs a state of exactly 1, also for an analog input,
  // whose fill colour follows the 6.0 V threshold instead.
  const bool lit = m_nPinState[static_cast<size_t>(MainPin())] == 1;
  int strip = 0;
  int cell = 0;
  if (TerminalSymbolPicture(m_nPicture, IsOutputTerminal(), lit, strip, cell)) {
    dc.DrawImageCell(strip, cell, body);
  }
}

void CBlockInOut::DrawLabel(CDrawContext& dc) {
  CPoint offset;
  // A label is drawn only at the four zoom steps 0.5, 0.75, 1 and 1.5.
  if (m_fZoom == 1.0f)
    offset = {25, -5};
  else if (m_fZoom == 1.5f)
    offset = {37, -7};
  else if (m_fZoom == 0.75f)
    offset = {22, -5};
  else if (m_fZoom == 0.5f)
    offset = {12, -5};
  else
    return;
  // Wide arithmetic: a damaged file can carry any link code.
  const long long link = m_nPinLink[0];
  const std::string label =
      IsOutputTerminal() ? StrFormat("O%lld", link - 12) : StrFormat("I%lld", link);
  dc.SelectFont(LabelFont());
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kTerminalText);
  dc.TextOut(m_pointLeftTop.x + offset.x, m_pointLeftTop.y + offset.y, label);
}

void CBlockInOut::DrawComment(CDrawContext& dc) {
  if (!m_bShowComment) return;
  const std::string comment = Trimmed(m_strComment);
  if (comment.empty()) return;
  CFontRequest bold;
  bold.weight = 700;
  dc.SelectFont(bold);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kTerminalText);
  const int32_t x = m_pointLeftTop.x;
  const int32_t y = m_pointLeftTop.y;
  if (!IsOutputTerminal()) {
    dc.TextOut(x - 25, y - 17, comment);
    return;
  }
  // Output comments end at the body's right side.
  int32_t reach = 30;
  if (m_fZoom == 1.5f)
    reach = 45;
  else if (m_fZoom == 1.0f || m_fZoom == 0.75f)
    reach = 40;
  dc.TextOut(x - dc.GetTextExtent(comment).cx + reach, y - 18, comment);
}

void CBlockInOut::DrawSelected(const CDocContext& doc, CDrawContext& dc) {
  // No selection frame is drawn, so a selected terminal looks as usual.
  Draw(doc, dc, 0);
}

void CBlockInOut::DrawRunText(CDrawContext& dc, const std::string& text, bool on) {
  if (dc.IsPrinting()) return;
  CRect r;
  GetPinRect(r, 0);
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(on ? clr::kRed : clr::kNavy);
  dc.TextOut(r.left + 3, r.bottom + 3, text);
}

void CBlockInOut::DrawSimulation(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  const int32_t state = m_nPinState[0];
  // Example: state 65 reads ON---6.5 v, and 40 reads OFF---4.0 v.
  if (IsInputTerminal() && m_bAnalog) {
    const bool on = state > kAnalogOnAbove;
    DrawRunText(dc, StrFormat(on ? "ON---%.1f v" : "OFF---%.1f v", state * 0.1), on);
    return;
  }
  const bool on = state == 1;
  DrawRunText(dc, LoadString(on ? ids::kOn : ids::kOff), on);
}

void CBlockInOut::DrawMonitor(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  // Monitor runs judge on/off by exactly 1 and show the voltage field, not the state, so the
  // analog threshold plays no part here.
  const bool on = m_nPinState[0] == 1;
  if (IsOutputTerminal()) {
    DrawRunText(dc, LoadString(on ? ids::kOn : ids::kOff), on);
    return;
  }
  DrawRunText(dc, StrFormat(on ? "ON---%.1f v" : "OFF---%.1f v", static_cast<double>(m_fVoltage)),
              on);
}

}  // namespace nuvel
