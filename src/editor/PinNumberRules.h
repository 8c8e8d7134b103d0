#pragma once
// The pin number pop-up ("Set Pin Number"): the kind (In, Out, Middle
// Relay) and a number 0 to 127 give a pin's link code directly. The rules
// are a plain function; the pop-up window only collects the values.

#include <vector>

namespace nuvel {

class CBlockObj;
class CVynDoc;

enum class PinNumberKind { in, out, middleRelay };

struct CPinNumberResult {
  bool applied = false;
  std::vector<int> messages;  // string numbers, in the order shown (errors)
};

// Gives the pin the code of (kind, number) when it is valid for the pin.
CPinNumberResult ApplyPinNumber(const CVynDoc& doc, CBlockObj& block, int pin, PinNumberKind kind,
                                int number);

}  // namespace nuvel
