#pragma once
// Link codes after a link: the input of a new line takes over the code of
// its output (a terminal's own code, or a free middle relay handed to a
// function block's output), and label lines of one number share a code.
// Also the number a new label line gets.

namespace nuvel {

class CBlockObj;
class CConnectLineObj;
class CVynDoc;

void PropagateLinkCodes(CVynDoc& doc, CConnectLineObj& line);
void PropagateLabelCodes(CVynDoc& doc);

// The number for a new label line starting at block S, pin s: the smallest
// of 0 to 999 that no conflicting label line uses; 0 when none is free.
int NextLabelNumber(const CVynDoc& doc, const CBlockObj& s, int pin);

}  // namespace nuvel
