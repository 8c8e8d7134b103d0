#include "sim/DrawView.h"

#include "base/CommandIds.h"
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
  dc.SelectPen(PenStyle::solid, 1, RGB(0, 0, 0));
  dc.SelectBrush(RGB(0, 0, 0));
  for (const CDrawObj* obj : m_selection.Objects()) {
    for (const CRect& handle : Handles(obj->m_position)) dc.Rectangle(handle);
  }
}

std::vector<CRect> CDrawView::Handles(const CRect& position) {
  const CRect r = position.Normalized();
  const CPoint c = r.CenterPoint();
  std::vector<CRect> handles;
  for (CPoint p :
       {r.TopLeft(), CPoint{c.x, r.top}, CPoint{r.right, r.top}, CPoint{r.right, c.y},
        r.BottomRight(), CPoint{c.x, r.bottom}, CPoint{r.left, r.bottom}, CPoint{r.left, c.y}}) {
    handles.push_back({p.x - 3, p.y - 3, p.x + 4, p.y + 4});
  }
  return handles;
}

bool CDrawView::OnCommand(int id, CDrawViewHost& host) {
  if (id >= drawcmd::kElbowLeftBottom && id <= drawcmd::kElbowTopLeft) {
    return m_selection.SetElbowStyle(id - drawcmd::kElbowLeftBottom);
  }
  switch (id) {
    case cmd::kEditSelectAll:
      m_selection.SelectAll(m_doc);
      return true;
    case cmd::kEditDelete:
      m_selection.Delete(m_doc, host.Messages());
      return true;
    case cmd::kEditCopy:
    case cmd::kEditCut:
      if (m_selection.Objects().empty()) return true;
      host.SetClipboard(m_selection.Copy(m_doc));
      if (id == cmd::kEditCut) m_selection.Delete(m_doc, host.Messages());
      return true;
    case cmd::kEditPaste: {
      std::string error;
      const std::vector<uint8_t> data = host.Clipboard();
      if (!data.empty() && !m_selection.Paste(m_doc, data, error)) {
        host.Messages().ShowText(error, MsgIcon::error);
      }
      return true;
    }
    case drawcmd::kDisplayFront:
    case drawcmd::kDisplayRear:
      m_selection.MoveToFront(m_doc, id == drawcmd::kDisplayFront);
      return true;
    default:
      return false;
  }
}

int CDrawView::CommandState(int id, CDrawViewHost& host) const {
  constexpr int kEnabled = 1;
  constexpr int kChecked = 2;
  const bool any = !m_selection.Objects().empty();
  const bool single = m_selection.Single() != nullptr;
  if (id >= drawcmd::kElbowLeftBottom && id <= drawcmd::kElbowTopLeft) {
    const int style = m_selection.ElbowStyle();
    if (style < 0) return 0;
    return kEnabled | (style == id - drawcmd::kElbowLeftBottom ? kChecked : 0);
  }
  switch (id) {
    case cmd::kEditSelectAll:
      return m_doc.m_listDrawObjs.empty() ? 0 : kEnabled;
    case cmd::kEditDelete:
    case cmd::kEditCopy:
    case cmd::kEditCut:
      return any ? kEnabled : 0;
    case cmd::kEditPaste:
      return host.Clipboard().empty() ? 0 : kEnabled;
    case drawcmd::kDisplayFront:
    case drawcmd::kDisplayRear:
      return single ? kEnabled : 0;
    default:
      return -1;
  }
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
