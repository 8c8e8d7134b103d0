#pragma once
// The controller panel of the emulation view: frame, ticks, the controller
// picture (drawn by code for the 6/4 and 12/8 variants), input boxes with
// wires, labels and values, output boxes, and the mode caption. The layout
// is plain geometry so that clicks and drawings agree.

#include <array>
#include <string>

#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "sim/MonitorDecode.h"

namespace nuvel {

class CVynDoc;

// What the panel shows of the controller's terminals.
struct CEmulationIo {
  static constexpr int kInputs = 12;
  static constexpr int kOutputs = 8;
  // 0/1, or tenths of a volt for an analog input.
  std::array<int, kInputs> nIn{};
  std::array<bool, kInputs> bAnalog{};
  std::array<bool, kInputs> bInUsed{};
  std::array<int, kOutputs> nOut{};
  std::array<bool, kOutputs> bOutUsed{};
  // The terminals' symbols (0 none), for the rectangles bound to them.
  std::array<int, kInputs> nInSymbol{};
  std::array<int, kOutputs> nOutSymbol{};
};

// The terminal states as the display mode shows them: the simulated states,
// the monitored ones (analog values from the monitor's volts), or all off
// while programming; used and analog flags from the document's lines.
CEmulationIo EmulationIoOf(const CVynDoc& doc, DisplayMode mode);

class CEmulationPanel {
 public:
  static constexpr COLORREF kBackground = RGB(247, 255, 238);
  static constexpr COLORREF kFrame = RGB(128, 128, 128);
  static constexpr COLORREF kOn = RGB(255, 0, 0);
  static constexpr COLORREF kCaption = RGB(0, 0, 255);
  static CRect OuterFrame() { return {25, 30, 830, 600}; }
  static CRect InnerFrame() { return {30, 35, 825, 595}; }
  static constexpr CPoint kPictureAt{250, 200};
  // An analog input is on above 6.0 V.
  static constexpr int kAnalogOnAbove = 60;

  // The small controller (6 inputs, 4 outputs) when the I/O total is 10.
  explicit CEmulationPanel(bool large) : m_bLarge(large) {}
  static CEmulationPanel ForIoTotal(int total) { return CEmulationPanel(total != 10); }

  bool IsLarge() const { return m_bLarge; }
  int Inputs() const { return m_bLarge ? 12 : 6; }
  int Outputs() const { return m_bLarge ? 8 : 4; }

  // Input In (1..Inputs()) and output Qn (1..Outputs()) boxes.
  CRect InputBox(int input) const;
  CRect OutputBox(int output) const;
  CRect PictureRect() const;
  // "I1".."I9", then "IA".."IC" on the large panel's inputs 10 to 12.
  std::string InputLabel(int input) const;
  static std::string OutputLabel(int output);
  static bool IsInputOn(const CEmulationIo& io, int input);
  // The input box under the point, 0 for none.
  int InputAt(CPoint point) const;
  // Tick marks every 65 pixels joining the two frame rectangles.
  static std::vector<std::pair<CPoint, CPoint>> Ticks();

  // Everything but the drawing objects: background, frame, picture, boxes.
  void DrawPanel(CDrawContext& dc, const CRect& client, const CEmulationIo& io,
                 COLORREF background = kBackground) const;
  void DrawCaption(CDrawContext& dc, DisplayMode mode) const;

 private:
  void DrawPicture(CDrawContext& dc) const;
  void DrawInput(CDrawContext& dc, const CEmulationIo& io, int input) const;
  void DrawOutput(CDrawContext& dc, const CEmulationIo& io, int output) const;

  bool m_bLarge;
};

}  // namespace nuvel
