/*
 * Implements the link checks as pure queries: each reads pin link codes and block kinds from the
 * document, changes nothing, and answers a message number or 0. The start rule judges the first
 * pin alone, and the end rule judges the pair of pins together with the blocks they belong to. The
 * label-line count and the link area cover the other way to finish a line.
 */
#include "editor/LinkRules.h"

#include <algorithm>

#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Pin 0 is the output and pins above 0 are inputs, as the end rule's input-to-input and
// output-to-output tests show.
int32_t Code(const CBlockObj& b, int pin) {
  return b.m_nPinLink[static_cast<size_t>(pin)];
}
bool IsComparator(const CBlockObj& b) {
  return b.m_nTypeCom == types::kComparator;
}
// Block numbers 0 to 49 are input terminals; a comparator's input may only link with one of these.
bool IsInputTerminalNo(const CBlockObj& b) {
  return b.m_nNoBlock >= 0 && b.m_nNoBlock < 50;
}

// An input pin that already has a line or a code other than "not connected".
bool InputTaken(const CVynDoc& doc, const CBlockObj& b, int pin) {
  // A code set without drawing a line also makes the pin taken.
  return doc.IsPinLinked(b, pin) || Code(b, pin) != links::kOpen;
}

bool MainPinLinked(const CBlockObj& b) {
  // Only in/out terminal blocks carry the main-pin flag, so any other block answers false.
  const auto* t = dynamic_cast<const CBlockInOut*>(&b);
  return t && t->m_bMainPinLinked;
}

}  // namespace

int RefuseLinkStart(const CVynDoc& doc, const CBlockObj& block, int pin) {
  // An output pin may start any number of lines unless it is a function block's output already
  // carrying an output code.
  if (pin > 0 && InputTaken(doc, block, pin)) return linktext::kInvalidLink;
  if (pin == 0 && block.IsFunctionBlock() && links::IsOutput(Code(block, 0))) {
    return linktext::kInvalidLink;
  }
  return 0;
}

int RefuseLinkEnd(const CVynDoc& doc, const CBlockObj& s, int sPin, const CBlockObj& e, int ePin) {
  // Any single term refuses. For example, pin 0 of S to pin 0 of E fails as output to output. Pin
  // 0 of S to a free pin 2 of E passes only when no comparator, output-terminal or self-link term
  // applies.
  const bool refused = (ePin > 0 && InputTaken(doc, e, ePin)) ||
                       (e.IsOutputTerminal() && sPin == 0 && Code(s, 0) != 0) ||
                       (Code(e, 0) != 0 && sPin > 0 && s.IsOutputTerminal()) ||
                       (sPin > 0 && ePin > 0) ||                // input to input
                       (sPin == 0 && ePin == 0) || &e == &s ||  // output to output, or one block
                       (IsComparator(s) && sPin > 0 && !IsInputTerminalNo(e)) ||
                       (IsComparator(e) && ePin > 0 && !IsInputTerminalNo(s)) ||
                       (e.IsOutputTerminal() && ePin != 0 && MainPinLinked(e)) ||
                       (e.IsFunctionBlock() && ePin == 0 && links::IsOutput(Code(e, 0)));
  return refused ? linktext::kInvalidLink : 0;
}

int RefuseLabelLine(int count) {
  // The limit is reached at 100, so 99 existing label lines still allow one more.
  return count >= kMaxLabelLines ? linktext::kTooManyLabelLines : 0;
}

bool IsInLinkArea(const CRect& window, int32_t labelTop, CPoint p) {
  // With a window from left 0 to right 1000, a click at x 1024 is inside and one at 1025 is not; a
  // click exactly at the label top is outside.
  return p.x >= window.left && p.x < window.right + 25 && p.y >= window.top && p.y < labelTop;
}

int CountLabelLines(const CVynDoc& doc) {
  // Lines marked deleted are still in the list and are skipped; only numbered lines count as label
  // lines.
  return static_cast<int>(
      std::count_if(doc.m_listLines.begin(), doc.m_listLines.end(),
                    [](const auto& l) { return !l->m_bDeleted && l->m_bNumbered; }));
}

}  // namespace nuvel
