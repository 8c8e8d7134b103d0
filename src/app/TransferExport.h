#pragma once
// Command 32820 "FBD -> LAD" and what both transfer commands ask of the
// windows around them (CTransferHost).

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "compiler/TransferFile.h"

namespace nuvel {

class CLineRouter;
class CMessageHost;

// What the export and the import ask of the windows around them. Every call
// has a harmless default, so both run without any window (tests, the
// command-line tool); the import then makes no diagram, since only the host
// can own one.
class CTransferHost {
 public:
  virtual ~CTransferHost() = default;
  virtual CMessageHost& Messages();
  // The application's terminal count: the inputs plus outputs of
  // the diagram last made or loaded. The export writes variant 1 for 20.
  virtual int TerminalCount(const CVynDoc& doc) const;
  // The export's wait between deleting the old file and creating the new one.
  virtual void Pause(int milliseconds);

  // The platform's open dialog with the read-only box hidden; nothing on
  // Cancel.
  virtual std::optional<std::string> AskTransferFile(const std::string& /*filter*/) {
    return std::nullopt;
  }
  // A new, empty document through the document template, as File New makes
  // it but without asking (no terminals yet), shown in its frames with its
  // editor view active; nullptr when none could be made. The host owns it.
  virtual CVynDoc* NewDocument() { return nullptr; }
  virtual void SetDocumentTitle(CVynDoc& /*doc*/, const std::string& /*title*/) {}
  // The scroll position of the active editor view.
  virtual CPoint ScrollPosition(const CVynDoc& /*doc*/) { return {0, 0}; }
  virtual void RefreshViews(CVynDoc& /*doc*/) {}
  // The routers of the document's editor views, one entry per view. Without
  // windows: one entry without re-routing, so that the lines are still made.
  virtual std::vector<CLineRouter*> EditorViews(CVynDoc& /*doc*/) { return {nullptr}; }
  // The Save command (57603) of the main frame: the user stores the new
  // diagram at once, the title proposed as its name.
  virtual void SaveNewDocument(CVynDoc& /*doc*/) {}
};

enum class ExportOutcome { failed, nothing, finished };

struct CExportResult {
  ExportOutcome outcome = ExportOutcome::failed;
  std::string fileName;
  int nRecords = 0;  // records written
  std::string message;
  std::string error;  // why the file could not be written, with the system's reason
};

// Command 32820 "FBD -> LAD": writes the program of the document into the
// transfer file named by the rule above. The image is built with `rule`
// (the main frame's compiler object) as steps 1 to 4 of the build; neither
// the line check nor the program check runs first. Each outcome shows its
// message through the host.
CExportResult ExportTransferFile(const CVynDoc& doc, const std::string& pathName,
                                 CVYNCoreRule& rule, CTransferHost& host);
// The same into a file named by the caller.
CExportResult ExportTransferFileTo(const CVynDoc& doc, const std::string& fileName,
                                   CVYNCoreRule& rule, CTransferHost& host);

}  // namespace nuvel
