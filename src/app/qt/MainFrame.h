#pragma once
// CMainFrame, the multi-document frame: the diagram windows in an
// MDI area, the menus of the frame with and without documents, the standard
// and controller toolbars, the "WorkBox" dock with the four block palette
// pages, the status bar's four panes, the current-operation mark and the
// enabling of the commands, the language menu, the frame colour, the logic
// and emulation view toggles, and the progress reports of the communication
// engine (message 1141).
//
// Commands the frame does not own go to the active diagram view. A view
// widget takes part through its meta-object, so the frame needs no header of
// the editor's widgets (see DiagramViews.h for the contract).

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppPaths.h"
#include "app/Diagrams.h"
#include "app/FrameCommands.h"
#include "app/FrameTitle.h"
#include "app/ProgressReport.h"
#include "app/RecentFiles.h"
#include "app/qt/FrameLink.h"
#include "app/qt/ProgressDialog.h"
#include "doc/DocHost.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;

namespace nuvel {

namespace comm {
class CCommWnd;
struct CPortEntry;
}  // namespace comm
class CChildFrame;
class CFrameCommHost;
class CFramePrinting;
class CFrameSimulation;
class CVYNCoreRule;
class CFrameDialogs;
class CProgressDialog;
class CToolView;
struct CMenuEntry;

// What the application hands its main frame.
struct CAppContext {
  CAppPaths paths;
  CAppConfig config;
  CRecentFiles recent;
  CMessageHost* messages = nullptr;
  CFrameDialogs* dialogs = nullptr;
  // The controller link's library; none: the serial link over the port table.
  CommLibraryFactory makeCommLibrary;
};

// The program's own picture: a small relay with a diagram line, drawn by code.
QIcon MakeAppIcon();

class CMainFrame : public QMainWindow, public CDiagramWindows, public CDocHost {
  Q_OBJECT
 public:
  // Status bar panes, left to right.
  enum Pane { kMessagePane = 0, kBlocksPane = 1, kCtrlPane = 2, kShiftPane = 3 };
  static constexpr COLORREF kDefaultFrameColor = 0x808040;  // red 64, green 128, blue 128
  static constexpr int kIdleMs = 200;
  static constexpr int kDdeDelayMs = 100;

  explicit CMainFrame(CAppContext& app, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // ---- CDiagramWindows
  int OpenDiagramCount() const override { return static_cast<int>(m_diagrams.size()); }
  CVynDoc* ActiveDocument() override;
  bool CloseActiveDiagram() override;
  CVynDoc* ActivateOpenDocument(const std::filesystem::path& path) override;
  void StopSimulationAndMonitor(CVynDoc& doc) override;
  std::optional<CControllerTypeChoice> AskControllerType() override;
  CVynDoc* ShowDocument(std::unique_ptr<CVynDoc> doc, const std::string& title,
                        const std::filesystem::path& path, CDiagramLayout layout) override;
  void DocumentChanged(CVynDoc& doc) override;
  void FinishLayout(CVynDoc& doc) override;
  void SaveActiveDiagram() override;
  void SetTerminalCount(int count) override { m_nTerminalCount = count; }
  CDocHost& DocHost() override { return *this; }

  // ---- CDocHost
  COLORREF GetFrameBkColor() const override { return m_clrFrame; }
  void SetFrameBkColor(COLORREF color) override;
  CMessageHost& Messages() override;
  void SetPrintWorkingType(int pageSizeType) override;
  std::filesystem::path UndoFolder() const override { return m_app.paths.UndoFolder(); }

  // ---- commands
  // Runs a command as its menu item or toolbar button does. `documentMenu`
  // picks the document menu's meaning of a number both menus use (32798).
  void OnCommand(int id, bool documentMenu = false);
  // What the command's item shows now.
  CCommandUi CommandUi(int id, bool documentMenu = false) const;
  CCommandUi CommandUi(int id, bool documentMenu, const CFrameState& state) const;
  // Brings every menu item and button up to date.
  void UpdateCommandUi();
  QAction* Action(int id, bool documentMenu = false) const;
  CFrameState State() const;

  // ---- files
  // Opens a diagram file (or activates its window when it is open already);
  // only the shell's open makes room by closing the active diagram.
  CVynDoc* OpenFile(const std::filesystem::path& path, CDiagramOpen how = CDiagramOpen::plain);
  bool SaveDiagram(CVynDoc& doc, bool askName);
  // Closes a diagram, asking first whether to save a modified one; false
  // when the user kept it open.
  bool CloseDiagram(CVynDoc& doc, bool ask = true);
  // "Save changes to ...?" for a modified diagram: false when the user
  // cancels or the save fails.
  bool AskSaveChanges(CVynDoc& doc);
  std::vector<CVynDoc*> Documents() const;
  // Gives a document a new title (its frames and undo snapshots follow).
  void RetitleDocument(CVynDoc& doc, const std::string& title);
  std::string DocumentTitle(const CVynDoc& doc) const;
  std::filesystem::path DocumentPath(const CVynDoc& doc) const;

  // ---- messages
  // Application message 1 from the block palette: kept, then command 32769 to the active view.
  void OnPaletteMessage(int wParam, int lParam);
  // Message 1141: a progress report of the communication engine.
  void OnProgressMessage(int kind, int count);
  // A later start's command (`[open("path")]` or empty), as the DDE open was.
  void OnHandOver(const QString& command);

 signals:
  // A handed-over command has been carried out (or found to ask for nothing).
  void handOverDone();

 public:
  // The idle pass: block count, kept status text, command states.
  void OnIdle();

  // ---- parts, for the application and tests
  QMdiArea* MdiArea() const { return m_pMdi; }
  QDockWidget* WorkBox() const { return m_pWorkBox; }
  QTabWidget* PaletteTabs() const { return m_pPaletteTabs; }
  CToolView* Palette(int group) const { return m_pPalettes.at(group); }
  QToolBar* StandardBar() const { return m_pStandardBar; }
  QToolBar* ControllerBar() const { return m_pControllerBar; }
  QLabel* PaneLabel(Pane pane) const { return m_pPanes.at(pane); }
  QMenuBar* FrameMenuBar() const;
  // The visible top-level menus, by title.
  std::vector<QMenu*> VisibleMenus() const;
  CChildFrame* LogicFrame(const CVynDoc& doc) const;
  CChildFrame* EmulationFrame(const CVynDoc& doc) const;
  CChildFrame* ActiveFrame() const;
  void ActivateFrame(CChildFrame* frame);
  CProgressDialog* ProgressDialog() const { return m_pProgressDialog; }
  comm::CCommHost& CommHost();
  // The communication engine the frame made at its start; the line counts
  // as closed without one.
  comm::CCommWnd* CommWindow() const { return m_pCommWnd; }
  void SetCommWindow(comm::CCommWnd* wnd) { m_pCommWnd = wnd; }
  // The compiler object that holds the program image of writes and reads.
  CVYNCoreRule& CompilerObject() { return *m_pRule; }
  // Builds the diagram's program image and posts the write to the engine
  // (the Compiling window's Download, or the write command at once).
  void StartProgramWrite(CVynDoc& doc);
  // The write command on a diagram: its checks, then the Compiling window
  // (built-in languages) or the write at once.
  void WriteProgram(CVynDoc& doc);

  CAppContext& App() { return m_app; }
  // The printing commands and their back end.
  CFramePrinting& Printing() { return *m_pPrinting; }
  // The Simulation command's runner.
  CFrameSimulation& Simulation() { return *m_pSimulation; }
  int TerminalCount() const { return m_nTerminalCount; }

  // The frame state that other parts of the program use.
  int m_nMark = 0;  // current-operation mark
  int m_nPaletteWParam = 0;
  int m_nPaletteLParam = 0;
  bool m_bSimulationRunning = false;
  bool m_bUserStartedTransfer = false;
  bool m_bVerifyAfterWrite = false;  // "Verify after write" in the Controller menu
  CProgressState m_progress;
  CReadBackRequest m_readBack;
  std::string m_strDdeCommand;  // a hand-over waiting for the next tick

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct CDiagram;

  // Building (MainFrameBars.cpp).
  void CreateActions();
  QAction* MakeAction(int id, const char* text, bool documentMenu);
  void BuildMenus(std::span<const CMenuEntry> entries, bool documentMenu);
  void CreateToolbars();
  void CreateStatusBar();
  void CreateWorkBox();
  void FillWindowMenu(QMenu* menu);
  void FillRecentFiles();
  void ShowMenusFor(bool documentOpen);
  // The Edit menu's emulation view items show only while that view is active.
  void ShowEmulationViewItems(bool shown);

  // Commands (MainFrameCommands.cpp).
  bool RouteToView(int id);
  std::optional<CCommandUi> ViewCommandUi(int id) const;
  void NotAvailable(const char* what);
  void OnFileOpen();
  void OnRecentFile(int index);
  void OnLanguage(int id);
  void OnFrameColor();
  void OnHelp();
  void ToggleView(ChildViewKind kind);
  void OnRunDdeCommand();
  void CreateSimulation();

  // The transfer file (MainFrameTransfer.cpp).
  void OnExportTransfer();
  void OnImportTransfer();

  // The controller link (MainFrameLink.cpp).
  void CreateLink();
  void OnConfiguration();
  void OnDisconnect();
  void OnReadProgram();
  void OnWriteProgram();
  void OnRunStop(bool run);
  // Application message 3 with 0: the read finished, the diagram is built.
  void OnReadFinished();
  bool OnNewReadDocument(int inputs, int outputs);

  // The controller and voice module commands (MainFrameController.cpp):
  // false for a command that is not one of them.
  bool OnControllerCommand(int id, bool changeTime);
  // Application message 3 with 2 and 1: diagnosis and monitor data ready.
  void OnDiagnosisData();
  void OnMonitorData();
  void ToggleMonitor();
  // Switching the monitor off: the engine's loop aborted, the document no
  // longer monitored, the mark back to 0 and the blocks' live states reset.
  void StopMonitor(CVynDoc& doc);
  void OnSummerTime();
  bool m_bDiagnosisPending = false;  // the view's diagnosis flag
  QTimer* m_pDiagnosisWatchdog = nullptr;
  int m_nDiagnosisElapsedMs = 0;
  // The port table: the machine's serial devices, then config.ini's ports
  // and NUVEL_EXTRA_PORT.
  std::vector<comm::CPortEntry> PortTable() const;

  // Diagrams (MainFrame.cpp).
  CDiagram* Find(const CVynDoc& doc) const;
  CDiagram* ActiveDiagram() const;
  void RetitleFrames(CDiagram& d);
  void OnSubWindowActivated(QMdiSubWindow* window);
  void OnFrameCloseRequest(CChildFrame* frame);
  void ReapClosed();
  void ApplyFrameColor();
  void CloseProgressDialog();
  // After an abort: reports the engine posted before it are dropped when they
  // arrive, so none of them brings back a progress dialog or a "Reading"
  // text for an operation that no longer runs.
  void DropPendingProgress();
  void UpdateWindowTitle();

  friend class CFrameCommHost;

  CAppContext& m_app;
  std::unique_ptr<CFrameCommHost> m_pCommHost;
  std::unique_ptr<CVYNCoreRule> m_pRule;
  std::unique_ptr<CFrameLink> m_pLink;  // goes before the host and the compiler object
  std::unique_ptr<CFramePrinting> m_pPrinting;
  std::unique_ptr<CFrameSimulation> m_pSimulation;
  comm::CCommWnd* m_pCommWnd = nullptr;
  COLORREF m_clrFrame = kDefaultFrameColor;
  int m_nTerminalCount = 0;

  QMdiArea* m_pMdi = nullptr;
  QDockWidget* m_pWorkBox = nullptr;
  QTabWidget* m_pPaletteTabs = nullptr;
  std::vector<CToolView*> m_pPalettes;
  QToolBar* m_pStandardBar = nullptr;
  QToolBar* m_pControllerBar = nullptr;
  std::vector<QLabel*> m_pPanes;
  std::vector<QMenu*> m_frameMenus;     // resource 122
  std::vector<QMenu*> m_documentMenus;  // resource 123
  std::vector<QMenu*> m_recentMenus;    // where the recent files are listed
  std::map<int, QAction*> m_actions;    // by command number
  // Items of the document menu whose number the frame menu uses with another
  // text or meaning (32798 "Change Kavo Wexl Time", 32834 "Set Frame Window
  // BK-Color"), by command number.
  std::map<int, QAction*> m_documentActions;
  std::vector<QAction*> m_recentActions;
  QTimer* m_pIdleTimer = nullptr;
  QPointer<CChildFrame> m_pActiveFrame;
  QPointer<CProgressDialog> m_pProgressDialog;
  int m_nProgressEpoch = 0;  // grows with every abort; a report carries the value of its posting

  std::vector<std::unique_ptr<CDiagram>> m_diagrams;
  std::vector<std::unique_ptr<CDiagram>> m_closing;  // frames and documents to delete
  bool m_bReapPosted = false;
};

}  // namespace nuvel
