/*
 * Keeps connection lines and the link codes on block pins in agreement. Pin 0 of a block holds its
 * output code and pins 1 to 3 hold the code that feeds them. One group of methods builds lines
 * from these codes: ConnectBlockInputs, ConnectUnlinkedInputs and ConnectOutputTerminals.
 * RemoveMismatchedLines drops lines whose two ends carry different codes. CheckLines works the
 * other way: it copies codes along the existing lines into input pins, and then across numbered
 * label lines that share a line number. ConvertTo12In8Out adds the missing terminal blocks for the
 * larger controller.
 */
#include "doc/LineChecks.h"

#include <algorithm>

#include "base/StringTable.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Filled with the start and end pin of a line where neither end is pin 0.
constexpr const char* kLineIsWrong = "[%d..%d  ] Line is Wrong";

// Terminals are the blocks of type CBlockInOut.
bool IsTerminal(const CBlockObj& block) { return dynamic_cast<const CBlockInOut*>(&block) != nullptr; }

// For a terminal, every pin reads as its pin-0 code, so an output terminal linked at pin 2 is
// compared by its output code.
int CodeAtEnd(const CBlockObj& block, int pin) {
  return IsTerminal(block) ? block.m_nPinLink[0] : block.m_nPinLink[static_cast<size_t>(pin)];
}

// The range is checked before indexing. Only a used flag of exactly 1 counts.
bool HasPin(const CBlockObj& block, int pin) {
  return pin >= 0 && pin <= 3 && block.m_bPinUsed[static_cast<size_t>(pin)] == 1;
}

// A terminal numbered below 50 sets its main-pin flag and one from 50 to 99 sets its output-pin
// flag. A higher number sets neither, and a non-terminal block is left as it is.
void MarkTerminalLinked(CBlockObj& block) {
  auto* terminal = dynamic_cast<CBlockInOut*>(&block);
  if (!terminal) return;
  if (block.m_nNoBlock < 50) terminal->m_bMainPinLinked = 1;
  else if (block.m_nNoBlock < 100) terminal->m_bOutPinLinked = 1;
}

}  // namespace

CPoint PinCentre(CBlockObj& block, int pin) {
  CRect r;
  // The pin is range-checked before GetPinRect. A block that reports no rectangle also yields (0,
  // 0).
  if (pin < 0 || pin > 3 || !block.GetPinRect(r, pin)) return {0, 0};
  // Integer midpoint: a rectangle spanning x 10 to 21 gives x 15.
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool IsLinkMismatch(const CConnectLineObj& line) {
  // Numbered lines and lines with a missing end block never count as mismatched, so
  // RemoveMismatchedLines keeps them.
  if (line.m_bNumbered || !line.m_pStartBlock || !line.m_pEndBlock) return false;
  if (!HasPin(*line.m_pStartBlock, line.m_nPinStartBlock) ||
      !HasPin(*line.m_pEndBlock, line.m_nPinEndBlock)) {
    return false;
  }
  return CodeAtEnd(*line.m_pStartBlock, line.m_nPinStartBlock) !=
         CodeAtEnd(*line.m_pEndBlock, line.m_nPinEndBlock);
}

// Walks the blocks in list order, so when several blocks share an output code the earliest one
// wins.
CBlockObj* CVynDoc::FindBlockByOutputCode(int code) const {
  for (const auto& b : m_listBlocks) {
    if (b->m_nPinLink[0] == code) return b.get();
  }
  return nullptr;
}

// Matches on the block's m_nMidRelay id, not on the block pointer. A line counts when either of
// its ends is at this block and pin. The vector is cleared first, and the count is returned.
int CVynDoc::GetLinesAtPin(std::vector<CConnectLineObj*>& lines, const CBlockObj& block,
                           int pin) const {
  lines.clear();
  for (const auto& l : m_listLines) {
    if ((l->m_nEndMidRelay == block.m_nMidRelay && l->m_nPinEndBlock == pin) ||
        (l->m_nStartMidRelay == block.m_nMidRelay && l->m_nPinStartBlock == pin)) {
      lines.push_back(l.get());
    }
  }
  return static_cast<int>(lines.size());
}

// ---- rebuilding lines from link codes ----------------------------------------

void CVynDoc::ConnectBlockInputs(CBlockObj& block, CLineRouter* view) {
  for (int pin = 1; pin <= 3; ++pin) {
    const int code = block.m_nPinLink[static_cast<size_t>(pin)];
    // Only codes 1 to 20 and codes from 34 upward are connected. Zero, negative codes and 21 to 33
    // are skipped.
    if (!((code >= 1 && code <= 20) || code >= 34)) continue;
    // A live numbered line already leaving this pin (matched by block number) stops a new line
    // from being drawn. Sources are still marked as linked below.
    const bool numberedLineHere = std::any_of(m_listLines.begin(), m_listLines.end(), [&](const auto& l) {
      return l->m_bNumbered && !l->m_bDeleted && l->m_pStartBlock &&
             l->m_pStartBlock->m_nNoBlock == block.m_nNoBlock && l->m_nPinStartBlock == pin;
    });
    for (const auto& source : m_listBlocks) {
      CBlockObj& s = *source;
      if (&s == &block || s.m_bDeleted || s.m_nPinLink[0] != code) continue;
      // Marking happens before the geometry test, so a terminal counts as linked even when no line
      // is drawn to it.
      MarkTerminalLinked(s);
      CRect inputRect, outputRect;
      if (numberedLineHere || !block.GetPinRect(inputRect, pin) || !s.GetPinRect(outputRect, 0)) {
        continue;
      }
      auto line = std::make_unique<CConnectLineObj>();
      const CPoint start = PinCentre(block, pin);
      const CPoint end = PinCentre(s, 0);
      line->m_pointStart = start;
      line->m_pointEnd = end;
      line->m_pStartBlock = &block;
      line->m_nStartMidRelay = block.m_nMidRelay;
      line->m_nPinStartBlock = pin;
      line->m_pEndBlock = &s;
      line->m_nEndMidRelay = s.m_nMidRelay;
      line->m_nPinEndBlock = 0;
      line->m_pDocument = this;
      line->m_fZoom = m_fZoom;
      line->MakeRoute(start.x, start.y, end.x, end.y);
      line->SetShowMode(m_nRebuiltLineMode);
      CConnectLineObj* made = line.get();
      AddLine(std::move(line));
      // The start is at an input pin and the end at an output pin, hence kinds 2 and 1, the input
      // and output values of pinkind.
      if (view) {
        view->ReRouteEnd(*made, start, true, 2);
        view->ReRouteEnd(*made, end, false, 1);
      }
      // Each input pin gets a line to its first matching source only.
      break;
    }
  }
}

// Unlike ConnectBlockInputs, this uses show mode 0 and does no re-routing through a view. The line
// runs from `from` to `to` exactly as given.
CConnectLineObj* CVynDoc::AddAutoLine(CBlockObj& from, int fromPin, CBlockObj& to, int toPin) {
  auto line = std::make_unique<CConnectLineObj>();
  const CPoint start = PinCentre(from, fromPin);
  const CPoint end = PinCentre(to, toPin);
  line->m_pointStart = start;
  line->m_pointEnd = end;
  line->m_pStartBlock = &from;
  line->m_nStartMidRelay = from.m_nMidRelay;
  line->m_nPinStartBlock = fromPin;
  line->m_pEndBlock = &to;
  line->m_nEndMidRelay = to.m_nMidRelay;
  line->m_nPinEndBlock = toPin;
  line->m_pDocument = this;
  line->m_fZoom = m_fZoom;
  line->MakeRoute(start.x, start.y, end.x, end.y);
  line->SetShowMode(0);
  CConnectLineObj* made = line.get();
  AddLine(std::move(line));
  return made;
}

bool CVynDoc::RemoveMismatchedLines() {
  const size_t before = m_listLines.size();
  std::erase_if(m_listLines, [](const auto& l) { return IsLinkMismatch(*l); });
  // The modified flag is set only when a line was actually removed.
  if (m_listLines.size() == before) return false;
  SetModifiedFlag();
  return true;
}

bool CVynDoc::ConnectUnlinkedInputs() {
  // Mismatched lines go first, before any pin is tested for being already linked.
  bool changed = RemoveMismatchedLines();
  // Index loop: AddAutoLine appends lines, not blocks, so the block indexes stay valid.
  for (size_t i = 0; i < m_listBlocks.size(); ++i) {
    CBlockObj& b = *m_listBlocks[i];
    if (b.m_bDeleted || IsTerminal(b)) continue;
    for (int pin = 1; pin <= 3; ++pin) {
      const int code = b.m_nPinLink[static_cast<size_t>(pin)];
      if (!HasPin(b, pin) || links::IsUnfed(code) || IsPinLinked(b, pin)) continue;
      if (CBlockObj* source = FindBlockByOutputCode(code)) {
        // The auto line runs from the source's output pin 0 to this input pin.
        AddAutoLine(*source, 0, b, pin);
        changed = true;
      }
    }
  }
  // ConnectOutputTerminals is on the left of ||, so it always runs, whatever `changed` is.
  return ConnectOutputTerminals() || changed;
}

bool CVynDoc::ConnectOutputTerminals() {
  bool changed = RemoveMismatchedLines();
  for (size_t i = 0; i < m_listBlocks.size(); ++i) {
    CBlockObj& b = *m_listBlocks[i];
    if (b.m_bDeleted || IsTerminal(b) || !HasPin(b, 0)) continue;
    const int code = b.m_nPinLink[0];
    if (!links::IsOutput(code) || IsPinLinked(b, 0)) continue;
    if (CBlockObj* terminal = FindBlockByOutputCode(code)) {
      // The line ends at pin 2 of the terminal, its input side.
      AddAutoLine(b, 0, *terminal, 2);
      changed = true;
    }
  }
  return changed;
}

// ---- the line check -------------------------------------------------------------

void CVynDoc::DropBrokenLabelLines() {
  // Broken label lines are only flagged as deleted, not erased, so pointers to them stay valid.
  for (const auto& l : m_listLines) {
    if (l->m_bNumbered && !l->m_bDeleted &&
        (!l->m_pStartBlock || l->m_nPinStartBlock < 0 || l->m_nPinStartBlock > 3)) {
      l->m_bDeleted = 1;
    }
  }
}

void CVynDoc::CheckLines() {
  DropBrokenLabelLines();
  for (const auto& l : m_listLines) {
    if (l->m_bDeleted || !l->m_pStartBlock || !l->m_pEndBlock) continue;
    const int startPin = l->m_nPinStartBlock;
    const int endPin = l->m_nPinEndBlock;
    if (startPin < 0 || startPin > 3 || endPin < 0 || endPin > 3) continue;
    // The output code flows to the input end. For example, a line from pin 0 of a block with code
    // 15 to pin 2 of another block sets that block's m_nPinLink[2] to 15. A line ending at pin 0
    // copies in the opposite direction.
    if (startPin == 0) {
      l->m_pEndBlock->m_nPinLink[static_cast<size_t>(endPin)] = l->m_pStartBlock->m_nPinLink[0];
    } else if (endPin == 0) {
      l->m_pStartBlock->m_nPinLink[static_cast<size_t>(startPin)] = l->m_pEndBlock->m_nPinLink[0];
    } else {
      // A line joining two input pins changes no code and only raises a warning.
      Host().Messages().ShowText(StrFormat(kLineIsWrong, startPin, endPin), MsgIcon::warning,
                                 MsgButtons::ok);
    }
  }
  // Runs after the direct copies, so label lines read the codes those copies just updated.
  PropagateLabelLineCodes();
}

void CVynDoc::PropagateLabelLineCodes() {
  // Finds another live numbered line with the same line number. wantOutputStart asks for one that
  // starts at pin 0 and has a start block; otherwise it asks for one that does not start at pin 0.
  auto partner = [this](const CConnectLineObj& l, bool wantOutputStart) -> CConnectLineObj* {
    for (const auto& k : m_listLines) {
      if (k.get() == &l || !k->m_bNumbered || k->m_bDeleted || k->m_nLineNo != l.m_nLineNo) continue;
      if ((k->m_nPinStartBlock == 0) != wantOutputStart) continue;
      if (wantOutputStart && !k->m_pStartBlock) continue;
      return k.get();
    }
    return nullptr;
  };
  for (const auto& l : m_listLines) {
    if (!l->m_bNumbered || l->m_bDeleted || !l->m_pStartBlock || IsTerminal(*l->m_pStartBlock)) {
      continue;
    }
    CBlockObj& start = *l->m_pStartBlock;
    const int pin = l->m_nPinStartBlock;
    if (pin != 0) {
      const CConnectLineObj* k = partner(*l, true);
      // An input-side label takes the output code of its partner's start block, or kOpen when no
      // output-side partner exists.
      start.m_nPinLink[static_cast<size_t>(pin)] = k ? k->m_pStartBlock->m_nPinLink[0] : links::kOpen;
      continue;
    }
    const CConnectLineObj* k = partner(*l, false);
    // An output-side label is left alone when its partner starts at a terminal.
    if (k && k->m_pStartBlock && IsTerminal(*k->m_pStartBlock)) continue;
    if (links::IsOutput(start.m_nPinLink[0])) {
      // FreeMiddleRelayCode returns 0 when every middle relay code is taken, and then the old
      // output code stays.
      if (const int free = FreeMiddleRelayCode()) start.m_nPinLink[0] = free;
    }
  }
}

int CVynDoc::FreeMiddleRelayCode() const {
  // Returns the first code from kFirstM to kLastM that no block outputs.
  for (int code = links::kFirstM; code <= links::kLastM; ++code) {
    if (!FindBlockByOutputCode(code)) return code;
  }
  return 0;
}

// ---- conversion to the large controller -------------------------------------------

void CVynDoc::ConvertTo12In8Out(int inputs, int outputs) {
  // Acts only on the exact request of 12 and 8, and only while neither count is already 12 inputs
  // or 8 outputs.
  if (inputs != 12 || outputs != 8 || m_nInputs == 12 || m_nOutputs == 8) return;
  const int oldInputs = m_nInputs;
  const int oldOutputs = m_nOutputs;
  m_nInputs = 12;
  m_nOutputs = 8;
  // New terminals take ids from 144 plus the old input count, one each. For example, 6 old inputs
  // make the first new id 150.
  int nextId = 10 + oldInputs + 134;
  auto addTerminal = [&](int number, int code) {
    auto t = std::make_unique<CBlockInOut>();
    t->m_nNoBlock = number;
    if (m_nSimType == 1) t->m_nPicture = number;
    // Position and size are set only when GetTerminalRect yields a rectangle.
    if (auto r = GetTerminalRect(number, m_rectLogic)) {
      t->m_pointLeftTop = r->TopLeft();
      t->m_pointAnchor = r->TopLeft();
      t->m_nWidth = r->Width();
      t->m_nHeight = r->Height();
    }
    t->m_bPinUsed[0] = 1;
    // Output terminals, numbered from 50, also use pin 2.
    if (number >= 50) t->m_bPinUsed[2] = 1;
    t->SetZoom(m_fZoom, 1);
    t->m_nMidRelay = nextId++;
    t->m_nPinLink[0] = code;
    m_listBlocks.push_back(std::move(t));
  };
  // Input k+1 is terminal 10+k with code k+1, and output j+1 is terminal 50+j with code 13+j. For
  // example, 8 old inputs and 4 old outputs add terminals 18 to 21 (codes 9 to 12) and 54 to 57
  // (codes 17 to 20).
  for (int k = oldInputs; k < 12; ++k) addTerminal(10 + k, k + 1);
  for (int j = oldOutputs; j < 8; ++j) addTerminal(50 + j, 13 + j);
  SetBlockSizes();
}

void CVynDoc::SetBlockSizes() {
  for (const auto& b : m_listBlocks) {
    // Blocks numbered 10 to 99 are 25 by 25 and all others 35 by 50, scaled by the zoom and
    // truncated. At zoom 1.5 that gives 37 by 37 and 52 by 75.
    const bool terminal = b->m_nNoBlock >= 10 && b->m_nNoBlock <= 99;
    b->m_nWidth = static_cast<int32_t>((terminal ? 25 : 35) * m_fZoom);
    b->m_nHeight = static_cast<int32_t>((terminal ? 25 : 50) * m_fZoom);
  }
}

}  // namespace nuvel
