#include "comm/ControllerStatus.h"

#include "comm/RuleF.h"

namespace nuvel::comm {

CDiagnosisFields DiagnosisFields(const CVYNRuleF& rule) {
  CDiagnosisFields f;
  f.bAnalog = rule.m_model.bAnalog;
  f.nOutputs = rule.m_model.nOutputs;
  (f.bAnalog ? f.nAnalogInputs : f.nDigitalInputs) = rule.m_nDiagInputs;
  f.bRunning = rule.m_nRunning == 1;
  return f;
}

CIoStatus DecodeIoStatus(std::span<const uint8_t> a) {
  CIoStatus s;
  if (a.size() < 46) return s;
  s.bRunning = a[0] != 0;
  for (int i = 0; i < 12; ++i) {
    s.inputs[i] = ((a[2 + i / 8] >> (i % 8)) & 1) != 0;
    s.analogTenths[i] = a[15 - i];
  }
  for (int q = 0; q < 8; ++q) s.outputs[q] = ((a[16] >> q) & 1) != 0;
  if ((a[45] >> 6) & 1) s.relaysOn.push_back(0);
  for (int n = 1; n <= 126; ++n) {
    if ((a[30 + (n - 1) / 8] >> ((n - 1) % 8)) & 1) s.relaysOn.push_back(n);
  }
  return s;
}

}  // namespace nuvel::comm
