// The main frame's controller link: the Configuration dialog that opens the
// line, Disconnect, and the program write, read, run and stop.

#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "app/AppConfig.h"
#include "app/AppTexts.h"
#include "app/ControllerTransfer.h"
#include "app/Diagrams.h"
#include "app/LinkSetup.h"
#include "app/WriteCommand.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/FrameCommHost.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/MainFrame.h"
#include "app/qt/ViewContract.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/PortTable.h"
#include "comm/qt/SerialPorts.h"
#include "compiler/ProgramCheck.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

// The write command in the main frame: the check's report fills the
// Compiling window's text, the failing blocks become the selection of the
// diagram's editor view, and the write itself is the frame's.
class CFrameWriteHost : public CWriteHost {
 public:
  CFrameWriteHost(CMainFrame& frame, CVynDoc& doc, CCompilingReport& report)
      : m_frame(frame), m_doc(doc), m_report(report) {}
  void OpenReport() override { m_report.Open(); }
  void AddReportLine(ReportKind kind, const std::string& text) override {
    m_report.Add(kind, text);
  }
  void ClearSelection() override {
    if (CChildFrame* frame = m_frame.LogicFrame(m_doc)) ViewClearSelection(frame->View());
  }
  void SelectBlock(CBlockObj& block) override {
    if (CChildFrame* frame = m_frame.LogicFrame(m_doc))
      ViewSelectBlock(frame->View(), block.m_nMidRelay);
  }
  void RedrawViews() override { m_frame.DocumentChanged(m_doc); }
  void StartWrite() override { m_frame.StartProgramWrite(m_doc); }

 private:
  CMainFrame& m_frame;
  CVynDoc& m_doc;
  CCompilingReport& m_report;
};

// The check run of a write with a built-in language, run by the Compiling
// window in steps. Its Download writes the diagram that was checked, not
// whichever diagram is active by then, and nothing once it was closed.
class CFrameCompilingJob : public CCompilingJob {
 public:
  CFrameCompilingJob(CMainFrame& frame, CVynDoc& doc, CWriteCheckOptions options)
      : m_frame(frame),
        m_doc(doc),
        m_options(std::move(options)),
        m_host(frame, doc, m_report),
        m_run(doc, m_host, m_options.nLanguage) {}

  // The steps before the check run; false when one refused.
  bool Prepare() { return PrepareWrite(m_doc, m_host, m_options); }

  bool Step() override {
    if (m_run.Finished()) return false;
    // A diagram closed meanwhile ends the run; nothing can be written.
    if (!IsOpen()) return false;
    if (m_run.Step()) return true;
    m_result = FinishWrite(m_doc, m_host, m_options, m_run.Result());
    return false;
  }
  const CCompilingReport& Report() const override { return m_report; }
  int Done() const override { return m_run.Done(); }
  int Total() const override { return m_run.Total(); }
  void Download() override {
    if (m_result != WriteCheck::awaitDownload || !IsOpen()) return;
    m_frame.StartProgramWrite(m_doc);
  }

 private:
  bool IsOpen() const {
    const auto docs = m_frame.Documents();
    return std::find(docs.begin(), docs.end(), &m_doc) != docs.end();
  }

  CMainFrame& m_frame;
  CVynDoc& m_doc;
  CWriteCheckOptions m_options;
  CCompilingReport m_report;
  CFrameWriteHost m_host;
  CProgramCheckRun m_run;
  WriteCheck m_result = WriteCheck::refused;
};

}  // namespace

void CMainFrame::CreateLink() {
  m_pRule = std::make_unique<CVYNCoreRule>();
  m_pLink = std::make_unique<CFrameLink>(m_app.makeCommLibrary, *m_pCommHost, Messages());
  m_pCommWnd = &m_pLink->Engine();
  m_pCommWnd->m_pImage = &m_pRule->Image();
  m_pCommWnd->m_statusFolder = m_app.paths.TempFolder();
}

std::vector<comm::CPortEntry> CMainFrame::PortTable() const {
  return comm::ListPorts(comm::SerialPortsOfMachine(),
                         ConfiguredPorts(m_app.paths.ConfigIni(), std::getenv("NUVEL_EXTRA_PORT")));
}

void CMainFrame::OnConfiguration() {
  if (!m_pCommWnd) return;
  m_pCommWnd->m_pImage = &m_pRule->Image();
  m_progress.Reset();
  const std::vector<comm::CPortEntry> ports = PortTable();
  const std::vector<std::string> table = comm::PortPaths(ports);
  const std::vector<CPortItem> items = PortItems(ports);
  const auto configIni = m_app.paths.ConfigIni();
  const int selected = PortIndexOf(table, ReadLastPort(configIni));
  const auto entry = m_app.dialogs->AskConfiguration(this, items, ReadVynType(configIni), selected);
  if (!entry) return;
  WriteVynType(configIni, entry->nVynType);
  const auto number = PortNumberFromText(entry->strPortText);
  if (!number) return;
  if (*number <= static_cast<int>(table.size())) WriteLastPort(configIni, table[*number - 1]);
  m_pLink->SetPortTable(table);
  comm::CCommWnd& engine = *m_pCommWnd;
  engine.m_strDial = entry->strDial;
  engine.m_nMode = 1;
  engine.m_nComPort = *number;
  engine.m_nStation = entry->nStation;
  engine.m_nDialogStation = entry->nStation;
  engine.m_nShowDebugForm = m_app.config.m_nShowDebugForm;
  m_pLink->Port().UseSecond(true);
  if (!engine.OpenLine()) Messages().ShowText(engine.OpenAbortedText(), MsgIcon::error);
}

void CMainFrame::OnDisconnect() {
  if (!m_pCommWnd) return;
  // Without the line no diagram stays in monitor mode, which would keep it
  // from being edited with nothing left to switch it off.
  for (CVynDoc* doc : Documents())
    if (doc->m_bMonitor) StopMonitor(*doc);
  m_pCommWnd->StartOperation(comm::op::kAbort);
  m_pCommWnd->CloseLine();
  m_nMark = comm::mark::kNone;
  m_progress.Reset();
  DropPendingProgress();
}

void CMainFrame::OnReadProgram() {
  if (!m_pCommWnd) return;
  m_readBack.m_nProgramKind = 1;
  m_readBack.m_bPending = false;
  m_readBack.m_pReplaces = nullptr;
  // The read's diagram takes the place of the active one once a program has
  // been read, so that a failed or cancelled read leaves it open. The save
  // question comes now; Cancel stops the read.
  if (CVynDoc* doc = ActiveDocument()) {
    if (!AskSaveChanges(*doc)) return;
    m_readBack.m_pReplaces = doc;
    m_readBack.m_nReplacesLevel = doc->m_nUndoLevel;
  }
  m_bUserStartedTransfer = true;
  m_pCommWnd->m_pImage = &m_pRule->Image();
  m_pCommWnd->PostOperation(comm::op::kRead, comm::op::kRead);
}

void CMainFrame::OnWriteProgram() {
  if (CVynDoc* doc = ActiveDocument()) WriteProgram(*doc);
}

void CMainFrame::WriteProgram(CVynDoc& doc) {
  if (!m_pCommWnd) return;
  CWriteCheckOptions options;
  options.nLanguage = m_app.config.m_nLanguage;
  options.lineTableFolder = m_app.paths.DriveCFolder();
  // The other languages have no Compiling window: the whole sequence runs
  // now and either starts the write or shows its refusal.
  if (!IsBuiltInLanguage(options.nLanguage)) {
    CCompilingReport report;
    CFrameWriteHost host(*this, doc, report);
    RunWriteChecks(doc, host, options);
    return;
  }
  // With a built-in language the Compiling window runs the check run and
  // shows its report, refusals and warnings included; only its Download
  // starts the write.
  auto job = std::make_unique<CFrameCompilingJob>(*this, doc, options);
  if (!job->Prepare()) return;
  m_app.dialogs->ShowCompiling(this, std::move(job));
}

void CMainFrame::StartProgramWrite(CVynDoc& doc) {
  if (!m_pCommWnd) return;
  if (m_pRule->Build(doc) < 0) return;  // no function block: the checks said so
  comm::CCommWnd& engine = *m_pCommWnd;
  engine.m_pImage = &m_pRule->Image();
  engine.m_ruleC.m_nHardwareByte = m_pRule->m_nPageSizeType;
  engine.m_ruleC.m_nZoomPercent = m_pRule->m_nZoomPercent;
  engine.m_bVerifyAfterWrite = m_bVerifyAfterWrite;
  m_bUserStartedTransfer = true;
  m_nMark = comm::mark::kWrite;
  engine.PostOperation(comm::op::kWrite);
}

void CMainFrame::OnRunStop(bool run) {
  if (!m_pCommWnd) return;
  m_nMark = run ? comm::mark::kRun : comm::mark::kStop;
  m_pCommWnd->PostOperation(run ? comm::op::kRun : comm::op::kStop);
}

bool CMainFrame::OnNewReadDocument(int inputs, int outputs) {
  if (m_readBack.m_nProgramKind == 0) {
    Messages().ShowText(texts::kLadProgram, MsgIcon::information);
    return false;
  }
  m_readBack.m_bPending = true;
  m_readBack.m_nInputs = inputs;
  m_readBack.m_nOutputs = outputs;
  return true;
}

void CMainFrame::OnReadFinished() {
  if (!m_readBack.m_bPending || !m_pCommWnd) return;
  if (CVynDoc* replaced = std::exchange(m_readBack.m_pReplaces, nullptr)) {
    // Still open: it goes now, asked again only when edited during the read.
    const auto docs = Documents();
    if (std::find(docs.begin(), docs.end(), replaced) != docs.end() &&
        !CloseDiagram(*replaced, replaced->m_nUndoLevel != m_readBack.m_nReplacesLevel)) {
      m_readBack.m_bPending = false;
      return;
    }
  }
  CVynDoc* doc = FileNew(*this, m_readBack);
  if (!doc) return;
  std::vector<std::string> notes;
  DecodeReadImage(*m_pRule, *doc, m_pCommWnd->m_ruleF.m_nRebuiltLineMode, notes);
  for (const auto& note : notes) Messages().ShowText(note, MsgIcon::none);
  // The program read back exists nowhere else: it counts as changed until
  // saved, so closing it asks first, and it is the state Undo comes back to.
  doc->SetModifiedFlag(true);
  doc->m_undo.Submit(*doc);
  DocumentChanged(*doc);
}

}  // namespace nuvel
