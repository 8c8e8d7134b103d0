#pragma once
// What an object looked like at 100 % when the zoom left 100 %, and what the
// zoom step made of it. Coming back to 100 % puts the remembered geometry
// back for every object that still stands as the step left it, so that
// zooming alone never moves anything by truncation. Not stored in files.

#include <optional>
#include <vector>

#include "base/Geometry.h"

namespace nuvel {

struct CBlockGeometry {
  CPoint leftTop;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const CBlockGeometry&, const CBlockGeometry&) = default;
};

struct CLineGeometry {
  CPoint start;
  CPoint end;
  std::vector<CPoint> route;
  std::vector<CPoint> tags;
  friend bool operator==(const CLineGeometry&, const CLineGeometry&) = default;
};

template <class Geometry>
class CZoomHome {
 public:
  // At 100 %, before a zoom step scales the object.
  void Leave(const Geometry& atOne) {
    m_home = atOne;
    m_arrived = atOne;
  }
  // After the step: what it made of the object.
  void Arrive(const Geometry& zoomed) {
    if (m_home) m_arrived = zoomed;
  }
  // The 100 % geometry when the object still stands as the step left it.
  std::optional<Geometry> HomeIfUnchanged(const Geometry& current) const {
    if (m_home && current == m_arrived) return m_home;
    return std::nullopt;
  }
  void Forget() { m_home.reset(); }

 private:
  std::optional<Geometry> m_home;
  Geometry m_arrived;
};

}  // namespace nuvel
