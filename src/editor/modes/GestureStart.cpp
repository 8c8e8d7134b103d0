#include "editor/modes/GestureStart.h"

#include "doc/VynDoc.h"

namespace nuvel {

void CGestureStart::Take(const CVynDoc& doc) {
  Clear();
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted) m_blocks.push_back({b.get(), b->m_pointLeftTop});
  }
  for (const auto& l : doc.m_listLines) {
    if (!l->m_bDeleted) m_lines.push_back({l.get(), l->m_pointStart, l->m_pointEnd, l->m_arrRoute});
  }
}

bool CGestureStart::AnyBlockMoved() const {
  for (const auto& p : m_blocks) {
    if (p.block->m_pointLeftTop != p.leftTop) return true;
  }
  return false;
}

bool CGestureStart::Restore() {
  const bool moved = AnyBlockMoved();
  for (const auto& p : m_blocks) p.block->m_pointLeftTop = p.leftTop;
  for (const auto& p : m_lines) {
    p.line->m_pointStart = p.start;
    p.line->m_pointEnd = p.end;
    p.line->m_arrRoute = p.route;
  }
  return moved;
}

void CGestureStart::Clear() {
  m_blocks.clear();
  m_lines.clear();
}

}  // namespace nuvel
