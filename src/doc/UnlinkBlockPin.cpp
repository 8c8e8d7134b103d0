/*
 * Takes connection lines out of the document's line list and gives the pins at both of their ends
 * back their unlinked state. UnlinkBlockPin finds the first live line at a pin, moves it out,
 * resets both ends through ResetPinAfterUnlink, and then sweeps away other lines from input
 * terminals whose destination pin now holds HI, LO or open. RemoveLineReleasingPins does the same
 * for a line the caller names, without the sweep. A block is reached through the line's stored
 * pointer, or by its mid relay when that pointer is null. Both mark the document modified.
 */
#include "doc/UnlinkBlockPin.h"

#include <algorithm>

#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Either end counts. It matches on the block's mid relay and that end's pin number; the deleted
// mark is left to the callers.
bool EndsAt(const CConnectLineObj& line, const CBlockObj& block, int pin) {
  return (line.m_nStartMidRelay == block.m_nMidRelay && line.m_nPinStartBlock == pin) ||
         (line.m_nEndMidRelay == block.m_nMidRelay && line.m_nPinEndBlock == pin);
}

// Only pin 0 is tested, and the line being removed is excluded by address, not by its ends.
bool OtherLineLeaves(const CVynDoc& doc, const CConnectLineObj& line, const CBlockObj& block) {
  return std::any_of(doc.m_listLines.begin(), doc.m_listLines.end(), [&](const auto& other) {
    return other.get() != &line && !other->m_bDeleted && EndsAt(*other, block, 0);
  });
}

// The lookup by mid relay runs only when the line holds no pointer. It scans every block,
// including ones marked deleted.
CBlockObj* BlockOf(const CVynDoc& doc, CBlockObj* known, int midRelay) {
  return known ? known : doc.FindBlockByMidRelay(midRelay);
}

// A line from an input terminal whose other end no longer takes a signal.
bool IsStaleTerminalLine(const CVynDoc& doc, const CConnectLineObj& line) {
  // The line decides which end is the source. The pin that matters is the one at the other,
  // destination end.
  const bool startIsSource = line.StartIsSource();
  const CBlockObj* source = startIsSource ? BlockOf(doc, line.m_pStartBlock, line.m_nStartMidRelay)
                                          : BlockOf(doc, line.m_pEndBlock, line.m_nEndMidRelay);
  const CBlockObj* dest = startIsSource ? BlockOf(doc, line.m_pEndBlock, line.m_nEndMidRelay)
                                        : BlockOf(doc, line.m_pStartBlock, line.m_nStartMidRelay);
  const int pin = startIsSource ? line.m_nPinEndBlock : line.m_nPinStartBlock;
  // A missing block, a source that is not an input terminal, or a pin outside 0 to 3 leaves the
  // line in place.
  if (!source || !dest || !source->IsInputTerminal() || pin < 0 || pin > 3) return false;
  const int code = dest->m_nPinLink[static_cast<size_t>(pin)];
  return code == links::kHigh || code == links::kLow || code == links::kOpen;
}

}  // namespace

void ResetPinAfterUnlink(const CVynDoc& doc, CBlockObj* block, int pin,
                         const CConnectLineObj& line) {
  // A null block or a pin outside 0 to 3 changes nothing.
  if (!block || pin < 0 || pin > 3) return;
  auto* terminal = dynamic_cast<CBlockInOut*>(block);
  // Every pin except 0 goes back to open, and a terminal also loses its main-pin link.
  if (pin != 0) {
    block->m_nPinLink[static_cast<size_t>(pin)] = links::kOpen;
    if (terminal) terminal->m_bMainPinLinked = 0;
    return;
  }
  // Pin 0 keeps its state while another live line still ends there.
  if (OtherLineLeaves(doc, line, *block)) return;
  if (block->IsFunctionBlock()) {
    block->m_nPinLink[0] = links::kNothing;
  } else if (terminal && block->IsInputTerminal()) {
    terminal->m_bMainPinLinked = 0;
  } else if (terminal && block->IsOutputTerminal()) {
    terminal->m_bOutPinLinked = 0;
  }
}

bool RemoveLineReleasingPins(CVynDoc& doc, const CConnectLineObj& line) {
  auto& lines = doc.m_listLines;
  auto it =
      std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.get() == &line; });
  if (it == lines.end()) return false;
  // Moved out before the erase, so the line outlives its list slot while its ends are reset. It is
  // destroyed on return.
  std::unique_ptr<CConnectLineObj> taken = std::move(*it);
  lines.erase(it);
  ResetPinAfterUnlink(doc, BlockOf(doc, taken->m_pStartBlock, taken->m_nStartMidRelay),
                      taken->m_nPinStartBlock, *taken);
  // The end pin is released only when an end block is held or can be found.
  if (taken->m_pEndBlock || doc.FindBlockByMidRelay(taken->m_nEndMidRelay)) {
    ResetPinAfterUnlink(doc, BlockOf(doc, taken->m_pEndBlock, taken->m_nEndMidRelay),
                        taken->m_nPinEndBlock, *taken);
  }
  doc.SetModifiedFlag();
  return true;
}

std::unique_ptr<CConnectLineObj> UnlinkBlockPin(CVynDoc& doc, CBlockObj& block, int pin) {
  auto& lines = doc.m_listLines;
  auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
    return !line->m_bDeleted && EndsAt(*line, block, pin);
  });
  if (it == lines.end()) return nullptr;
  std::unique_ptr<CConnectLineObj> line = std::move(*it);
  lines.erase(it);
  ResetPinAfterUnlink(doc, BlockOf(doc, line->m_pStartBlock, line->m_nStartMidRelay),
                      line->m_nPinStartBlock, *line);
  ResetPinAfterUnlink(doc, BlockOf(doc, line->m_pEndBlock, line->m_nEndMidRelay),
                      line->m_nPinEndBlock, *line);
  // The sweep runs after both ends were reset, because those resets can turn a destination pin
  // into open.
  std::erase_if(lines, [&](const auto& other) {
    return !other->m_bDeleted && IsStaleTerminalLine(doc, *other);
  });
  doc.SetModifiedFlag();
  return line;
}

}  // namespace nuvel
