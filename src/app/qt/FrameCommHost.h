#pragma once
// The main frame as the communication engine sees it (CCommHost): progress
// reports are posted to the frame as message 1141 was, the current-operation
// mark and the progress dialog are the frame's. The password dialog of a
// write or read and those of the other controller operations are the
// frame's dialogs.

#include "comm/CommHost.h"

namespace nuvel {

class CMainFrame;

class CFrameCommHost : public comm::CCommHost {
 public:
  explicit CFrameCommHost(CMainFrame& frame) : m_frame(frame) {}

  void PostProgress(int kind, int count) override;
  void ResultReady(int what) override;
  void SetProgressRange(int range) override;
  void CloseProgressDialog() override;
  int OperationMark() const override;
  void SetOperationMark(int mark) override;

  bool ShowProgramRulesNote() override;
  std::optional<comm::CPasswordEntry> AskPassword(bool forWrite) override;
  std::optional<comm::CChangePasswordEntry> AskChangePassword() override;
  std::optional<comm::CAddressEntry> AskChangeAddress() override;
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(int outputBits) override;
  void ShowSetTimeDialog(const SYSTEMTIME& clock) override;
  std::optional<int> AskVoiceValue(int operation, int preset) override;
  std::optional<int> AskVoiceControllerPassword(double version) override;
  std::optional<comm::CVoicePasswordEntry> AskVoicePasswords(
      const comm::CVoicePasswordEntry& old) override;
  std::optional<comm::CFirstMessagesEntry> AskFirstMessages(
      const comm::CFirstMessagesEntry& old) override;
  comm::CVoiceSettings LoadVoiceSettings() override;
  void StoreVoiceSettings(const comm::CVoiceSettings& settings) override;

  void SetProgramKindReadBack(int kind) override;
  void SetVoiceVersion(double version, bool known) override {
    m_dVoiceVersion = version;
    m_bVoiceVersionKnown = known;
  }
  void DirectRequestAnswered() override {}

  int ActiveDiagramInputs() const override;
  void ForgetUserTransfer() override;
  bool ImageNeedsLargeController() override;
  bool NewReadDocument(int inputs, int outputs) override;

  double m_dVoiceVersion = 0.0;
  bool m_bVoiceVersionKnown = false;

 private:
  CMainFrame& m_frame;
};

}  // namespace nuvel
