/*
 * Builds the CRequestParams of each request. Every maker sets nRequest and only the fields its
 * request carries, leaving the rest at their defaults, so CVYNRuleF::BuildFrame reads just the
 * fields its case expects. Payloads are copied into the 20-byte byData: longer spans are cut,
 * shorter ones leave zeros behind. CVYNRuleC::Reset prepares the counters at the start of an
 * operation, and Post stores a request before signalling the engine, which then reads it through
 * Params().
 */
#include "comm/RuleC.h"

#include <algorithm>

namespace nuvel::comm {

namespace make {

namespace {
CRequestParams WithData(int request, int index, std::span<const uint8_t> data) {
  CRequestParams p;
  p.nRequest = request;
  p.nIndex = index;
  // At most 20 bytes are copied; a 4-byte position fills byData[0..3] and bytes 4-19 stay zero.
  std::copy_n(data.begin(), std::min<size_t>(data.size(), p.byData.size()), p.byData.begin());
  return p;
}
CRequestParams WithIndex(int request, int index) {
  CRequestParams p;
  p.nRequest = request;
  p.nIndex = index;
  return p;
}
}  // namespace

CRequestParams Simple(int request) {
  CRequestParams p;
  p.nRequest = request;
  return p;
}

CRequestParams ChangePassword(int oldPassword, int newPassword) {
  CRequestParams p = Simple(req::kChangePassword);
  p.nPassword1 = oldPassword;
  p.nPassword2 = newPassword;
  return p;
}

CRequestParams SetClock(const SYSTEMTIME& st) {
  CRequestParams p = Simple(req::kSetClock);
  p.stClock = st;
  return p;
}

CRequestParams RunStop(bool run) {
  CRequestParams p = Simple(req::kRunStop);
  // The bool is inverted into the controller byte: run sends 0x00, stop sends 0xFF.
  p.nValue = run ? 0x00 : 0xFF;
  return p;
}

CRequestParams WriteRecord(int n, std::span<const uint8_t> record20) {
  return WithData(req::kWriteRecord, n, record20);
}
CRequestParams ReadRecord(int n) {
  return WithIndex(req::kReadRecord, n);
}
CRequestParams WritePosition(int n, std::span<const uint8_t> position4) {
  // The position is cut to 4 bytes even when the caller passes more, so the rest of the payload
  // stays zero.
  return WithData(req::kWritePosition, n, position4.first(std::min<size_t>(4, position4.size())));
}
CRequestParams ReadPosition(int n) {
  return WithIndex(req::kReadPosition, n);
}
CRequestParams WriteComment(int k, std::span<const uint8_t> chunk20) {
  return WithData(req::kWriteComment, k, chunk20);
}
CRequestParams ReadComment(int k) {
  return WithIndex(req::kReadComment, k);
}

CRequestParams SetFreeOutput(int output, bool on) {
  // The output number rides in nIndex; BuildFrame turns it into a bit mask.
  CRequestParams p = WithIndex(req::kSetFreeOutput, output);
  p.nValue = on ? 1 : 0;
  return p;
}

CRequestParams WriteByte(int address, int value) {
  CRequestParams p = Simple(req::kWriteByte);
  p.nAddress = address;
  p.nValue = value;
  return p;
}

CRequestParams WriteTerminalConfig(std::span<const uint8_t> chunk20) {
  return WithData(req::kWriteTerminalConfig, 0, chunk20);
}

CRequestParams ReadArea(int address) {
  CRequestParams p = Simple(req::kReadArea);
  p.nAddress = address;
  return p;
}

CRequestParams WriteSettings(int codePageMarker, int hardwareByte, int zoomPercent) {
  CRequestParams p = Simple(req::kWriteSettings);
  p.nValue = codePageMarker;
  p.nValue2 = hardwareByte;
  p.nValue3 = zoomPercent;
  return p;
}

CRequestParams ReadConnections(int k) {
  return WithIndex(req::kReadConnections, k);
}

CRequestParams WriteConnections(int k, std::span<const uint8_t> recordK,
                                std::span<const uint8_t> recordK1) {
  CRequestParams p = WithIndex(req::kWriteConnections, k);
  // The pair is packed as two 7-byte records at payload offsets 0 and 10, so bytes 7-9 and 17-19
  // stay zero; pair k = 4 carries records 4 and 5.
  std::copy_n(recordK.begin(), std::min<size_t>(recordK.size(), 7), p.byData.begin());
  std::copy_n(recordK1.begin(), std::min<size_t>(recordK1.size(), 7), p.byData.begin() + 10);
  return p;
}

CRequestParams VoiceSetting(int subFunction, int value) {
  CRequestParams p = Simple(req::kVoiceSetting);
  p.nValue = subFunction;
  p.nValue2 = value;
  return p;
}

CRequestParams WriteVoicePasswords(bool incomingOn, int incomingPassword, bool dialOutOn,
                                   int dialOutPassword) {
  CRequestParams p = Simple(req::kWriteVoicePasswords);
  // A switch that is on sends 0x00 and one that is off sends 0xFF, the same convention as RunStop.
  p.nValue = incomingOn ? 0x00 : 0xFF;
  p.nValue2 = dialOutOn ? 0x00 : 0xFF;
  p.nPassword1 = incomingPassword;
  p.nPassword2 = dialOutPassword;
  return p;
}

CRequestParams WriteFirstMessages(int incoming, int outgoing) {
  CRequestParams p = Simple(req::kWriteFirstMessages);
  p.nValue = incoming;
  p.nValue2 = outgoing;
  return p;
}

}  // namespace make

void CVYNRuleC::Reset() {
  // Only the request and the counters are cleared; m_nPassword, m_bRunAfter, the hardware byte and
  // the zoom keep the values set for the operation.
  m_params.nRequest = req::kNone;
  m_bStep.fill(false);
  m_nBlockCounter = 1;
  m_nCommentCounter = 1;
  m_nConnectionCounter = 0;
  m_nRetry = 0;
}

void CVYNRuleC::Post(const CRequestParams& params) {
  // The request is stored before the target is called, so an engine that reads Params() in
  // response sees this request; with no target it is only stored.
  m_params = params;
  if (m_post) m_post();
}

}  // namespace nuvel::comm
