/*
 * Holds the editor's selection as pairs of object address and serial, and resolves each pair
 * through the document's block and line lists at the time of use. A pair resolves only when an
 * object at that address is in the list, carries the same serial and is not deleted. A stale entry
 * therefore drops out, even when its address now holds another object. The selected and tag flags
 * on the objects are set and cleared alongside the pairs. SavePositions and RestorePositions turn
 * the selection into list indexes and back, so it can be rebuilt after the lists are refilled in
 * the same order.
 */
#include "editor/EditSelection.h"

#include <algorithm>

#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// Matches by address and then reads the serial from the list's own item, so a stale address is
// never dereferenced.
template <class T>
T* FindIn(const CObList<T>& list, const void* object, uint64_t serial) {
  if (!object) return nullptr;
  for (const auto& item : list) {
    if (item.get() == object && item->m_serial.Value() == serial && !item->m_bDeleted) {
      return item.get();
    }
  }
  return nullptr;
}

}  // namespace

CBlockObj* CEditSelection::Find(const Ref& ref) const {
  return FindIn(m_doc.m_listBlocks, ref.object, ref.serial);
}

CConnectLineObj* CEditSelection::FindLine(const Ref& ref) const {
  return FindIn(m_doc.m_listLines, ref.object, ref.serial);
}

std::vector<CBlockObj*> CEditSelection::Blocks() const {
  std::vector<CBlockObj*> found;
  for (const Ref& ref : m_blocks) {
    if (CBlockObj* b = Find(ref)) found.push_back(b);
  }
  return found;
}

std::vector<CConnectLineObj*> CEditSelection::Lines() const {
  std::vector<CConnectLineObj*> found;
  for (const Ref& ref : m_lines) {
    if (CConnectLineObj* l = FindLine(ref)) found.push_back(l);
  }
  return found;
}

bool CEditSelection::Contains(const CBlockObj& block) const {
  return std::any_of(m_blocks.begin(), m_blocks.end(), [&](const Ref& ref) {
    return ref.object == &block && ref.serial == block.m_serial.Value();
  });
}

void CEditSelection::AddBlock(CBlockObj& block) {
  block.m_bSelected = 1;
  if (!Contains(block)) m_blocks.push_back({&block, block.m_serial.Value()});
}

// Removes every entry with this address, whatever its serial.
void CEditSelection::RemoveBlock(CBlockObj& block) {
  block.m_bSelected = 0;
  std::erase_if(m_blocks, [&](const Ref& ref) { return ref.object == &block; });
}

void CEditSelection::AddLine(CConnectLineObj& line) {
  line.m_bTagsSelected = 1;
  const bool known = std::any_of(m_lines.begin(), m_lines.end(), [&](const Ref& ref) {
    return ref.object == &line && ref.serial == line.m_serial.Value();
  });
  if (!known) m_lines.push_back({&line, line.m_serial.Value()});
}

// Clears the flags on every object in the document, not only on the selected ones.
void CEditSelection::ClearBlocksAndLines() {
  for (const auto& b : m_doc.m_listBlocks) b->m_bSelected = 0;
  for (const auto& line : m_doc.m_listLines) line->m_bTagsSelected = 0;
  m_blocks.clear();
  m_lines.clear();
}

void CEditSelection::Clear() {
  ClearBlocksAndLines();
  m_curBlock = {};
  m_curLine = {};
  m_bCurLineIsLabel = false;
}

CBlockObj* CEditSelection::CurBlock() const {
  return Find(m_curBlock);
}

CConnectLineObj* CEditSelection::CurLine() const {
  return FindLine(m_curLine);
}

void CEditSelection::SetCurBlock(CBlockObj* block) {
  m_curBlock = block ? Ref{block, block->m_serial.Value()} : Ref{};
}

// The label flag can be true only together with a line.
void CEditSelection::SetCurLine(CConnectLineObj* line, bool label) {
  m_curLine = line ? Ref{line, line->m_serial.Value()} : Ref{};
  m_bCurLineIsLabel = line && label;
}

namespace {

template <class T>
std::optional<size_t> IndexOf(const CObList<T>& list, const T* object) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object) return i;
  }
  return std::nullopt;
}

// Gives null for a missing index, an index beyond the list or a deleted object.
template <class T>
T* At(const CObList<T>& list, std::optional<size_t> i) {
  return i && *i < list.size() && !list[*i]->m_bDeleted ? list[*i].get() : nullptr;
}

}  // namespace

// The dereferenced IndexOf results always exist, because Blocks() and Lines() return only objects
// found in those lists. The lit state is saved because Clear resets every tag flag.
CEditSelection::Positions CEditSelection::SavePositions() const {
  Positions at;
  for (const CBlockObj* b : Blocks()) at.blocks.push_back(*IndexOf(m_doc.m_listBlocks, b));
  for (const CConnectLineObj* l : Lines()) at.lines.push_back(*IndexOf(m_doc.m_listLines, l));
  at.curBlock = IndexOf<CBlockObj>(m_doc.m_listBlocks, CurBlock());
  at.curLine = IndexOf<CConnectLineObj>(m_doc.m_listLines, CurLine());
  at.curLineIsLabel = CurLineIsLabel();
  at.curLineLit = CurLine() && CurLine()->m_bTagsSelected;
  return at;
}

// Indexes that no longer resolve are skipped. The current line's highlight is set again last,
// because SetCurLine does not touch the tag flags.
void CEditSelection::RestorePositions(const Positions& at) {
  Clear();
  for (size_t i : at.blocks) {
    if (CBlockObj* b = At(m_doc.m_listBlocks, std::optional(i))) AddBlock(*b);
  }
  for (size_t i : at.lines) {
    if (CConnectLineObj* l = At(m_doc.m_listLines, std::optional(i))) AddLine(*l);
  }
  SetCurBlock(At(m_doc.m_listBlocks, at.curBlock));
  SetCurLine(At(m_doc.m_listLines, at.curLine), at.curLineIsLabel);
  if (CConnectLineObj* line = CurLine(); line && at.curLineLit) line->m_bTagsSelected = 1;
}

}  // namespace nuvel
