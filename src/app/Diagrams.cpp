#include "app/Diagrams.h"

#include "app/AppTexts.h"
#include "base/DebugLog.h"
#include "base/MessageHost.h"
#include "base/StringTable.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {

CVynDoc* NewDiagram(CDiagramWindows& windows, bool ask, int inputs, int outputs,
                    CDiagramLayout layout) {
  int simType = 0;
  int terminals = inputs + outputs;
  if (ask) {
    const std::optional<CControllerTypeChoice> choice = windows.AskControllerType();
    if (!choice) return nullptr;
    const std::optional<CDiagramVariant> variant = VariantOfType(choice->m_nType);
    if (!variant) return nullptr;
    inputs = variant->inputs;
    outputs = variant->outputs;
    terminals = variant->terminals;
    simType = choice->m_nSimType;
  }
  windows.SetTerminalCount(terminals);
  auto doc = std::make_unique<CVynDoc>(&windows.DocHost());
  doc->OnNewDocument();
  doc->m_nInputs = inputs;
  doc->m_nOutputs = outputs;
  doc->m_nSimType = simType;
  doc->InitNewDiagram();
  CVynDoc* shown = windows.ShowDocument(std::move(doc), LoadString(ids::kUntitled), {}, layout);
  // The empty diagram, laid out as shown, is the first undo level, so the
  // first edit can be undone.
  if (shown) {
    // A diagram laid out from its own window (a read-back) is filled first.
    if (layout == CDiagramLayout::sheet) windows.FinishLayout(*shown);
    shown->m_undo.Submit(*shown);
  }
  return shown;
}

CVynDoc* FileNew(CDiagramWindows& windows, CReadBackRequest& request) {
  if (request.m_bPending) {
    if (request.m_nProgramKind == 0) {
      windows.DocHost().Messages().ShowText(texts::kLadProgram, MsgIcon::information);
      return nullptr;
    }
    if (windows.OpenDiagramCount() > 1 && !windows.CloseActiveDiagram()) return nullptr;
    request.m_bPending = false;
    return NewDiagram(windows, false, request.m_nInputs, request.m_nOutputs,
                      CDiagramLayout::document);
  }
  if (windows.OpenDiagramCount() > 1 && !windows.CloseActiveDiagram()) return nullptr;
  CVynDoc* doc = NewDiagram(windows, true);
  if (doc) windows.SaveActiveDiagram();
  return doc;
}

namespace {

// Reads the file and shows it, then repairs its lines; the shell's open logs
// each step.
CVynDoc* OpenAndRepair(CDiagramWindows& windows, const std::filesystem::path& path, bool logSteps) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  auto doc = std::make_unique<CVynDoc>(&windows.DocHost());
  const CDocFileResult result = LoadDocument(*doc, path);
  if (!result) {
    windows.DocHost().Messages().ShowText("Cannot open \"" + path.string() + "\": " + result.error,
                                          MsgIcon::error);
    return nullptr;
  }
  if (!doc->m_strLoadNote.empty()) {
    windows.DocHost().Messages().ShowText("\"" + path.string() + "\": " + doc->m_strLoadNote,
                                          MsgIcon::warning);
  }
  if (logSteps) DebugLog("3: step 3 ok ");
  windows.SetTerminalCount(doc->m_nInputs + doc->m_nOutputs);
  CVynDoc* shown = windows.ShowDocument(std::move(doc), path.filename().string(), path,
                                        CDiagramLayout::document);
  if (shown && shown->ConnectUnlinkedInputs()) windows.DocumentChanged(*shown);
  // The diagram as opened and laid out is the first undo level, so that the
  // first edit after opening can be undone, as after File New.
  if (shown) {
    windows.FinishLayout(*shown);
    shown->m_undo.Submit(*shown);
  }
  if (logSteps) DebugLog("4: step 4 ok ");
  return shown;
}

}  // namespace

CVynDoc* OpenDiagramFile(CDiagramWindows& windows, const std::filesystem::path& path) {
  DebugLog("0: begin step 0");
  // Cancelling the close question cancels the open.
  if (windows.OpenDiagramCount() > 2 && !windows.CloseActiveDiagram()) return nullptr;
  // While the question showed, the same file may have been opened.
  if (CVynDoc* open = windows.ActivateOpenDocument(path)) return open;
  DebugLog("1: step 1 ok ");
  if (CVynDoc* active = windows.ActiveDocument()) {
    if (active->m_bSimulating || active->m_bMonitor) windows.StopSimulationAndMonitor(*active);
  }
  DebugLog("2: step 2 ok ");
  return OpenAndRepair(windows, path, true);
}

CVynDoc* OpenDocumentFile(CDiagramWindows& windows, const std::filesystem::path& path) {
  return OpenAndRepair(windows, path, false);
}

}  // namespace nuvel
