#include "editor/EditTransaction.h"

#include <map>
#include <utility>

#include "base/DebugLog.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/VynView.h"

namespace nuvel {

namespace {

// Sets the blocks' remembered positions aside while it lives: every press
// refreshes them for a possible move, which is no change to put back.
class CAnchorsAside {
 public:
  explicit CAnchorsAside(CVynDoc& doc) : m_doc(doc) {
    for (const auto& b : doc.m_listBlocks) m_anchors[b.get()] = std::exchange(b->m_pointAnchor, {});
  }
  // Saving drops blocks marked deleted, so the blocks are found by address.
  ~CAnchorsAside() {
    for (const auto& b : m_doc.m_listBlocks) {
      if (const auto it = m_anchors.find(b.get()); it != m_anchors.end())
        b->m_pointAnchor = it->second;
    }
  }
  CAnchorsAside(const CAnchorsAside&) = delete;
  CAnchorsAside& operator=(const CAnchorsAside&) = delete;

 private:
  CVynDoc& m_doc;
  std::map<const CBlockObj*, CPoint> m_anchors;
};

// The bytes Save would write, taken without the side effects of saving (the
// stored zoom, the option bytes, the version text and the step count it
// sets): opening an edit only looks at the diagram.
std::vector<uint8_t> LookAtBytes(CVynDoc& doc) {
  const int32_t blocksUsed = doc.m_nBlocksUsed;
  const float storedZoom = doc.m_fStoredZoom;
  const auto options = doc.m_byOptions;
  const std::string version = doc.m_strVersion;
  std::vector<uint8_t> bytes = SaveDocumentToBytes(doc);
  doc.m_nBlocksUsed = blocksUsed;
  doc.m_fStoredZoom = storedZoom;
  doc.m_byOptions = options;
  doc.m_strVersion = version;
  return bytes;
}

}  // namespace

std::vector<uint8_t> ContentBytes(CVynDoc& doc) {
  const CAnchorsAside aside(doc);
  return LookAtBytes(doc);
}

CEditTransaction::CEditTransaction(CVynView& view)
    : m_view(view),
      m_bytes(LookAtBytes(view.GetDocument())),
      m_content(ContentBytes(view.GetDocument())),
      m_bModified(view.GetDocument().m_bModified) {
  for (const auto& b : view.GetDocument().m_listBlocks) {
    m_anchors.push_back({b.get(), b->m_serial.Value(), b->m_pointAnchor});
  }
}

CEditTransaction::~CEditTransaction() {
  if (m_bCommitted) return;
  try {
    if (Changed()) {
      m_view.ReloadDocument(m_bytes, m_bModified);
    } else {
      // Nothing but the remembered positions changed: they go back in
      // place, and the diagram's objects stay the ones the view holds.
      PutBackAnchors();
      m_view.GetDocument().SetModifiedFlag(m_bModified);
    }
  } catch (const std::exception& e) {
    // A destructor must not throw; the bytes were written by this program
    // a moment ago, so this only happens when memory runs out.
    DebugLog(std::string("CEditTransaction: put back failed: ") + e.what());
  }
}

void CEditTransaction::PutBackAnchors() {
  for (const auto& b : m_view.GetDocument().m_listBlocks) {
    for (const Anchor& a : m_anchors) {
      if (a.block == b.get() && a.serial == b->m_serial.Value()) b->m_pointAnchor = a.at;
    }
  }
}

bool CEditTransaction::Changed() const {
  return ContentBytes(m_view.GetDocument()) != m_content;
}

void CEditTransaction::Commit() {
  if (m_bCommitted) return;
  m_bCommitted = true;
  m_view.GetDocument().SetModifiedFlag();
  m_view.TakeSnapshot();
}

}  // namespace nuvel
