#pragma once
// Taking the line at one pin of a block out of the diagram, with both of its
// ends released, as the property dialog does before a pin takes a new code.

#include <memory>

#include "model/ConnectLineObj.h"

namespace nuvel {

class CBlockObj;
class CVynDoc;

// Releases both ends of the first line that starts or ends at this pin of the
// block and takes it out of the document's line list; the caller keeps it
// (undo may put it back). Afterwards lines from an input terminal to a pin
// that no longer takes a signal from anywhere (HI, LO, not connected) are
// removed as well. Returns nullptr when no line is at the pin.
std::unique_ptr<CConnectLineObj> UnlinkBlockPin(CVynDoc& doc, CBlockObj& block, int pin);

// What a pin gives up when `line` goes away: an input takes "not connected"
// (a terminal is no longer linked); an output forgets its code only when no
// other line still leaves it.
void ResetPinAfterUnlink(const CVynDoc& doc, CBlockObj* block, int pin,
                         const CConnectLineObj& line);

// Releases both ends of a line (the end pin only when the line has an end
// block) and takes it out of the document; false when it is not there.
bool RemoveLineReleasingPins(CVynDoc& doc, const CConnectLineObj& line);

}  // namespace nuvel
