#pragma once
// The main frame as the communication engine sees it (CCommHost): progress
// reports are posted to the frame as message 1141 was, the current-operation
// mark and the progress dialog are the frame's. The password dialog of a
// write or read is the frame's; the dialogs of the other controller
// operations answer Cancel for now.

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
  std::optional<comm::CChangePasswordEntry> AskChangePassword() override { return std::nullopt; }
  std::optional<comm::CAddressEntry> AskChangeAddress() override { return std::nullopt; }
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(int) override { return std::nullopt; }
  void ShowSetTimeDialog(const SYSTEMTIME&) override {}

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
