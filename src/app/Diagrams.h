#pragma once
// Making new diagrams and opening diagram files: the steps the application
// takes around the document, over the windows the shell keeps for it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ControllerTypeChoice.h"

namespace nuvel {

class CDocHost;
class CVynDoc;

// Where a diagram's active window comes from when its editor view lays it
// out: the page sheet (a new diagram) or the document's own rectangle (a file
// opened, a program read back from the controller).
enum class CDiagramLayout { sheet, document };

// Who asks to open a diagram file: the shell (a file named at start, handed
// over by a second start, double-clicked) or the user inside the program
// (File Open, recent files, dropped files).
enum class CDiagramOpen { shell, plain };

// What the application's window side offers these steps. The shell
// implements it with real frames; tests with a recorder.
class CDiagramWindows {
 public:
  virtual ~CDiagramWindows() = default;
  virtual int OpenDiagramCount() const = 0;
  // The document of the active diagram window, or nullptr.
  virtual CVynDoc* ActiveDocument() = 0;
  // The standard close command on the active diagram; false when the user
  // cancelled its "Save changes" question (or its save failed).
  virtual bool CloseActiveDiagram() = 0;
  // The diagram already open from this file, activated; nullptr when none.
  // Asked again after a close question, during which the same file may have
  // been opened by another hand-over.
  virtual CVynDoc* ActivateOpenDocument(const std::filesystem::path& /*path*/) { return nullptr; }
  // Stops the simulation and the online monitoring of a document when either runs.
  virtual void StopSimulationAndMonitor(CVynDoc& doc) = 0;
  // The controller-type dialog; nothing on Cancel.
  virtual std::optional<CControllerTypeChoice> AskControllerType() = 0;
  // Takes a document into its frames under a title, activates the editor
  // view's frame and brings the views up to date.
  virtual CVynDoc* ShowDocument(std::unique_ptr<CVynDoc> doc, const std::string& title,
                                const std::filesystem::path& path, CDiagramLayout layout) = 0;
  // Repaints the views of a document after a change made outside them.
  virtual void DocumentChanged(CVynDoc& doc) = 0;
  // The Save command on the active diagram (the user names a new file at once).
  virtual void SaveActiveDiagram() = 0;
  // Lays the document's editor view out now when its delayed layout has not
  // run yet, so that what is recorded next is what the user sees.
  virtual void FinishLayout(CVynDoc& /*doc*/) {}
  // Remembers the inputs + outputs of the diagram last made or loaded.
  virtual void SetTerminalCount(int count) = 0;
  virtual CDocHost& DocHost() = 0;
};

// A controller read-back asks the next File New for a diagram of its size.
struct CReadBackRequest {
  bool m_bPending = false;
  int m_nInputs = 0;
  int m_nOutputs = 0;
  int m_nProgramKind = 1;  // 0: the controller holds a ladder program
  // The diagram the program read back replaces, once it has been read, and
  // its undo level when the user answered the save question.
  CVynDoc* m_pReplaces = nullptr;
  int m_nReplacesLevel = 0;
};

// Makes a diagram: with `ask` the controller-type dialog gives its size and
// simulation type (Cancel makes nothing), otherwise the counts given and
// simulation type 0. Titled "Untitled".
CVynDoc* NewDiagram(CDiagramWindows& windows, bool ask, int inputs = 0, int outputs = 0,
                    CDiagramLayout layout = CDiagramLayout::sheet);

// File New: a pending read-back request makes its diagram without asking
// (refused for a ladder program), laid out later from the window the program
// brings along; otherwise the user is asked and then names
// the file at once. With more than one diagram open the active one is closed
// first.
CVynDoc* FileNew(CDiagramWindows& windows, CReadBackRequest& request);

// The open that comes from the shell (a file named at start, handed over by a
// second start or double-clicked): with more than two diagrams open the
// active one is closed first, and the active diagram's simulation and
// monitoring stop; then as OpenDocumentFile.
CVynDoc* OpenDiagramFile(CDiagramWindows& windows, const std::filesystem::path& path);

// The plain open (File Open, recent files, dropped files): no diagram is
// closed. Once shown, the diagram's lines are repaired from its link codes. A
// missing file gives nothing; a file that cannot be read is reported.
CVynDoc* OpenDocumentFile(CDiagramWindows& windows, const std::filesystem::path& path);

}  // namespace nuvel
