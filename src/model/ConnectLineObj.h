#pragma once
// One connection between two block pins, normally from an output (pin 0) to
// an input (pins 1 to 3). Shown as a polyline, as a label at the input, or
// cut into two stubs ending in labelled tags.

#include <array>
#include <cstdint>
#include <vector>

#include "base/Archive.h"
#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/RuntimeClass.h"

namespace nuvel {

class CBlockObj;
class CDocContext;

class CConnectLineObj : public CObject {
  NUVEL_DECLARE_SERIAL(CConnectLineObj)
 public:
  static constexpr int kOptionBytes = 100;
  enum ShowMode { kPolyline = 0, kLabel = 1, kCut = 2 };

  CConnectLineObj();

  void Serialize(CArchive& ar) override;
  virtual void SerializeOptions(CArchive& ar);
  void SerializeRoute(CArchive& ar);

  void MakeRoute(int x1, int y1, int x2, int y2);
  void SetShowMode(int mode);
  void BuildTags();
  void MoveTags(int which);
  void CopyFrom(const CConnectLineObj& other);
  void Rescale(float newZoom, int keep);
  void OrthogonalizeNumbered();

  void Draw(const CDocContext& doc, CDrawContext& dc, COLORREF color);
  void DrawSelected(CDrawContext& dc, COLORREF color);
  bool HitTest(CPoint point, int& segment, int& kind);

  CPoint m_pointStart;
  CPoint m_pointEnd;
  CPoint m_pointBackupStart;
  CPoint m_pointBackupEnd;
  int32_t m_nStartMidRelay = 0;
  int32_t m_nEndMidRelay = 0;
  int32_t m_nPinStartBlock = 0;
  int32_t m_nPinEndBlock = 0;
  CPoint m_pointGrab;
  std::vector<CPoint> m_arrRoute;
  std::vector<CPoint> m_arrBackupRoute;
  std::vector<CPoint> m_arrTags;
  CBlockObj* m_pStartBlock = nullptr;
  CBlockObj* m_pEndBlock = nullptr;
  CDocContext* m_pDocument = nullptr;
  int32_t m_bDeleted = 0;
  int32_t m_bTagsSelected = 0;
  int32_t m_bNumbered = 0;
  int32_t m_nLineNo = 0;
  float m_fZoom = 1.0f;
  int32_t m_nShowMode = 0;
  int32_t m_nSelTag = 0;
  std::array<uint8_t, kOptionBytes> m_byOptionLine{};

 private:
  // A stored coordinate: values at another zoom are divided by it.
  int32_t ToZoomOne(int32_t v) const;
  void WritePoints(CArchive& ar, const std::vector<CPoint>& points) const;
  static void ReadPoints(CArchive& ar, std::vector<CPoint>& points);
};

}  // namespace nuvel
