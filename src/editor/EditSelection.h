#pragma once
// What the user has selected in one editor view: blocks, the lines between
// them, the current block and the current line. Each entry is kept as the
// object's address with its serial number and is looked up in the diagram
// on every read, so an object that was removed, unlinked or reloaded drops
// out of the selection at once and no stale address is ever followed. The
// blocks' and lines' selected flags mirror the selection for drawing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nuvel {

class CVynDoc;
class CBlockObj;
class CConnectLineObj;

class CEditSelection {
 public:
  explicit CEditSelection(const CVynDoc& doc) : m_doc(doc) {}

  // The selected blocks and lines that still stand, in the order they were selected.
  std::vector<CBlockObj*> Blocks() const;
  std::vector<CConnectLineObj*> Lines() const;
  bool HasBlocks() const { return !Blocks().empty(); }
  bool Contains(const CBlockObj& block) const;

  void AddBlock(CBlockObj& block);
  void RemoveBlock(CBlockObj& block);
  void AddLine(CConnectLineObj& line);
  // Clears the selected blocks and lines and their flags; the current block
  // and line stay.
  void ClearBlocksAndLines();
  // Clears everything, the current block and line too.
  void Clear();

  CBlockObj* CurBlock() const;
  CConnectLineObj* CurLine() const;
  // Whether the current line was picked as a label line.
  bool CurLineIsLabel() const { return CurLine() && m_bCurLineIsLabel; }
  void SetCurBlock(CBlockObj* block);
  void SetCurLine(CConnectLineObj* line, bool label = false);

  // Where the selected objects stand in the diagram's lists, so that the
  // selection survives the diagram being read back from its own bytes.
  struct Positions {
    std::vector<size_t> blocks;
    std::vector<size_t> lines;
    std::optional<size_t> curBlock;
    std::optional<size_t> curLine;
    bool curLineIsLabel = false;
    bool curLineLit = false;
  };
  Positions SavePositions() const;
  void RestorePositions(const Positions& at);

 private:
  struct Ref {
    const void* object = nullptr;
    uint64_t serial = 0;
  };
  CBlockObj* Find(const Ref& ref) const;
  CConnectLineObj* FindLine(const Ref& ref) const;

  const CVynDoc& m_doc;
  std::vector<Ref> m_blocks;
  std::vector<Ref> m_lines;
  Ref m_curBlock;
  Ref m_curLine;
  bool m_bCurLineIsLabel = false;
};

}  // namespace nuvel
