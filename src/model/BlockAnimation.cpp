/*
 * Tracks whether the animation exists and shows, and where it sits.
 */
#include "model/BlockAnimation.h"

namespace nuvel {

void CBlockAnimation::Follow(bool active, CPoint blockLeftTop, const std::string& file,
                             int32_t& hidden) {
  if (!active) {
    if (IsShown()) Stop(hidden);
    return;
  }
  // The file is taken only on first activation; files passed later are ignored.
  if (!m_bExists) {
    m_bExists = true;
    m_bShown = false;
    m_strFile = file;
  }
  if (!m_bShown) {
    // Placed only when showing starts, so a block moved while shown keeps the old place.
    m_rect = CRect(blockLeftTop.Offset(40, 5), CSize{kSize, kSize});
    m_bShown = true;
  }
  hidden = 0;
}

void CBlockAnimation::Stop(int32_t& hidden) {
  if (!m_bExists) return;
  m_bShown = false;
  hidden = 1;
}

}  // namespace nuvel
