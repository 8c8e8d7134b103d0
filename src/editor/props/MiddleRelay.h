#pragma once
// Renaming the middle relay a block's output drives: every input that read
// the old relay reads the new one.

namespace nuvel {
class CBlockObj;
class CVynDoc;
}  // namespace nuvel

namespace nuvel::props {

// Gives the block's output the middle relay `number` (M0 to M126) and moves
// every reader of the old relay over. Returns 0, or the string number of the
// refusal (out of range, or another block's output already drives it); the
// diagram is unchanged then.
int RenameMiddleRelay(CVynDoc& doc, CBlockObj& block, long long number);

}  // namespace nuvel::props
