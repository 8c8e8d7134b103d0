/*
 * Acts on the current line for the line pop-up menu and checks a new label number for Change Line
 * No. Enabling depends on the line's show mode and on its tags being selected, and RunLineMenu
 * runs an item only after the same enable test. CNumberTests gathers every live label line once,
 * then runs the ordered tests against the new number and, last, checks that the group under the
 * line's current number is sound. ChangeLineNo writes the number only when no test fails, then
 * hands out codes again across all label lines and reports what to show.
 */
#include "editor/LineMenu.h"

#include <vector>

#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "editor/LinkCodes.h"
#include "editor/LinkRules.h"
#include "model/Catalogue.h"

namespace nuvel {

// Polyline, label and cut each have their own command; any other command gets -1.
int ConnectModeOf(int command) {
  switch (command) {
    case cmd::kConnectWithLine:
      return CConnectLineObj::kPolyline;
    case cmd::kConnectWithoutLine:
      return CConnectLineObj::kLabel;
    case cmd::kConnectCutLine:
      return CConnectLineObj::kCut;
    default:
      return -1;
  }
}

// No item is enabled for a line whose tags are not selected. For example, Join Line applies only
// to a cut or label line, Cut Line to any line that is not already cut, and Delete to every line.
bool IsLineMenuEnabled(int command, const CConnectLineObj* line) {
  if (!line || !line->m_bTagsSelected) return false;
  const int mode = line->m_nShowMode;
  switch (command) {
    case cmd::kCutLine:
      return mode != CConnectLineObj::kCut;
    case cmd::kJoinLine:
      return mode == CConnectLineObj::kCut || mode == CConnectLineObj::kLabel;
    case cmd::kNoLine:
      return mode == CConnectLineObj::kPolyline;
    case cmd::kLineMenuDelete:
      return true;
    case cmd::kGoToPartner:
      return mode == CConnectLineObj::kCut;
    default:
      return false;
  }
}

bool RunLineMenu(int command, CConnectLineObj& line) {
  if (!IsLineMenuEnabled(command, &line)) return false;
  switch (command) {
    case cmd::kCutLine:
      line.SetShowMode(CConnectLineObj::kCut);
      return true;
    case cmd::kJoinLine:
      line.SetShowMode(CConnectLineObj::kPolyline);
      return true;
    case cmd::kNoLine:
      line.SetShowMode(CConnectLineObj::kLabel);
      return true;
    case cmd::kGoToPartner:
      // GoTo Partner moves the selected tag between 1 and 2; any other tag value is left as it is,
      // and the item still reports success.
      if (line.m_nSelTag == 1) {
        line.m_nSelTag = 2;
      } else if (line.m_nSelTag == 2) {
        line.m_nSelTag = 1;
      }
      return true;
    default:
      return false;
  }
}

namespace {

// Blocks numbered 0 to 99 count as terminals here; a negative number does not.
bool IsTerminal(const CBlockObj& b) {
  return b.m_nNoBlock >= 0 && b.m_nNoBlock < 100;
}
bool IsComparator(const CBlockObj& b) {
  return b.m_nTypeCom == types::kComparator;
}

// The tests of a new label number n for label line L, in order; the number
// of the first that fails (201, or 327 for an unsound group), else 0.
class CNumberTests {
 public:
  // Only live label lines that have a start block are collected, so every m_pStartBlock
  // dereferenced in the tests below is non-null.
  CNumberTests(const CVynDoc& doc, const CConnectLineObj& l, int n) : m_l(l), m_n(n) {
    for (const auto& k : doc.m_listLines) {
      if (!k->m_bDeleted && k->m_bNumbered && k->m_pStartBlock) m_labels.push_back(k.get());
    }
  }

  // Each test asks, through others, whether a label line other than L already carries the new
  // number n and matches a condition. For example, L at input pin 2 of terminal 5 fails test a
  // when another line numbered n starts at pin 1 of any block, because that line is not at pin 0.
  int Run() const {
    const CBlockObj& s = *m_l.m_pStartBlock;
    const bool atOutput = m_l.m_nPinStartBlock == 0;
    auto others = [&](auto pred) {
      for (const auto* k : m_labels) {
        if (k != &m_l && k->m_nLineNo == m_n && pred(*k)) return true;
      }
      return false;
    };
    auto atPinZero = [](const CConnectLineObj& k) { return k.m_nPinStartBlock == 0; };
    // a. a terminal's input side
    if (IsTerminal(s) && !atOutput && others([&](const CConnectLineObj& k) {
          return !atPinZero(k) || Partnered(k) || k.m_pStartBlock->IsOutputTerminal();
        })) {
      return linktext::kLineError;
    }
    // b. an output side
    if (atOutput) {
      // Two output sides must not share one number.
      if (others(atPinZero)) return linktext::kLineError;
      // The output side becomes strict when S is an output terminal or when another of S's output
      // labels already has a partner; then no output terminal may carry n at its output.
      bool strict = s.IsOutputTerminal();
      for (const auto* k : m_labels) {
        if (k != &m_l && k->m_pStartBlock == &s && atPinZero(*k) && Partnered(*k)) strict = true;
      }
      if (strict && others([&](const CConnectLineObj& k) {
            return atPinZero(k) && k.m_pStartBlock->IsOutputTerminal();
          })) {
        return linktext::kLineError;
      }
    }
    // c. comparators against outputs numbered 50 and up
    if (s.m_nNoBlock >= 50 && atOutput && others([&](const CConnectLineObj& k) {
          return !atPinZero(k) && IsComparator(*k.m_pStartBlock);
        })) {
      return linktext::kLineError;
    }
    if (IsComparator(s) && !atOutput && others([&](const CConnectLineObj& k) {
          return atPinZero(k) && k.m_pStartBlock->m_nNoBlock >= 50;
        })) {
      return linktext::kLineError;
    }
    // d. the same block on the other side
    if (others([&](const CConnectLineObj& k) {
          return k.m_pStartBlock == &s && atPinZero(k) != atOutput;
        })) {
      return linktext::kLineError;
    }
    // f. input sides of output terminals
    if (!atOutput) {
      if (s.IsOutputTerminal() && others([&](const CConnectLineObj& k) { return !atPinZero(k); })) {
        return linktext::kLineError;
      }
      // Blocks numbered 100 to 227 on the input side must not share n with another input side that
      // starts at an output terminal.
      if (s.m_nNoBlock >= 100 && s.m_nNoBlock <= 227 && others([&](const CConnectLineObj& k) {
            return !atPinZero(k) && k.m_pStartBlock->IsOutputTerminal();
          })) {
        return linktext::kLineError;
      }
    }
    // g. the group the line leaves
    if (!GroupIsSound()) return linktext::kInvalidLink;
    return 0;
  }

 private:
  // A label has a partner when another label of its number sits on the other side: one at pin 0,
  // one not.
  bool Partnered(const CConnectLineObj& k) const {
    for (const auto* j : m_labels) {
      if (j != &k && j->m_nLineNo == k.m_nLineNo &&
          (j->m_nPinStartBlock == 0) != (k.m_nPinStartBlock == 0)) {
        return true;
      }
    }
    return false;
  }

  bool GroupIsSound() const {
    const CBlockObj& ls = *m_l.m_pStartBlock;
    const bool lOut = m_l.m_nPinStartBlock == 0;
    for (const auto* r : m_labels) {
      if (r == &m_l || r->m_nLineNo != m_l.m_nLineNo) continue;
      const CBlockObj& rs = *r->m_pStartBlock;
      const bool rOut = r->m_nPinStartBlock == 0;
      // With L on an output side, a third member of the group at the output of a block that is not
      // a terminal makes the group unsound; this inner check does not depend on r.
      if (lOut) {
        for (const auto* t : m_labels) {
          if (t != &m_l && t != r && t->m_nLineNo == m_l.m_nLineNo && t->m_nPinStartBlock == 0 &&
              !IsTerminal(*t->m_pStartBlock)) {
            return false;
          }
        }
      }
      // Each rule tests L against one other member r: two outputs involving a terminal, the same
      // block on both sides, two terminals, or a comparator input against a block numbered 50 and
      // up.
      if (rOut && lOut && (IsTerminal(rs) || IsTerminal(ls))) return false;
      if (&rs == &ls && rOut != lOut) return false;
      if (IsTerminal(rs) && IsTerminal(ls)) return false;
      if (!rOut && IsComparator(rs) && ls.m_nNoBlock >= 50) return false;
      if (!lOut && IsComparator(ls) && rs.m_nNoBlock >= 50) return false;
    }
    return true;
  }

  const CConnectLineObj& m_l;
  int m_n;
  std::vector<const CConnectLineObj*> m_labels;
};

}  // namespace

CLineNumberChange ChangeLineNo(CVynDoc& doc, CConnectLineObj& line, int number) {
  CLineNumberChange result;
  // A line that is not a label line or has no start block leaves the result all false and empty.
  if (!line.m_bNumbered || !line.m_pStartBlock) return result;
  const int failed = CNumberTests(doc, line, number).Run();
  // A failed group test beeps and shows its own message, and then also the line-error message
  // below, so it yields two messages.
  if (failed == linktext::kInvalidLink) {
    result.beep = true;
    result.messages.push_back(LoadString(linktext::kInvalidLink));
  }
  if (failed) {
    result.messages.push_back(LoadString(linktext::kLineError));
    return result;
  }
  // The number is written only after every test passed; the codes of all label lines are then
  // worked out again.
  line.m_nLineNo = number;
  PropagateLabelCodes(doc);
  result.changed = true;
  // After the codes are handed out, at most one pair of texts is added, for the first live
  // terminal whose pin-0 code is above links::kLastOutput; the change stays made.
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && IsTerminal(*b) && b->m_nPinLink[0] > links::kLastOutput) {
      result.messages.push_back("InOut error");
      result.messages.push_back("ConfirmLabelLineConnection");
      break;
    }
  }
  return result;
}

}  // namespace nuvel
