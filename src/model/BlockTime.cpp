#include "model/BlockTime.h"

#include <algorithm>

#include "base/StringTable.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CBlockTime, CBlockObj, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockDPR, CBlockTime, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockDDR, CBlockTime, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockMPLR, CBlockTime, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockCPG, CBlockTime, 0)
NUVEL_IMPLEMENT_SERIAL(CBlockRPR, CBlockTime, 0)

namespace {
constexpr COLORREF kParamText = 0x8000FF;
}  // namespace

CBlockTime::CBlockTime() : m_byOptionTime(OwnOptionDefaults()) {}

CBlockTime::CBlockTime(int typeCom) : CBlockObj(typeCom), m_byOptionTime(OwnOptionDefaults()) {}

void CBlockTime::Serialize(CArchive& ar) {
  CBlockObj::Serialize(ar);
  // The dialog takes 0.01 to 99.99; anything beyond 0 to 100 is damage.
  ar.IsStoring() ? ar.WriteDouble(m_dTime)
                 : void(m_dTime = ar.ReadDoubleIn(0.0, 100.0, "time value"));
  ar.Exchange(m_nTimeUnit);
}

void CBlockTime::SerializeOptions(CArchive& ar) {
  SerializeOwnOptions(*this, ar, m_byOptionTime);
}

void CBlockTime::ResetState() {
  CBlockObj::ResetState();
  m_bRunning = 0;
  m_nElapsedMs = 0;
}

int64_t CBlockTime::GetSetTimeMs() const {
  const int unit = std::clamp(m_nTimeUnit, 0, 2);
  double factor = 1000.0;
  for (int i = 0; i < unit; ++i) factor *= 60.0;
  // A value beyond what a file may hold (0 to 100) is held to it, so the
  // conversion below stays in range.
  const double value = m_dTime >= 0.0 ? std::min(m_dTime, 100.0) : 0.0;
  return static_cast<int64_t>(value * factor);
}

std::string CBlockTime::ParamText() const {
  // A unit outside 0..2 (a damaged file) shows the value without a letter.
  const char* letters[] = {"s", "m", "h"};
  const char* letter = m_nTimeUnit >= 0 && m_nTimeUnit <= 2 ? letters[m_nTimeUnit] : "";
  return StrFormat("t=%.2f", m_dTime) + letter;
}

void CBlockTime::Draw(const CDocContext& doc, CDrawContext& dc, int flag) {
  CBlockObj::Draw(doc, dc, flag);
  if (dc.IsPrinting()) return;
  // Pin 3 marks the time parameter on every timer, used or not.
  CRect pin;
  GetPinRect(pin, 3);
  dc.FillSolidRect(pin, clr::kBlue);
  dc.SelectFont(ParamFont());
  dc.SetBkMode(BkMode::transparent);
  dc.SetTextColor(kParamText);
  dc.TextOut(pin.left - Zoomed(10), pin.top - Zoomed(5), "t");
  if (m_bShowParam) {
    dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y + m_nHeight + Zoomed(5), ParamText());
  }
}

void CBlockTime::DrawSimulation(const CDocContext& doc, CDrawContext& dc) {
  CBlockObj::DrawSimulation(doc, dc);
  if (dc.IsPrinting() || !m_bRunning) return;
  dc.SetBkMode(BkMode::transparent);
  dc.TextOut(m_pointLeftTop.x, m_pointLeftTop.y + m_nHeight + 2,
             StrFormat("TimeOut=%.2fs", m_nElapsedMs * 0.001));
}

}  // namespace nuvel
