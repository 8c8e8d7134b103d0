#pragma once
// The fields of the Diagnosis dialog, from what the replies taught about the
// controller.

#include <string>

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

}  // namespace nuvel::comm
