// The texts a line writes: the source's name in the label display and the
// names on the two tags of a cut line.

#include "base/StringTable.h"
#include "model/BlockObj.h"
#include "model/Catalogue.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

namespace {

int BNumber(const CBlockObj& block) {
  return block.m_nNoBlock - 99;
}

// The number a tag gives an input: its pin index, except that a block with
// one input needs none and a block with two calls its third pin the second.
int InputNumber(const CBlockObj& block, int pin) {
  const int used = block.m_bPinUsed[1] + block.m_bPinUsed[2] + block.m_bPinUsed[3];
  if (used == 1) return 0;
  if (used == 2 && pin == 3) return 2;
  return pin;
}

int CodeAt(const CBlockObj& block, int pin) {
  return pin >= 0 && pin <= 3 ? block.m_nPinLink[static_cast<size_t>(pin)] : links::kOpen;
}

}  // namespace

std::string CConnectLineObj::SourceTagText() const {
  const CBlockObj* dest = DestinationBlock();
  if (!dest) return {};
  const int pin = DestinationPin();
  const int code = CodeAt(*dest, pin);
  if (!links::IsM(code)) return LinkLabel(code);
  const int input = InputNumber(*dest, pin);
  if (input == 0) return StrFormat("B%d", BNumber(*dest));
  return StrFormat("B%d/%d", BNumber(*dest), input);
}

std::string CConnectLineObj::DestinationTagText() const {
  const CBlockObj* source = SourceBlock();
  if (!source) return {};
  const int code = source->m_nPinLink[0];
  if (links::IsM(code)) return StrFormat("B%d", BNumber(*source));
  return LinkLabel(code);
}

std::string CConnectLineObj::LabelText() const {
  if (StartIsSource()) return m_pStartBlock ? LinkLabel(m_pStartBlock->m_nPinLink[0]) : "";
  return m_pEndBlock ? LinkLabel(CodeAt(*m_pEndBlock, m_nPinEndBlock)) : "";
}

}  // namespace nuvel
