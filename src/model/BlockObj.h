#pragma once
// The base of everything in a diagram's block list: terminals and the
// numbered function blocks. Holds type, number, identity, position and size,
// four pins with link codes and states, the comment and the option area.

#include <array>
#include <cstdint>
#include <string>

#include "base/Archive.h"
#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/RuntimeClass.h"
#include "base/SerialNo.h"
#include "model/ZoomHome.h"

namespace nuvel {

class CDocContext;

class CBlockObj : public CObject {
  NUVEL_DECLARE_SERIAL(CBlockObj)
 public:
  static constexpr int kBodyHit = 4;
  static constexpr int kOptionBytes = 100;
  // Block numbers a file may carry: terminals 10 to 57, function blocks from
  // 100; far larger numbers only come from damage.
  static constexpr int32_t kMaxBlockNumber = 1'000'000;

  CBlockObj();
  explicit CBlockObj(int typeCom);
  ~CBlockObj() override = default;

  void Serialize(CArchive& ar) override;
  virtual int Calculate() { return 1; }
  virtual void ResetState();
  virtual void Draw(const CDocContext& doc, CDrawContext& dc, int flag);
  virtual void DrawSelected(const CDocContext& doc, CDrawContext& dc);
  virtual void DrawSimulation(const CDocContext& doc, CDrawContext& dc);
  virtual void DrawMonitor(const CDocContext& doc, CDrawContext& dc);
  virtual void SerializeOptions(CArchive& ar);
  // Program steps the block takes in the controller: one, or a clock
  // switch's count by its recordings.
  virtual int CountSteps() const { return 1; }
  // The steps the document counts when the block is added: the same one, or
  // for a clock switch the step count it keeps with its table.
  virtual int StoredSteps() const { return 1; }

  bool IsFunctionBlock() const { return m_nNoBlock >= 100; }
  bool IsInputTerminal() const { return m_nNoBlock >= 10 && m_nNoBlock < 50; }
  bool IsOutputTerminal() const { return m_nNoBlock >= 50 && m_nNoBlock < 100; }

  // The body and pin rectangles; both first snap a size within 5 pixels of
  // 35 x 50 to it.
  CRect GetBodyRect();
  bool GetPinRect(CRect& rect, int pin);
  // 4 for the body, the first used pin 0..3 under the point, else -1.
  int HitTest(CPoint point);
  void SetZoom(float newZoom, int keep);
  CBlockGeometry Geometry() const { return {m_pointLeftTop, m_nWidth, m_nHeight}; }
  void SetGeometry(const CBlockGeometry& g) {
    m_pointLeftTop = g.leftTop;
    m_nWidth = g.width;
    m_nHeight = g.height;
  }
  void SetLinesShown(int flag) { m_bLinesShown = flag; }
  // The area to repaint so that number, comment and pins are redrawn.
  CRect GetInvalidateRect() const;
  bool GetImageCell(int& group, int& cell) const;
  // Refills `m_bPinUsed` from the pin table row of the type code, if it has one.
  void RefillPinUsed();

  int32_t m_nTypeCom = 0;
  CPoint m_pointLeftTop;
  CPoint m_pointAnchor;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nNoBlock = 0;
  int32_t m_nMidRelay = 0;
  int32_t m_nOldMidRelay = 0;
  std::array<int32_t, 4> m_nPinLink{23, 23, 23, 23};
  std::array<int32_t, 4> m_bPinUsed{};
  std::array<int32_t, 4> m_nPinState{};
  std::array<int32_t, 4> m_nPinPrevState{};
  std::string m_strComment;
  int32_t m_bShowComment = 1;
  int32_t m_bSelected = 0;
  int32_t m_bDeleted = 0;
  int32_t m_nSimValue = 0;
  float m_fZoom = 1.0f;
  int32_t m_bShowParam = 0;
  std::array<uint8_t, kOptionBytes> m_byOption{};
  int32_t m_bLinesShown = 1;
  CZoomHome<CBlockGeometry> m_zoomHome;
  // Not stored: tells this object from one later made at the same address.
  CSerialNo m_serial;

 protected:
  // The font of pin labels and numbers: 16 x 7 pixels, 8 x 4 at zoom 0.5.
  CFontRequest LabelFont() const;
  // The font of parameter texts beside the pins ("t", "2.5", "cnt=3"):
  // 16 x 7 pixels at zoom 1, scaled with the zoom like the block itself.
  CFontRequest ParamFont() const;
  // A length at zoom 1 scaled to the block's zoom, truncated.
  int32_t Zoomed(int32_t length) const;
  // Draws the On/Off state text at the output pin; `simulation` moves it up at small zooms.
  void DrawStateText(CDrawContext& dc, bool simulation);
  // A zoom-1 coordinate for storing: values at another zoom are divided by it.
  int32_t ToZoomOne(int32_t value) const;
  // The top-left corner as a file stores it, at 100 %.
  CPoint StoredLeftTop() const;

 private:
  void SnapSize();
  void DrawPins(const CDocContext& doc, CDrawContext& dc);
  void DrawOutputLabel(CDrawContext& dc);
};

}  // namespace nuvel
