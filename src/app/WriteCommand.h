#pragma once
// The write command ("PC->Kavo Wexl") up to the start of the transfer, the
// same for the main frame and the command-line tool: the document checks,
// the line table files, the program's page and zoom settings, the check run,
// and then either the Compiling window's report (built-in languages, the
// write waits for its Download button) or the limit of 100 indirect
// connections and the write at once (the other languages).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compiler/CompileHost.h"

namespace nuvel {

class CVynDoc;

// What the write command asks of the windows around it besides the check's
// report and selection.
class CWriteHost : public CCompileHost {
 public:
  // Page size code and zoom percent, sent with the program's settings.
  virtual void SetTransferSettings(int /*pageSizeType*/, int /*zoomPercent*/) {}
  // Builds the image and hands it to the communication engine.
  virtual void StartWrite() {}
};

struct CWriteCheckOptions {
  // The user interface language; 0 to 3 are built in and report through the
  // Compiling window, others through message boxes.
  int nLanguage = 0;
  // The folder that stands for "c:\" and receives the line table files; none: not written.
  std::optional<std::filesystem::path> lineTableFolder;
  // Receives why the line table files could not be written (empty when they were).
  std::string* pLineTableError = nullptr;
};

enum class WriteCheck {
  refused,        // a check stopped the write; nothing is sent
  awaitDownload,  // all clear: the Compiling window's Download starts the write
  writeStarted,   // all clear, and the host was asked to start the write
};

// The whole sequence. Messages go through the document's message host.
WriteCheck RunWriteChecks(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options);

// The sequence in three parts, for a window that runs the check run
// (CProgramCheckRun) in steps between them: the steps before the check run
// (false when one refused), then what follows its result.
bool PrepareWrite(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options);
WriteCheck FinishWrite(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options,
                       int checkResult);

// The text of the Compiling window as the checks fill it: opened afresh for
// every run, one line per report line, Download enabled by the all-clear line.
class CCompilingReport {
 public:
  void Open() {
    m_bOpen = true;
    m_lines.clear();
    m_bDownload = false;
  }
  void Add(ReportKind kind, const std::string& text) {
    m_lines.push_back(text);
    if (kind == ReportKind::allClear) m_bDownload = true;
  }
  // Whether a run opened the window (only with a built-in language).
  bool IsOpen() const { return m_bOpen; }
  bool DownloadEnabled() const { return m_bDownload; }
  const std::vector<std::string>& Lines() const { return m_lines; }
  // The window's text: every line ended by "\r\n".
  std::string Text() const;

 private:
  bool m_bOpen = false;
  bool m_bDownload = false;
  std::vector<std::string> m_lines;
};

}  // namespace nuvel
