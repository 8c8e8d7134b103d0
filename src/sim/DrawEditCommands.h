#pragma once
// The emulation view's edit commands on the document's drawing objects:
// Select All, Delete (rectangles bound to terminals stay), Copy, Cut and
// Paste in the "BrantelVYN" clipboard format, Display front and rear, and
// the elbow styles. Each works on the view's selection and returns what
// the window must do next.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/MessageHost.h"
#include "model/DrawObj.h"

namespace nuvel {

class CVynDoc;

inline constexpr const char* kDrawClipboardFormat = "BrantelVYN";
constexpr int kNotPossibleToDeleteIo = 334;  // "Not possible to delete Input/Output Block"

// The objects in clipboard form: a count, then each object with its class.
std::vector<uint8_t> WriteDrawClipboard(std::span<CDrawObj* const> objects);
// Reads clipboard bytes; false with the cause when they are damaged.
bool ReadDrawClipboard(std::span<const uint8_t> data, CObList<CDrawObj>& objects,
                       std::string& error);

class CDrawSelection {
 public:
  const std::vector<CDrawObj*>& Objects() const { return m_objects; }
  bool IsSelected(const CDrawObj* obj) const;
  CDrawObj* Single() const { return m_objects.size() == 1 ? m_objects.front() : nullptr; }
  void Clear() { m_objects.clear(); }
  void Add(CDrawObj* obj);
  void Remove(const CDrawObj* obj) { std::erase(m_objects, obj); }
  // Forgets objects that are no longer in the document (an undo or a
  // reload replaced its list).
  void Prune(const CVynDoc& doc);

  // Select All; false when the document has no drawing objects.
  bool SelectAll(CVynDoc& doc);
  // Delete: every selected object but the rectangles bound to terminals
  // goes; those stay selected and the message says why. False when nothing
  // was selected.
  bool Delete(CVynDoc& doc, CMessageHost& messages);
  // Copy: the clipboard bytes of the selection, in list order.
  std::vector<uint8_t> Copy(const CVynDoc& doc) const;
  // Paste: the objects are added to the document and become the selection.
  // False (and nothing added) for damaged bytes.
  bool Paste(CVynDoc& doc, std::span<const uint8_t> data, std::string& error);
  // Display front (drawn last) and rear (drawn first) of the single selected object.
  bool MoveToFront(CVynDoc& doc, bool front);
  // The style of the single selected elbow; -1 when none is.
  int ElbowStyle() const;
  bool SetElbowStyle(int style);

 private:
  std::vector<CDrawObj*> m_objects;
};

}  // namespace nuvel
