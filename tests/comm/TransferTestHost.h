/*
 * CTransferHost answers every host callback of the engine with a fixed or preset value and records
 * each call in public vectors and counters. Tests assert on these afterwards. MakeImage builds a
 * program image whose bytes differ from record to record, so a read-back can be compared byte for
 * byte. CTransferLine wires the pieces into one line: the virtual controller behind an in-process
 * link, the port, the host and a message recorder, all feeding one engine. Write and Read start an
 * operation and then advance the manual clock, so the whole exchange has finished by the time they
 * return.
 */
#pragma once
// What the program write and read tests share: a host that records what the
// engine asks of the main frame, a program image of a chosen size, and an
// engine on the manual clock with a virtual controller at the end of its line.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CommTestFolder.h"
#include "comm/CommHost.h"
#include "comm/CommImage.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"

namespace nuvel::comm {

class CTransferHost : public CCommHost {
 public:
  void PostProgress(int kind, int count) override { progress.push_back({kind, count}); }
  void ResultReady(int what) override { results.push_back(what); }
  void SetProgressRange(int r) override { ranges.push_back(r); }
  void CloseProgressDialog() override { ++closed; }
  int OperationMark() const override { return opMark; }
  void SetOperationMark(int m) override { opMark = m; }
  bool ShowProgramRulesNote() override {
    ++rulesNotes;
    return true;
  }
  // The call records whether a password was asked for a write. It returns `password`, which starts
  // as a default entry; a test can set it to std::nullopt to answer with no entry.
  std::optional<CPasswordEntry> AskPassword(bool forWrite) override {
    askedForWrite.push_back(forWrite);
    return password;
  }
  std::optional<CChangePasswordEntry> AskChangePassword() override { return std::nullopt; }
  std::optional<CAddressEntry> AskChangeAddress() override { return std::nullopt; }
  std::optional<CFreeOutputEntry> AskFreeOutput(int) override { return std::nullopt; }
  void ShowSetTimeDialog(const SYSTEMTIME&) override {}
  void SetProgramKindReadBack(int kind) override { programKind = kind; }
  void SetVoiceVersion(double, bool) override {}
  void DirectRequestAnswered() override {}
  int ActiveDiagramInputs() const override { return inputs; }
  void ForgetUserTransfer() override { userTransfer = false; }
  bool ImageNeedsLargeController() override { return needsLarge; }
  // The in/out counts of every request are recorded. `makeDocument` decides whether the host
  // reports that the new document was made.
  bool NewReadDocument(int in, int out) override {
    documents.push_back({in, out});
    return makeDocument;
  }

  // Counts the progress events of one kind, in any order. For example, a write that finishes once
  // gives Count(progress::kWriteFinished) == 1.
  int Count(int kind) const {
    return static_cast<int>(std::count_if(progress.begin(), progress.end(),
                                          [kind](auto& p) { return p.first == kind; }));
  }

  std::vector<std::pair<int, int>> progress;
  std::vector<int> results, ranges;
  std::vector<bool> askedForWrite;
  std::vector<std::pair<int, int>> documents;
  // A default-constructed entry is present, not empty, so password prompts are answered unless a
  // test clears it.
  std::optional<CPasswordEntry> password = CPasswordEntry{};
  int closed = 0, opMark = 0, programKind = 1, rulesNotes = 0, inputs = 0;
  bool userTransfer = true, needsLarge = false, makeDocument = true;
};

// An image of `records` block records (AND blocks), positions, comments on
// every third record, `connections` connection records and a terminal
// configuration.
inline CCommImage MakeImage(int records, int connections = 2) {
  CCommImage image;
  // Every connection slot first becomes kEmptyConnection, so only the first `connections` slots
  // carry data and the rest read as empty.
  for (auto& c : image.arConnections) c = CCommImage::kEmptyConnection;
  for (int i = 0; i < records; ++i) {
    auto& slot = image.arRecords[static_cast<size_t>(i)];
    // The fields vary with the index, so records can be told apart on read-back. For i = 4:
    // slot[0] = 5, slot[3] = 0x62 + 4 % 5 = 0x66, slot[5] = 0x85, slot[20] = 104, slot[22] = 154.
    slot[0] = static_cast<uint8_t>(i + 1);
    slot[1] = 1;
    slot[2] = 0x61;
    slot[3] = static_cast<uint8_t>(0x62 + i % 5);
    slot[4] = 0x41;
    slot[5] = static_cast<uint8_t>(0x81 + i);
    slot[20] = static_cast<uint8_t>(100 + i);
    slot[22] = static_cast<uint8_t>(150 + i);
    // This byte is 0 for indexes 0 to 49 and 1 from index 50 on.
    slot[23] = static_cast<uint8_t>(i / 50);
    // Zero-based indexes 1, 4, 7, ... get a comment. Index 1, for example, gets slot[24] = 1 and
    // the text "comment 2" from slot 25 on.
    if (i % 3 == 1) {
      slot[24] = static_cast<uint8_t>(i);
      const std::string text = "comment " + std::to_string(i + 1);
      std::copy(text.begin(), text.end(), slot.begin() + 25);
    }
  }
  for (int k = 0; k < connections; ++k) {
    // Connection k is filled from k. For k = 1 this gives {2, 100, 0, 45, 2, 50, 1}.
    image.arConnections[static_cast<size_t>(k)] = {
        static_cast<uint8_t>(k + 1), 100, 0, static_cast<uint8_t>(44 + k), 2, 50, 1};
  }
  for (int b = 0; b < 20; ++b)
    image.byTerminalConfig[static_cast<size_t>(b)] = static_cast<uint8_t>(b * 7);
  // Both counters are one above the count they are built from. MakeImage(3), for example, sets
  // nRecordCounter 4 and nConnectionCount 3.
  image.nRecordCounter = records + 1;
  image.nConnectionCount = connections + 1;
  image.nRequestKind = 4;
  return image;
}

class CTransferLine {
 public:
  CTransferLine() {
    port.UseSecond(true);
    // The virtual controller's clock is pinned to one constant, so any time it reports is the same
    // on every run.
    wexl.m_now = [] { return int64_t{1'700'000'000}; };
    // The body runs after every member is built, `image` included, so the engine can point at it
    // here even though it is declared last. The image is set before OpenLine is called.
    engine.m_pImage = &image;
    engine.m_statusFolder = folder.Path();
    engine.OpenLine();
  }
  // The host's operation mark is set to kWrite before the operation starts, so OperationMark()
  // reports a write from the first step. The default 600000 ms of manual time lets every reply and
  // timer of the transfer run inside this call.
  void Write(uint64_t ms = 600000) {
    host.opMark = mark::kWrite;
    engine.StartOperation(op::kWrite);
    clock.Advance(ms);
  }
  void Read(CCommImage& into, uint64_t ms = 60000) {
    // The read goes into `into`, so `image` keeps what was written and the two can be compared.
    // The engine keeps pointing at `into` afterwards.
    engine.m_pImage = &into;
    engine.StartOperation(op::kRead);
    clock.Advance(ms);
  }
  // Exactly one write-finished event counts as complete. None, or two, both give false.
  bool Completed() const { return host.Count(progress::kWriteFinished) == 1; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : messages.m_messages) t.push_back(m.text);
    return t;
  }
  std::string LastText() const {
    // With no message recorded, an empty string comes back instead of touching back().
    return messages.m_messages.empty() ? std::string() : messages.m_messages.back().text;
  }
  std::vector<uint8_t> Memory(int address, int count) const {
    std::vector<uint8_t> bytes;
    // The bytes at address up to address + count - 1 are read one by one through Peek. A count of
    // 0 gives an empty vector.
    for (int a = address; a < address + count; ++a) bytes.push_back(wexl.Peek(a));
    return bytes;
  }
  // Function code and memory address of each frame sent.
  std::vector<std::pair<int, int>> Sent() const {
    std::vector<std::pair<int, int>> s;
    for (const Frame& f : link.m_sent) s.push_back({f[2], FrameAddress(f.data())});
    return s;
  }

  // The members are built in declaration order, and each of the later ones takes references to the
  // earlier ones: the link takes the clock and the controller, the port takes the link, and the
  // engine takes the clock, port, host and messages. Moving a member above one it refers to would
  // hand over an object that is not yet built.
  test::CTestFolder folder;
  CManualScheduler clock;
  CVirtualWexl wexl;
  CInProcessLink link{clock, &wexl};
  CComPort port{nullptr, &link};
  CTransferHost host;
  CRecordingMessageHost messages;
  CCommWnd engine{clock, port, host, messages};
  CCommImage image = MakeImage(3);
};

// The whole controller memory after a write of `image` on a clean line.
inline std::vector<uint8_t> MemoryAfterCleanWrite(const CCommImage& image) {
  // A fresh line each time means the memory holds only this one write.
  CTransferLine line;
  line.image = image;
  line.Write();
  return {line.wexl.Memory().begin(), line.wexl.Memory().end()};
}

}  // namespace nuvel::comm
