#include "model/ConnectLineObj.h"

#include "model/BlockObj.h"
#include "model/DocContext.h"

namespace nuvel {

NUVEL_IMPLEMENT_SERIAL(CConnectLineObj, CObject, 0)

CConnectLineObj::CConnectLineObj() {
  m_byOptionLine.fill(0xAA);
  m_byOptionLine[0] = 0x55;
}

int32_t CConnectLineObj::ToZoomOne(int32_t v) const {
  // A zoom that is not positive cannot have been set by the program; storing
  // such a line unscaled is better than dividing by nothing.
  if (m_fZoom == 1.0f || !(m_fZoom > 0.0f)) return v;
  return ClampToInt32(static_cast<float>(v) * (1.0f / m_fZoom));
}

CLineGeometry CConnectLineObj::StoredGeometry() const {
  // A line the zoom step alone shaped goes back to its exact 100 % points;
  // dividing would lose a unit on every save.
  if (const auto home = m_zoomHome.HomeIfUnchanged(Geometry())) return *home;
  auto atOne = [this](CPoint p) { return CPoint{ToZoomOne(p.x), ToZoomOne(p.y)}; };
  CLineGeometry g{atOne(m_pointStart), atOne(m_pointEnd), m_arrRoute, m_arrTags};
  for (CPoint& p : g.route) p = atOne(p);
  for (CPoint& p : g.tags) p = atOne(p);
  return g;
}

void CConnectLineObj::WritePoints(CArchive& ar, const std::vector<CPoint>& points) {
  ar.WriteCount(static_cast<uint32_t>(points.size()));
  for (const CPoint& p : points) {
    ar.WriteCoordinate(p.x, "line point x");
    ar.WriteCoordinate(p.y, "line point y");
  }
}

void CConnectLineObj::ReadPoints(CArchive& ar, std::vector<CPoint>& points) {
  const uint32_t count = ar.ReadCount();
  points.clear();
  // Each point takes 8 bytes; a count the data cannot hold is an end of file.
  if (count > ar.Remaining() / 8)
    ar.Fail(CArchiveException::Cause::endOfFile, "point list cut short");
  points.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t x = ar.ReadCoordinate("line point x");
    const int32_t y = ar.ReadCoordinate("line point y");
    points.push_back({x, y});
  }
}

void CConnectLineObj::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    const CLineGeometry atOne = StoredGeometry();
    ar.WriteCoordinate(atOne.start.x, "line start x");
    ar.WriteCoordinate(atOne.start.y, "line start y");
    ar.WriteCoordinate(atOne.end.x, "line end x");
    ar.WriteCoordinate(atOne.end.y, "line end y");
    for (int32_t v : {m_nStartMidRelay, m_nEndMidRelay, m_nPinStartBlock, m_nPinEndBlock,
                      m_bNumbered, m_nLineNo}) {
      ar.WriteInt(v);
    }
    WritePoints(ar, atOne.route);
    return;
  }
  m_pointStart.x = ar.ReadCoordinate("line start x");
  m_pointStart.y = ar.ReadCoordinate("line start y");
  m_pointEnd.x = ar.ReadCoordinate("line end x");
  m_pointEnd.y = ar.ReadCoordinate("line end y");
  m_nStartMidRelay = ar.ReadNumber("line start block identity");
  m_nEndMidRelay = ar.ReadNumber("line end block identity");
  // A block has pins 0 to 3; routes step by the pin number, so a damaged
  // value far beyond that is refused rather than carried into the layout.
  constexpr int32_t kMaxStoredPin = 1000;
  m_nPinStartBlock = ar.ReadIntIn(-kMaxStoredPin, kMaxStoredPin, "line start pin");
  m_nPinEndBlock = ar.ReadIntIn(-kMaxStoredPin, kMaxStoredPin, "line end pin");
  m_bNumbered = ar.ReadInt();
  m_nLineNo = ar.ReadNumber("line number");
  ReadPoints(ar, m_arrRoute);
  m_pDocument = dynamic_cast<CDocContext*>(ar.m_pContext);
  if (m_pDocument) {
    m_pStartBlock = m_pDocument->FindBlockByMidRelay(m_nStartMidRelay);
    m_pEndBlock = m_pDocument->FindBlockByMidRelay(m_nEndMidRelay);
  }
}

void CConnectLineObj::SerializeOptions(CArchive& ar) {
  ar.ExchangeBytes(m_byOptionLine);
}

void CConnectLineObj::SerializeRoute(CArchive& ar) {
  if (ar.IsStoring()) {
    m_byOptionLine[3] = static_cast<uint8_t>(m_nShowMode);
    m_byOptionLine[2] = 0x55;
    ar.Write(m_byOptionLine);
    ar.WriteInt(m_nShowMode);
    WritePoints(ar, StoredGeometry().tags);
    return;
  }
  ar.Read(m_byOptionLine);
  if (m_byOptionLine[2] == 0x55) {
    m_nShowMode = ar.ReadInt();
    ReadPoints(ar, m_arrTags);
  }
}

void CConnectLineObj::MakeRoute(int x1, int y1, int x2, int y2) {
  const int xm = (x1 + x2) / 2;
  m_arrRoute = {{x1, y1}, {xm, y1}, {xm, y2}, {x2, y2}};
  m_pointStart = m_arrRoute.front();
  m_pointEnd = m_arrRoute.back();
}

void CConnectLineObj::SetShowMode(int mode) {
  m_nShowMode = mode;
  if (mode == kCut) BuildTags();
}

void CConnectLineObj::Rescale(float newZoom, int keep) {
  const float oldZoom = m_fZoom;
  m_fZoom = newZoom;
  if (keep != 0 || m_nShowMode != kCut || oldZoom == 0.0f) return;
  const float ratio = newZoom / oldZoom;
  for (CPoint& p : m_arrTags) {
    p = {ClampToInt32(static_cast<float>(p.x) * ratio),
         ClampToInt32(static_cast<float>(p.y) * ratio)};
  }
}

void CConnectLineObj::SetGeometry(const CLineGeometry& g) {
  m_pointStart = g.start;
  m_pointEnd = g.end;
  m_arrRoute = g.route;
  m_arrTags = g.tags;
}

int32_t CConnectLineObj::Scaled(int32_t length) const {
  return static_cast<int32_t>(static_cast<float>(length) * m_fZoom);
}

// Tags, copying and the clean-up of numbered lines are in ConnectLineTags.cpp,
// tag texts in ConnectLineText.cpp, drawing in ConnectLineDraw.cpp and hit
// testing in ConnectLineHit.cpp.

}  // namespace nuvel
