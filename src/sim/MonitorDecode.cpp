/*
 * Reads a monitored controller's 46-byte status area and writes it into a document's blocks. Each
 * bit reader turns a one-based relay, input or output number into a byte and bit offset within the
 * area. MonitorDecode walks the block list once, setting function blocks linked to middle relays
 * and the input and output terminals. Unless it is limited to terminals, it then copies each
 * linked output terminal's state onto every function block carrying the same output code.
 * ResetMonitorStates clears what the decode set, and the display mode helpers pick the caption and
 * its position for a repaint.
 */
#include "sim/MonitorDecode.h"

#include "doc/SimInputs.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

constexpr int kM0Byte = 45;
constexpr int kM0Bit = 6;
constexpr int kInputs = 12;
constexpr int kOutputs = 8;

// Shifts the chosen byte right by the bit number (0 is the least significant bit) and masks it, so
// the result is always 0 or 1.
int Bit(MonitorStatus status, int byte, int bit) {
  return (status[static_cast<size_t>(byte)] >> bit) & 1;
}

// Writes the state to both pin 0 and pin 2, as SetTerminalState in the engine does for output
// terminals.
void SetOutputTerminal(CBlockObj& t, int state) {
  t.m_nPinState[0] = state;
  t.m_nPinState[2] = state;
}

}  // namespace

int MonitorRelayBit(MonitorStatus status, int linkCode) {
  if (!links::IsM(linkCode)) return 0;
  // Example: M9 gives n = 9, so (9 - 1) / 8 = 1 and (9 - 1) % 8 = 0, which reads byte 31, bit 0.
  const int n = linkCode - links::kFirstM;
  if (n == 0) return Bit(status, kM0Byte, kM0Bit);
  // M127 lands on byte 45 bit 6 as well, the bit M0 uses.
  return Bit(status, monitorbytes::kRelayBits + (n - 1) / 8, (n - 1) % 8);
}

int MonitorInputBit(MonitorStatus status, int input) {
  if (input < 1 || input > kInputs) return 0;
  const int k = input - 1;
  // Example: I9 gives k = 8, which reads byte 3, bit 0.
  return Bit(status, monitorbytes::kInputBits + k / 8, k % 8);
}

float MonitorInputVolts(MonitorStatus status, int input) {
  if (input < 1 || input > kInputs) return 0.0f;
  // Each unit is 0.1 V, so a raw byte of 63 gives 6.3 V. I1 maps to byte 15 - 0 and I12 to byte 15
  // - 11 = 4.
  return status[static_cast<size_t>(monitorbytes::kAnalogFirst - (input - 1))] * 0.1f;
}

int MonitorOutputBit(MonitorStatus status, int output) {
  if (output < 1) return 0;
  return Bit(status, monitorbytes::kOutputBits, (output - 1) % kOutputs);
}

bool MonitorControllerRuns(MonitorStatus status) {
  return status[monitorbytes::kRunning] != 0;
}

bool MonitorDecode(CVynDoc& doc, MonitorStatus status, MonitorDecodeScope scope) {
  if (!doc.m_bMonitor) return false;
  for (auto& up : doc.m_listBlocks) {
    CBlockObj& b = *up;
    if (b.m_bDeleted) continue;
    if (b.IsFunctionBlock()) {
      if (links::IsM(b.m_nPinLink[0])) b.m_nPinState[0] = MonitorRelayBit(status, b.m_nPinLink[0]);
      continue;
    }
    if (b.IsInputTerminal()) {
      // Only I1..I12 have bits and values; a damaged number past them reads nothing.
      const int input = b.m_nNoBlock - kFirstInputTerminalNo + 1;
      if (input > kInputs) continue;
      b.m_nPinState[0] = MonitorInputBit(status, input);
      if (auto* io = dynamic_cast<CBlockInOut*>(&b)) {
        io->m_fVoltage = MonitorInputVolts(status, input);
        // An input a comparator reads is on above 6.0 V, in the editor as on
        // the emulation panel.
        if (IsAnalogInputNumber(doc, input)) {
          b.m_nPinState[0] =
              analogdata::ToTenths(io->m_fVoltage) > CBlockInOut::kAnalogOnAbove ? 1 : 0;
        }
      }
    } else if (b.IsOutputTerminal()) {
      SetOutputTerminal(b, MonitorOutputBit(status, b.m_nNoBlock - kFirstOutputTerminalNo + 1));
    }
  }
  // The editor's refresh stops here, so function blocks linked to an output keep the state they
  // already hold.
  if (scope == MonitorDecodeScope::terminalsOnly) return true;
  for (const auto& t : doc.m_listBlocks) {
    // Only a Q code ties a block to a terminal; an unlinked terminal's code
    // must not reach the blocks whose outputs are open as well.
    if (t->m_bDeleted || t->IsFunctionBlock() || !links::IsOutput(t->m_nPinLink[0])) continue;
    // Every live function block whose output link equals this terminal's Q code takes the
    // terminal's state; several blocks may share one code.
    for (auto& b : doc.m_listBlocks) {
      if (!b->m_bDeleted && b->IsFunctionBlock() && b->m_nPinLink[0] == t->m_nPinLink[0]) {
        b->m_nPinState[0] = t->m_nPinState[0];
      }
    }
  }
  return true;
}

void ResetMonitorStates(CVynDoc& doc) {
  for (auto& b : doc.m_listBlocks) {
    // Only CBlockInOut objects carry a voltage, so it is cleared apart from ResetState.
    b->ResetState();
    if (auto* io = dynamic_cast<CBlockInOut*>(b.get())) io->m_fVoltage = 0.0f;
  }
}

DisplayMode CurrentDisplayMode(bool simulationRunning, bool monitored) {
  if (simulationRunning) return DisplayMode::simulation;
  return monitored ? DisplayMode::monitor : DisplayMode::programming;
}

std::string ModeCaption(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::simulation:
      return "MODE : SIMULATION";
    case DisplayMode::monitor:
      return "MODE : MONITOR";
    case DisplayMode::programming:
      break;
  }
  return "MODE : PROGRAMING";
}

CPoint ModeCaptionOrigin(DisplayMode mode) {
  // The programming caption starts 20 pixels further left than the other two, and all three share
  // y 550.
  return {mode == DisplayMode::programming ? 280 : 300, 550};
}

}  // namespace nuvel
