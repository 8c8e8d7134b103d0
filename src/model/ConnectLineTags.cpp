// The cut display's two stubs, copying a line, and keeping numbered lines
// orthogonal.

#include <algorithm>

#include "model/ConnectLineObj.h"

namespace nuvel {

namespace {

// A stub steps sideways by its pin number; a damaged file can carry any pin
// number, so the step is bounded to the widest block's pins.
int32_t StubStep(int32_t pin) {
  constexpr int64_t kMaxStep = 32;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{pin} - 2, -kMaxStep, kMaxStep));
}

}  // namespace

void CConnectLineObj::BuildTags() {
  const int32_t m = Scaled(20);
  const int32_t f = Scaled(30);
  const int32_t g = Scaled(10);
  const CPoint s = m_pointStart;
  const CPoint e = m_pointEnd;
  if (StartIsSource()) {
    // The stub at the source steps sideways by the input's pin, so that
    // stubs to different inputs of one block stay apart.
    const int32_t k = StubStep(m_nPinEndBlock);
    m_arrTags = {s,
                 {s.x + m, s.y},
                 {s.x + m, s.y + f * k},
                 {s.x + 2 * m, s.y + f * k},
                 {e.x - 2 * m, e.y + g * k},
                 {e.x - m, e.y + g * k},
                 {e.x - m, e.y},
                 e};
  } else {
    const int32_t k = StubStep(m_nPinStartBlock);
    m_arrTags = {s,
                 {s.x - m, s.y},
                 {s.x - m, s.y + g * k},
                 {s.x - 2 * m, s.y + g * k},
                 {e.x + 2 * m, e.y + f * k},
                 {e.x + m, e.y + f * k},
                 {e.x + m, e.y},
                 e};
  }
  m_nShowMode = kCut;
}

void CConnectLineObj::MoveTags(int which) {
  if (!HasTags()) return;
  auto shift = [this](size_t first, CPoint moved, CPoint was) {
    const CSize d = moved - was;
    for (size_t i = first; i < first + 4; ++i) m_arrTags[i] = m_arrTags[i] + d;
  };
  if (which & 1) shift(0, m_pointStart, m_arrTags[0]);
  if (which & 2) shift(4, m_pointEnd, m_arrTags[7]);
}

void CConnectLineObj::CopyFrom(const CConnectLineObj& other) {
  m_pointStart = other.m_pointStart;
  m_pointEnd = other.m_pointEnd;
  m_nStartMidRelay = other.m_nStartMidRelay;
  m_nEndMidRelay = other.m_nEndMidRelay;
  m_nPinStartBlock = other.m_nPinStartBlock;
  m_nPinEndBlock = other.m_nPinEndBlock;
  m_pStartBlock = other.m_pStartBlock;
  m_pEndBlock = other.m_pEndBlock;
  m_bNumbered = other.m_bNumbered;
  m_nLineNo = other.m_nLineNo;
  m_fZoom = other.m_fZoom;
  m_arrRoute = other.m_arrRoute;
  m_nShowMode = other.m_nShowMode;
  if (m_nShowMode == kCut) BuildTags();
}

void CConnectLineObj::OrthogonalizeNumbered() {
  if (!m_bNumbered) return;
  auto& r = m_arrRoute;
  if (r.size() != 4) {
    // A numbered line always has one vertical leg between two horizontal
    // ones. A route of another length is rebuilt between its own ends, so
    // that the end with the label stays where it is.
    const CPoint a = r.size() >= 2 ? r.front() : m_pointStart;
    const CPoint b = r.size() >= 2 ? r.back() : m_pointEnd;
    const int32_t xm = (a.x + b.x) / 2;
    r = {a, {xm, a.y}, {xm, b.y}, b};
  }
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    if (i % 2 == 1) {
      if (r[i].y != r[i + 1].y) r[i].x = r[i + 1].x;
    } else {
      if (r[i].x != r[i + 1].x) r[i].y = r[i + 1].y;
    }
  }
}

}  // namespace nuvel
