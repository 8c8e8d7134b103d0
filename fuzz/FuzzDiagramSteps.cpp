/*
 * Takes a diagram through the view's layout and drawing, through the write checks and the
 * compiler, and through a save and reopen. Each step builds its own view, rule or second document,
 * so the steps share only the diagram passed in.
 */
#include "FuzzDiagramSteps.h"

#include "FuzzTargets.h"
#include "app/ControllerTransfer.h"
#include "base/DrawContext.h"
#include "compiler/TransferFile.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/QuietViewHost.h"
#include "editor/VynView.h"

namespace nuvel::fuzz {

void DrawInView(CVynDoc& doc) {
  CQuietViewHost host;
  CVynView view(doc, host);
  view.SetLayoutFromDocument(true);
  view.OnInitialUpdate();
  view.OnTimer(CVynView::kLayoutTimer);
  CRecordingDrawContext dc;
  view.OnDraw(dc);
}

void CheckAndCompile(CVynDoc& doc) {
  const CWriteCheckRun checks = RunWriteChecksCollected(doc, std::nullopt);
  // A refusal ends the step without a finding; only diagrams the checks accept are compiled.
  if (checks.result == WriteCheck::refused) return;
  CVYNCoreRule rule;
  // A negative result means no program was built, so nothing is mapped or exported.
  if (rule.Build(doc) < 0) return;
  (void)rule.MemoryMap();
  (void)transfer::ExportRecords(rule);
}

void RequireSaveAndReopen(CVynDoc& doc, const std::string& where) {
  doc.PrepareSave();
  std::vector<uint8_t> saved;
  try {
    saved = SaveDocumentToBytes(doc);
  } catch (const CArchiveException& e) {
    // Refusing to save a coordinate beyond the drawing area is the sound
    // answer; anything else is a finding.
    if (e.m_cause != CArchiveException::Cause::badValue) throw;
    return;
  }
  CVynDoc again;
  const CDocFileResult reopened = LoadDocumentFromBytes(again, saved);
  if (!reopened) FuzzFinding(where + ": the saved diagram does not open: " + reopened.error);
}

}  // namespace nuvel::fuzz
