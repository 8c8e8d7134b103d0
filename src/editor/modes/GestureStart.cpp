/*
 * Records each undeleted block's left-top corner when a gesture begins; AnyBlockMoved compares the
 * blocks' current corners with that record, and Clear empties it.
 */
#include "editor/modes/GestureStart.h"

#include "doc/VynDoc.h"

namespace nuvel {

void CGestureStart::Take(const CVynDoc& doc) {
  Clear();
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted) m_blocks.push_back({b.get(), b->m_pointLeftTop});
  }
}

bool CGestureStart::AnyBlockMoved() const {
  for (const auto& p : m_blocks) {
    if (p.block->m_pointLeftTop != p.leftTop) return true;
  }
  return false;
}

void CGestureStart::Clear() {
  m_blocks.clear();
}

}  // namespace nuvel
