#pragma once
// What the controller commands show of the controller's replies: the fields
// of the Diagnosis dialog, and the inputs, analog values, outputs and middle
// relays of the monitor status area.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nuvel::comm {

class CVYNRuleF;

struct CDiagnosisFields {
  bool bAnalog = false;    // "Analog Input(DC)", else "Digital Input(AC)"
  int nOutputs = 0;        // "Output"
  int nAnalogInputs = 0;   // "Analog Input": the diagnosis input figure on an analog model
  int nDigitalInputs = 0;  // "Digital Input": the figure on the others
  bool bRunning = false;   // "Current Status": "Run", else "Stop"
  std::string InputType() const { return bAnalog ? "Analog Input(DC)" : "Digital Input(AC)"; }
  std::string CurrentStatus() const { return bRunning ? "Run" : "Stop"; }
};
CDiagnosisFields DiagnosisFields(const CVYNRuleF& rule);

// The 46-byte monitor status area: status reply in bytes 0-19, middle relays
// in bytes 30-45.
struct CIoStatus {
  bool bRunning = false;
  std::array<bool, 12> inputs{};
  std::array<int, 12> analogTenths{};  // I1..I12, tenths of a volt
  std::array<bool, 8> outputs{};
  std::vector<int> relaysOn;  // numbers of the middle relays that are on (0-126)
};
CIoStatus DecodeIoStatus(std::span<const uint8_t> area);

}  // namespace nuvel::comm
