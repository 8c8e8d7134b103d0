/*
 * Stores the counter's preset after the base block's fields and draws it. In the editor the preset
 * appears under the body; the simulation view shows the live count there instead. ResetState sets
 * the count to its start value: the preset for a down counter, zero otherwise.
 */
#include "model/BlockCounter.h"

#include "base/StringTable.h"
#include "model/Catalogue.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockCOUNTER, CBlockObj, 0)

namespace {
constexpr COLORREF kParamText = 0x8000FF;
}  // namespace

CBlockCOUNTER::CBlockCOUNTER() : m_byOptionCounter(OwnOptionDefaults()) {}

CBlockCOUNTER::CBlockCOUNTER(int typeCom)
    : CBlockObj(typeCom), m_byOptionCounter(OwnOptionDefaults()) {}

void CBlockCOUNTER::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  ar.Exchange(m_nPreset);
}

void CBlockCOUNTER::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionCounter);
}

void CBlockCOUNTER::ResetState() {
  CBlockObj::ResetState();
  // A down counter counts from its preset towards zero.
  m_nCount = m_nTypeCom == types::kDownCounter ? m_nPreset : 0;
}

void CBlockCOUNTER::Draw(const CDocContext& doc, CDrawContext& dc, int flag) {
  CBlockObj::Draw(doc, dc, flag);
  // Printouts get nothing, and the preset shows only while the parameter flag is set.
  if (dc.IsPrinting() || !m_bShowParam) return;
  dc.SelectFont(ParamFont());
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kParamText);
  dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y + m_nHeight + Zoomed(5),
             StrFormat("cnt=%d", m_nPreset));
}

void CBlockCOUNTER::DrawSimulation(const CDocContext& doc, CDrawContext& dc) {
  CBlockObj::DrawSimulation(doc, dc);
  if (dc.IsPrinting()) return;
  dc.SetBkMode(BkMode::transparent);
  // The 2-unit gap is not zoomed, unlike the editor's preset text.
  dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y + m_nHeight + 2, StrFormat("Counter=%d", m_nCount));
}

}  // namespace nuvel
