#pragma once
// A laid-out view whose document keeps real undo snapshots in a fresh folder
// and whose messages are recorded, as the edit command tests start from.

#include <filesystem>

#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "editor/view/ViewTestHost.h"
#include "support/SameBytes.h"
#include "support/TempDir.h"

namespace nuvel::test {

class CEditDocHost : public CDocHost {
 public:
  explicit CEditDocHost(std::filesystem::path folder) : m_folder(std::move(folder)) {}
  CMessageHost& Messages() override { return m_messages; }
  std::filesystem::path UndoFolder() const override { return m_folder; }
  std::filesystem::path m_folder;
  CRecordingMessageHost m_messages;
};

struct CEditView : CTempDir, CEditDocHost, CLaidOutView {
  explicit CEditView(int inputs = 6, int outputs = 4)
      : CEditDocHost(Path() / "TEMP"), CLaidOutView(4, inputs, outputs) {
    doc.SetHost(this);
    view.m_fnEditComplete = nullptr;
    doc.m_undo.Submit(doc);  // the new diagram's first state
  }
  // Places an AND gate as a finished placing does (with its snapshot).
  CBlockObj& Place(CPoint at, const std::string& comment = {}) {
    CBlockObj& b = AddBlock(300, at);
    b.m_strComment = comment;
    view.EditComplete();
    return b;
  }
  std::vector<uint8_t> Bytes() { return SaveDocumentToBytes(doc); }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const auto& b : doc.m_listBlocks)
      if (b->IsFunctionBlock()) numbers.push_back(b->m_nNoBlock);
    return numbers;
  }
  const std::vector<CRecordingMessageHost::Message>& Shown() const {
    return host.m_messages.m_messages;
  }
};

}  // namespace nuvel::test
