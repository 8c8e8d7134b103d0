#include "FuzzDiagramSteps.h"

#include "FuzzTargets.h"
#include "app/ControllerTransfer.h"
#include "base/DrawContext.h"
#include "compiler/TransferFile.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "editor/ViewHost.h"
#include "editor/VynView.h"

namespace nuvel::fuzz {

namespace {

// A window that takes every request and shows nothing.
class CQuietViewHost : public CViewHost {
 public:
  void Invalidate() override {}
  CRect GetClientRect() const override { return {0, 0, 1600, 1000}; }
  CPoint GetScrollPosition() const override { return m_ptScroll; }
  void ScrollToPosition(CPoint pos) override { m_ptScroll = pos; }
  void SetScrollSizes(CSize) override {}
  void MoveCursorBy(int, int) override {}
  void SetCursor(ViewCursor) override {}
  void SetCapture(bool) override {}
  void StartTimer(int, int) override {}
  void KillTimer(int) override {}
  void SetTooltipText(const std::string&) override {}
  CMessageHost& Messages() override { return CSilentMessageHost::Instance(); }
  std::optional<COLORREF> ChooseColor(const std::string&, COLORREF) override {
    return std::nullopt;
  }
  void WriteSystemProfileInt(const std::string&, const std::string&, int) override {}

 private:
  CPoint m_ptScroll;
};

}  // namespace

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
  if (checks.result == WriteCheck::refused) return;
  CVYNCoreRule rule;
  if (rule.Build(doc) < 0) return;
  (void)rule.MemoryMap();
  (void)transfer::ExportRecords(rule);
}

void RequireSaveAndReopen(CVynDoc& doc, const std::string& where) {
  doc.PrepareSave();
  const std::vector<uint8_t> saved = SaveDocumentToBytes(doc);
  CVynDoc again;
  const CDocFileResult reopened = LoadDocumentFromBytes(again, saved);
  if (!reopened) FuzzFinding(where + ": the saved diagram does not open: " + reopened.error);
}

}  // namespace nuvel::fuzz
