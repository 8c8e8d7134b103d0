#pragma once
// The voice module's operations: recording time, ring times, the password
// switch for outgoing calls, incoming calls, the two call passwords and the
// first voice messages. Each first learns the station address and the
// module's version (CCommWnd::StartVoiceCommand).

namespace nuvel::comm {

class CCommWnd;

void RegisterVoiceOperations(CCommWnd& engine);

// The value that goes out with request 180 for a recording-time selection
// (0-2): sub-function 1 and the selection plus one; a module below version
// 1.4 takes the value itself as the sub-function.
struct CVoiceTypeRequest {
  int nSubFunction = 1;
  int nValue = 1;
};
CVoiceTypeRequest VoiceTypeRequest(int selection, double version);

// Dialog rules: a ring count the dialog accepts (1-10, whatever its label
// says), and a password field of exactly four characters 0000-9999.
bool RingTimesAccepted(int rings);
bool FourDigitPassword(const char* text, int* value);

}  // namespace nuvel::comm
