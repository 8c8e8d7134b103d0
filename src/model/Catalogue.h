#pragma once
// The closed set of block types: codes, classes, names, pins, pin labels,
// body pictures and palette pages. Every module asks here; no other copy of
// these tables exists.

#include <array>
#include <optional>
#include <span>
#include <string>

namespace nuvel {

namespace types {
constexpr int kTerminal = 0;
constexpr int kAnd = 300;
constexpr int kOr = 301;
constexpr int kNot = 302;
constexpr int kXor = 303;
constexpr int kNand = 304;
constexpr int kNor = 305;
constexpr int kOnDelay = 400;
constexpr int kOffDelay = 401;
constexpr int kPulseShaping = 402;
constexpr int kStepRelay = 403;
constexpr int kBlinker = 404;
constexpr int kRetentiveOnDelay = 405;
constexpr int kRSRelay = 406;
constexpr int kUpCounter = 407;
constexpr int kDownCounter = 408;
constexpr int kClockSwitch = 409;
constexpr int kComparator = 410;
constexpr int kTelephone = 411;
constexpr int kPlaying = 412;
constexpr int kRecording = 413;
}  // namespace types

// Link codes shared by the whole system.
namespace links {
constexpr int kNothing = 0;
constexpr int kFirstInput = 1;    // I1
constexpr int kLastInput = 12;    // I12
constexpr int kFirstOutput = 13;  // Q1
constexpr int kLastOutput = 20;   // Q8
constexpr int kHigh = 21;
constexpr int kLow = 22;
constexpr int kOpen = 23;  // not connected
constexpr int kFirstP = 24;
constexpr int kLastP = 33;
constexpr int kFirstM = 34;   // M0
constexpr int kLastM = 161;   // M127
constexpr int kMaxEditorM = 126;
constexpr int kComparatorValue = 180;

constexpr bool IsInput(int c) { return c >= kFirstInput && c <= kLastInput; }
constexpr bool IsOutput(int c) { return c >= kFirstOutput && c <= kLastOutput; }
constexpr bool IsP(int c) { return c >= kFirstP && c <= kLastP; }
constexpr bool IsM(int c) { return c >= kFirstM && c <= kLastM; }
constexpr bool IsUnfed(int c) { return c == kNothing || c == kOpen; }
}  // namespace links

constexpr int kMaxProgramSteps = 127;
constexpr int kFirstFunctionBlockNo = 100;
constexpr int kFirstInputTerminalNo = 10;
constexpr int kFirstOutputTerminalNo = 50;

struct CBlockTypeInfo {
  int code;
  const char* className;
  int nameId;  // string number of the name
  int paletteStrip;  // picture strip of the palette page, 0 when not offered
  int paletteCell;
};

// The row of the type table for a code, or nullptr.
const CBlockTypeInfo* FindBlockType(int code);
std::span<const CBlockTypeInfo> BlockTypes();

// The pin table: which of pins 0..3 a type has. Codes 300..399 use row
// code - 300, codes 400 and above row code - 394.
constexpr int kPinRows = 20;
std::optional<int> PinRowOf(int code);
const std::array<int, 4>& PinRowUsed(int row);
// String number of a pin's label (0 when the pin has none); pin 4 is the block name.
int PinLabelId(int row, int pin);

// The body picture of a gate or function block: group (code - 100) / 100 and
// cell (code - 100) % 100; false for codes below 100.
bool GetImageCell(int code, int& group, int& cell);
// The picture strip that a group draws from: gates for groups 0 and 2, function blocks else.
int StripOfGroup(int group);

struct CPalettePage {
  int strip;
  int cells;       // cells in the strip
  int selectable;  // cells shown and selectable
  int firstCode;
};
std::span<const CPalettePage> PalettePages();

// The text of a link code as drawn beside pins: "I3", "Q2", "HI", "LO", "P4", "M7"; empty for none.
std::string LinkLabel(int code);

}  // namespace nuvel
