#include "sim/DrawView.h"

#include "doc/VynDoc.h"
#include "model/ElementWnd.h"
#include "sim/DrawObjectPaint.h"
#include "sim/ElementSteps.h"

namespace nuvel {

DisplayMode CDrawView::Mode() const {
  return CurrentDisplayMode(m_doc.m_bSimulating != 0, m_doc.m_bMonitor != 0);
}

CEmulationPanel CDrawView::Panel() const {
  return CEmulationPanel::ForIoTotal(m_doc.m_nInputs + m_doc.m_nOutputs);
}

void CDrawView::OnDraw(CDrawContext& dc, const CRect& client) {
  const DisplayMode mode = Mode();
  const CEmulationIo io = EmulationIoOf(m_doc, mode);
  const CEmulationPanel panel = Panel();
  panel.DrawPanel(dc, client, io);
  for (auto& obj : m_doc.m_listDrawObjs) PaintDrawObject(*obj, dc, io, m_doc.m_nSimType);
  panel.DrawCaption(dc, mode);
}

bool CDrawView::OnLButtonDown(CPoint point, const AskAnalogValue& ask) {
  if (Mode() != DisplayMode::simulation) return false;
  const int input = Panel().InputAt(point);
  return input != 0 && SimulationInputClick(m_doc, input, ask);
}

bool CDrawView::IsHandCursorAt(CPoint point) const {
  return Mode() == DisplayMode::simulation && Panel().InputAt(point) != 0;
}

int CDrawView::ElementInterval() const {
  int interval = 0;
  for (const auto& obj : m_doc.m_listDrawObjs) {
    if (const auto* e = dynamic_cast<const CElementWnd*>(obj.get())) interval = e->m_nInterval;
  }
  return interval;
}

bool CDrawView::Animate(const SYSTEMTIME& now) {
  bool any = false;
  for (auto& obj : m_doc.m_listDrawObjs) {
    if (auto* e = dynamic_cast<CElementWnd*>(obj.get())) {
      AnimateElement(*e, now);
      any = true;
    }
  }
  return any;
}

}  // namespace nuvel
