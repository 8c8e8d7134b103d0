#pragma once
// What the controller commands of nuvel-cli (run, stop, diagnose, monitor,
// time, address, password, output, voice) share: the engine on the serial
// link, and a host that stands in for the main frame. The dialogs are
// answered from the command's options; the engine's messages are printed,
// the command's own success message on standard output, any other one on
// standard error, where it ends the command as refused.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CliContext.h"
#include "CliWriteReadLink.h"
#include "base/MessageHost.h"
#include "comm/CommHost.h"
#include "comm/CommImage.h"

namespace nuvel {

namespace comm {
class CCommWnd;
}

class CCliControllerSession : public comm::CCommHost, public CMessageHost {
 public:
  CCliControllerSession(CCliContext& ctx, const CCliLinkOptions& options);
  ~CCliControllerSession() override;

  // Opens the line; prints the failure. The engine may be used afterwards.
  bool Open();
  comm::CCommWnd& Engine();

  // Runs `start` in the engine's event loop until Succeed() or Fail() is
  // called, the user interrupts (Ctrl+C, a success for the monitor), or
  // nothing happens for the idle limit. Returns the exit status.
  int Run(const std::function<void()>& start);
  void Succeed();
  void Fail(const std::string& line);
  void Interruptible() { m_bInterruptible = true; }

  // The message that means the command succeeded, printed on standard output.
  std::string m_strSuccess;
  // Messages that end the command as a success when they match by prefix.
  bool m_bSuccessPrefix = false;

  // Dialog answers.
  std::optional<comm::CChangePasswordEntry> m_changePassword;
  std::optional<comm::CAddressEntry> m_address;
  std::optional<comm::CFreeOutputEntry> m_freeOutput;
  std::optional<int> m_voiceValue;
  std::optional<int> m_voiceControllerPassword;
  std::function<comm::CVoicePasswordEntry(const comm::CVoicePasswordEntry&)> m_voicePasswords;
  std::optional<comm::CFirstMessagesEntry> m_firstMessages;

  // Hooks of the commands.
  std::function<void(int what)> m_onResult;          // application message 3
  std::function<void(const SYSTEMTIME&)> m_onClock;  // the Set Time dialog
  std::function<void(int kind)> m_onProgress;        // message 1141
  comm::CCommImage m_image;                          // the monitor's status area
  bool m_bStatusRead = false;

  // comm::CCommHost
  void PostProgress(int kind, int count) override;
  void ResultReady(int what) override;
  void SetProgressRange(int) override {}
  void CloseProgressDialog() override {}
  int OperationMark() const override { return m_nMark; }
  void SetOperationMark(int mark) override { m_nMark = mark; }
  bool ShowProgramRulesNote() override { return true; }
  std::optional<comm::CPasswordEntry> AskPassword(bool) override { return std::nullopt; }
  std::optional<comm::CChangePasswordEntry> AskChangePassword() override {
    return m_changePassword;
  }
  std::optional<comm::CAddressEntry> AskChangeAddress() override { return m_address; }
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(int) override { return m_freeOutput; }
  void ShowSetTimeDialog(const SYSTEMTIME& clock) override;
  void SetProgramKindReadBack(int) override {}
  void SetVoiceVersion(double version, bool known) override;
  void DirectRequestAnswered() override {}
  std::optional<int> AskVoiceValue(int, int) override { return m_voiceValue; }
  std::optional<int> AskVoiceControllerPassword(double) override {
    return m_voiceControllerPassword;
  }
  std::optional<comm::CVoicePasswordEntry> AskVoicePasswords(
      const comm::CVoicePasswordEntry& old) override;
  std::optional<comm::CFirstMessagesEntry> AskFirstMessages(
      const comm::CFirstMessagesEntry&) override {
    return m_firstMessages;
  }
  comm::CVoiceSettings LoadVoiceSettings() override;
  void StoreVoiceSettings(const comm::CVoiceSettings& settings) override;

  // CMessageHost
  MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                 const std::string& caption) override;
  void Beep(int) override {}

 private:
  CCliContext& m_ctx;
  CCliLinkOptions m_options;
  int m_nMark = 0;
  bool m_bDone = false;
  bool m_bFailed = false;
  bool m_bInterruptible = false;
  uint64_t m_nLastActivity = 0;
  std::unique_ptr<CCliLinkParts> m_parts;
};

// The per-user file of the voice settings ("SR" section) and the folder of
// "vyn_status.dat", from the path map.
std::filesystem::path CliVoiceSettingsFile();
std::filesystem::path CliTempFolder();

}  // namespace nuvel
