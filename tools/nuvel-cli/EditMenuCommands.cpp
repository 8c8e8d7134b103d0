// `nuvel-cli edit` commands of the Edit menu: delete, cut, copy, paste,
// select all, block numbers, the two searches, undo and redo. Copy and paste
// use a clipboard inside the process, in the same format as the window's.

#include "EditSession.h"
#include "base/CommandIds.h"
#include "base/StoredText.h"
#include "doc/BlockNumbers.h"
#include "editor/EditCommands.h"

namespace nuvel {

namespace {

// Selects the named blocks as the command's selection; false when one is unknown.
bool SelectNamed(CEditSession& s, std::span<const std::string> names) {
  // Clearing both the selection and the current line first keeps blocks or a line picked by an
  // earlier command out of this one.
  s.view.ClearSelection();
  s.view.Selection().SetCurLine(nullptr);
  for (const std::string& name : names) {
    CBlockObj* b = s.FindBlock(name);
    if (!b) return s.Refuse("no block " + name);
    s.view.SelectBlock(*b);
  }
  for (CBlockObj* b : s.view.Selection().Blocks()) s.view.SelectLinesBetween(*b);
  return true;
}

bool Delete(CEditSession& s, std::span<const std::string> args) {
  if (args.empty()) return s.Refuse("usage: delete BLOCK...|LINE-NO");
  // Only a single word that reads wholly as an integer is a line number. "B3" takes the block
  // path, and so does "2 B3", where "2" is refused as no block because FindBlock knows no name
  // starting with a digit.
  if (const auto lineNo = ParseInt(args[0]); lineNo && args.size() == 1) {
    std::vector<CConnectLineObj*> lines;
    for (const auto& l : s.doc.m_listLines)
      if (!l->m_bDeleted) lines.push_back(l.get());
    if (*lineNo < 1 || *lineNo > static_cast<int>(lines.size()))
      return s.Refuse("no line " + args[0] + " (the diagram has " + std::to_string(lines.size()) +
                      ")");
    // The selection is emptied before the line is made current, so no block from an earlier
    // command goes into the deletion.
    s.view.ClearSelection();
    s.view.Selection().SetCurLine(lines[static_cast<size_t>(*lineNo - 1)]);
    DeleteSelection(s.view);
    return true;
  }
  if (!SelectNamed(s, args)) return false;
  // Success is judged by the block list's size. When every name is a terminal the size stays the
  // same and the command is refused, while a mix of terminals and function blocks changes it and
  // succeeds.
  const size_t before = s.doc.m_listBlocks.size();
  DeleteSelection(s.view);
  if (s.doc.m_listBlocks.size() == before) {
    return s.Refuse("terminals are never deleted; they were only deselected");
  }
  return true;
}

bool CopyOrCut(CEditSession& s, std::span<const std::string> args, bool cut) {
  if (args.empty()) return s.Refuse(cut ? "usage: cut BLOCK..." : "usage: copy BLOCK...");
  if (!SelectNamed(s, args)) return false;
  // Cut and copy share SelectNamed, so the lines between the named blocks are selected with them;
  // a false result from the view gets the one message for both.
  if (!(cut ? CutSelection(s.view) : CopySelection(s.view)))
    return s.Refuse("only gates and function blocks are cut or copied");
  return true;
}

bool Paste(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 2) return s.Refuse("usage: paste X Y");
  const auto at = ParsePoint(s, args[0], args[1]);
  if (!at) return false;
  // The in-process clipboard is checked first so an empty one gets its own message; a paste that
  // still returns 0 ends false with no message from here.
  if (CClipboardHost::InProcess().GetDiagramData().empty())
    return s.Refuse("nothing was copied or cut");
  if (PasteClipboard(s.view, *at) == 0) return false;
  s.out << s.SelectionNames() << '\n';
  return true;
}

bool SelectAll(CEditSession& s, std::span<const std::string> args) {
  if (!args.empty()) return s.Refuse("usage: select-all");
  // The command runs only when its menu item would be enabled, and a missing answer counts as
  // disabled.
  if (!EditCommandEnabled(s.view, cmd::kEditSelectAll).value_or(false))
    return s.Refuse("the diagram has no gates or function blocks");
  SelectAllBlocks(s.view);
  s.out << s.SelectionNames() << '\n';
  return true;
}

bool Number(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 2) return s.Refuse("usage: number BLOCK N");
  CBlockObj* b = s.FindBlock(args[0]);
  if (!b) return s.Refuse("no block " + args[0]);
  // Only function blocks take a number. N is the number after B, so "number B3 7" asks for B7, and
  // every result but outOfRange counts as done.
  if (!b->IsFunctionBlock()) return s.Refuse("terminals keep their numbers");
  const auto n = ParseInt(args[1]);
  if (!n) return s.Refuse("N must be a whole number");
  s.view.Selection().SetCurBlock(b);
  return ChangeCurrentBlockNumber(s.view, *n) != BlockNumberChange::outOfRange;
}

bool Renumber(CEditSession& s, std::span<const std::string> args) {
  if (!args.empty()) return s.Refuse("usage: renumber");
  std::vector<int> before;
  // Numbers are compared before and after, so an already ordered diagram is neither marked
  // modified nor closed as an edit.
  for (const auto& b : s.doc.m_listBlocks) before.push_back(b->m_nNoBlock);
  RenumberBlocks(s.doc);
  std::vector<int> after;
  for (const auto& b : s.doc.m_listBlocks) after.push_back(b->m_nNoBlock);
  if (before != after) {
    s.doc.SetModifiedFlag();
    s.view.EditComplete();
  }
  return true;
}

bool Find(CEditSession& s, std::span<const std::string> args, bool byNumber) {
  if (args.empty()) return s.Refuse(byNumber ? "usage: find-number N" : "usage: find-comment TEXT");
  std::string text = args[0];
  // The words are joined with single blanks, so a comment with spaces can be typed as several
  // words.
  for (size_t i = 1; i < args.size(); ++i) text += " " + args[i];
  // Only find-number gets the prefix, and only for a bare integer: "7" becomes "B7", while "B7" is
  // passed as typed.
  if (byNumber && ParseInt(text)) text = "B" + text;
  // A false search result ends the command with no message from here; comment text is first turned
  // into stored text.
  if (!(byNumber ? SearchByNumber(s.view, text) : SearchByComment(s.view, Utf8ToStoredText(text))))
    return false;
  s.out << s.SelectionNames() << '\n';
  return true;
}

bool Restore(CEditSession& s, std::span<const std::string> args, bool undo) {
  if (!args.empty()) return s.Refuse(undo ? "usage: undo" : "usage: redo");
  // As with select-all, undo and redo run only when their menu item would be enabled.
  if (!EditCommandEnabled(s.view, undo ? cmd::kEditUndo : cmd::kEditRedo).value_or(false))
    return s.Refuse(undo ? "nothing to undo" : "nothing to redo");
  return undo ? UndoEdit(s.view) : RedoEdit(s.view);
}

}  // namespace

void AddEditMenuCommands(std::vector<CEditCommand>& table) {
  table.push_back(
      {"delete", "BLOCK...|LINE-NO",
       "delete blocks with their lines, or the line numbered as `info` lists it (from 1)", Delete});
  // Cut and copy, the two searches, and undo and redo each share one function, chosen by the flag
  // each lambda passes.
  table.push_back({"cut", "BLOCK...", "copy the blocks and the lines between them, then delete",
                   [](CEditSession& s, auto args) { return CopyOrCut(s, args, true); }});
  table.push_back({"copy", "BLOCK...", "copy the blocks and the lines between them",
                   [](CEditSession& s, auto args) { return CopyOrCut(s, args, false); }});
  table.push_back({"paste", "X Y",
                   "paste what was copied, the first block's corner at X Y; prints the new names",
                   Paste});
  table.push_back({"select-all", "", "select every gate and function block", SelectAll});
  table.push_back(
      {"number", "BLOCK N", "give the block number N (B1 is 1), as Change Block Number", Number});
  table.push_back(
      {"renumber", "", "number the function blocks B1, B2, ... in list order", Renumber});
  table.push_back({"find-comment", "TEXT", "select the blocks whose comment is TEXT (any case)",
                   [](CEditSession& s, auto args) { return Find(s, args, false); }});
  table.push_back({"find-number", "N", "select block N (\"7\" or \"B7\")",
                   [](CEditSession& s, auto args) { return Find(s, args, true); }});
  table.push_back({"undo", "", "undo the last edit",
                   [](CEditSession& s, auto args) { return Restore(s, args, true); }});
  table.push_back({"redo", "", "redo the edit undone last",
                   [](CEditSession& s, auto args) { return Restore(s, args, false); }});
}

}  // namespace nuvel
