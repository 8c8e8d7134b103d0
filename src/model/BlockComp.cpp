/*
 * Stores, loads and draws the comparator. The relation and the two constants follow the base
 * block's fields in the archive. Drawing adds each constant beside pin 1 or 3 and the relation
 * symbol at the pin 2 position. When printing, every text goes through MapToPrintPage, so a block
 * lying on another page shows no text.
 */
#include "model/BlockComp.h"

#include "base/StringTable.h"
#include "model/Catalogue.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockCOMP, CBlockObj, 0)

namespace {
constexpr COLORREF kParamText = 0x8000FF;
constexpr int kPrintPageWidth = 800;
constexpr int kPrintPageHeight = 1150;
constexpr int kPrintScale = 5;
}  // namespace

// Example: position (900, 100) with page origin (800, 0) gives (100, 100), inside the page, so
// (500, 500); position (700, 100) gives x = -100 and no point.
std::optional<CPoint> MapToPrintPage(CPoint position, CPoint pageOrigin) {
  const CPoint p{position.x - pageOrigin.x, position.y - pageOrigin.y};
  if (p.x < 0 || p.y < 0 || p.x >= kPrintPageWidth || p.y >= kPrintPageHeight) return std::nullopt;
  return CPoint{p.x * kPrintScale, p.y * kPrintScale};
}

CBlockCOMP::CBlockCOMP() : m_byOptionComp(OwnOptionDefaults()) {}

CBlockCOMP::CBlockCOMP(int typeCom) : CBlockObj(typeCom), m_byOptionComp(OwnOptionDefaults()) {}

void CBlockCOMP::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_nRelation);
  // The dialog takes 0.0 to 10.0 volts; anything else is damage.
  if (ar.IsStoring()) {
    ar.WriteFloat(m_fValueIn1);
    ar.WriteFloat(m_fValueIn3);
  } else {
    m_fValueIn1 = ar.ReadFloatIn(0.0f, 10.0f, "comparator first value");
    m_fValueIn3 = ar.ReadFloatIn(0.0f, 10.0f, "comparator second value");
  }
}

void CBlockCOMP::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionComp);
}

std::string CBlockCOMP::RelationSymbol(int relation) {
  static const char* const symbols[kRelations] = {"<", ">", "=", "<=", ">=", "!="};
  // Negative and too-large codes both give the empty string, which Draw takes as "no symbol".
  return relation >= 0 && relation < kRelations ? symbols[relation] : "";
}

void CBlockCOMP::DrawText(CDrawContext& dc, CPoint at, const std::string& text) {
  if (!dc.IsPrinting()) {
    dc.TextOut(at.x, at.y, text);
    return;
  }
  // Only the page being printed shows the text, at its place on that page.
  if (auto p = MapToPrintPage(at, dc.PrintPageOrigin())) dc.TextOut(p->x, p->y, text);
}

void CBlockCOMP::Draw(const CDocContext& doc, CDrawContext& dc, int flag) {
  CBlockObj::Draw(doc, dc, flag);
  dc.SelectFont(ParamFont());
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kParamText);
  CRect pin;
  // A pin wired to a signal shows no number; only the comparator-value link code shows the
  // constant.
  for (int p : {1, 3}) {
    if (m_nPinLink[static_cast<size_t>(p)] != links::kComparatorValue) continue;
    GetPinRect(pin, p);
    const float value = p == 1 ? m_fValueIn1 : m_fValueIn3;
    DrawText(dc, {pin.left - Zoomed(16), pin.top - Zoomed(5)},
             StrFormat("%.1f", static_cast<double>(value)));
  }
  // The relation sits at the middle pin's place, which the comparator has no pin for.
  GetPinRect(pin, 2);
  // The black fill appears on screen only; printouts get the bare symbol.
  if (!dc.IsPrinting()) dc.FillSolidRect(pin, clr::kBlack);
  CFontRequest large;
  large.height = Zoomed(23);
  large.width = Zoomed(13);
  dc.SelectFont(large);
  // A relation outside 0..5 (a damaged file) has no symbol to show.
  const std::string symbol = RelationSymbol(m_nRelation);
  if (symbol.empty()) return;
  // Relations 3 to 5 have two characters, so they start further left: 24 instead of 15 units at
  // 100 %.
  const int shift = Zoomed(m_nRelation >= 3 ? 24 : 15);
  DrawText(dc, {pin.left - shift, pin.top - Zoomed(10)}, symbol);
}

}  // namespace nuvel
