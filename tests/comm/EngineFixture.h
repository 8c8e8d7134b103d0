/*
 * Sets up a fixture that connects the communication engine CCommWnd to an in-process virtual
 * controller through CInProcessLink and CComPort. All of them run on a manual scheduler, so tests
 * advance time in exact milliseconds. CRecordingCommHost stands in for the main frame: it stores
 * each notification in a public field or list, and each dialog returns the answer the test placed
 * in the matching optional field. The fixture members are declared in dependency order, since each
 * one takes references to the members before it.
 */
#pragma once
// The engine against the in-process virtual controller, on a manual clock,
// with a host that records what the engine asks of the main frame and
// answers its dialogs from fields the test sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/MessageHost.h"
#include "base/Scheduler.h"
#include "comm/CommWnd.h"
#include "comm/InProcessLink.h"
#include "support/TempDir.h"

namespace nuvel::comm {

class CRecordingCommHost : public CCommHost {
 public:
  // Each progress post is kept as a (kind, count) pair; Count below counts the posts of one kind.
  void PostProgress(int kind, int count) override { progress.push_back({kind, count}); }
  void ResultReady(int what) override { results.push_back(what); }
  void SetProgressRange(int r) override { range = r; }
  void CloseProgressDialog() override { ++closed; }
  // Tests set the mark before an operation, and the engine is expected to clear it to 0 once the
  // operation finishes.
  int OperationMark() const override { return opMark; }
  void SetOperationMark(int m) override { opMark = m; }
  // The program rules note is always accepted.
  bool ShowProgramRulesNote() override { return true; }
  // Answers the password dialog with a default-constructed entry.
  std::optional<CPasswordEntry> AskPassword(bool) override { return CPasswordEntry{}; }
  std::optional<CChangePasswordEntry> AskChangePassword() override { return changePassword; }
  std::optional<CAddressEntry> AskChangeAddress() override { return address; }
  // Records the output bits the dialog was shown and returns the test's answer, or no answer if
  // none was set.
  std::optional<CFreeOutputEntry> AskFreeOutput(int bits) override {
    askedBits = bits;
    return freeOutput;
  }
  void ShowSetTimeDialog(const SYSTEMTIME& st) override { setTime = st; }
  void SetProgramKindReadBack(int kind) override { programKind = kind; }
  void SetVoiceVersion(double v, bool) override { version = v; }
  void DirectRequestAnswered() override { ++directAnswered; }
  std::optional<int> AskVoiceValue(int operation, int preset) override {
    asked.push_back({operation, preset});
    return voiceValue;
  }
  std::optional<int> AskVoiceControllerPassword(double v) override {
    askedVersion = v;
    return controllerPassword;
  }
  std::optional<CVoicePasswordEntry> AskVoicePasswords(const CVoicePasswordEntry& old) override {
    oldVoicePasswords = old;
    return voicePasswords;
  }
  std::optional<CFirstMessagesEntry> AskFirstMessages(const CFirstMessagesEntry& old) override {
    oldFirstMessages = old;
    return firstMessages;
  }
  CVoiceSettings LoadVoiceSettings() override { return stored; }
  void StoreVoiceSettings(const CVoiceSettings& s) override { stored = s; }

  std::vector<std::pair<int, int>> progress;
  std::vector<int> results;
  // programKind starts at 1, so a 0 shows that the ladder marker was reported; askedBits stays -1
  // until the free-output dialog is opened.
  int range = 0, closed = 0, opMark = 0, programKind = 1, directAnswered = 0, askedBits = -1;
  double version = 1.0;
  std::optional<CChangePasswordEntry> changePassword;
  std::optional<CAddressEntry> address;
  std::optional<CFreeOutputEntry> freeOutput;
  std::optional<SYSTEMTIME> setTime;
  // Voice dialogs: the answers given and what they were shown.
  std::optional<int> voiceValue;
  std::optional<int> controllerPassword;
  std::optional<CVoicePasswordEntry> voicePasswords;
  std::optional<CFirstMessagesEntry> firstMessages;
  std::vector<std::pair<int, int>> asked;  // operation, preset
  double askedVersion = 0;
  CVoicePasswordEntry oldVoicePasswords;
  CFirstMessagesEntry oldFirstMessages;
  CVoiceSettings stored;
  int Count(int kind) const {
    return static_cast<int>(std::count_if(progress.begin(), progress.end(),
                                          [kind](auto& p) { return p.first == kind; }));
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test uses the second port; the virtual controller answers as station 0 and reads a
    // fixed time in seconds, so replies do not depend on the real clock.
    port.UseSecond(true);
    wexl.m_nStation = 0;
    wexl.m_now = [] { return int64_t{1'700'000'000}; };
    // The status file is written into this test's temporary folder.
    engine.m_statusFolder = folder.Path();
  }
  // ASSERT inside a helper returns only from the helper, so the calling test goes on even after a
  // failed open.
  void Open() { ASSERT_TRUE(engine.OpenLine()); }
  void Run(int code, uint64_t ms = 0) {
    // The operation is only posted here; nothing is sent until the clock advances, even by 0 ms.
    engine.StartOperation(code);
    clock.Advance(ms);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : messages.m_messages) t.push_back(m.text);
    return t;
  }

  // Members are constructed in declaration order: the clock and the controller before the link,
  // the link before the port, and all of them before the engine that keeps references to them.
  CManualScheduler clock;
  CVirtualWexl wexl;
  CInProcessLink link{clock, &wexl};
  CComPort port{nullptr, &link};
  CRecordingCommHost host;
  CRecordingMessageHost messages;
  CCommWnd engine{clock, port, host, messages};
  test::CTempDir folder;
};

}  // namespace nuvel::comm
