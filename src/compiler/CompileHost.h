#pragma once
// What the write command's checks ask of the windows around them: the
// Compiling window as a sink of report lines, the editor's selection, the
// views' redraw, the transfer settings and the start of the write. Every
// call has a harmless default, so the checks run without any window.

#include <string>

namespace nuvel {

class CBlockObj;

// Kind 0 is an ordinary line; kind 1 is the final "all clear" line, which
// enables the Compiling window's Download button.
enum class ReportKind : int { line = 0, allClear = 1 };

class CCompileHost {
 public:
  virtual ~CCompileHost() = default;
  // Opens a new Compiling window (replacing one that is open) with an empty text.
  virtual void OpenReport() {}
  virtual void AddReportLine(ReportKind /*kind*/, const std::string& /*text*/) {}
  // The editor's selection lists: emptied, then the failing blocks appended.
  virtual void ClearSelection() {}
  virtual void SelectBlock(CBlockObj& /*block*/) {}
  virtual void RedrawViews() {}
  // Page size code and zoom percent, sent with the program's settings.
  virtual void SetTransferSettings(int /*pageSizeType*/, int /*zoomPercent*/) {}
  // Builds the image and hands it to the communication engine.
  virtual void StartWrite() {}
  // Shows the "Program Rules" note; returns whether "Do not show anymore" was ticked.
  virtual bool ShowProgramRules(const std::string& /*text*/) { return false; }
};

// The note that tells the user the ordering rule, shown before a program is
// written or cleared until the user ticks it away for this run.
class CProgramRulesNote {
 public:
  static constexpr const char* kText =
      "The numbering of the Function Blocks should be in accordance with the processing "
      "sequence of the program";

  void Show(CCompileHost& host) {
    if (!m_bSuppressed) m_bSuppressed = host.ShowProgramRules(kText);
  }

 private:
  bool m_bSuppressed = false;
};

}  // namespace nuvel
