#include "sim/DrawView.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/CommandIds.h"
#include "doc/VynDoc.h"
#include "model/DrawElbow.h"
#include "model/ElementWnd.h"
#include "sim/AviPlayback.h"
#include "sim/DrawObjectPaint.h"
#include "sim/DrawTool.h"
#include "sim/ElementSteps.h"

namespace nuvel {

DisplayMode CDrawView::Mode() const {
  return CurrentDisplayMode(m_doc.m_bSimulating != 0, m_doc.m_bMonitor != 0);
}

CEmulationPanel CDrawView::Panel() const {
  return CEmulationPanel::ForIoTotal(m_doc.m_nInputs + m_doc.m_nOutputs);
}

COLORREF CDrawView::Background() const {
  return m_doc.m_clrWindow == CVynDoc::kDefaultWindowColor ? CEmulationPanel::kBackground
                                                           : m_doc.m_clrWindow;
}

void CDrawView::OnDraw(CDrawContext& dc, const CRect& client, bool withHandles) {
  const DisplayMode mode = Mode();
  const CEmulationIo io = EmulationIoOf(m_doc, mode);
  const CEmulationPanel panel = Panel();
  panel.DrawPanel(dc, client, io, Background());
  for (auto& obj : m_doc.m_listDrawObjs) PaintDrawObject(*obj, dc, io, m_doc.m_nSimType);
  panel.DrawCaption(dc, mode);
  if (!withHandles || dc.IsPrinting()) return;
  if (const auto rubber = Rubber()) {
    dc.SelectPen(PenStyle::dot, 1, RGB(0, 0, 0));
    dc.SelectNullBrush();
    dc.Rectangle(*rubber);
  }
  m_selection.Prune(m_doc);
  dc.SelectPen(PenStyle::solid, 1, RGB(0, 0, 0));
  dc.SelectBrush(RGB(0, 0, 0));
  for (const CDrawObj* obj : m_selection.Objects()) {
    for (const CRect& handle : Handles(ShownRect(*obj))) dc.Rectangle(handle);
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

CDrawObj* CDrawView::ObjectAt(CPoint point) const {
  constexpr int kSlop = 2;  // thin lines and elbows are hard to hit exactly
  for (auto it = m_doc.m_listDrawObjs.rbegin(); it != m_doc.m_listDrawObjs.rend(); ++it) {
    const CRect r = ShownRect(**it).Normalized();
    if (point.x >= r.left - kSlop && point.x <= r.right + kSlop && point.y >= r.top - kSlop &&
        point.y <= r.bottom + kSlop) {
      return it->get();
    }
  }
  return nullptr;
}

bool CDrawView::SelectAt(CPoint point, bool add) {
  m_selection.Prune(m_doc);
  CDrawObj* hit = ObjectAt(point);
  if (!hit) {
    if (m_selection.Objects().empty() || add) return false;
    m_selection.Clear();
    return true;
  }
  if (add) {
    if (m_selection.IsSelected(hit)) {
      m_selection.Remove(hit);
    } else {
      m_selection.Add(hit);
    }
    return true;
  }
  if (m_selection.Single() == hit) return false;
  m_selection.Clear();
  m_selection.Add(hit);
  return true;
}

namespace {
constexpr int kSmallest = 4;  // pixels: a smaller frame was a click, not a drawing
}  // namespace

bool CDrawView::BeginDraw(CPoint point) {
  const int tool = CDrawTool::Current();
  const bool draws = tool == drawtool::kLine || tool == drawtool::kRectangle ||
                     tool == drawtool::kCircle || tool == drawtool::kEllipse ||
                     tool == drawtool::kElbow;
  if (!draws || Mode() != DisplayMode::programming) return false;
  m_drawFrom = point;
  m_drawTo = point;
  return true;
}

void CDrawView::DragTo(CPoint point) {
  if (!m_drawFrom) return;
  m_drawTo = point;
  if (CDrawTool::Current() == drawtool::kCircle) {
    // A circle keeps its frame square: the shorter side wins.
    const int side = std::min(std::abs(point.x - m_drawFrom->x), std::abs(point.y - m_drawFrom->y));
    m_drawTo = {m_drawFrom->x + (point.x < m_drawFrom->x ? -side : side),
                m_drawFrom->y + (point.y < m_drawFrom->y ? -side : side)};
  }
}

std::optional<CRect> CDrawView::Rubber() const {
  if (!m_drawFrom) return std::nullopt;
  return CRect{m_drawFrom->x, m_drawFrom->y, m_drawTo.x, m_drawTo.y}.Normalized();
}

CDrawObj* CDrawView::EndDraw(CPoint point) {
  if (!m_drawFrom) return nullptr;
  DragTo(point);
  const CPoint from = *m_drawFrom;
  const CRect box = *Rubber();
  m_drawFrom.reset();
  const int tool = CDrawTool::Current();
  const bool line = tool == drawtool::kLine;
  if (line ? std::max(box.Width(), box.Height()) < kSmallest
           : std::min(box.Width(), box.Height()) < kSmallest) {
    return nullptr;
  }
  std::unique_ptr<CDrawObj> made;
  if (tool == drawtool::kElbow) {
    made = std::make_unique<CDrawElbow>();
    made->m_position = box;
  } else {
    // A line runs from where the button went down to where it came up.
    auto rect =
        std::make_unique<CDrawRect>(line ? CRect{from.x, from.y, m_drawTo.x, m_drawTo.y} : box);
    rect->m_nShape = line                           ? CDrawRect::line
                     : tool == drawtool::kRectangle ? CDrawRect::rectangle
                                                    : CDrawRect::ellipse;
    made = std::move(rect);
  }
  CDrawObj* obj = made.get();
  m_doc.m_listDrawObjs.push_back(std::move(made));
  m_selection.Clear();
  m_selection.Add(obj);
  m_doc.SetModifiedFlag();
  return obj;
}

bool CDrawView::EditProperties(CDrawViewHost& host, unsigned groups) {
  const CDrawProperties shown = PropertiesOf(m_selection.Objects());
  const auto chosen = host.EditProperties(shown, groups);
  if (!chosen) return false;
  if (ApplyProperties(m_selection.Objects(), shown, *chosen) == 0) return false;
  m_doc.SetModifiedFlag();
  return true;
}

bool CDrawView::ChooseWindowColor(CDrawViewHost& host) {
  const auto chosen = host.ChooseColor(Background());
  if (!chosen || *chosen == Background()) return false;
  m_doc.m_clrWindow = *chosen;
  m_doc.SetModifiedFlag();
  return true;
}

bool CDrawView::OnCommand(int id, CDrawViewHost& host) {
  m_selection.Prune(m_doc);
  if (id >= cmd::kElbowLeftBottom && id <= cmd::kElbowTopLeft) {
    if (m_selection.SetElbowStyle(id - cmd::kElbowLeftBottom)) m_doc.SetModifiedFlag();
    return true;
  }
  if (DrawToolOf(id) >= 0) {
    CDrawTool::Choose(id, m_doc.m_nSimType);
    return true;
  }
  switch (id) {
    case cmd::kProperties: {
      unsigned groups = 0;
      for (const CDrawObj* obj : m_selection.Objects()) groups |= PropertyGroupsOf(*obj);
      if (groups != 0) EditProperties(host, groups);
      return true;
    }
    case cmd::kFillGradualColor:
      if (dynamic_cast<CDrawRect*>(m_selection.Single())) {
        EditProperties(host, kFillStyleGroup | kFillColorGroup);
      }
      return true;
    case cmd::kWindowColor:
      ChooseWindowColor(host);
      return true;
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
    case cmd::kDisplayFront:
    case cmd::kDisplayRear:
      m_selection.MoveToFront(m_doc, id == cmd::kDisplayFront);
      return true;
    default:
      return false;
  }
}

int CDrawView::CommandState(int id, CDrawViewHost& host) const {
  constexpr int kEnabled = 1;
  constexpr int kChecked = 2;
  m_selection.Prune(m_doc);
  const bool any = !m_selection.Objects().empty();
  const bool single = m_selection.Single() != nullptr;
  if (id >= cmd::kElbowLeftBottom && id <= cmd::kElbowTopLeft) {
    const int style = m_selection.ElbowStyle();
    if (style < 0) return 0;
    return kEnabled | (style == id - cmd::kElbowLeftBottom ? kChecked : 0);
  }
  if (DrawToolOf(id) >= 0) {
    const bool refused = m_doc.m_nSimType == 1 && DrawToolOf(id) != drawtool::kSelect;
    return (refused ? 0 : kEnabled) | (CDrawTool::IsCurrent(id) ? kChecked : 0);
  }
  switch (id) {
    case cmd::kProperties:
      for (const CDrawObj* obj : m_selection.Objects())
        if (PropertyGroupsOf(*obj) != 0) return kEnabled;
      return 0;
    case cmd::kFillGradualColor:
      return dynamic_cast<const CDrawRect*>(m_selection.Single()) ? kEnabled : 0;
    case cmd::kWindowColor:
      return kEnabled;
    case cmd::kEditSelectAll:
      return m_doc.m_listDrawObjs.empty() ? 0 : kEnabled;
    case cmd::kEditDelete:
    case cmd::kEditCopy:
    case cmd::kEditCut:
      return any ? kEnabled : 0;
    case cmd::kEditPaste:
      return host.Clipboard().empty() ? 0 : kEnabled;
    case cmd::kDisplayFront:
    case cmd::kDisplayRear:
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

int CDrawView::AnimationPeriod() const {
  return AnimationPeriodMs(m_doc.m_listDrawObjs);
}

bool CDrawView::AdvanceAnimations(int64_t elapsedMs) {
  return nuvel::AdvanceAnimations(m_doc.m_listDrawObjs, elapsedMs);
}

}  // namespace nuvel
