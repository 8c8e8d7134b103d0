/*
 * Parses analog values in volts and converts them to the tenths that input terminals hold in pin
 * state 0. Clicks during simulation either toggle a digital input terminal or ask for a new analog
 * value through the given callback. A click on a function block's input pin fed by a P code flips
 * the matching entry of the document's P values. An input counts as analog while a live comparator
 * reads it on pin 1 or 3.
 */
#include "doc/SimInputs.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace analogdata {

CParsed Parse(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  // errno is reset first, so ERANGE below comes from this call only.
  const double v = std::strtod(begin, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // Rejects empty text, text with no number, anything but spaces or tabs after the number,
  // overflow, and infinities or NaN.
  if (end == begin || (end && *end != '\0') || errno == ERANGE || !std::isfinite(v)) {
    return {std::nullopt, kNotANumber};
  }
  // Both limits are inclusive.
  if (v < kMinVolts || v > kMaxVolts) return {std::nullopt, kOutOfRange};
  return {v, {}};
}

int ToTenths(double volts) {
  // The small addition keeps values stored just under a tenth from truncating down: 2.7 gives 27,
  // not 26.
  return static_cast<int>((volts + 0.001) * 10);
}

double ToVolts(int tenths) {
  return tenths / 10.0;
}

}  // namespace analogdata

namespace {

CBlockObj* InputTerminal(CVynDoc& doc, int input) {
  for (auto& b : doc.m_listBlocks) {
    // Input n is the first live block numbered kFirstInputTerminalNo + n - 1.
    if (!b->m_bDeleted && b->m_nNoBlock == kFirstInputTerminalNo + input - 1) return b.get();
  }
  return nullptr;
}

// An input terminal's number 1..12, 0 for anything else.
int InputNumber(const CBlockObj& block) {
  const int n = block.m_nNoBlock - kFirstInputTerminalNo + 1;
  // Returns 0 for blocks that are not input terminals or whose number falls outside the inputs.
  return block.IsInputTerminal() && links::IsInput(n) ? n : 0;
}

bool ToggleOrAsk(CVynDoc& doc, CBlockObj& terminal, const AskAnalogValue& ask) {
  const int input = InputNumber(terminal);
  if (input != 0 && IsAnalogInputNumber(doc, input)) {
    // With no callback, or on Cancel, nothing changes and false is returned.
    const auto volts = ask ? ask(analogdata::ToVolts(terminal.m_nPinState[0])) : std::nullopt;
    if (!volts) return false;
    terminal.m_nPinState[0] = analogdata::ToTenths(*volts);
    return true;
  }
  // Any nonzero state becomes 0, and 0 becomes 1. Output terminals copy the new state to pin 2.
  terminal.m_nPinState[0] = terminal.m_nPinState[0] ? 0 : 1;
  if (terminal.IsOutputTerminal()) terminal.m_nPinState[2] = terminal.m_nPinState[0];
  return true;
}

}  // namespace

bool IsAnalogInputNumber(const CVynDoc& doc, int input) {
  if (!links::IsInput(input)) return false;
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_bDeleted || b->m_nTypeCom != types::kComparator) continue;
    if (b->m_nPinLink[1] == input || b->m_nPinLink[3] == input) return true;
  }
  return false;
}

void MarkAnalogInputs(CVynDoc& doc) {
  for (auto& b : doc.m_listBlocks) {
    if (auto* t = dynamic_cast<CBlockInOut*>(b.get()); t && t->IsInputTerminal()) {
      t->m_bAnalog = IsAnalogInputNumber(doc, InputNumber(*t)) ? 1 : 0;
    }
  }
}

bool SimulationClick(CVynDoc& doc, CBlockObj& block, int hit, const AskAnalogValue& ask) {
  if (block.IsFunctionBlock()) {
    // Only input pins 1 to 3 count. An output pin 0 or a body hit 4 changes nothing.
    if (hit < 1 || hit > 3) return false;
    const int code = block.m_nPinLink[static_cast<size_t>(hit)];
    if (!links::IsP(code)) return false;
    // The P code's distance from kFirstP indexes m_nPValues.
    int32_t& p = doc.m_nPValues[static_cast<size_t>(code - links::kFirstP)];
    p = p ? 0 : 1;
    return true;
  }
  // Blocks that are neither function blocks nor numbered from the first input terminal upward do
  // nothing.
  if (block.m_nNoBlock < kFirstInputTerminalNo) return false;
  return ToggleOrAsk(doc, block, ask);
}

bool SimulationInputClick(CVynDoc& doc, int input, const AskAnalogValue& ask) {
  CBlockObj* terminal = links::IsInput(input) ? InputTerminal(doc, input) : nullptr;
  return terminal && ToggleOrAsk(doc, *terminal, ask);
}

}  // namespace nuvel
