#pragma once
// One edit of a diagram, from the press that starts a gesture (or the start
// of a command or a dialog's OK) to its end. Opening it keeps the diagram's
// bytes as Save writes them; Commit takes the one undo snapshot of the edit;
// an edit that ends without a commit (Escape, the right button, a refusal,
// an exception) puts the diagram back exactly as it was when it opened, by
// reading those bytes back the way Undo does. This is the only way anything
// is put back.

#include <cstdint>
#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;
class CVynView;

// The bytes Save would write, without the blocks' remembered positions (every
// press refreshes those for a possible move) and without the side effects
// of saving: what tells whether an edit changed the diagram.
std::vector<uint8_t> ContentBytes(CVynDoc& doc);

class CEditTransaction {
 public:
  explicit CEditTransaction(CVynView& view);
  // Puts the diagram back unless the edit was committed.
  ~CEditTransaction();
  CEditTransaction(const CEditTransaction&) = delete;
  CEditTransaction& operator=(const CEditTransaction&) = delete;

  // The edit is done: the diagram is marked modified and one undo snapshot is taken.
  void Commit();
  bool IsCommitted() const { return m_bCommitted; }
  // Ends the edit leaving the diagram as it is, without a snapshot: for a
  // view that goes away in the middle of a gesture, when there is no view
  // left to lay the diagram out again.
  void Release() { m_bCommitted = true; }
  // Whether the diagram differs from how it was when the edit opened.
  bool Changed() const;

 private:
  CVynView& m_view;
  std::vector<uint8_t> m_bytes;
  // The same without the blocks' remembered positions, to tell a change.
  std::vector<uint8_t> m_content;
  void PutBackAnchors();

  // The blocks' remembered positions, which every press refreshes.
  struct Anchor {
    const void* block;
    uint64_t serial;
    CPoint at;
  };
  std::vector<Anchor> m_anchors;
  bool m_bModified = false;
  bool m_bCommitted = false;
};

}  // namespace nuvel
