#pragma once
// The controller's input terminals (numbers 10 to 21, I1 to I12) and output
// terminals (numbers 50 to 57, Q1 to Q8).

#include <array>
#include <cstdint>

#include "model/BlockObj.h"

namespace nuvel {

// The picture of a terminal symbol (`m_nPicture`: 10 to 25 for inputs, 50
// to 57 for outputs), lit or not: its strip and cell; false without a
// symbol or for a number that names no cell (a damaged file). The editor
// and the emulation view show the same picture.
bool TerminalSymbolPicture(int picture, bool output, bool lit, int& strip, int& cell);

class CBlockInOut : public CBlockObj {
  NUVEL_DECLARE_SERIAL(CBlockInOut)
 public:
  // An analog input is on above this state (tenths of a volt: 6.0 V).
  static constexpr int kAnalogOnAbove = 60;

  CBlockInOut();

  void Serialize(CArchive& ar) override;
  void SerializeOptions(CArchive& ar) override;
  void Draw(const CDocContext& doc, CDrawContext& dc, int flag) override;
  void DrawSelected(const CDocContext& doc, CDrawContext& dc) override;
  void DrawSimulation(const CDocContext& doc, CDrawContext& dc) override;
  void DrawMonitor(const CDocContext& doc, CDrawContext& dc) override;

  // Pin 0 for an input terminal, pin 2 (the driving input) for an output terminal.
  int MainPin() const { return IsOutputTerminal() ? 2 : 0; }
  // The terminal's state as drawn (body colour, lit picture): exactly 1 at
  // the main pin, or above 6.0 V for an analog input.
  bool IsOn() const;

  float m_fVoltage = 0.0f;  // not stored
  int32_t m_bAnalog = 0;    // not stored
  int32_t m_nPicture = 0;
  int32_t m_bMainPinLinked = 0;
  int32_t m_bOutPinLinked = 0;
  std::array<uint8_t, kOptionBytes> m_byOptionInOut{};

 private:
  void DrawPicture(CDrawContext& dc, const CRect& body);
  void DrawLabel(CDrawContext& dc);
  void DrawComment(CDrawContext& dc);
  // The text under pin 0 in simulation and monitor runs.
  void DrawRunText(CDrawContext& dc, const std::string& text, bool on);
};

}  // namespace nuvel
