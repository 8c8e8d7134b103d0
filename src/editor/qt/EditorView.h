#pragma once
// The editor view's window: a scroll area whose viewport shows the diagram
// of one document. It owns the CVynView (all the behaviour) and implements
// its CViewHost: painting double-buffered into an image through the QPainter
// draw context, scroll sizes and position, Qt mouse and key events turned
// into the plain structs of editor/ViewInput.h, cursors, mouse capture,
// window timers by number, the pin tooltip, the colour dialog and the
// system profile. No rule of the editor is decided here: CVynView holds them.

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "editor/ViewHost.h"
#include "editor/VynView.h"

namespace nuvel {

class CVynDoc;

// Dynamic properties the main frame may set on the view without including
// this header (the frame's view contract, app/qt/ViewContract.h):
// a diagram opened from a file or read back from the controller keeps its own
// window on layout (bool, set before the layout timer fires);
constexpr const char* kLayoutFromDocumentProperty = "layoutFromDocument";
// the document's path, shown in the print label (string);
constexpr const char* kDocumentPathProperty = "documentPath";
// the file that stands for "Config.ini" of the system folder (string);
constexpr const char* kSystemProfileProperty = "systemProfileFile";
// before command 32769 (start placing): the palette's mode and type code (int).
constexpr const char* kPaletteModeViewProperty = "paletteMode";
constexpr const char* kPaletteTypeViewProperty = "paletteType";

class CEditorView : public QAbstractScrollArea, public CViewHost {
  Q_OBJECT
 public:
  explicit CEditorView(CVynDoc& doc, QWidget* parent = nullptr);
  ~CEditorView() override;

  CVynView& View() { return *m_pView; }
  const CVynView& View() const { return *m_pView; }
  CVynDoc& Document() const { return m_doc; }

  // The view's initial update (scroll sizes, pin labels, timer 1 for the
  // layout). Runs once, at the latest when the widget is first shown; a
  // creator that wants the layout to wait less may call it earlier.
  void InitialUpdate();
  bool IsInitialised() const { return m_bInitialised; }

  // A diagram opened from a file or read back from the controller keeps its
  // own window on layout; set before the layout timer fires.
  void SetLoadedFromFile(bool loaded, const std::string& path = {});

  // Message boxes of the view; the creator gives the view its message boxes
  // (CreateLogicView: the shell's), without them messages are dropped.
  void SetMessageHost(std::unique_ptr<CMessageHost> host);

  // The main frame's view contract (app/qt/ViewContract.h): runs a command
  // of the view (false when the view does not handle it), and tells whether
  // a command is enabled (kEnabled) and checked (kChecked), -1 when the view
  // does not know it.
  static constexpr int kEnabled = 1;
  static constexpr int kChecked = 2;
  Q_INVOKABLE bool OnCommand(int id);
  Q_INVOKABLE int CommandState(int id);
  // The selection the write command's checks report failing blocks in.
  Q_INVOKABLE void ClearSelection();
  Q_INVOKABLE void SelectBlock(int midRelay);
  // The main frame starts and ends the simulation's mode 100 through this.
  Q_INVOKABLE void SetSimulating(bool on);
  // Shows the view's diagram laid out now rather than after the layout timer.
  Q_INVOKABLE void FinishLayout();

  // Renders the client area as the next paint would show it.
  QImage RenderClient();
  // The canvas rectangle in view, in canvas units.
  QRect VisibleCanvas() const;

  // ---- hooks set by the creator
  // Writes one integer into "Config.ini" of the system folder (the app's
  // path map knows where that is). Without it the write is dropped.
  std::function<void(const std::string& section, const std::string& key, int value)>
      m_fnWriteSystemProfileInt;
  // Replaces the colour dialog (tests).
  std::function<std::optional<COLORREF>(const std::string& title, COLORREF initial)>
      m_fnChooseColor;
  std::function<void()> m_fnRelayoutEmulation;
  std::function<void(const std::vector<CTerminalState>&)> m_fnPublishTerminalStates;
  // Repaints every view of the document; without it only this one.
  std::function<void()> m_fnUpdateAllViews;
  // Shows a context menu at a global screen position; without it none is shown.
  std::function<void(ViewMenu menu, QPoint global)> m_fnShowContextMenu;
  // Replace the "Change Block Number" and search dialogs (tests).
  std::function<std::optional<int>(int current)> m_fnAskBlockNumber;
  std::function<std::optional<std::string>(bool byNumber)> m_fnAskSearchText;
  // Replaces the block property dialog (tests).
  std::function<bool(CBlockObj& block)> m_fnEditBlockProperties;
  // Replaces the "Analog data" dialog (tests).
  std::function<std::optional<double>(double volts)> m_fnAskAnalogData;

  // ---- CViewHost
  void Invalidate() override;
  CRect GetClientRect() const override;
  CPoint GetScrollPosition() const override;
  void ScrollToPosition(CPoint pos) override;
  void SetScrollSizes(CSize canvas) override;
  void MoveCursorBy(int dx, int dy) override;
  void SetCursor(ViewCursor cursor) override;
  void SetCapture(bool capture) override;
  void StartTimer(int id, int periodMs) override;
  void KillTimer(int id) override;
  void SetTooltipText(const std::string& text) override;
  CMessageHost& Messages() override;
  std::optional<COLORREF> ChooseColor(const std::string& title, COLORREF initial) override;
  void WriteSystemProfileInt(const std::string& section, const std::string& key,
                             int value) override;
  void RelayoutEmulation() override;
  void PublishTerminalStates(const std::vector<CTerminalState>& states) override;
  void UpdateAllViews() override;
  void ShowContextMenu(ViewMenu menu, CPoint point) override;
  CClipboardHost& Clipboard() override;
  std::optional<int> AskBlockNumber(int current) override;
  std::optional<int> AskLineNumber(int current) override;
  std::optional<std::string> AskSearchText(bool byNumber) override;
  void OpenPinPopup(CBlockObj& block, int pin) override;
  bool EditBlockProperties(CBlockObj& block) override;
  std::optional<double> AskAnalogData(double volts) override;
  void SimulationInputsChanged() override;

  // What the host shows, for tests.
  ViewCursor CurrentCursor() const { return m_cursor; }
  bool IsCaptured() const { return m_bCaptured; }
  const std::string& TooltipText() const { return m_strTooltip; }
  bool IsTimerRunning(int id) const { return m_timers.count(id) != 0; }
  CSize ScrollSizes() const { return m_sizeScroll; }

 signals:
  // The user changed an input or a P value of the running simulation.
  void simulationInputsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void UpdateScrollBars();
  void Render(QImage& image);
  void ShowTooltip();
  void ApplyProperties();

  CVynDoc& m_doc;
  std::unique_ptr<CVynView> m_pView;
  std::unique_ptr<CMessageHost> m_pMessages;
  QImage m_buffer;
  CSize m_sizeScroll;
  ViewCursor m_cursor = ViewCursor::arrow;
  bool m_bCaptured = false;
  bool m_bGrabbed = false;
  bool m_bInitialised = false;
  bool m_bHover = false;
  std::map<int, int> m_timers;  // view timer number -> Qt timer id
  std::string m_strTooltip;
  std::string m_strTooltipShown;
  QTimer m_tipDelay;
};

}  // namespace nuvel
