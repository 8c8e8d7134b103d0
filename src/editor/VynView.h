#pragma once
// The editor view of one diagram: canvas and scrolling, the page sheet and
// the active window, display colours, zoom, the initial layout, painting,
// and the shared state of the editing modes (`m_nMode` and its handlers,
// selection, cursors, tooltips). The gestures themselves are mode classes in
// editor/modes. The window around it is a CViewHost.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "editor/EditSelection.h"
#include "editor/EditTransaction.h"
#include "editor/PinTooltips.h"
#include "editor/ViewHost.h"
#include "editor/ViewInput.h"
#include "editor/modes/ViewMode.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

class CVynDoc;

class CVynView {
 public:
  static constexpr int kLayoutTimer = 1;
  static constexpr int kLayoutDelayMs = 100;
  static constexpr CSize kInitialCanvas{3360, 2355};
  static constexpr COLORREF kHighlight = 0xFF00FF;
  static constexpr COLORREF kStateOn = 0x0000FF;
  static constexpr COLORREF kBandColor = 0x000080;
  static constexpr const char* kWelcomeTip = "Thanks to use Nuvel!";

  CVynView(CVynDoc& doc, CViewHost& host);
  ~CVynView();
  CVynView(const CVynView&) = delete;
  CVynView& operator=(const CVynView&) = delete;

  CVynDoc& GetDocument() const { return m_doc; }
  CViewHost& Host() const { return m_host; }

  // A document that was opened from a file or rebuilt from a controller
  // read-back keeps its own window on layout; a new one gets the sheet's.
  void SetLayoutFromDocument(bool fromDocument) { m_bLayoutFromDocument = fromDocument; }
  // The document's path, shown in the print label.
  void SetPathName(std::string path) { m_strPathName = std::move(path); }
  const std::string& GetPathName() const { return m_strPathName; }

  // ---- lifecycle
  void OnInitialUpdate();
  void OnTimer(int id);
  // The initial layout, run once by timer 1.
  void InitialLayout();
  // Runs the initial layout now when its timer has not fired yet, so that a
  // first undo level records the diagram as the user sees it.
  void FinishLayout();

  // ---- painting
  void OnDraw(CDrawContext& dc);
  // The diagram page alone, without the client area's background: what a printout shows.
  void DrawPage(CDrawContext& dc) { PaintDiagram(dc); }

  // ---- events (points in client coordinates)
  void OnLButtonDown(const CMouseEvent& ev);
  void OnMouseMove(const CMouseEvent& ev);
  void OnLButtonUp(const CMouseEvent& ev);
  void OnRButtonDown(const CMouseEvent& ev);
  void OnLButtonDblClk(const CMouseEvent& ev);
  void OnKeyDown(const CKeyEvent& key);

  // ---- commands
  // Runs a command of the view; false when the view does not handle it.
  bool OnCommand(int id);
  // Whether the command's menu item shows a check mark.
  bool IsCommandChecked(int id) const;
  // Whether the command's menu item is enabled (true for commands the view
  // has no rule for).
  bool IsCommandEnabled(int id) const;
  void OnZoom(float factor);
  void ZoomIn();
  void ZoomOut();
  void SetZoomValue(float value);

  // ---- geometry
  CSize CanvasSize() const { return m_sizeCanvas; }
  void SetCanvasSize(CSize size);
  CPoint ToCanvas(CPoint client) const;
  // The visible part of the canvas.
  CRect VisibleRect() const;
  int HitTestWindowEdge(CPoint point) const;
  void AutoScroll(CPoint point);
  // The print label's band along the bottom of the active window.
  CRect LabelBand() const;

  // ---- positions, selection and lines
  void RememberPositions();
  // After a zoom step, while the document has hand-edited routes: lines
  // whose remembered route still bends the same way get its inner points
  // back, scaled by the step; then every route snaps to its ends.
  void ReplayEditedRoutes();
  // The selected blocks and lines, the current block and the current line.
  CEditSelection& Selection() { return m_selection; }
  const CEditSelection& Selection() const { return m_selection; }
  // Clears the selected blocks and lines; the current block and line stay.
  void ClearSelection();
  // Selects exactly the blocks that meet the band, and the lines between them.
  void SelectByBand(const CRect& band);
  void SelectLinesBetween(CBlockObj& block);
  void SelectBlock(CBlockObj& block);
  // The first block (not deleted) whose body or a used pin is under the point.
  CBlockObj* BlockAt(CPoint point, int* hit = nullptr) const;
  // Moves the ends of the block's lines to its pins, keeping the segments next to them straight.
  void ReRouteLinesAt(CBlockObj& block);
  // The colour a line is drawn in, by the state of its source while simulating or monitoring.
  COLORREF LineColor(const CConnectLineObj& line) const;
  // One more than the largest label line number, 0 when there is none.
  int CountLabelLines() const;

  // ---- modes
  EditMode Mode() const { return m_nMode; }
  // Leaves the current mode (its Exit runs) and enters `mode` (its Enter
  // runs) with a new mode object of its own; the old one goes when the
  // event being handled is done.
  void SetMode(EditMode mode);
  // The same with a mode object the caller made (a gesture's start point,
  // edge or block type).
  void SetMode(EditMode mode, std::unique_ptr<CViewMode> handler);
  // Escape and the right button: the gesture ends and its edit puts back
  // what it changed, then idle.
  void AbortGesture();
  // Tests: the view uses this one object every time it enters `mode`.
  void SetModeHandler(EditMode mode, std::unique_ptr<CViewMode> handler);
  // The current mode's object when the view is in `mode`, else nullptr.
  template <class T>
  T* Handler(EditMode mode) const {
    return m_nMode == mode ? dynamic_cast<T*>(m_pMode) : nullptr;
  }
  // The simulation started: mode 100, gestures off, live states drawn.
  void EnterSimulation();
  // The simulation ended (stopped, failed, or its thread ended: command 112):
  // back to editing.
  void LeaveSimulation();
  // Command 32769 from the palette: the palette's mode (1 places a block) and type code.
  void StartPlacing(int paletteMode, int typeCode);
  // After a paste: the pasted selection follows the mouse from `from` until
  // the next button release, and the area checks let it pass while it does.
  void StartCopyMove(CPoint from);
  // Whether pasted blocks are following the mouse.
  bool IsCopying() const;
  // Where the mouse was at the last event the view handled.
  CPoint LastPoint() const { return m_ptLast; }

  // ---- edits
  // Opens the edit of the gesture or command under way, when none is open.
  void OpenEdit();
  bool IsEditOpen() const { return m_pEdit != nullptr; }
  // Ends the open edit; one that was not committed puts the diagram back as
  // it was when it opened.
  void CloseEdit();
  // Every finished gesture and command that changed the diagram calls this
  // once: short lines at gates are straightened, then the open edit commits
  // and takes its one undo snapshot (an edit is opened for it when none is).
  void EditComplete();
  // The snapshot of a committed edit: the document's undo store takes it,
  // or the hook when one is set (tests count snapshots with it).
  void TakeSnapshot();
  std::function<void()> m_fnEditComplete;
  // Reads the diagram back from bytes Save wrote and lays the view out again,
  // as Undo does; the selection is kept by position.
  void ReloadDocument(std::span<const uint8_t> bytes, bool modified);
  // Runs after every event and command: a gesture that has ended closes its
  // edit, and a committed edit whose bytes would read back differently (at
  // another zoom, or with a block outside the window) is read back from
  // them, so that the screen shows exactly what undo, redo and reopening
  // the saved file will show.
  void SettleEdit();
  // After the diagram was read back (undo, redo, a put-back edit): the old
  // objects are gone, so the selection goes; the view lays itself out as
  // after opening, on a canvas at least as large as the page.
  void ReloadLayout();
  // Called after the lines were rescaled in a zoom step, to re-route them
  // and replay hand-edited routes; given the factor new zoom / old zoom.
  std::function<void(float)> m_fnAfterZoomLines;

  // After a refused move the view takes no mouse input for a moment, so that
  // the user notices; the pause runs on view timer kPauseTimer.
  static constexpr int kPauseTimer = 2;
  static constexpr int kRefusedPauseMs = 200;
  void PauseInput();
  bool IsInputPaused() const { return m_bInputPaused; }

  // ---- placing and moving
  // Where blocks may stand: the active window above the print label; the
  // placing area leaves room for a block's height above the label; a moved
  // block's top-left corner must stay in the move area.
  CRect WindowArea() const;
  CRect PlacingArea() const;
  CRect MoveArea() const;
  // The area tests of a click; both beep when they fail; the window area
  // lets everything pass while a paste is being placed.
  bool IsInWindowArea(CPoint point);
  bool IsInPlacingArea(CPoint point);
  // Creates a block of the palette's type at the point and adds it to the
  // document, or gives the input or output terminal under the point the
  // palette's icon. The new block or the terminal; nullptr when refused.
  CBlockObj* PlaceBlock(int typeCode, CPoint point);
  // Moves the selected blocks and their lines by (dx, dy); false when a line
  // would leave the window, after everything was put back.
  bool MoveSelection(int32_t dx, int32_t dy);
  // Pulls selected blocks that ended outside the move area back inside;
  // true when any was pulled back (they alone stay selected).
  bool ClampSelection();
  // Where a paste is dropped: the whole pasted group shifted, as little as
  // it takes, so that every block's corner lies in the move area. False
  // (with the outside-window message) when the group is larger than the
  // area and cannot be held inside.
  bool HoldPasteInside();
  // The shift HoldPasteInside would make; nullopt when none can do.
  std::optional<CPoint> PasteShiftInside() const;
  // Moves the pasted selection, its blocks' anchors and its lines by (dx, dy).
  void ShiftPasted(int32_t dx, int32_t dy);
  // The selection rule that follows every left click.
  void SelectAfterClick(CPoint point);
  // The first line under the point: a connection line, or with `label` a label line.
  CConnectLineObj* LineAt(CPoint point, bool label = false) const;
  // Straightens short lines at gates and function blocks into one clean
  // step; true when a route changed.
  bool ReshapeShortLines();
  // Double-click and command 32829: the block's property dialog.
  void OpenProperties(CBlockObj& block);

  const CPinLabels& PinLabels() const { return m_pinLabels; }

  // ---- view state shared by the editing modes
  int32_t m_bAutoRoute = 1;
  int32_t m_nConnectMode = 0;
  uint8_t m_bSimulating = 0;
  float m_fOldZoom = 1.0f;
  float m_fNewZoom = 1.0f;
  int32_t m_bQuietZoom = 0;
  int32_t m_bReplayAll = 1;
  CRect m_rectLabel;
  // Lines (by serial number, so that a removed line is never taken for a
  // new one) whose hand-edited route has not been replayed since positions
  // were remembered.
  std::set<uint64_t> m_setReplayPending;
  // Lines whose hand-edited route is replayed at every zoom step.
  std::set<uint64_t> m_setReplayMarked;
  static constexpr std::array<CSize, 3> m_sizePage{{{1110, 775}, {1565, 1110}, {2235, 1565}}};

 private:
  CMouseInput ToInput(const CMouseEvent& ev) const;
  // Whether the diagram read back from `bytes` would differ from what the
  // view holds now.
  bool ReadBackDiffers(std::span<const uint8_t> bytes);
  bool RunCommand(int id);
  void OnDoubleClickBlock(const CMouseInput& in);
  void ChooseColor(COLORREF& color, int titleId);
  void WritePrinterColors();
  void PlaceTerminals();
  void FillAroundWindow(CDrawContext& dc) const;
  void DrawPageFrame(CDrawContext& dc) const;
  void DrawActiveWindow(CDrawContext& dc) const;
  void DrawLines(CDrawContext& dc) const;
  void DrawBlocks(CDrawContext& dc) const;
  void PublishTerminalStates() const;
  void DrawJunctionDots(CDrawContext& dc) const;
  void DrawLabelLines(CDrawContext& dc) const;
  void PaintDiagram(CDrawContext& dc);

  CVynDoc& m_doc;
  CViewHost& m_host;
  CSize m_sizeCanvas = kInitialCanvas;
  bool m_bLayoutFromDocument = false;
  bool m_bLaidOut = false;
  std::string m_strPathName;
  CPinLabels m_pinLabels;
  CEditSelection m_selection;
  CPoint m_ptLast;
  std::unique_ptr<CEditTransaction> m_pEdit;
  bool m_bReadBackPending = false;
  bool m_bReleasing = false;  // while a mode handles the left button's release
  std::unique_ptr<CViewMode> MakeMode(EditMode mode) const;
  // Test handlers, kept for the view's life.
  std::map<EditMode, std::unique_ptr<CViewMode>> m_fixedModes;
  std::unique_ptr<CViewMode> m_pOwnedMode;  // the current mode's object, unless fixed
  CViewMode* m_pMode = nullptr;
  // Mode objects that ended while an event was handled: a mode may end
  // itself from its own handler, so it goes when the event is done.
  std::vector<std::unique_ptr<CViewMode>> m_retiredModes;
  EditMode m_nMode = EditMode::idle;
  bool m_bInputPaused = false;
};

}  // namespace nuvel
