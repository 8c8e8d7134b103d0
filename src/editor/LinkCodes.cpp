/*
 * Hands link codes from the output end of a link to its input end. PropagateLinkCodes handles one
 * new line: a terminal end gives its pin-0 code, and between two other blocks the end at pin 0
 * gets a middle relay when it has no code and passes it on. Label lines have no end block, so for
 * them the whole document's label groups are worked out again by PropagateLabelCodes.
 * NextLabelNumber picks the number for a new label line by striking out every number whose group
 * it could not join.
 */
#include "editor/LinkCodes.h"

#include <set>
#include <vector>

#include "doc/VynDoc.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// Returns a reference, so assigning to it writes the pin's code in the block.
int32_t& Code(CBlockObj& b, int pin) {
  return b.m_nPinLink[static_cast<size_t>(pin)];
}
bool IsTerminal(const CBlockObj& b) {
  return b.m_nNoBlock >= 0 && b.m_nNoBlock < 100;
}
bool IsComparator(const CBlockObj& b) {
  return b.m_nTypeCom == types::kComparator;
}

// Only blocks that are CBlockInOut carry the flags. An input terminal, or any pin other than 0,
// sets the main pin's flag; an output terminal at pin 0 sets the output pin's flag.
void MarkTerminalLinked(CBlockObj& t, int pin) {
  auto* terminal = dynamic_cast<CBlockInOut*>(&t);
  if (!terminal) return;
  if (t.IsInputTerminal() || pin != 0) {
    terminal->m_bMainPinLinked = 1;
  } else {
    terminal->m_bOutPinLinked = 1;
  }
}

// A function block's output without a code gets the first free middle relay.
void GiveMiddleRelay(const CVynDoc& doc, CBlockObj& b) {
  // A code the output already has is kept, so every line from one output shares it.
  if (Code(b, 0) == 0) Code(b, 0) = doc.FreeMiddleRelayCode();
}

bool IsLiveLabel(const CConnectLineObj& l) {
  return !l.m_bDeleted && l.m_bNumbered && l.m_pStartBlock;
}

}  // namespace

void PropagateLinkCodes(CVynDoc& doc, CConnectLineObj& line) {
  CBlockObj* s = line.m_pStartBlock;
  CBlockObj* e = line.m_pEndBlock;
  const int sp = line.m_nPinStartBlock;
  // A line without an end block gets -1 as its end pin, so neither terminal branch writes a code
  // to a missing end.
  const int ep = e ? line.m_nPinEndBlock : -1;
  const bool sTerminal = s && IsTerminal(*s);
  const bool eTerminal = e && IsTerminal(*e);
  // The end pin takes the start terminal's pin-0 code whichever start pin the line uses; when both
  // ends are terminals, both assignments run, this one first.
  if (sTerminal) {
    MarkTerminalLinked(*s, sp);
    if (e && ep != -1) Code(*e, ep) = Code(*s, 0);
  }
  if (eTerminal) {
    MarkTerminalLinked(*e, ep);
    if (s) Code(*s, sp) = Code(*e, 0);
  }
  // Between two other blocks, the end at pin 0 is the output. When neither end is at pin 0, no
  // code moves.
  if (s && e && !sTerminal && !eTerminal) {
    if (sp == 0) {
      GiveMiddleRelay(doc, *s);
      Code(*e, ep) = Code(*s, 0);
    } else if (ep == 0) {
      GiveMiddleRelay(doc, *e);
      Code(*s, sp) = Code(*e, 0);
    }
  }
  if (line.m_bNumbered && !e) PropagateLabelCodes(doc);
}

void PropagateLabelCodes(CVynDoc& doc) {
  // Output sides first, so that an input side sees its partner's code
  // whatever order the two lines were drawn in.
  for (const auto& l : doc.m_listLines) {
    if (!IsLiveLabel(*l) || l->m_nPinStartBlock != 0) continue;
    // The output block takes the code of an input-side partner at a block numbered below 100; for
    // any other partner it only gets a middle relay when it has none. Where several partners
    // qualify, the last one in the list decides.
    CBlockObj& out = *l->m_pStartBlock;
    for (const auto& k : doc.m_listLines) {
      if (k == l || !IsLiveLabel(*k) || k->m_nLineNo != l->m_nLineNo || k->m_nPinStartBlock == 0) {
        continue;
      }
      CBlockObj& in = *k->m_pStartBlock;
      if (in.m_nNoBlock < 100) {
        MarkTerminalLinked(in, k->m_nPinStartBlock);
        Code(out, 0) = Code(in, 0);
      } else {
        GiveMiddleRelay(doc, out);
      }
    }
  }
  // Every input-side label pin then copies pin 0 of each output-side label with its number; with
  // several such outputs, the last in the list wins.
  for (const auto& l : doc.m_listLines) {
    if (!IsLiveLabel(*l) || l->m_nPinStartBlock == 0) continue;
    for (const auto& k : doc.m_listLines) {
      if (k == l || !IsLiveLabel(*k) || k->m_nLineNo != l->m_nLineNo || k->m_nPinStartBlock != 0) {
        continue;
      }
      Code(*l->m_pStartBlock, l->m_nPinStartBlock) = Code(*k->m_pStartBlock, 0);
    }
  }
}

int NextLabelNumber(const CVynDoc& doc, const CBlockObj& s, int pin) {
  std::vector<const CConnectLineObj*> labels;
  for (const auto& l : doc.m_listLines) {
    if (IsLiveLabel(*l)) labels.push_back(l.get());
  }
  auto partnered = [&](const CConnectLineObj& l) {
    for (const auto* k : labels) {
      if (k != &l && k->m_nLineNo == l.m_nLineNo &&
          (k->m_nPinStartBlock == 0) != (l.m_nPinStartBlock == 0)) {
        return true;
      }
    }
    return false;
  };
  auto startsAtTerminal = [](const CConnectLineObj& l) { return IsTerminal(*l.m_pStartBlock); };
  const bool fromOutput = pin == 0;
  // Every number already used on the same side as the new line, or by any label from S itself, is
  // struck out first.
  std::set<int> excluded;
  for (const auto* l : labels) {
    if ((l->m_nPinStartBlock == 0) == fromOutput || l->m_pStartBlock == &s) {
      excluded.insert(l->m_nLineNo);
    }
  }
  auto excludeTerminalStarts = [&] {
    for (const auto* l : labels) {
      if (startsAtTerminal(*l)) excluded.insert(l->m_nLineNo);
    }
  };
  // A comparator's input may not join outputs from blocks numbered 50 and up, nor any group that
  // starts at a terminal.
  if (!fromOutput && IsComparator(s)) {
    for (const auto* l : labels) {
      if (l->m_nPinStartBlock == 0 && l->m_pStartBlock->m_nNoBlock >= 50) {
        excluded.insert(l->m_nLineNo);
      }
    }
    excludeTerminalStarts();
  } else if (!fromOutput && IsTerminal(s)) {
    auto atPin = [](const CConnectLineObj& l, const CBlockObj* b, int p) {
      return b && ((l.m_pStartBlock == b && l.m_nPinStartBlock == p) ||
                   (l.m_pEndBlock == b && l.m_nPinEndBlock == p));
    };
    // For a terminal's input, a plain line or a partnered label marks its two pins as taken, and
    // every other label touching one of those pins has its number struck out.
    for (const auto& q : doc.m_listLines) {
      if (q->m_bDeleted) continue;
      if (q->m_bNumbered && !(IsLiveLabel(*q) && partnered(*q))) continue;
      for (const auto* l : labels) {
        if (l == q.get()) continue;
        if (atPin(*l, q->m_pStartBlock, q->m_nPinStartBlock) ||
            atPin(*l, q->m_pEndBlock, q->m_nPinEndBlock)) {
          excluded.insert(l->m_nLineNo);
        }
      }
    }
    excludeTerminalStarts();
  } else if (fromOutput) {
    if (s.m_nNoBlock >= 50) {
      for (const auto* l : labels) {
        if (l->m_nPinStartBlock != 0 && IsComparator(*l->m_pStartBlock)) {
          excluded.insert(l->m_nLineNo);
        }
      }
    }
    // An output that is a terminal, or that already carries a plain line or a partnered label, may
    // not join groups that start at terminals.
    bool outputInUse = IsTerminal(s);
    for (const auto& q : doc.m_listLines) {
      if (q->m_bDeleted) continue;
      const bool atOutput = (q->m_pStartBlock == &s && q->m_nPinStartBlock == 0) ||
                            (q->m_pEndBlock == &s && q->m_nPinEndBlock == 0);
      if (atOutput && (!q->m_bNumbered || (IsLiveLabel(*q) && partnered(*q)))) outputInUse = true;
    }
    if (outputInUse) excludeTerminalStarts();
  }
  // For example, with 0 and 1 struck out the result is 2; with all of 0 to 999 struck out it is 0
  // even though 0 is taken.
  for (int n = 0; n <= 999; ++n) {
    if (!excluded.count(n)) return n;
  }
  return 0;
}

}  // namespace nuvel
