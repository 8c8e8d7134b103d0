// The main frame's controller commands beyond write, read, run and stop:
// diagnosis, the online monitor, the clock, winter and summer time, the
// station address, the password, a free output, and the voice module.

#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/qt/ChildFrame.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/FrameSimulation.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QtText.h"
#include "base/CommandIds.h"
#include "base/StringTable.h"
#include "comm/CommStrings.h"
#include "comm/CommWnd.h"
#include "comm/ControllerStatus.h"
#include "compiler/ProgramCheck.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"
#include "sim/MonitorDecode.h"

namespace nuvel {

namespace {

constexpr int kWatchdogTickMs = 1000;
constexpr int kWatchdogLimitMs = 3000;
constexpr int kSummerTimePauseMs = 1000;

// The voice module commands and the operation each runs after the address
// and version.
int VoiceFollowUp(int id) {
  switch (id) {
    case cmd::kVoiceModuleType:
      return comm::op::kVoiceType;
    case cmd::kRingTimes:
      return comm::op::kRingTimes;
    case cmd::kIncomingCalls:
      return comm::op::kIncomingCalls;
    case cmd::kVoicePassword:
      return comm::op::kVoicePasswords;
    case cmd::kFirstVoiceMessage:
      return comm::op::kFirstMessages;
    default:
      return 0;
  }
}

}  // namespace

bool CMainFrame::OnControllerCommand(int id, bool changeTime) {
  if (!m_pCommWnd) return false;
  comm::CCommWnd& engine = *m_pCommWnd;
  if (changeTime) {
    engine.StartDirectRead(8);
    return true;
  }
  if (const int followUp = VoiceFollowUp(id)) {
    engine.StartVoiceCommand(followUp);
    return true;
  }
  switch (id) {
    case cmd::kDiagnosis:
      m_bDiagnosisPending = true;
      m_nMark = comm::mark::kDiagnosis;
      engine.PostOperation(comm::op::kDiagnosisStart);
      return true;
    case cmd::kMonitor:
      ToggleMonitor();
      return true;
    case cmd::kGetAddress:
      engine.PostOperation(comm::op::kAskStation);
      return true;
    case cmd::kChangeAddress:
      engine.StartOperation(comm::op::kChangeStation);
      return true;
    case cmd::kSetPassword:
      engine.PostOperation(comm::op::kChangePassword);
      return true;
    case cmd::kModifyOutputs:
      engine.StartDirectRead(9);
      return true;
    case cmd::kSummerTime:
      OnSummerTime();
      return true;
    case cmd::kOnlineRecord:
      // No recording component is installed with this program; say so
      // instead of doing nothing.
      m_progress.m_strLastStatus.clear();
      statusBar()->showMessage(Tr("No online-recording component is installed."), 5000);
      return true;
    default:
      return false;
  }
}

void CMainFrame::OnDiagnosisData() {
  comm::CCommWnd& engine = *m_pCommWnd;
  if (m_bDiagnosisPending) {
    // The run state is in: refresh model, status and run state, watched
    // by a timer of its own.
    m_bDiagnosisPending = false;
    m_nMark = comm::mark::kDiagnosis;
    engine.PostOperation(comm::op::kDiagnosisRefresh);
    if (!m_pDiagnosisWatchdog) {
      m_pDiagnosisWatchdog = new QTimer(this);
      m_pDiagnosisWatchdog->setInterval(kWatchdogTickMs);
      connect(m_pDiagnosisWatchdog, &QTimer::timeout, this, [this] {
        m_nDiagnosisElapsedMs += kWatchdogTickMs;
        if (m_nDiagnosisElapsedMs < kWatchdogLimitMs) return;
        m_pDiagnosisWatchdog->stop();
        Messages().ShowId(comm::ids::kCommError, MsgIcon::error);
      });
    }
    m_nDiagnosisElapsedMs = 0;
    m_pDiagnosisWatchdog->start();
    return;
  }
  if (m_pDiagnosisWatchdog) m_pDiagnosisWatchdog->stop();
  const std::filesystem::path status = engine.m_statusFolder / "vyn_status.dat";
  if (!std::ifstream(status, std::ios::binary)) {
    Messages().ShowText(StrFormat(LoadString(comm::ids::kFileError), status.string().c_str()),
                        MsgIcon::error);
  }
  m_app.dialogs->ShowDiagnosis(this, comm::DiagnosisFields(engine.m_ruleF));
}

void CMainFrame::ToggleMonitor() {
  CVynDoc* doc = ActiveDocument();
  if (!doc) return;
  comm::CCommWnd& engine = *m_pCommWnd;
  if (doc->m_bMonitor) {
    StopMonitor(*doc);
    return;
  }
  // The write's document checks come first: a diagram without function
  // blocks says "0 Blocks Used", two blocks on one output are refused.
  CCompileHost noWindow;
  if (!RunDocumentChecks(*doc, noWindow)) return;
  if (m_pSimulation->Document() == doc) m_pSimulation->Stop();
  if (m_pRule->Build(*doc) < 0) return;
  // One controller, one monitored diagram: a diagram monitored before goes
  // back to programming, so it neither shows this program's states as its
  // own nor stays closed to edits once the monitor is switched off here.
  for (CVynDoc* other : Documents()) {
    if (other == doc || !other->m_bMonitor) continue;
    other->m_bMonitor = 0;
    ResetMonitorStates(*other);
    DocumentChanged(*other);
  }
  engine.m_pImage = &m_pRule->Image();
  engine.m_pImage->byMonitor.fill(0);
  engine.StartOperation(comm::op::kMonitor);
  doc->m_bMonitor = 1;
  m_nMark = comm::mark::kMonitor;
  DocumentChanged(*doc);
}

void CMainFrame::StopMonitor(CVynDoc& doc) {
  if (m_pCommWnd) m_pCommWnd->StartOperation(comm::op::kAbort);
  doc.m_bMonitor = 0;
  m_nMark = comm::mark::kNone;
  DropPendingProgress();
  ResetMonitorStates(doc);
  DocumentChanged(doc);
}

void CMainFrame::OnMonitorData() {
  // The monitored diagrams take the live states and show them.
  const MonitorStatus status(m_pRule->Image().byMonitor);
  for (CVynDoc* doc : Documents()) {
    if (MonitorDecode(*doc, status, MonitorDecodeScope::withOutputBlocks)) DocumentChanged(*doc);
  }
}

void CMainFrame::OnSummerTime() {
  // Our clock component: the line is given up, and after a pause the
  // controller's clock is set to this PC's local time, which follows winter
  // and summer time; then the line is the frame's again.
  comm::CCommWnd& engine = *m_pCommWnd;
  engine.StartOperation(comm::op::kAbort);
  engine.CloseLine();
  m_nMark = comm::mark::kNone;
  QTimer::singleShot(kSummerTimePauseMs, this, [this] {
    if (!m_pCommWnd) return;
    comm::CCommWnd& e = *m_pCommWnd;
    if (!e.OpenLine()) {
      Messages().ShowText(e.OpenAbortedText(), MsgIcon::error);
      return;
    }
    SYSTEMTIME now = GetLocalTime();
    e.SetControllerClock(now);
  });
}

}  // namespace nuvel
