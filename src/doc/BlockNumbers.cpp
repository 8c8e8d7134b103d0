/*
 * Keeps function-block numbers contiguous from 100 in list order. RenumberBlocks rewrites the
 * numbers and the next free one, and HighestBlockNumber derives its result from that stored next
 * number. ChangeBlockNumber changes a block's number by moving the block in the list and
 * renumbering.
 */
#include "doc/BlockNumbers.h"

#include <algorithm>

#include "doc/VynDoc.h"

namespace nuvel {

void RenumberBlocks(CVynDoc& doc) {
  int count = 0;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || !b->IsFunctionBlock()) continue;
    b->m_nNoBlock = 100 + count++;
  }
  doc.m_nNextBlockNo = 100 + count;
}

int HighestBlockNumber(const CVynDoc& doc) {
  return doc.m_nNextBlockNo - 100;
}

// A B-number is m_nNoBlock - 99, so block 104 is B5.
BlockNumberChange ChangeBlockNumber(CVynDoc& doc, CBlockObj& block, int n) {
  if (!block.IsFunctionBlock()) return BlockNumberChange::unchanged;
  const int highest = HighestBlockNumber(doc);
  if (n > highest || n < 1) return BlockNumberChange::outOfRange;
  if (n == block.m_nNoBlock - 99) return BlockNumberChange::unchanged;
  auto& list = doc.m_listBlocks;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.get() == &block; });
  if (it == list.end()) return BlockNumberChange::unchanged;
  std::unique_ptr<CBlockObj> taken = std::move(*it);
  list.erase(it);
  // Renumbering without the taken block lets the others' numbers mark the insertion point. For
  // B1..B5 with B2 moved to 4, old B5 becomes B4 and the block is inserted before it, becoming B4.
  RenumberBlocks(doc);
  auto isFunction = [](const auto& b) { return !b->m_bDeleted && b->IsFunctionBlock(); };
  decltype(list.begin()) at;
  if (n == 1) {
    at = std::find_if(list.begin(), list.end(), isFunction);
  } else if (n == highest) {
    // The block is appended at the very end of the list, after any other objects.
    at = list.end();
  } else {
    at = std::find_if(list.begin(), list.end(),
                      [&](const auto& b) { return isFunction(b) && b->m_nNoBlock == 99 + n; });
  }
  list.insert(at, std::move(taken));
  RenumberBlocks(doc);
  doc.SetModifiedFlag();
  return BlockNumberChange::changed;
}

}  // namespace nuvel
