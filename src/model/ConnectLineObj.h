#pragma once
// One connection between two block pins, normally from an output (pin 0) to
// an input (pins 1 to 3). Shown as a polyline, as a label at the input, or
// cut into two stubs ending in labelled tags.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Archive.h"
#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/RuntimeClass.h"
#include "base/SerialNo.h"
#include "model/ZoomHome.h"

namespace nuvel {

class CBlockObj;
class CDocContext;

class CConnectLineObj : public CObject {
  NUVEL_DECLARE_SERIAL(CConnectLineObj)
 public:
  static constexpr int kOptionBytes = 100;
  static constexpr size_t kTagPoints = 8;
  enum ShowMode { kPolyline = 0, kLabel = 1, kCut = 2 };
  // What HitTest found: a fixed end segment, a vertical or horizontal inner
  // segment, a piece of a cut line's stub, or the area of one of its tags.
  static constexpr int kHitFixed = -1;
  static constexpr int kHitVertical = 0;
  static constexpr int kHitHorizontal = 1;
  static constexpr int kHitStub = 11;
  static constexpr int kHitTag = 12;

  CConnectLineObj();

  void Serialize(CArchive& ar) override;
  virtual void SerializeOptions(CArchive& ar);
  void SerializeRoute(CArchive& ar);

  void MakeRoute(int x1, int y1, int x2, int y2);
  void SetShowMode(int mode);
  void BuildTags();
  // which: 1 the start moved, 2 the end, 3 both.
  void MoveTags(int which);
  void CopyFrom(const CConnectLineObj& other);
  void Rescale(float newZoom, int keep);
  CLineGeometry Geometry() const { return {m_pointStart, m_pointEnd, m_arrRoute, m_arrTags}; }
  void SetGeometry(const CLineGeometry& g);
  void OrthogonalizeNumbered();

  void Draw(const CDocContext& doc, CDrawContext& dc, COLORREF color);
  void DrawSelected(CDrawContext& dc, COLORREF color);
  bool HitTest(CPoint point, int& segment, int& kind);

  // The driving side is the end at pin 0: the start, unless the line was
  // drawn from an input pin.
  bool StartIsSource() const { return m_nPinStartBlock == 0; }
  bool HasTags() const { return m_arrTags.size() == kTagPoints; }
  // Texts of a cut line's tags: the one at the driving block names the
  // destination, the one at the driven block names the source.
  std::string SourceTagText() const;
  std::string DestinationTagText() const;
  // Text of the label display: the source's link code, written at the input.
  std::string LabelText() const;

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
  CZoomHome<CLineGeometry> m_zoomHome;
  // Not stored: tells this object from one later made at the same address.
  CSerialNo m_serial;

 private:
  CBlockObj* SourceBlock() const { return StartIsSource() ? m_pStartBlock : m_pEndBlock; }
  CBlockObj* DestinationBlock() const { return StartIsSource() ? m_pEndBlock : m_pStartBlock; }
  int DestinationPin() const { return StartIsSource() ? m_nPinEndBlock : m_nPinStartBlock; }
  // Zoom-dependent lengths, truncated toward zero.
  int32_t Scaled(int32_t length) const;
  void DrawTags(CDrawContext& dc, COLORREF pen, COLORREF brush, bool withTexts);

  // A stored coordinate: values at another zoom are divided by it.
  int32_t ToZoomOne(int32_t v) const;
  // Start, end, route and tags as a file stores them, at 100 %.
  CLineGeometry StoredGeometry() const;
  static void WritePoints(CArchive& ar, const std::vector<CPoint>& points);
  static void ReadPoints(CArchive& ar, std::vector<CPoint>& points);
};

}  // namespace nuvel
