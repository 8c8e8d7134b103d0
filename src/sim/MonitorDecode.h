#pragma once
// Live states of a monitored controller: the 46-byte status area (the status
// reply in bytes 0 to 19, the middle relay reply in bytes 30 to 45) turned
// into block and terminal states, and the display mode with its caption that
// the editor and emulation views show.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;

constexpr int kMonitorStatusBytes = 46;
using MonitorStatus = std::span<const uint8_t, kMonitorStatusBytes>;

// Where each value sits in the status area.
namespace monitorbytes {
constexpr int kRunning = 0;
constexpr int kInputBits = 2;     // I1..I8; byte 3 holds I9..I12
constexpr int kAnalogLast = 4;    // I12's value; I1's is byte 15
constexpr int kAnalogFirst = 15;  // I1's value
constexpr int kOutputBits = 16;   // Q1..Q8
constexpr int kRelayBits = 30;    // M1 is bit 0 of this byte
}  // namespace monitorbytes

// The bit of middle relay link code 34 (M0) .. 161 (M127): M0 is bit 6 of
// byte 45, Mn bit (n - 1) mod 8 of byte 30 + (n - 1) / 8. 0 for other codes.
int MonitorRelayBit(MonitorStatus status, int linkCode);
// Input In (1..12): its bit from bytes 2 and 3, and its value in volts from
// the analog bytes, which run backwards (byte 15 is I1, byte 4 is I12).
int MonitorInputBit(MonitorStatus status, int input);
float MonitorInputVolts(MonitorStatus status, int input);
// Output Qn (1..8): bit n - 1 of byte 16.
int MonitorOutputBit(MonitorStatus status, int output);
bool MonitorControllerRuns(MonitorStatus status);

enum class MonitorDecodeScope {
  // Blocks, relays and terminals, then every block driving an output takes
  // that output's state (the main window's decode after each reply).
  withOutputBlocks,
  // Blocks, relays and terminals only (the editor view's own refresh).
  terminalsOnly,
};

// Copies the status area into the document's blocks when the document is
// monitored; nothing otherwise. Returns true when it decoded.
bool MonitorDecode(CVynDoc& doc, MonitorStatus status, MonitorDecodeScope scope);

// When monitoring ends: every block and terminal drops the live state the
// decode gave it (run-time state at rest, input voltages 0), so the diagram
// no longer shows the controller's last states as if they were current.
void ResetMonitorStates(CVynDoc& doc);

// What the views show, decided at every repaint: a running simulation wins
// over monitoring, which wins over programming.
enum class DisplayMode { programming, monitor, simulation };
DisplayMode CurrentDisplayMode(bool simulationRunning, bool monitored);

// "MODE : SIMULATION", "MODE : MONITOR" or "MODE : PROGRAMING".
std::string ModeCaption(DisplayMode mode);
// Where the caption starts on the emulation panel. Both controller variants
// put it under the row of output boxes and their labels (y 500 to 538), so it
// never covers them.
CPoint ModeCaptionOrigin(DisplayMode mode);

}  // namespace nuvel
