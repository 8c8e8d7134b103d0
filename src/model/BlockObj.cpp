/*
 * Implements the base block: archive layout, pin geometry, hit testing, zoom scaling, and the
 * drawing shared by the editor, simulation and monitor views. Position and size are held at the
 * current zoom; the stored position is turned back to 100 %. GetBodyRect and GetPinRect first snap
 * near-standard function block sizes into the members themselves. The shown subclasses call the
 * base Serialize first and append their own fields.
 */
#include "model/BlockObj.h"

#include <cstdlib>

#include "base/StringTable.h"
#include "model/Catalogue.h"
#include "model/DocContext.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockObj, CObject, 0)

namespace {

constexpr COLORREF kSelectFrame = 0x8080FF;
constexpr COLORREF kSpecialLabel = 0x8000FF;
constexpr COLORREF kOutputLabel = 0x808000;
constexpr COLORREF kStateOn = clr::kRed;
constexpr COLORREF kStateOff = clr::kNavy;

// Byte 1 set to 0x55 is what makes SerializeOptions carry the two flag ints after the bytes.
void FillOptionDefaults(std::array<uint8_t, CBlockObj::kOptionBytes>& option) {
  option.fill(0xAA);
  option[0] = 0x55;
  option[1] = 0x55;
}

// The small purple hook that marks a pin fed by a label rather than a line.
void DrawHook(CDrawContext& dc, const CRect& r) {
  dc.SelectPen(PenStyle::solid, 2, clr::kPurple);
  const CPoint hook[] = {
      {r.left, r.top - 2}, {r.right, (r.top + r.bottom) / 2}, {r.left, r.bottom + 2}};
  dc.Polyline(hook);
}

}  // namespace

CBlockObj::CBlockObj() {
  FillOptionDefaults(m_byOption);
}

// Sets the links to 0 on the output pin and 23 on the three inputs, and takes pin use from the
// type's catalogue row, if it has one.
CBlockObj::CBlockObj(int typeCom) : CBlockObj() {
  m_nTypeCom = typeCom;
  m_nPinLink = {0, 23, 23, 23};
  RefillPinUsed();
  m_bShowParam = 1;
}

void CBlockObj::RefillPinUsed() {
  if (auto row = PinRowOf(m_nTypeCom)) m_bPinUsed = PinRowUsed(*row);
}

int32_t CBlockObj::ToZoomOne(int32_t value) const {
  if (m_fZoom == 1.0f) return value;
  // Example: x 150 at zoom 1.5 is stored as 100, and 75 at zoom 0.75 is also stored as 100.
  return ClampToInt32(static_cast<float>(value) * (1.0f / m_fZoom));
}

CPoint CBlockObj::StoredLeftTop() const {
  // A block the zoom step alone put where it stands goes back to its exact
  // 100 % place; dividing would lose a unit on every save.
  if (const auto home = m_zoomHome.HomeIfUnchanged(Geometry())) return home->leftTop;
  return {ToZoomOne(m_pointLeftTop.x), ToZoomOne(m_pointLeftTop.y)};
}

void CBlockObj::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(m_nTypeCom);
    const CPoint atOne = StoredLeftTop();
    ar.WriteCoordinate(atOne.x, "block x");
    ar.WriteCoordinate(atOne.y, "block y");
    ar.WriteCoordinate(m_pointAnchor.x, "block anchor x");
    ar.WriteCoordinate(m_pointAnchor.y, "block anchor y");
    ar.WriteInt(m_nWidth);
    ar.WriteInt(m_nHeight);
    ar.WriteInt(m_nNoBlock);
    ar.WriteInt(m_nMidRelay);
    ar.WriteWord(static_cast<uint16_t>(m_bShowComment));
    for (int32_t link : m_nPinLink) ar.WriteInt(link);
    ar.WriteString(m_strComment);
    ar.WriteWord(static_cast<uint16_t>(m_nSimValue));
    return;
  }
  m_nTypeCom = ar.ReadInt();
  m_pointLeftTop.x = ar.ReadCoordinate("block x");
  m_pointLeftTop.y = ar.ReadCoordinate("block y");
  m_pointAnchor.x = ar.ReadCoordinate("block anchor x");
  m_pointAnchor.y = ar.ReadCoordinate("block anchor y");
  m_nWidth = ar.ReadBlockSize("block width");
  m_nHeight = ar.ReadBlockSize("block height");
  m_nNoBlock = ar.ReadIntIn(0, kMaxBlockNumber, "block number");
  m_nMidRelay = ar.ReadNumber("block identity");
  m_bShowComment = ar.ReadWord();
  for (int32_t& link : m_nPinLink) link = ar.ReadNumber("pin link code");
  m_strComment = ar.ReadString();
  m_nSimValue = ar.ReadWord();
  // Pin use is not stored, so function blocks get it again from the catalogue; other blocks keep
  // the flags they had.
  if (IsFunctionBlock()) RefillPinUsed();
}

void CBlockObj::SerializeOptions(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.Write(m_byOption);
    // The flag ints follow the bytes only when byte 1 holds 0x55; reader and writer test the same
    // byte to stay aligned.
    if (m_byOption[1] == 0x55) {
      ar.WriteInt(m_bLinesShown != 0 ? 1 : 0);
      ar.WriteInt(m_bShowParam != 0 ? 1 : 0);
    }
    return;
  }
  ar.Read(m_byOption);
  if (m_byOption[1] == 0x55) {
    m_bLinesShown = ar.ReadInt() != 0;
    // Opening a file does not take the stored parameter flag over; reading an
    // undo snapshot back does, so that undo changes nothing on screen.
    const int32_t showParam = ar.ReadInt();
    const auto* doc = dynamic_cast<const CDocContext*>(ar.m_pContext);
    // Example: opening a file gives 0 whatever was stored, while restoring a snapshot with a
    // stored 5 gives 1.
    m_bShowParam = doc && doc->IsRestoringSnapshot() ? (showParam != 0) : 0;
  }
}

void CBlockObj::ResetState() {
  // Clears current and previous pin states and the simulation value; subclasses reset their own
  // run values after this.
  m_nPinState.fill(0);
  m_nPinPrevState.fill(0);
  m_nSimValue = 0;
}

void CBlockObj::SnapSize() {
  // Terminals are 25 x 25 at 100 % and 37 x 37 at 150 %: the snap is for
  // function block bodies only, or a terminal would shrink by a zoom step.
  if (IsInputTerminal() || IsOutputTerminal()) return;
  // Example: width 38 snaps to 35, width 41 stays, and height 46 snaps to 50.
  if (std::abs(m_nWidth - 35) <= 5) m_nWidth = 35;
  if (std::abs(m_nHeight - 50) <= 5) m_nHeight = 50;
}

CRect CBlockObj::GetBodyRect() {
  SnapSize();
  return {m_pointLeftTop.x, m_pointLeftTop.y, m_pointLeftTop.x + m_nWidth,
          m_pointLeftTop.y + m_nHeight};
}

bool CBlockObj::GetPinRect(CRect& rect, int pin) {
  SnapSize();
  const int32_t x = m_pointLeftTop.x;
  const int32_t y = m_pointLeftTop.y;
  int32_t centre = 0;
  if (pin == 0) {
    // Pin 0 is the output at the right edge, one unit further out at 75 %. Pins 1 to 3 lie 6 units
    // left of the body; at height 50 they are centred 12, 25 and 37 down.
    rect.left = x + m_nWidth + (m_fZoom == 0.75f ? 1 : 0);
    rect.right = rect.left + 6;
    centre = y + m_nHeight / 2;
  } else {
    rect.left = x - 6;
    rect.right = x;
    const int32_t fractions[] = {0, m_nHeight / 4, m_nHeight / 2, m_nHeight * 3 / 4};
    // pin & 3 keeps the index inside the table. The rectangle is filled for any pin, but only a
    // used pin 0 to 3 returns true.
    centre = y + fractions[pin & 3];
  }
  rect.top = centre - 3;
  rect.bottom = centre + 3;
  // At 50 % the pin is 2 units high instead of 6.
  if (m_fZoom == 0.5f) rect.DeflateRect(0, 2);
  return pin >= 0 && pin <= 3 && m_bPinUsed[static_cast<size_t>(pin)] == 1;
}

int CBlockObj::HitTest(CPoint point) {
  // The body wins over pins, unused pins never hit, and -1 means nothing was hit.
  if (GetBodyRect().PtInRect(point)) return kBodyHit;
  for (int pin = 0; pin < 4; ++pin) {
    CRect r;
    if (GetPinRect(r, pin) && r.PtInRect(point)) return pin;
  }
  return -1;
}

void CBlockObj::SetZoom(float newZoom, int keep) {
  const float oldZoom = m_fZoom;
  m_fZoom = newZoom;
  // A nonzero keep, or an old zoom of 0, changes only the factor. Otherwise position and size
  // scale by the ratio: going from 1.0 to 1.5 turns x 100 into 150.
  if (keep != 0 || oldZoom == 0.0f) return;
  const float ratio = newZoom / oldZoom;
  auto scale = [ratio](int32_t v) { return ClampToInt32(static_cast<float>(v) * ratio); };
  m_pointLeftTop = {scale(m_pointLeftTop.x), scale(m_pointLeftTop.y)};
  m_nWidth = scale(m_nWidth);
  m_nHeight = scale(m_nHeight);
}

CRect CBlockObj::GetInvalidateRect() const {
  return CRect(m_pointLeftTop.x - 7, m_pointLeftTop.y - 21, m_pointLeftTop.x + m_nWidth + 47,
               m_pointLeftTop.y + m_nHeight + 1)
      .Normalized();
}

bool CBlockObj::GetImageCell(int& group, int& cell) const {
  return nuvel::GetImageCell(m_nTypeCom, group, cell);
}

CFontRequest CBlockObj::LabelFont() const {
  CFontRequest font;
  if (m_fZoom == 0.5f) {
    font.height = 8;
    font.width = 4;
  }
  return font;
}

CFontRequest CBlockObj::ParamFont() const {
  CFontRequest font;
  font.height = Zoomed(font.height);
  font.width = Zoomed(font.width);
  return font;
}

int32_t CBlockObj::Zoomed(int32_t length) const {
  // Truncates toward zero: 23 at 0.75 gives 17.
  return static_cast<int32_t>(static_cast<float>(length) * m_fZoom);
}

void CBlockObj::DrawPins(const CDocContext& doc, CDrawContext& dc) {
  // The offset grows with zoom up to 100 % and stays at 27 above that; 75 % gives 20.
  const int32_t labelShift = m_fZoom <= 1.0f ? static_cast<int32_t>(27 * m_fZoom) : 27;
  for (int pin = 0; pin < 4; ++pin) {
    if (m_bPinUsed[static_cast<size_t>(pin)] != 1) continue;
    CRect r;
    GetPinRect(r, pin);
    const int32_t c = m_nPinLink[static_cast<size_t>(pin)];
    // With lines shown or the pin linked, M, input and output codes are blue and unfed pins black.
    // Any other code is a label link: red for a P code whose pin is on, else green, with hook and
    // label text.
    if (m_bLinesShown || doc.IsPinLinked(*this, pin)) {
      if (links::IsM(c) || links::IsInput(c) || links::IsOutput(c)) {
        dc.FillSolidRect(r, clr::kBlue);
      } else if (links::IsUnfed(c)) {
        dc.FillSolidRect(r, clr::kBlack);
      } else {
        const bool lit = links::IsP(c) && m_nPinState[static_cast<size_t>(pin)] != 0;
        dc.FillSolidRect(r, lit ? clr::kRed : clr::kGreen);
        DrawHook(dc, r);
        dc.SetTextColor(kSpecialLabel);
        dc.TextOut(r.left - labelShift, r.top - 5, LinkLabel(c));
      }
      continue;
    }
    // Otherwise the pin is blue unless unfed. Only an input pin with a label gets the hook and
    // black text.
    dc.FillSolidRect(r, links::IsUnfed(c) ? clr::kBlack : clr::kBlue);
    const std::string label = LinkLabel(c);
    if (pin != 0 && !label.empty()) {
      DrawHook(dc, r);
      dc.SetTextColor(clr::kBlack);
      dc.TextOut(r.left - labelShift, r.top - 5, label);
    }
  }
}

void CBlockObj::DrawOutputLabel(CDrawContext& dc) {
  const int32_t c = m_nPinLink[0];
  std::string label;
  COLORREF color = clr::kBlack;
  // Example: code 13 shows O1, and an M code shows its offset from the first M code; any other
  // code draws no label.
  if (c > 0 && c <= links::kLastOutput) {
    label = "O" + std::to_string(c - 12);
    color = kOutputLabel;
  } else if (links::IsM(c)) {
    label = "M" + std::to_string(c - links::kFirstM);
  }
  if (label.empty()) return;
  CFontRequest bold = LabelFont();
  bold.weight = 700;
  dc.SelectFont(bold);
  dc.SetTextColor(color);
  // Example: at zoom 1 the label starts 37 right of the left edge and 8 down.
  const int32_t x = m_pointLeftTop.x + static_cast<int32_t>(35 * m_fZoom + 2);
  int32_t y = m_pointLeftTop.y;
  if (m_fZoom == 1.0f)
    y += 8;
  else if (m_fZoom == 0.75f)
    y += 2;
  else if (m_fZoom == 1.5f)
    y += 15;
  dc.TextOut(x, y, label);
  // Puts the plain label font back for the comment text Draw writes next.
  dc.SelectFont(LabelFont());
}

void CBlockObj::Draw(const CDocContext& doc, CDrawContext& dc, int /*flag*/) {
  if (dc.IsPrinting()) return;
  dc.SelectFont(LabelFont());
  dc.SetBkMode(BkMode::transparent);
  DrawPins(doc, dc);
  dc.SetTextColor(clr::kBlack);
  // Example: block number 100 shows as B1.
  dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y - 15, StrFormat("B%d", m_nNoBlock - 99));
  DrawOutputLabel(dc);
  if (m_bShowComment && !m_strComment.empty()) {
    dc.SetTextColor(clr::kBlack);
    dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y - 30, m_strComment);
  }
}

void CBlockObj::DrawSelected(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  // Only function blocks get the frame, 7 units past each side so it takes in the pins.
  if (!IsFunctionBlock()) return;
  dc.SelectPen(PenStyle::solid, 1, kSelectFrame);
  dc.SelectNullBrush();
  dc.Rectangle({m_pointLeftTop.x - 7, m_pointLeftTop.y - 1, m_pointLeftTop.x + m_nWidth + 7,
                m_pointLeftTop.y + m_nHeight + 1});
}

void CBlockObj::DrawStateText(CDrawContext& dc, bool simulation) {
  if (dc.IsPrinting()) return;
  CRect r;
  GetPinRect(r, 0);
  const bool on = m_nPinState[0] == 1;
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(on ? kStateOn : kStateOff);
  const bool small = m_fZoom == 0.75f || m_fZoom == 0.5f;
  // In simulation at 75 % or 50 % the text sits 3 units higher, right under the pin.
  const int32_t y = simulation && small ? r.bottom : r.bottom + 3;
  dc.TextOut(r.left + 3, y, LoadString(on ? ids::kOn : ids::kOff));
}

void CBlockObj::DrawSimulation(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  DrawStateText(dc, true);
}

void CBlockObj::DrawMonitor(const CDocContext& doc, CDrawContext& dc) {
  Draw(doc, dc, 0);
  DrawStateText(dc, false);
}

}  // namespace nuvel
