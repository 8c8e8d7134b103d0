/*
 * Turns the pop-up's kind and number into a pin link code, and writes it to the block only when
 * the range check and CodeIsValid's conflict checks pass. The result lists message numbers in
 * display order, so a zero In or Out number yields two messages. SetLinesShown(0) is called only
 * on success.
 */
#include "editor/PinNumberRules.h"

#include "doc/VynDoc.h"
#include "editor/LinkRules.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

bool CodeIsValid(const CVynDoc& doc, const CBlockObj& block, int pin, PinNumberKind kind,
                 int code) {
  switch (kind) {
    case PinNumberKind::in:
      // An In code fits only an input pin and may not exceed the document's input count; it skips
      // the conflict checks below.
      return code <= doc.m_nInputs && pin > 0;
    case PinNumberKind::out:
      if (code > links::kLastInput + doc.m_nOutputs) return false;
      break;
    case PinNumberKind::middleRelay:
      if (code > links::kLastM) return false;
      break;
  }
  // An output code must differ from every other live function block's output code and from this
  // block's own input codes.
  if (pin == 0) {
    for (const auto& b : doc.m_listBlocks) {
      if (b.get() != &block && !b->m_bDeleted && b->IsFunctionBlock() && b->m_nPinLink[0] == code) {
        return false;
      }
    }
    for (int i = 1; i <= 3; ++i) {
      if (block.m_nPinLink[static_cast<size_t>(i)] == code) return false;
    }
    return true;
  }
  // An input code only has to differ from the block's own output code.
  return block.m_nPinLink[0] != code;
}

}  // namespace

CPinNumberResult ApplyPinNumber(const CVynDoc& doc, CBlockObj& block, int pin, PinNumberKind kind,
                                int number) {
  CPinNumberResult result;
  // An out-of-range pin or number gives just kInvalidNumber.
  if (pin < 0 || pin > 3 || number < 0 || number > 127) {
    result.messages.push_back(linktext::kInvalidNumber);
    return result;
  }
  // Number 0 of In or Out would name no terminal (Out 0 would even read as
  // input I12), so after its message it is refused as well.
  const bool belowOne = number == 0 && kind != PinNumberKind::middleRelay;
  if (belowOne) result.messages.push_back(linktext::kNumberBelowOne);
  // For example, Out 3 gives kLastInput + 3, and Middle Relay 3 gives kFirstM + 3.
  const int offset = kind == PinNumberKind::in    ? 0
                     : kind == PinNumberKind::out ? links::kLastInput
                                                  : links::kFirstM;
  const int code = number + offset;
  if (belowOne || !CodeIsValid(doc, block, pin, kind, code)) {
    result.messages.push_back(linktext::kInvalidNumber);
    return result;
  }
  block.m_nPinLink[static_cast<size_t>(pin)] = code;
  block.SetLinesShown(0);
  result.applied = true;
  return result;
}

}  // namespace nuvel
