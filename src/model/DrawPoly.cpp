/*
 * A polygon is stored as its base record, a 16-bit point count, a 16-bit allocated count, then the
 * points.
 */
#include "model/DrawPoly.h"

#include <algorithm>

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CDrawPoly, CDrawObj, 0)

void CDrawPoly::Serialize(CArchive& ar) {
  CDrawObj::Serialize(ar);
  if (ar.IsStoring()) {
    // Points past 65535 are dropped so that the count fits in 16 bits.
    const size_t count = std::min(m_points.size(), kMaxPoints);
    ar.WriteWord(static_cast<uint16_t>(count));
    // Readers size their point buffer by the allocated count, so it never
    // goes out smaller than the count.
    const auto alloc =
        std::clamp<size_t>(static_cast<size_t>(std::max(m_nAllocPoints, 0)), count, kMaxPoints);
    ar.WriteWord(static_cast<uint16_t>(alloc));
    for (size_t i = 0; i < count; ++i) {
      ar.WriteCoordinate(m_points[i].x, "polygon point x");
      ar.WriteCoordinate(m_points[i].y, "polygon point y");
    }
    return;
  }
  const uint16_t count = ar.ReadWord();
  m_nAllocPoints = ar.ReadWord();
  // The count is checked at 8 bytes per point before the resize, so 10 points need 80 bytes left
  // or the read fails as end of file.
  if (count > ar.Remaining() / 8) ar.Fail(CArchiveException::Cause::endOfFile, "polygon cut short");
  m_points.resize(count);
  for (CPoint& p : m_points) {
    p.x = ar.ReadCoordinate("polygon point x");
    p.y = ar.ReadCoordinate("polygon point y");
  }
}

}  // namespace nuvel
