/*
 * Keeps the main window's open diagrams, each owning its document and two child frames (a logic
 * view and an emulation view) in an MDI area, and handles their activation, titles, saving and
 * closing. ShowDocument builds both views, wires them to the simulation runner and shows only the
 * logic frame. CloseDiagram stops that document's simulation and monitor, detaches its frames and
 * parks the diagram in m_closing, which a queued ReapClosed empties after the current event. An
 * idle timer runs OnIdle every kIdleMs to refresh the block pane, the status text and the command
 * states. Communication progress reports pass through m_progress, whose returned actions drive the
 * status pane and the progress dialog.
 */
#include "app/qt/MainFrame.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "app/AppTexts.h"
#include "app/FrameMenus.h"
#include "app/HandOver.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/DiagramViews.h"
#include "app/qt/FrameCommHost.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/FramePrinting.h"
#include "app/qt/FrameSimulation.h"
#include "app/qt/PaletteView.h"
#include "app/qt/ProgressDialog.h"
#include "app/qt/QtText.h"
#include "app/qt/ViewContract.h"
#include "base/DebugLog.h"
#include "base/StringTable.h"
#include "comm/CommWnd.h"
#include "compiler/VYNCoreRule.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "sim/qt/EmulationView.h"

namespace nuvel {

namespace fs = std::filesystem;

// One open diagram: its document and the frames of its two views.
struct CMainFrame::CDiagram {
  // Both frames are built with this document's raw pointer, so the frames must be deleted before
  // this pointer releases the document.
  std::unique_ptr<CVynDoc> doc;
  // Shown in both frame titles and given to the undo history; after a save it becomes the file
  // name.
  std::string title;
  // Empty for a diagram never saved: SaveDiagram then asks for a name, and ShowDocument leaves the
  // recent-files list alone.
  fs::path path;
  // QPointer turns null if the frame is deleted, so every use checks it first.
  QPointer<CChildFrame> logic;
  QPointer<CChildFrame> emulation;
};

// The comm host is made in the initialiser list with a reference to this frame, before any menu,
// link or simulation exists.
CMainFrame::CMainFrame(CAppContext& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_pCommHost(std::make_unique<CFrameCommHost>(*this)) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowTitle(Tr(LoadString(ids::kAppName)));
  setWindowIcon(MakeAppIcon());
  m_pMdi = new QMdiArea(this);
  m_pMdi->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(m_pMdi);
  connect(m_pMdi, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

  CreateActions();
  // The frame menu set and the document menu set are both built now; ShowMenusFor(false) below
  // shows the frame set, since no diagram is open yet.
  BuildMenus(FrameMenu(), false);
  BuildMenus(DocumentMenu(), true);
  CreateToolbars();
  CreateStatusBar();
  CreateWorkBox();
  ApplyFrameColor();
  FillRecentFiles();
  ShowMenusFor(false);
  setAcceptDrops(true);
  m_progress.Reset();

  // The link comes before the simulation runner; the destructor stops the runner first and then
  // releases the link.
  CreateLink();
  m_pPrinting = std::make_unique<CFramePrinting>(*this);
  CreateSimulation();

  // Parented to the frame, so the timer is deleted with it.
  m_pIdleTimer = new QTimer(this);
  m_pIdleTimer->setInterval(kIdleMs);
  connect(m_pIdleTimer, &QTimer::timeout, this, &CMainFrame::OnIdle);
  m_pIdleTimer->start();
  // One pass right away, so the panes and command states are correct before the first tick.
  OnIdle();
}

CMainFrame::~CMainFrame() {
  // The simulation thread ends while its document and views are still there.
  m_pSimulation->Stop();
  // The engine closes the line and stops calling the frame before anything else goes.
  m_pCommWnd = nullptr;
  // Released explicitly here so the link is gone before any frame or document is deleted below.
  m_pLink.reset();
  // The views refer to their documents: frames go first.
  for (auto* list : {&m_diagrams, &m_closing}) {
    // Covers open diagrams and those still waiting for ReapClosed; a frame already deleted gives a
    // null pointer, and deleting null does nothing.
    for (auto& d : *list) {
      delete d->logic.data();
      delete d->emulation.data();
    }
  }
  // Clearing the lists destroys the documents, only after all their frames are gone.
  m_diagrams.clear();
  m_closing.clear();
}

CMessageHost& CMainFrame::Messages() {
  return *m_app.messages;
}

comm::CCommHost& CMainFrame::CommHost() {
  return *m_pCommHost;
}

// ---- diagrams -------------------------------------------------------------

CMainFrame::CDiagram* CMainFrame::Find(const CVynDoc& doc) const {
  // Linear search by address; diagrams already moved to m_closing are not found, so their
  // documents count as closed.
  for (const auto& d : m_diagrams)
    if (d->doc.get() == &doc) return d.get();
  return nullptr;
}

// Order of preference: the remembered active frame, then the MDI area's current window, then the
// most recently activated visible window. Hidden frames are skipped because hiding is how a view
// is toggled off; with the logic frame hidden and the emulation frame shown, the emulation frame
// is returned.
CChildFrame* CMainFrame::ActiveFrame() const {
  if (m_pActiveFrame && !m_pActiveFrame->isHidden()) return m_pActiveFrame;
  if (auto* current = qobject_cast<CChildFrame*>(m_pMdi->currentSubWindow()))
    if (!current->isHidden()) return current;
  for (QMdiSubWindow* w : m_pMdi->subWindowList(QMdiArea::ActivationHistoryOrder)) {
    auto* frame = qobject_cast<CChildFrame*>(w);
    // The Find check leaves out frames whose diagram is already closing.
    if (frame && !frame->isHidden() && Find(*frame->Document())) return frame;
  }
  return nullptr;
}

CMainFrame::CDiagram* CMainFrame::ActiveDiagram() const {
  CChildFrame* frame = ActiveFrame();
  return frame ? Find(*frame->Document()) : nullptr;
}

// Null when no visible frame of an open diagram exists.
CVynDoc* CMainFrame::ActiveDocument() {
  CDiagram* d = ActiveDiagram();
  return d ? d->doc.get() : nullptr;
}

// Raw pointers in the order the diagrams were opened.
std::vector<CVynDoc*> CMainFrame::Documents() const {
  std::vector<CVynDoc*> docs;
  for (const auto& d : m_diagrams) docs.push_back(d->doc.get());
  return docs;
}

// Empty string for a document that is not open; DocumentPath likewise returns an empty path.
std::string CMainFrame::DocumentTitle(const CVynDoc& doc) const {
  const CDiagram* d = Find(doc);
  return d ? d->title : std::string();
}

fs::path CMainFrame::DocumentPath(const CVynDoc& doc) const {
  const CDiagram* d = Find(doc);
  return d ? d->path : fs::path();
}

CChildFrame* CMainFrame::LogicFrame(const CVynDoc& doc) const {
  const CDiagram* d = Find(doc);
  return d ? d->logic.data() : nullptr;
}

CChildFrame* CMainFrame::EmulationFrame(const CVynDoc& doc) const {
  const CDiagram* d = Find(doc);
  return d ? d->emulation.data() : nullptr;
}

// A hidden frame is shown again, so activating the hidden view of a diagram makes it visible.
void CMainFrame::ActivateFrame(CChildFrame* frame) {
  if (!frame) return;
  frame->setEnabled(true);
  if (frame->isHidden()) frame->show();
  m_pActiveFrame = frame;
  m_pMdi->setActiveSubWindow(frame);
  // Focus goes to the view so keyboard input reaches the diagram at once.
  if (QWidget* view = frame->View()) view->setFocus();
  UpdateWindowTitle();
}

// Qt passes null when no subwindow is active; the remembered frame is then kept. OnIdle refreshes
// the command states for the newly active view.
void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
  if (auto* frame = qobject_cast<CChildFrame*>(window)) m_pActiveFrame = frame;
  UpdateWindowTitle();
  OnIdle();
}

void CMainFrame::UpdateWindowTitle() {
  QString title = Tr(LoadString(ids::kAppName));
  // Gives "<application name> - [<frame title>]", or the application name alone when no frame is
  // active.
  if (CChildFrame* frame = ActiveFrame())
    title += QStringLiteral(" - [%1]").arg(frame->windowTitle());
  setWindowTitle(title);
}

void CMainFrame::RetitleFrames(CDiagram& d) {
  for (CChildFrame* frame : {d.logic.data(), d.emulation.data()})
    if (frame) frame->UpdateFrameTitle(d.title, Messages());
  UpdateWindowTitle();
}

// Takes ownership of the document and returns its raw pointer, which stays valid until the diagram
// is closed and reaped.
CVynDoc* CMainFrame::ShowDocument(std::unique_ptr<CVynDoc> doc, const std::string& title,
                                  const fs::path& path, CDiagramLayout layout) {
  auto d = std::make_unique<CDiagram>();
  d->doc = std::move(doc);
  d->title = title;
  d->path = path;
  CVynDoc* raw = d->doc.get();
  raw->m_undo.SetTitle(title);
  // The new frame follows the current window: maximised when nothing is open or the current window
  // is maximised.
  const bool maximize = !m_pMdi->currentSubWindow() || m_pMdi->currentSubWindow()->isMaximized();

  QWidget* logicView = CreateLogicView(raw, nullptr);
  QWidget* emulationView =
      CreateEmulationView(raw, nullptr, [this, raw] { return DocumentPath(*raw).parent_path(); });
  // Either view's input clicks reach the running simulation.
  for (QObject* view : {static_cast<QObject*>(logicView), static_cast<QObject*>(emulationView)}) {
    // The signal is looked up by name and connected with string-based SIGNAL/SLOT, so a view
    // without it is simply skipped and the frame needs no view header.
    QObject* target = FindCommandTarget(static_cast<QWidget*>(view));
    if (!target) target = view;
    if (target->metaObject()->indexOfSignal("simulationInputsChanged()") >= 0) {
      connect(target, SIGNAL(simulationInputsChanged()), m_pSimulation.get(),
              SLOT(OnViewInputsChanged()));
    }
  }
  if (QObject* target = FindCommandTarget(logicView)) {
    // The view contract's properties (ViewContract.h).
    target->setProperty("layoutFromDocument", layout == CDiagramLayout::document);
    target->setProperty("documentPath", QString::fromStdString(path.string()));
    target->setProperty("systemProfileFile",
                        QString::fromStdString(m_app.paths.WindowsConfigIni().string()));
  }
  if (auto* emulation = qobject_cast<CEmulationView*>(emulationView)) {
    // Undo and Redo in the emulation view are the diagram's, which the
    // editor view runs and lays out again.
    emulation->m_fnDiagramCommand = [logicView](int id) { return ViewOnCommand(logicView, id); };
  }
  d->logic = new CChildFrame(raw, ChildViewKind::logic, logicView);
  d->emulation = new CChildFrame(raw, ChildViewKind::emulation, emulationView);
  for (CChildFrame* frame : {d->logic.data(), d->emulation.data()}) {
    // Returning false keeps the frame from closing itself. The request is queued so the frame's
    // own close handler returns before the frame may be hidden or removed, and the QPointer drops
    // the request if the frame was deleted meanwhile.
    frame->m_onClose = [this](CChildFrame* f) {
      // The frame's own close asks the frame first; the frame decides.
      QMetaObject::invokeMethod(
          this,
          [this, f = QPointer<CChildFrame>(f)] {
            if (f) OnFrameCloseRequest(f);
          },
          Qt::QueuedConnection);
      return false;
    };
    m_pMdi->addSubWindow(frame);
    frame->resize(760, 520);
  }
  // The emulation view waits behind its toggle (32803).
  d->emulation->hide();
  // The reference stays valid after the move, because moving the unique_ptr does not move the
  // diagram.
  CDiagram& added = *d;
  m_diagrams.push_back(std::move(d));
  RetitleFrames(added);
  if (maximize)
    added.logic->showMaximized();
  else
    added.logic->show();
  ActivateFrame(added.logic);
  ShowMenusFor(true);
  if (!path.empty()) {
    // Stored absolute and normalised, so one file reached through different relative paths is
    // listed once; the list is written out at once.
    m_app.recent.Add(fs::absolute(path).lexically_normal().string());
    m_app.recent.Write(m_app.paths.ConfigIni());
    FillRecentFiles();
  }
  OnIdle();
  return raw;
}

void CMainFrame::RetitleDocument(CVynDoc& doc, const std::string& title) {
  CDiagram* d = Find(doc);
  // A document that is not open is ignored.
  if (!d) return;
  d->title = title;
  doc.m_undo.SetTitle(title);
  RetitleFrames(*d);
}

void CMainFrame::FinishLayout(CVynDoc& doc) {
  // Only the logic view is told to finish its layout.
  if (CDiagram* d = Find(doc); d && d->logic) ViewFinishLayout(d->logic->View());
}

void CMainFrame::DocumentChanged(CVynDoc& doc) {
  CDiagram* d = Find(doc);
  if (!d) return;
  for (CChildFrame* frame : {d->logic.data(), d->emulation.data()}) {
    if (!frame || !frame->View()) continue;
    // A scroll area paints in its viewport, a child of its own: repainting
    // the area alone would leave the picture as it was.
    frame->View()->update();
    for (QWidget* child : frame->View()->findChildren<QWidget*>()) child->update();
  }
}

void CMainFrame::StopSimulationAndMonitor(CVynDoc& doc) {
  // The runner is stopped only if it runs this document; the flag on the document is cleared
  // anyway, and m_bSimulationRunning is re-read because another document may still be running.
  if (m_pSimulation->Document() == &doc) m_pSimulation->Stop();
  doc.m_bSimulating = 0;
  if (doc.m_bMonitor) StopMonitor(doc);
  m_bSimulationRunning = m_pSimulation->IsRunning();
}

std::optional<CControllerTypeChoice> CMainFrame::AskControllerType() {
  return m_app.dialogs->AskControllerType(this);
}

bool CMainFrame::CloseActiveDiagram() {
  CVynDoc* doc = ActiveDocument();
  // True when there is nothing to close.
  return !doc || CloseDiagram(*doc, true);
}

CVynDoc* CMainFrame::ActivateOpenDocument(const fs::path& path) {
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec).lexically_normal();
  for (const auto& d : m_diagrams) {
    // fs::equivalent matches the same file through different spellings or links; on error it
    // reports false through ec, so a vanished file never matches. Unsaved diagrams are skipped.
    if (!d->path.empty() && fs::equivalent(d->path, full, ec)) {
      // The logic frame is preferred unless it is hidden.
      ActivateFrame(d->logic && !d->logic->isHidden() ? d->logic : d->emulation);
      return d->doc.get();
    }
  }
  return nullptr;
}

void CMainFrame::SaveActiveDiagram() {
  if (CVynDoc* doc = ActiveDocument()) SaveDiagram(*doc, false);
}

CVynDoc* CMainFrame::OpenFile(const fs::path& path, CDiagramOpen how) {
  if (CVynDoc* open = ActivateOpenDocument(path)) return open;
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec).lexically_normal();
  // A missing file is also taken off the recent-files list, so a stale entry does not keep
  // failing.
  if (!fs::is_regular_file(full, ec)) {
    m_app.recent.Remove(full.string());
    m_app.recent.Write(m_app.paths.ConfigIni());
    FillRecentFiles();
    Messages().ShowText("Cannot open \"" + path.string() + "\": the file does not exist.",
                        MsgIcon::error);
    return nullptr;
  }
  // The shell open and the plain open go to different loaders.
  return how == CDiagramOpen::shell ? OpenDiagramFile(*this, full) : OpenDocumentFile(*this, full);
}

bool CMainFrame::SaveDiagram(CVynDoc& doc, bool askName) {
  CDiagram* d = Find(doc);
  if (!d) return false;
  fs::path path = d->path;
  if (askName || path.empty()) {
    // An unsaved diagram suggests its title plus ".wex"; a saved one suggests its current path.
    const QString suggested =
        QString::fromStdString(path.empty() ? d->title + ".wex" : path.string());
    const QString chosen = m_app.dialogs->AskSavePath(this, suggested);
    // An empty answer means the dialog was cancelled.
    if (chosen.isEmpty()) return false;
    path = chosen.toStdString();
    // Only a name without an extension gets ".wex": "plan" becomes "plan.wex", while "plan.txt"
    // stays as it is.
    if (path.extension().empty()) path += ".wex";
  }
  const CDocFileResult result = SaveDocument(doc, path);
  // On failure the stored path and title stay unchanged.
  if (!result) {
    Messages().ShowText("Cannot save \"" + path.string() + "\": " + result.error, MsgIcon::error);
    return false;
  }
  std::error_code ec;
  d->path = fs::absolute(path, ec).lexically_normal();
  // After a save the title is the file name alone, for example "plan.wex".
  d->title = d->path.filename().string();
  doc.m_undo.SetTitle(d->title);
  RetitleFrames(*d);
  m_app.recent.Add(d->path.string());
  m_app.recent.Write(m_app.paths.ConfigIni());
  FillRecentFiles();
  return true;
}

bool CMainFrame::AskSaveChanges(CVynDoc& doc) {
  auto it = std::find_if(m_diagrams.begin(), m_diagrams.end(),
                         [&](const auto& d) { return d->doc.get() == &doc; });
  // False for a document that is not open, so CloseDiagram refuses it too.
  if (it == m_diagrams.end()) return false;
  // An unmodified document is closed without asking.
  if (!doc.m_bModified) return true;
  const std::string text = StrFormat("Save changes to %s?", (*it)->title.c_str());
  switch (Messages().ShowText(text, MsgIcon::question, MsgButtons::yesNoCancel)) {
    case MsgAnswer::yes:
      return SaveDiagram(doc, false);
    case MsgAnswer::no:
      return true;
    // Cancel, or closing the message box, keeps the diagram open.
    default:
      return false;
  }
}

bool CMainFrame::CloseDiagram(CVynDoc& doc, bool ask) {
  auto it = std::find_if(m_diagrams.begin(), m_diagrams.end(),
                         [&](const auto& d) { return d->doc.get() == &doc; });
  if (it == m_diagrams.end()) return false;
  if (ask && !AskSaveChanges(doc)) return false;
  // The simulation writes its results into the document: it ends first.
  if (m_pSimulation->Document() == &doc) m_pSimulation->Stop();
  // A monitored diagram takes the monitor loop with it; otherwise the loop
  // would go on with its mark holding every other controller command back.
  if (doc.m_bMonitor) StopMonitor(doc);
  // Moved out before the erase, so the diagram outlives its removal from the list.
  std::unique_ptr<CDiagram> d = std::move(*it);
  m_diagrams.erase(it);
  for (CChildFrame* frame : {d->logic.data(), d->emulation.data()}) {
    if (!frame) continue;
    // A detached frame can no longer queue a close request for this diagram.
    frame->m_onClose = nullptr;
    frame->hide();
    m_pMdi->removeSubWindow(frame);
  }
  // Keeps ActiveFrame from returning a frame about to be deleted.
  if (m_pActiveFrame && m_pActiveFrame->Document() == &doc) m_pActiveFrame = nullptr;
  // Deleted after the current event: the close may come from a frame's own handler.
  m_closing.push_back(std::move(d));
  // One queued reap serves every close made within the same event.
  if (!m_bReapPosted) {
    m_bReapPosted = true;
    QMetaObject::invokeMethod(this, &CMainFrame::ReapClosed, Qt::QueuedConnection);
  }
  // Activates whatever frame of the remaining diagrams ActiveFrame finds, if any.
  if (CChildFrame* next = ActiveFrame()) ActivateFrame(next);
  ShowMenusFor(!m_diagrams.empty());
  UpdateWindowTitle();
  OnIdle();
  return true;
}

void CMainFrame::ReapClosed() {
  // Reset first and swapped out first, so closes made while deleting land in a fresh m_closing and
  // post their own reap.
  m_bReapPosted = false;
  std::vector<std::unique_ptr<CDiagram>> closing;
  closing.swap(m_closing);
  for (auto& d : closing) {
    delete d->logic.data();
    // The documents are destroyed when the local vector goes out of scope, after their frames.
    delete d->emulation.data();
  }
}

void CMainFrame::OnFrameCloseRequest(CChildFrame* frame) {
  CDiagram* d = Find(*frame->Document());
  if (!d) return;
  // The other view of the same diagram, whichever of the two was asked to close.
  CChildFrame* other = frame == d->logic ? d->emulation.data() : d->logic.data();
  if (other && !other->isHidden()) {
    // Closing one of two shown views hides it, as its toggle does.
    frame->hide();
    ActivateFrame(other);
    OnIdle();
    return;
  }
  // Closing the only visible view closes the whole diagram, asking about unsaved changes first.
  CloseDiagram(*d->doc, true);
}

// ---- frame colour -----------------------------------------------------------

void CMainFrame::SetFrameBkColor(COLORREF color) {
  // An unchanged colour causes no repaint.
  if (color == m_clrFrame) return;
  m_clrFrame = color;
  ApplyFrameColor();
}

void CMainFrame::ApplyFrameColor() {
  m_pMdi->setBackground(
      QColor(GetRValue(m_clrFrame), GetGValue(m_clrFrame), GetBValue(m_clrFrame)));
  // The palette views are repainted whenever the colour is applied.
  for (CToolView* palette : m_pPalettes) palette->update();
}

// ---- progress (message 1141) ------------------------------------------------

void CMainFrame::OnProgressMessage(int kind, int count) {
  CProgressContext context;
  // Without an engine the line state and countdown keep their default values.
  if (m_pCommWnd) {
    context.commState = m_pCommWnd->m_nState;
    context.countdown = m_pCommWnd->m_nCountdown;
  }
  context.dialogExists = m_pProgressDialog != nullptr;
  context.userStartedTransfer = m_bUserStartedTransfer;
  // m_progress decides everything below from the report and this context; the frame only carries
  // out the returned actions.
  const CProgressActions a = m_progress.OnReport(kind, count, context);
  m_pPanes[kMessagePane]->setText(Tr(a.statusText));
  if (a.showDownloadCompleted) Messages().ShowText("Download completed", MsgIcon::information);
  if (a.closeLine && m_pCommWnd) m_pCommWnd->CloseLine();
  if (a.createDialog) {
    // Deleted by Qt when closed; the QPointer member then becomes null by itself.
    m_pProgressDialog = new CProgressDialog(this);
    m_pProgressDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pProgressDialog->m_onCancel = [this] {
      // Cancel aborts the running operation at once and clears the mark: a
      // posted abort would let replies already waiting send further requests
      // and report progress of an operation the user has cancelled.
      if (m_pCommWnd) m_pCommWnd->StartOperation(comm::op::kAbort);
      m_nMark = comm::mark::kNone;
      DropPendingProgress();
    };
    // The range is fixed when the dialog is made, from m_progress's range at that moment.
    m_pProgressDialog->Bar()->setRange(0, m_progress.m_nRange);
    m_pProgressDialog->PlaceOnScreen();
    m_pProgressDialog->show();
  }
  // The bar is set on every report, including the one that just created the dialog.
  if (m_pProgressDialog) m_pProgressDialog->Bar()->setValue(a.barPosition);
  // Closing comes last, after the final bar value has been set.
  if (a.closeDialog) CloseProgressDialog();
}

void CMainFrame::CloseProgressDialog() {
  if (m_pProgressDialog) {
    // The callback is cleared before closing, so the cancel handler cannot run for a dialog the
    // frame has already let go.
    m_pProgressDialog->m_onCancel = nullptr;
    m_pProgressDialog->close();
    m_pProgressDialog = nullptr;
  }
}

void CMainFrame::DropPendingProgress() {
  // Reports posted before this carry the old value and are dropped on arrival.
  ++m_nProgressEpoch;
  CloseProgressDialog();
  // The kept status is cleared too, so the next idle pass does not bring back the aborted
  // operation's text.
  m_progress.m_strLastStatus.clear();
  m_pPanes[kMessagePane]->clear();
}

// ---- hand-over and idle -------------------------------------------------------

void CMainFrame::OnHandOver(const QString& command) {
  DebugLog("CVynApp::OnDDECommand 0");
  m_strDdeCommand = command.toStdString();
  DebugLog("CVynApp::OnDDECommand end");
  // The running copy comes forward, as the guard restored it.
  if (isMinimized()) showNormal();
  // Raising and activating are skipped on the offscreen platform.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    raise();
    activateWindow();
  }
  // The command itself runs kDdeDelayMs (100 ms) later, after the window has come forward.
  QTimer::singleShot(kDdeDelayMs, this, &CMainFrame::OnRunDdeCommand);
}

void CMainFrame::OnRunDdeCommand() {
  const std::string command = std::move(m_strDdeCommand);
  // Moving leaves the member in an unspecified state; clearing makes it empty for certain.
  m_strDdeCommand.clear();
  if (const auto path = ParseOpenCommand(command)) OpenFile(*path, CDiagramOpen::shell);
  // Emitted even when the command asks for nothing or names no file.
  emit handOverDone();
}

void CMainFrame::OnIdle() {
  const CFrameState state = State();
  std::optional<int> used;
  if (CVynDoc* doc = ActiveDocument()) {
    // The block count is recomputed on every tick for the active document; with no document,
    // `used` stays empty.
    doc->m_nBlocksUsed = doc->CountBlocksUsed();
    used = doc->m_nBlocksUsed;
  }
  const bool paneEnabled = BlockPaneEnabled(state);
  QLabel* pane = m_pPanes[kBlocksPane];
  pane->setEnabled(paneEnabled);
  const QString text = Tr(BlockPaneText(paneEnabled, used));
  if (pane->text() != text) {
    pane->setText(text);
    // The pane is widened to its text.
    pane->setMinimumWidth(std::max(pane->minimumWidth(), pane->sizeHint().width()));
  }
  const QString message = Tr(IdleMessageText(m_progress.m_strLastStatus));
  // The label is set only when its text differs, so an unchanged message is not set again every
  // tick.
  if (m_pPanes[kMessagePane]->text() != message) m_pPanes[kMessagePane]->setText(message);
  UpdateCommandUi();
}

// ---- window events ----------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A write cut off leaves the controller with half a program: ask first,
  // as for a modified diagram.
  const bool writing =
      m_pCommWnd && m_nMark == comm::mark::kWrite && m_pCommWnd->m_nState != comm::state::kIdle;
  if (writing && Messages().ShowText(texts::kCloseDuringWrite, MsgIcon::question,
                                     MsgButtons::yesNo) != MsgAnswer::yes) {
    event->ignore();
    return;
  }
  // Documents() copies the pointers first, because CloseDiagram erases from m_diagrams. If the
  // user keeps one diagram open, the window stays open, and the diagrams closed before it stay
  // closed.
  for (CVynDoc* doc : Documents()) {
    if (!CloseDiagram(*doc, true)) {
      event->ignore();
      return;
    }
  }
  // The recent-files list is written once more as the window closes.
  m_app.recent.Write(m_app.paths.ConfigIni());
  if (m_pCommWnd) m_pCommWnd->CloseLine();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Any URLs are accepted at drag time; the drop then opens only local files.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) OpenFile(url.toLocalFile().toStdString());
  event->acceptProposedAction();
}

}  // namespace nuvel
