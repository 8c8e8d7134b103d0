#pragma once
// A transfer host that records what the export and the import ask of the
// windows, a temporary folder, and transfer files written byte by byte.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/MessageHost.h"
#include "app/TransferExport.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "support/TempFolder.h"

namespace nuvel::test {

class CRecordingTransferHost : public CTransferHost {
 public:
  // The documents' host: their messages (message 336) go to the same list.
  class CDocMessages : public CDocHost {
   public:
    explicit CDocMessages(CMessageHost& messages) : m_messages(messages) {}
    CMessageHost& Messages() override { return m_messages; }

   private:
    CMessageHost& m_messages;
  };

  CMessageHost& Messages() override { return messages; }
  int TerminalCount(const CVynDoc& doc) const override {
    return terminalCount ? *terminalCount : CTransferHost::TerminalCount(doc);
  }
  void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
  std::optional<std::string> AskTransferFile(const std::string& filter) override {
    askedFilter = filter;
    return chosen;
  }
  CVynDoc* NewDocument() override {
    if (!makeDocuments) return nullptr;
    docs.push_back(std::make_unique<CVynDoc>(&docHost));
    return docs.back().get();
  }
  void SetDocumentTitle(CVynDoc&, const std::string& text) override { title = text; }
  CPoint ScrollPosition(const CVynDoc&) override { return scroll; }
  void RefreshViews(CVynDoc& doc) override {
    ++refreshes;
    // Where the block added last stands at this moment: the provisional place.
    if (!doc.m_listBlocks.empty() && doc.m_listBlocks.back()->IsFunctionBlock()) {
      places.push_back(doc.m_listBlocks.back()->m_pointLeftTop);
    }
  }
  std::vector<CLineRouter*> EditorViews(CVynDoc&) override { return views; }
  void SaveNewDocument(CVynDoc& doc) override { saved.push_back(&doc); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages.m_messages) out.push_back(m.text);
    return out;
  }
  // Nothing made, refreshed or saved, and exactly one message shown.
  bool NothingMadeAfter(const std::string& text) const {
    return docs.empty() && refreshes == 0 && saved.empty() && title.empty() &&
           Texts() == std::vector<std::string>{text};
  }

  CRecordingMessageHost messages;
  CDocMessages docHost{messages};
  std::optional<int> terminalCount;
  std::vector<int> pauses;
  std::optional<std::string> chosen;
  std::string askedFilter;
  bool makeDocuments = true;
  std::vector<std::unique_ptr<CVynDoc>> docs;
  std::string title;
  CPoint scroll{0, 0};
  int refreshes = 0;
  std::vector<CPoint> places;
  std::vector<CLineRouter*> views{nullptr};
  std::vector<CVynDoc*> saved;
};

// A fresh folder of its own, removed with the object; file names in it come back as text.
class TransferFolder : public CTempFolder {
 public:
  explicit TransferFolder(const std::string& name) : CTempFolder("xfer-" + name) {}
  std::string operator/(const std::string& file) const { return (Path() / file).string(); }
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A record of a type with its input bytes, output byte and parameter bytes from byte 6 on.
inline transfer::Record MakeRecord(uint8_t index, uint8_t type, std::array<uint8_t, 3> inputs,
                                   uint8_t output, std::vector<uint8_t> params = {}) {
  transfer::Record r{};
  r[0] = index;
  r[1] = type;
  r[2] = inputs[0];
  r[3] = inputs[1];
  r[4] = inputs[2];
  r[5] = output;
  for (size_t i = 0; i < params.size() && 6 + i < r.size(); ++i) r[6 + i] = params[i];
  return r;
}

// The record of the pump example: an AND fed by I1 and I2, an open pin, driving Q1.
inline transfer::Record PumpAndRecord() {
  return MakeRecord(1, 1, {0x61, 0x62, 0x41}, 0x51);
}

}  // namespace nuvel::test
