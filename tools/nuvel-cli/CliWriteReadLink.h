#pragma once
// What `nuvel-cli write` and `nuvel-cli read` share: the controller link over
// a serial device (the Qt serial library, the port table of one entry), the
// communication engine, and a host that stands in for the main frame and its
// dialogs: it answers the password dialog from the options, prints the
// engine's messages as lines and draws a progress bar on the terminal.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CliContext.h"
#include "base/MessageHost.h"
#include "comm/CommHost.h"
#include "comm/CommImage.h"

namespace nuvel {

struct CCliLinkOptions {
  std::string port;  // the serial device, for instance the pseudo-terminal of vwexl
  int station = 0;
  int password = 7049;
  bool runAfter = false;
  std::string dial;     // phone number for a modem line, "$" before an extension
  bool verify = false;  // write: read the program back and compare it byte for byte
  // With no reply, no progress and no message for this long the transfer is
  // given up (the engine itself reports a dead line after four tries).
  int idleLimitMs = 15000;
};

struct CCliLinkParts;

// One line of a message box text: each line break, with the blanks around
// it, becomes one blank; the text's own blanks stay as they are.
std::string OneLine(const std::string& text);

// Adds --port, --station, --password and --dial to a subcommand.
void AddLinkOptions(CLI::App& cmd, CCliLinkOptions& options);

// How a transfer ended.
enum class CliTransferEnd {
  completed,  // the write's "Download completed", or a read with its image in place
  refused,    // a message of the engine ended it (password, hardware, no program, line)
  noAnswer,   // nothing came back for idleLimitMs
  openFailed,
};

class CCliLinkSession : public comm::CCommHost, public CMessageHost {
 public:
  CCliLinkSession(CCliContext& ctx, const CCliLinkOptions& options);
  ~CCliLinkSession() override;

  // The write's hardware check compares the controller's model with this.
  int m_nDiagramInputs = 0;
  // Settings sent with the display settings of a write.
  int m_nHardwareByte = 0;
  int m_nZoomPercent = 100;
  // Answer to the hardware question (no terminal is asked).
  bool m_bHardwareYes = false;
  // The image's needs-large-controller check (the compiler's).
  std::function<bool()> m_needsLarge;

  // Runs operation 1 (write) or 2 (read) on the image until it ends.
  CliTransferEnd Run(int operation, comm::CCommImage& image);

  // After a read: the controller's counts, the line show mode read back.
  int m_nReadInputs = 12, m_nReadOutputs = 8;
  int m_nRebuiltLineMode = 0;
  int m_nProgramKind = 1;  // 0: a ladder program
  int m_nFrames = 0;       // replies counted by the engine

  // comm::CCommHost
  void PostProgress(int kind, int count) override;
  void ResultReady(int what) override;
  void SetProgressRange(int range) override { m_nRange = range; }
  void CloseProgressDialog() override {}
  int OperationMark() const override { return m_nMark; }
  void SetOperationMark(int mark) override { m_nMark = mark; }
  bool ShowProgramRulesNote() override { return true; }
  std::optional<comm::CPasswordEntry> AskPassword(bool forWrite) override;
  std::optional<comm::CChangePasswordEntry> AskChangePassword() override { return std::nullopt; }
  std::optional<comm::CAddressEntry> AskChangeAddress() override { return std::nullopt; }
  std::optional<comm::CFreeOutputEntry> AskFreeOutput(int) override { return std::nullopt; }
  void ShowSetTimeDialog(const SYSTEMTIME&) override {}
  void SetProgramKindReadBack(int kind) override { m_nProgramKind = kind; }
  void SetVoiceVersion(double, bool) override {}
  void DirectRequestAnswered() override {}
  int ActiveDiagramInputs() const override { return m_nDiagramInputs; }
  void ForgetUserTransfer() override { m_bUserTransfer = false; }
  bool ImageNeedsLargeController() override { return m_needsLarge && m_needsLarge(); }
  bool NewReadDocument(int inputs, int outputs) override;

  // CMessageHost
  MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                 const std::string& caption) override;
  void Beep(int) override {}

 private:
  void Line(const std::string& text);
  void DrawBar(bool final);
  void ClearBar();

  CCliContext& m_ctx;
  CCliLinkOptions m_options;
  bool m_bTty = false;
  bool m_bBarShown = false;
  int m_nOperation = 0;
  int m_nRange = 400;
  int m_nMark = 0;
  int m_nCountdownBase = -1;  // replies when the read's countdown became known
  int m_nTotalHint = 0;
  bool m_bUserTransfer = true;
  bool m_bCompleted = false;
  bool m_bRefused = false;
  uint64_t m_nLastActivity = 0;
  std::unique_ptr<CCliLinkParts> m_engine;
};

}  // namespace nuvel
