#pragma once
// What the program check tells the windows around it: the lines of its
// report (the Compiling window shows them), the editor's selection of the
// failing blocks and the redraw of the views. Every call has a harmless
// default, so the checks run without any window. The write command built on
// these checks lives with the application (app/WriteCommand.h).

#include <string>

namespace nuvel {

class CBlockObj;

// Kind 0 is an ordinary line; kind 1 is the final "all clear" line, which
// enables the Compiling window's Download button.
enum class ReportKind : int { line = 0, allClear = 1 };

class CCompileHost {
 public:
  virtual ~CCompileHost() = default;
  // Starts a new report (a new Compiling window, replacing one that is open)
  // with an empty text.
  virtual void OpenReport() {}
  virtual void AddReportLine(ReportKind /*kind*/, const std::string& /*text*/) {}
  // The editor's selection lists: emptied, then the failing blocks appended.
  virtual void ClearSelection() {}
  virtual void SelectBlock(CBlockObj& /*block*/) {}
  virtual void RedrawViews() {}
};

}  // namespace nuvel
