/*
 * Renames the middle relay a block's output drives and rewires every reader; both checks run
 * before any write, so a refusal leaves the diagram untouched.
 */
#include "editor/props/MiddleRelay.h"

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "model/Catalogue.h"

namespace nuvel::props {

int RenameMiddleRelay(CVynDoc& doc, CBlockObj& block, long long number) {
  if (number < 0 || number > links::kMaxEditorM) return ids::kMiddleRelayRange;
  const int oldCode = block.m_nPinLink[0];
  // Relay numbers are offsets from links::kFirstM: number 5 becomes code kFirstM + 5.
  const int newCode = static_cast<int>(number) + links::kFirstM;
  if (newCode == oldCode) return 0;
  for (const auto& b : doc.m_listBlocks) {
    if (b.get() != &block && !b->m_bDeleted && b->m_nPinLink[0] == newCode) {
      return ids::kMiddleRelayUsed;
    }
  }
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    // Only input pins 1 to 3 are rewired; pin 0 holds each block's own output.
    for (size_t pin = 1; pin <= 3; ++pin) {
      if (b->m_nPinLink[pin] == oldCode) b->m_nPinLink[pin] = newCode;
    }
  }
  block.m_nPinLink[0] = newCode;
  return 0;
}

}  // namespace nuvel::props
