// The main frame's commands: what each does and when it is enabled.

#include <QAction>
#include <QDockWidget>
#include <QFontDatabase>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "app/AppTexts.h"
#include "app/Language.h"
#include "app/qt/ChildFrame.h"
#include "app/qt/FrameDialogs.h"
#include "app/qt/FramePrinting.h"
#include "app/qt/FrameSimulation.h"
#include "app/qt/MainFrame.h"
#include "app/qt/QtText.h"
#include "app/qt/ViewContract.h"
#include "base/CommandIds.h"
#include "comm/CommWnd.h"
#include "doc/VynDoc.h"
#include "print/qt/QtPrintLibrary.h"

namespace nuvel {

namespace {

// What the installed fonts can show, for the language menu's refusals.
CScriptSupport InstalledScripts() {
  // Chinese counts as supported if either a Simplified or a Traditional font family exists.
  CScriptSupport support;
  support.chinese = !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty() ||
                    !QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty();
  support.cyrillic = !QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty();
  return support;
}

}  // namespace

// Takes one snapshot of everything the command rules read, so a whole UpdateCommandUi pass sees
// the same state. The view fields stay at their defaults without an active frame. It needs the
// work box and the toolbars already created.
CFrameState CMainFrame::State() const {
  CFrameState s;
  s.lineOpen = m_pCommWnd && m_pCommWnd->m_bLinkOpen;
  s.mark = m_nMark;
  s.documentOpen = !m_diagrams.empty();
  s.simulating = m_bSimulationRunning;
  CChildFrame* frame = ActiveFrame();
  if (frame) {
    const CVynDoc& doc = *frame->Document();
    // The active document's own simulation flag also counts as simulating.
    s.simulating = s.simulating || doc.m_bSimulating;
    s.monitoring = doc.m_bMonitor != 0;
    s.documentViewActive = true;
    s.editorViewActive = frame->Kind() == ChildViewKind::logic;
    const CChildFrame* logic = LogicFrame(doc);
    const CChildFrame* emulation = EmulationFrame(doc);
    s.logicViewShown = logic && !logic->isHidden();
    s.emulationViewShown = emulation && !emulation->isHidden();
  }
  s.workBoxShown = !m_pWorkBox->isHidden();
  s.controllerToolbarShown = !m_pControllerBar->isHidden();
  s.languageIndex = m_app.config.m_nLanguage;
  s.verifyAfterWrite = m_bVerifyAfterWrite;
  return s;
}

// Asks the active view about a command. A negative state means the view does not handle it and
// gives nullopt. Otherwise the two flag bits become enabled and checked, with no text.
std::optional<CCommandUi> CMainFrame::ViewCommandUi(int id) const {
  CChildFrame* frame = ActiveFrame();
  if (!frame) return std::nullopt;
  const int state = ViewCommandState(frame->View(), id);
  if (state < 0) return std::nullopt;
  return CCommandUi{(state & kViewCommandEnabled) != 0, (state & kViewCommandChecked) != 0, {}};
}

CCommandUi CMainFrame::CommandUi(int id, bool documentMenu) const {
  return CommandUi(id, documentMenu, State());
}

// Checks the rules in order: the document menu's change-time item, then the frame rules, then the
// frame's fixed cases, then the active view. Anything left is disabled.
CCommandUi CMainFrame::CommandUi(int id, bool documentMenu, const CFrameState& s) const {
  const bool changeTime = documentMenu && id == cmd::kChangeTime;
  if (changeTime) return ChangeTimeUi(s);
  {
    if (const auto ui = FrameCommandUi(id, s)) {
      CCommandUi result = *ui;
      // The editor view's controller commands need an active editor view.
      // Write, run and stop the frame runs for it unless the view offers
      // them itself; then the view's own rules come on top.
      if (result.enabled &&
          (id == cmd::kRun || id == cmd::kStop || id == cmd::kPcToWexl || id == cmd::kDiagnosis)) {
        const auto view = ViewCommandUi(id);
        result.enabled = s.editorViewActive && (!view || view->enabled);
      }
      return result;
    }
  }
  switch (id) {
    case cmd::kFileNew:
    case cmd::kFileOpen:
    case cmd::kAppExit:
    case cmd::kAppAbout:
    case cmd::kHelp:
      return {true, false, {}};
    case cmd::kFileClose:
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
    case cmd::kWindowCascade:
    case cmd::kWindowTileHorz:
    case cmd::kWindowTileVert:
    case cmd::kWindowArrange:
      // These need at least one document open.
      return {s.documentOpen, false, {}};
    case cmd::kViewToolbar:
      return {true, !m_pStandardBar->isHidden(), {}};
    case cmd::kExportLad:
    case cmd::kImportLad:
      // These need the editor view active and no simulation running.
      return {s.editorViewActive && !s.simulating, false, {}};
    case cmd::kViewStatusBar:
      return {true, !statusBar()->isHidden(), {}};
    default:
      break;
  }
  // Everything else belongs to the active view: disabled without one, and
  // until the view offers the command.
  if (const auto view = ViewCommandUi(id)) return *view;
  return {false, false, {}};
}

// Applies one snapshot to every action and calls the setters only on a change. Checked state is
// applied only to checkable actions, and the text only when a rule supplies one. The emulation
// items show when the active view is a document view that is not the editor.
void CMainFrame::UpdateCommandUi() {
  const CFrameState state = State();
  auto update = [this, &state](QAction* a, int id, bool documentMenu) {
    const CCommandUi ui = CommandUi(id, documentMenu, state);
    if (a->isEnabled() != ui.enabled) a->setEnabled(ui.enabled);
    if (a->isCheckable() && a->isChecked() != ui.checked) a->setChecked(ui.checked);
    if (ui.text) {
      const QString text = Tr(*ui.text);
      if (a->text() != text) a->setText(text);
    }
  };
  for (const auto& [id, action] : m_actions) update(action, id, false);
  for (const auto& [id, action] : m_documentActions) update(action, id, true);
  ShowEmulationViewItems(state.documentViewActive && !state.editorViewActive);
}

// Returns false with no active frame. Otherwise it returns whether the view handled the command.
bool CMainFrame::RouteToView(int id) {
  CChildFrame* frame = ActiveFrame();
  return frame && ViewOnCommand(frame->View(), id);
}

void CMainFrame::NotAvailable(const char* what) {
  Messages().ShowText(std::string(what) + " is not available in this version of Nuvel yet.",
                      MsgIcon::information);
}

// Checks the command again because shortcuts and other senders bypass the menu's disabled state.
// kAppExit always goes through. Language commands and refused commands return before OnIdle.
void CMainFrame::OnCommand(int id, bool documentMenu) {
  // A disabled command does nothing, whoever sends it.
  if (!CommandUi(id, documentMenu).enabled && id != cmd::kAppExit) return;
  const bool changeTime = documentMenu && id == cmd::kChangeTime;
  // The change-time item is kept out of the language lookup.
  if (!changeTime && FindLanguageByCommand(id)) {
    OnLanguage(id);
    return;
  }
  switch (id) {
    case cmd::kFileNew:
      FileNew(*this, m_readBack);
      break;
    case cmd::kFileOpen:
      OnFileOpen();
      break;
    case cmd::kFileClose:
      CloseActiveDiagram();
      break;
    case cmd::kFileSave:
    case cmd::kFileSaveAs:
      if (CVynDoc* doc = ActiveDocument()) SaveDiagram(*doc, id == cmd::kFileSaveAs);
      break;
    case cmd::kAppExit:
      close();
      break;
    case cmd::kAppAbout:
      m_app.dialogs->ShowAbout(this);
      break;
    case cmd::kHelp:
    case cmd::kHelpContents:
      OnHelp();
      break;
    case cmd::kWorkBox:
    case cmd::kAccessoriseToolbar:
      // Both commands toggle the same dock.
      m_pWorkBox->setVisible(m_pWorkBox->isHidden());
      break;
    case cmd::kControllerToolbar:
      m_pControllerBar->setVisible(m_pControllerBar->isHidden());
      break;
    case cmd::kViewToolbar:
      m_pStandardBar->setVisible(m_pStandardBar->isHidden());
      break;
    case cmd::kViewStatusBar:
      statusBar()->setVisible(statusBar()->isHidden());
      break;
    case cmd::kLogicView:
      ToggleView(ChildViewKind::logic);
      break;
    case cmd::kEmulationView:
      ToggleView(ChildViewKind::emulation);
      break;
    case cmd::kFrameColor:
      OnFrameColor();
      break;
    case cmd::kWindowCascade:
      m_pMdi->cascadeSubWindows();
      break;
    case cmd::kWindowTileHorz:
    case cmd::kWindowTileVert:
    case cmd::kWindowArrange:
      m_pMdi->tileSubWindows();
      break;
    case cmd::kConfiguration:
      OnConfiguration();
      break;
    case cmd::kDisconnect:
      OnDisconnect();
      break;
    case cmd::kVerifyAfterWrite:
      m_bVerifyAfterWrite = !m_bVerifyAfterWrite;
      break;
    case cmd::kReadFromController:
    case cmd::kWexlToPc:
      OnReadProgram();
      break;
    case cmd::kPcToWexl:
    case cmd::kRun:
    case cmd::kStop:
      // The view runs them when it offers them; the frame otherwise.
      if (RouteToView(id)) break;
      if (id == cmd::kPcToWexl)
        OnWriteProgram();
      else
        OnRunStop(id == cmd::kRun);
      break;
    case cmd::kPrint:
    case cmd::kPrintPreview:
    case cmd::kPrintLabel:
    case cmd::kPageSize:
    case cmd::kPageSetup:
    case cmd::kPrintSetup:
      m_pPrinting->OnCommand(id);
      break;
    case cmd::kSimulation:
      if (CVynDoc* doc = ActiveDocument()) m_pSimulation->Toggle(*doc);
      break;
    case cmd::kExportLad:
      OnExportTransfer();
      break;
    case cmd::kImportLad:
      OnImportTransfer();
      break;
    default:
      // The controller commands come next. OnControllerCommand handles none without a
      // communication window. Then the view gets the command, and only then does the user see a
      // message.
      if (OnControllerCommand(id, changeTime)) break;
      if (!RouteToView(id)) NotAvailable("This command");
      break;
  }
  OnIdle();
}

void CMainFrame::OnFileOpen() {
  const QString path = m_app.dialogs->AskOpenPath(this);
  if (!path.isEmpty()) OpenFile(path.toStdString());
}

// Checks the index against the current list. The path is copied first so it does not depend on the
// list while OpenFile runs.
void CMainFrame::OnRecentFile(int index) {
  const auto& files = m_app.recent.Files();
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const std::string path = files[index];
  OpenFile(path);
}

void CMainFrame::OnLanguage(int id) {
  const CLanguageInfo* language = FindLanguageByCommand(id);
  if (!language) return;
  // When ChooseLanguage returns true, the window closes through a queued call, after this handler
  // has returned.
  if (ChooseLanguage(language->index, InstalledScripts(), m_app.config, m_app.paths.ConfigIni(),
                     Messages()))
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// A cancelled dialog changes nothing. Otherwise the colour applies to the frame and the MDI area
// repaints. The active document also stores it, is marked modified and is redrawn.
void CMainFrame::OnFrameColor() {
  const auto chosen = m_app.dialogs->ChooseColor(this, Tr(texts::kFrameColorTitle), m_clrFrame);
  if (!chosen) return;
  SetFrameBkColor(*chosen);
  m_pMdi->update();
  if (CVynDoc* doc = ActiveDocument()) {
    doc->m_clrFrameBk = *chosen;
    doc->SetModifiedFlag();
    DocumentChanged(*doc);
  }
}

void CMainFrame::OnHelp() {
  const auto file = m_app.paths.FindProgramFile(texts::kHelpFile);
  // Kept on purpose: a missing help file is said in the status bar rather
  // than ignored, so the command never seems to do nothing.
  if (file.empty()) {
    m_progress.m_strLastStatus.clear();
    statusBar()->showMessage(
        Tr("The help file \"%1\" is not installed.").arg(QString::fromLatin1(texts::kHelpFile)),
        5000);
    return;
  }
  // If no program opens the file, an error names it.
  if (!m_app.dialogs->OpenUrl(QUrl::fromLocalFile(QString::fromStdString(file.string()))))
    Messages().ShowText("No program to show \"" + file.string() + "\" was found.", MsgIcon::error);
}

// Shows and activates a hidden view. A visible view is hidden, and the other view is activated if
// it is showing.
void CMainFrame::ToggleView(ChildViewKind kind) {
  CVynDoc* doc = ActiveDocument();
  if (!doc) return;
  CChildFrame* frame = kind == ChildViewKind::logic ? LogicFrame(*doc) : EmulationFrame(*doc);
  CChildFrame* other = kind == ChildViewKind::logic ? EmulationFrame(*doc) : LogicFrame(*doc);
  if (!frame) return;
  if (frame->isHidden()) {
    frame->show();
    ActivateFrame(frame);
    return;
  }
  frame->hide();
  if (other && !other->isHidden()) {
    ActivateFrame(other);
    return;
  }
  // Both views hidden: the document closes; kept open, its view comes back.
  if (!CloseDiagram(*doc, true)) ActivateFrame(frame);
}

// Gives the simulation three callbacks. editorViews returns the logic frame's command target as a
// list of zero or one widget. redraw repaints the document. stateChanged copies the running flag
// that State reads and refreshes the commands.
void CMainFrame::CreateSimulation() {
  CFrameSimulation::CViews views;
  views.editorViews = [this](const CVynDoc& doc) {
    std::vector<QWidget*> found;
    if (CChildFrame* logic = LogicFrame(doc)) {
      if (QObject* target = FindCommandTarget(logic->View())) {
        if (auto* widget = qobject_cast<QWidget*>(target)) found.push_back(widget);
      }
    }
    return found;
  };
  views.redraw = [this](CVynDoc& doc) { DocumentChanged(doc); };
  views.stateChanged = [this] {
    m_bSimulationRunning = m_pSimulation->IsRunning();
    UpdateCommandUi();
  };
  m_pSimulation = std::make_unique<CFrameSimulation>(std::move(views), this);
}

// Both values are stored even without an active logic view. With one, they are set as properties
// on its command target before the place-block command is sent.
void CMainFrame::OnPaletteMessage(int wParam, int lParam) {
  m_nPaletteWParam = wParam;
  m_nPaletteLParam = lParam;
  CChildFrame* frame = ActiveFrame();
  if (!frame || frame->Kind() != ChildViewKind::logic) return;
  if (QObject* target = FindCommandTarget(frame->View())) {
    target->setProperty(kPaletteModeProperty, wParam);
    target->setProperty(kPaletteTypeProperty, lParam);
    ViewOnCommand(frame->View(), cmd::kPlaceBlock);
  }
}

void CMainFrame::SetPrintWorkingType(int pageSizeType) {
  m_pPrinting->Library().SetWorkingType(pageSizeType);
}

}  // namespace nuvel
