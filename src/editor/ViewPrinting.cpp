#include "editor/ViewPrinting.h"

#include <algorithm>

#include "doc/VynDoc.h"
#include "editor/VynView.h"
#include "print/PageSheet.h"

namespace nuvel {

namespace {
// Room kept between the page and the end of the canvas, as the window's edges need.
constexpr int kCanvasRoom = 200;
}  // namespace

struct CZoomGeometry {
  struct Block {
    CBlockObj* block;
    CPoint leftTop;
    CPoint anchor;
    int32_t width;
    int32_t height;
  };
  float zoom = 1.0f;
  CRect logic;
  std::vector<Block> blocks;
  std::vector<std::pair<CConnectLineObj*, CConnectLineObj>> lines;

  CZoomGeometry(const CVynDoc& doc) : zoom(doc.m_fZoom), logic(doc.m_rectLogic) {
    for (const auto& b : doc.m_listBlocks) {
      blocks.push_back({b.get(), b->m_pointLeftTop, b->m_pointAnchor, b->m_nWidth, b->m_nHeight});
    }
    for (const auto& l : doc.m_listLines) lines.emplace_back(l.get(), *l);
  }

  void Restore(CVynDoc& doc) const {
    doc.m_rectLogic = logic;
    for (const Block& b : blocks) {
      b.block->m_pointLeftTop = b.leftTop;
      b.block->m_pointAnchor = b.anchor;
      b.block->m_nWidth = b.width;
      b.block->m_nHeight = b.height;
    }
    for (const auto& [line, saved] : lines) *line = saved;
  }
};

CViewPrinting::CViewPrinting(CVynView& view) : m_view(view) {}

CViewPrinting::~CViewPrinting() = default;

CVynDoc& CViewPrinting::Document() {
  return m_view.GetDocument();
}

std::string CViewPrinting::PathName() const {
  return m_view.GetPathName();
}

bool CViewPrinting::IsBusy() const {
  // Busy while the mouse is drawing out a gesture; a palette block waiting
  // for its click or the line mode waiting for a pin is no gesture, and a
  // print then goes ahead.
  const EditMode mode = m_view.Mode();
  return mode >= EditMode::moving && mode <= EditMode::rubberBand;
}

void CViewPrinting::ClearSelection() {
  m_view.ClearSelection();
}

float CViewPrinting::Zoom() const {
  return m_view.GetDocument().m_fZoom;
}

void CViewPrinting::SetZoom(float zoom) {
  CVynDoc& doc = m_view.GetDocument();
  if (zoom == doc.m_fZoom) return;
  const bool modified = doc.m_bModified;
  if (!m_pSaved) m_pSaved = std::make_unique<CZoomGeometry>(doc);
  m_view.SetZoomValue(zoom);
  if (zoom == m_pSaved->zoom) {
    m_pSaved->Restore(doc);
    m_pSaved.reset();
  }
  doc.SetModifiedFlag(modified);
}

void CViewPrinting::DrawPage(CDrawContext& dc) {
  m_view.DrawPage(dc);
}

void CViewPrinting::SetPageWindow(CSize page) {
  // The diagram changes on purpose: the zoom's way back scales the new geometry.
  m_pSaved.reset();
  CVynDoc& doc = m_view.GetDocument();
  const CRect window{pages::kMargin, pages::kMargin, page.cx - pages::kMargin,
                     page.cy - pages::kMargin};
  doc.m_rectLogic = window;
  doc.m_rectNormLogic = window;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsOutputTerminal()) continue;
    if (auto r = doc.GetTerminalRect(b->m_nNoBlock, window)) {
      b->m_pointLeftTop.x = r->left;
      m_view.ReRouteLinesAt(*b);
    }
  }
  const CSize canvas = m_view.CanvasSize();
  m_view.SetCanvasSize(
      {std::max(canvas.cx, page.cx + kCanvasRoom), std::max(canvas.cy, page.cy + kCanvasRoom)});
}

void CViewPrinting::Redraw() {
  m_view.Host().UpdateAllViews();
}

void CViewPrinting::SetWaitCursor(bool wait) {
  m_view.Host().SetCursor(wait ? ViewCursor::wait : ViewCursor::arrow);
}

CMessageHost& CViewPrinting::Messages() {
  return m_view.Host().Messages();
}

}  // namespace nuvel
