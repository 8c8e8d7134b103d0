#pragma once
// How the user drives a running simulation: digital inputs toggle, analog
// inputs take a value in volts from the "Analog data" dialog, and a click on
// a function block's input pin fed by P0..P9 inverts that P value. The
// editor view and the emulation view both change the document through these.

#include <functional>
#include <optional>
#include <string>

namespace nuvel {

class CBlockObj;
class CVynDoc;

// The "Analog data" dialog (133): one value in volts, 0.0 to 10.0.
namespace analogdata {
constexpr double kMinVolts = 0.0;
constexpr double kMaxVolts = 10.0;
constexpr const char* kCaption = "Analog data";
constexpr const char* kLabel = "Analog Data";
constexpr const char* kHint = "0.0 ~ 10.0";
constexpr const char* kOutOfRange = "Please enter a number between 0.0 and 10.0.";
constexpr const char* kNotANumber = "Please enter a number.";

// The value the text holds, or the message that keeps the dialog open.
struct CParsed {
  std::optional<double> volts;
  std::string error;
};
CParsed Parse(const std::string& text);
// Tenths of a volt as the inputs hold them: the integer part of (v + 0.001) x 10.
int ToTenths(double volts);
double ToVolts(int tenths);
}  // namespace analogdata

// Asks for a new value in volts, shown with `volts`; nothing on Cancel.
using AskAnalogValue = std::function<std::optional<double>(double volts)>;

// Whether the input In (1..12) is read by an analog comparator on pin 1 or 3.
bool IsAnalogInputNumber(const CVynDoc& doc, int input);
// Marks the input terminals that comparators read, so that they draw their
// value; run when a simulation starts and when the diagram changed.
void MarkAnalogInputs(CVynDoc& doc);

// A left click in the editor view while simulating, on `block` at `hit` (a
// pin 0..3 or 4 for the body, as CBlockObj::HitTest). True when an input or
// a P value changed.
bool SimulationClick(CVynDoc& doc, CBlockObj& block, int hit, const AskAnalogValue& ask);

// Input In (1..12) clicked on the emulation panel: its terminal toggles, or
// for an analog input takes the value asked for. True when it changed.
bool SimulationInputClick(CVynDoc& doc, int input, const AskAnalogValue& ask);

}  // namespace nuvel
