/*
 * Copies the model and diagnosis figures held by the rule into the Diagnosis dialog fields.
 */
#include "comm/ControllerStatus.h"

#include "comm/RuleF.h"

namespace nuvel::comm {

CDiagnosisFields DiagnosisFields(const CVYNRuleF& rule) {
  CDiagnosisFields f;
  f.bAnalog = rule.m_model.bAnalog;
  f.nOutputs = rule.m_model.nOutputs;
  (f.bAnalog ? f.nAnalogInputs : f.nDigitalInputs) = rule.m_nDiagInputs;
  // Only a running value of exactly 1 reads as running.
  f.bRunning = rule.m_nRunning == 1;
  return f;
}

}  // namespace nuvel::comm
