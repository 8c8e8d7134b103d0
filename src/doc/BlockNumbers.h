#pragma once
// Numbering of the function blocks: 100, 101, ... in block-list order with no
// gap (shown as B1, B2, ...). Terminals keep their own numbers.

namespace nuvel {

class CBlockObj;
class CVynDoc;

// Gives the gates and function blocks that are not deleted the numbers 100
// upward in list order and sets the next block number after them.
void RenumberBlocks(CVynDoc& doc);

enum class BlockNumberChange { changed, unchanged, outOfRange };

// Moves a gate or function block in the list so that it becomes B`n`; the
// blocks between shift by one. A number above the highest B-number (or
// below 1) changes nothing.
BlockNumberChange ChangeBlockNumber(CVynDoc& doc, CBlockObj& block, int n);

// The highest B-number of the diagram (0 without function blocks).
int HighestBlockNumber(const CVynDoc& doc);

}  // namespace nuvel
