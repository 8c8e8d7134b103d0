/*
 * Runs the editor view: every mouse, key and command input goes to the handler of the current
 * mode, which SetMode takes from a handler registered for that mode, one passed in, or a fresh one
 * from MakeMode. A left press opens an edit before its handler runs; EditComplete commits it and
 * asks for a read-back. SettleEdit, called after the handlers run, closes an edit left open
 * outside a gesture, frees replaced handlers and, after a commit, reloads the document when a
 * quiet read-back of its saved bytes differs. Layout runs once per showing, from a timer or on
 * demand.
 */
#include "editor/VynView.h"

#include "base/CommandIds.h"
#include "base/DebugLog.h"
#include "base/StringTable.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "editor/EditCommands.h"
#include "editor/HeldPoint.h"
#include "editor/LineMenu.h"
#include "editor/QuietViewHost.h"
#include "editor/ViewKeys.h"
#include "editor/ViewStrings.h"
#include "editor/modes/IdleMode.h"
#include "editor/modes/LinkMode.h"
#include "editor/modes/MoveMode.h"
#include "editor/modes/PlacingMode.h"
#include "editor/modes/RubberBandMode.h"
#include "editor/modes/SegmentDragMode.h"
#include "editor/modes/SimulationMode.h"
#include "editor/modes/WindowResizeMode.h"
#include "model/Catalogue.h"
#include "print/PageSheet.h"

namespace nuvel {

CVynView::CVynView(CVynDoc& doc, CViewHost& host) : m_doc(doc), m_host(host), m_selection(doc) {
  m_pOwnedMode = MakeMode(EditMode::idle);
  m_pMode = m_pOwnedMode.get();
}

CVynView::~CVynView() {
  if (m_pEdit) m_pEdit->Release();
}

std::unique_ptr<CViewMode> CVynView::MakeMode(EditMode mode) const {
  switch (mode) {
    case EditMode::placing:
      return std::make_unique<CPlacingMode>();
    case EditMode::lineDrawing:
      return std::make_unique<CLinkMode>();
    case EditMode::moving:
      return std::make_unique<CMoveMode>();
    case EditMode::segmentDrag:
      return std::make_unique<CSegmentDragMode>();
    case EditMode::windowResize:
      return std::make_unique<CWindowResizeMode>();
    case EditMode::rubberBand:
      return std::make_unique<CRubberBandMode>();
    case EditMode::simulation:
      return std::make_unique<CSimulationMode>();
    case EditMode::idle:
    default:
      return std::make_unique<CIdleMode>();
  }
}

// A registered handler is used for its mode in place of a fresh one; if that mode is current it
// takes over at once, and the handler it replaces is only retired, kept until SettleEdit empties
// m_retiredModes.
void CVynView::SetModeHandler(EditMode mode, std::unique_ptr<CViewMode> handler) {
  CViewMode* fixed = handler.get();
  m_fixedModes[mode] = std::move(handler);
  if (m_nMode == mode) {
    if (m_pOwnedMode) m_retiredModes.push_back(std::move(m_pOwnedMode));
    m_pMode = fixed;
  }
}

void CVynView::SetMode(EditMode mode) {
  SetMode(mode, nullptr);
}

// The old handler's Exit runs before the switch and the new one's Enter after it; a handler passed
// in wins over a registered one, and without either MakeMode makes one.
void CVynView::SetMode(EditMode mode, std::unique_ptr<CViewMode> handler) {
  if (m_pMode) m_pMode->Exit(*this);
  // Retired, not destroyed, as the outgoing handler may be the one whose call is running.
  if (m_pOwnedMode) m_retiredModes.push_back(std::move(m_pOwnedMode));
  m_nMode = mode;
  if (const auto fixed = m_fixedModes.find(mode); fixed != m_fixedModes.end() && !handler) {
    m_pMode = fixed->second.get();
  } else {
    m_pOwnedMode = handler ? std::move(handler) : MakeMode(mode);
    m_pMode = m_pOwnedMode.get();
  }
  m_pMode->Enter(*this);
}

void CVynView::AbortGesture() {
  // Outside a gesture mode there is nothing to put back and this returns at once.
  if (!IsGestureMode(m_nMode)) return;
  m_pMode->Abort(*this);
  SetMode(EditMode::idle);
  // Whatever the gesture changed goes back with its edit.
  CloseEdit();
  m_host.Invalidate();
}

void CVynView::EnterSimulation() {
  // A gesture in progress puts back what it changed before the clicks change meaning.
  AbortGesture();
  ClearSelection();
  m_bSimulating = 1;
  SetMode(EditMode::simulation);
  m_host.SetCursor(ViewCursor::arrow);
  m_host.Invalidate();
}

void CVynView::LeaveSimulation() {
  // The flag is cleared in any mode; the mode changes only if it is still simulation.
  m_bSimulating = 0;
  if (m_nMode == EditMode::simulation) SetMode(EditMode::idle);
  m_host.Invalidate();
}

void CVynView::StartPlacing(int paletteMode, int typeCode) {
  // Ignored while simulating or monitoring; a palette mode other than placing only switches the
  // mode, and typeCode is then unused.
  if (m_nMode == EditMode::simulation || m_doc.m_bMonitor) return;
  if (paletteMode != static_cast<int>(EditMode::placing)) {
    SetMode(static_cast<EditMode>(paletteMode));
    return;
  }
  CPlacingMode::Start(*this, typeCode);
}

void CVynView::StartCopyMove(CPoint from) {
  m_ptLast = from;
  // The moving handler is made in its copying form, which IsCopying reads from it.
  SetMode(EditMode::moving, std::make_unique<CMoveMode>(true));
}

bool CVynView::IsCopying() const {
  const auto* move = Handler<CMoveMode>(EditMode::moving);
  return move && move->IsCopying();
}

void CVynView::OpenEdit() {
  if (!m_pEdit) m_pEdit = std::make_unique<CEditTransaction>(*this);
}

void CVynView::CloseEdit() {
  // Moved out first: putting back reads the document again, which must not
  // find this edit still open.
  std::unique_ptr<CEditTransaction> edit = std::move(m_pEdit);
}

// Opens an edit first if none is running, so it also works outside a press; after the commit,
// m_bReadBackPending has SettleEdit check the saved document.
void CVynView::EditComplete() {
  OpenEdit();
  // A gesture that ends with the button's release has its short lines
  // straightened before its snapshot, so that undo comes back to what the
  // screen showed.
  if (m_bReleasing && !m_bSimulating && ReshapeShortLines()) m_host.Invalidate();
  m_pEdit->Commit();
  m_pEdit.reset();
  m_bReadBackPending = true;
}

// A set m_fnEditComplete takes the place of submitting to the document's undo.
void CVynView::TakeSnapshot() {
  if (m_fnEditComplete) {
    m_fnEditComplete();
  } else {
    m_doc.m_undo.Submit(m_doc);
  }
}

// An edit left open outside a gesture is put back first, replaced handlers are freed next, and the
// read-back runs only after a commit with no edit open.
void CVynView::SettleEdit() {
  if (m_pEdit && !IsGestureMode(m_nMode)) CloseEdit();
  m_retiredModes.clear();
  if (!m_bReadBackPending || m_pEdit) return;
  m_bReadBackPending = false;
  const std::vector<uint8_t> bytes = SaveDocumentToBytes(m_doc);
  if (ReadBackDiffers(bytes)) ReloadDocument(bytes, m_doc.m_bModified);
}

// A document that fails to load counts as differing; otherwise a second view with a quiet host
// lays it out with this view's canvas size, and only the two documents' content bytes are
// compared.
bool CVynView::ReadBackDiffers(std::span<const uint8_t> bytes) {
  // The diagram read back as undo reads it, in a view of its own that
  // shows nothing; the live objects stay when it comes out the same.
  CVynDoc back;
  back.m_bRestoring = 1;
  if (!LoadDocumentFromBytes(back, bytes)) return true;
  CQuietViewHost quiet;
  CVynView view(back, quiet);
  view.m_sizeCanvas = m_sizeCanvas;
  view.ReloadLayout();
  back.m_bRestoring = 0;
  return ContentBytes(back) != ContentBytes(m_doc);
}

// The selection's positions are kept across the load and restored only when it succeeded; the
// modified flag ends as the caller gives it, not as loading left it.
void CVynView::ReloadDocument(std::span<const uint8_t> bytes, bool modified) {
  const CEditSelection::Positions kept = m_selection.SavePositions();
  m_doc.m_bRestoring = 1;
  const CDocFileResult loaded = LoadDocumentFromBytes(m_doc, bytes);
  if (loaded) ReloadLayout();
  m_doc.m_bRestoring = 0;
  m_doc.SetModifiedFlag(modified);
  if (loaded) m_selection.RestorePositions(kept);
  m_host.UpdateAllViews();
}

void CVynView::ReloadLayout() {
  m_selection.Clear();
  m_setReplayPending.clear();
  m_setReplayMarked.clear();
  // Read back, the diagram is laid out as a freshly opened one is.
  m_bReplayAll = 1;
  // The canvas grows to at least a tenth of the paper's size and never shrinks: paper 2970 wide
  // gives at least 297.
  SetCanvasSize({std::max(m_sizeCanvas.cx, m_doc.m_nPaperWidth / 10),
                 std::max(m_sizeCanvas.cy, m_doc.m_nPaperHeight / 10)});
  // With layout from the document, InitialLayout widens the window until the function blocks'
  // corners fit.
  SetLayoutFromDocument(true);
  OnInitialUpdate();
  // The welcome tip belongs to the view's first showing, not to an undo.
  m_host.SetTooltipText({});
  // Laid out at once rather than by the timer OnInitialUpdate started; m_bLaidOut then keeps the
  // timer from doing it again.
  InitialLayout();
}

void CVynView::PauseInput() {
  // Mouse input is dropped until kPauseTimer fires after kRefusedPauseMs; keys and commands are
  // not paused.
  m_bInputPaused = true;
  m_host.StartTimer(kPauseTimer, kRefusedPauseMs);
}

bool CViewHost::EditBlockProperties(CBlockObj& /*block*/) {
  // The default host edits nothing and returns false, so OpenProperties commits no edit.
  Messages().ShowId(viewtext::kPropertiesNotYet, MsgIcon::information);
  return false;
}

void CViewMode::OnRButtonDown(CVynView& view, const CMouseInput& /*in*/) {
  view.AbortGesture();
}

void CViewMode::OnKeyDown(CVynView& view, const CKeyEvent& key) {
  if (key.key == keys::kEscape) view.AbortGesture();
}

// ---- lifecycle ----------------------------------------------------------------

void CVynView::OnInitialUpdate() {
  DebugLog("OnInitialUpdate  begin  ");
  m_host.SetScrollSizes(m_sizeCanvas);
  // The zoom goes back to 1 first; the layout itself waits for kLayoutTimer or FinishLayout.
  m_doc.SetDocZoom(1.0f, 1);
  m_pinLabels.Fill();
  m_doc.m_nNextLabelNo = CountLabelLines();
  m_host.SetTooltipText(kWelcomeTip);
  m_bLaidOut = false;
  m_host.StartTimer(kLayoutTimer, kLayoutDelayMs);
  DebugLog("OnInitialUpdate  end  ");
}

void CVynView::OnTimer(int id) {
  // Each timer is killed on its first firing, so it works once per start.
  if (id == kPauseTimer) {
    m_host.KillTimer(kPauseTimer);
    m_bInputPaused = false;
    return;
  }
  if (id != kLayoutTimer) return;
  m_host.KillTimer(kLayoutTimer);
  if (m_bLaidOut) return;
  InitialLayout();
}

void CVynView::FinishLayout() {
  if (!m_bLaidOut) InitialLayout();
}

// Stores both window colours under "Printer" with sample points: the library colour at (10, 10),
// the window colour 10 units inside the logic window's top-left.
void CVynView::WritePrinterColors() {
  const CRect& w = m_doc.m_rectLogic;
  m_host.WriteSystemProfileInt("Printer", "BackColor", static_cast<int>(m_doc.m_clrLibraryWindow));
  m_host.WriteSystemProfileInt("Printer", "ClientColor", static_cast<int>(m_doc.m_clrWindow));
  m_host.WriteSystemProfileInt("Printer", "BackColor_x", 10);
  m_host.WriteSystemProfileInt("Printer", "BackColor_y", 10);
  m_host.WriteSystemProfileInt("Printer", "ClientColor_x", w.left + 10);
  m_host.WriteSystemProfileInt("Printer", "ClientColor_y", w.top + 10);
}

void CVynView::InitialLayout() {
  // Set first, so a timer that fires later and FinishLayout both find the layout done.
  m_bLaidOut = true;
  WritePrinterColors();
  m_host.KillTimer(kLayoutTimer);
  CRect window = ActiveWindowOf(m_doc.m_nPageSizeType);
  // A diagram from the document keeps its saved window, enlarged for its function blocks' corners
  // and stored back as the normal window.
  if (m_bLayoutFromDocument) {
    std::vector<CPoint> corners;
    for (const auto& b : m_doc.m_listBlocks) {
      if (!b->m_bDeleted && b->IsFunctionBlock()) corners.push_back(b->m_pointLeftTop);
    }
    window = EnlargeForBlocks(m_doc.m_rectNormLogic, corners, m_doc.m_nPageSizeType);
    m_doc.m_rectNormLogic = window;
  }
  m_doc.m_rectLogic = window;
  m_host.RelayoutEmulation();
  m_host.SetScrollSizes(m_sizeCanvas);
  PlaceTerminals();

  // Applying the saved zoom is part of showing the diagram, not a change to it.
  const bool modified = m_doc.m_bModified;
  SetZoomValue(m_doc.m_fStoredZoom);
  if (m_doc.m_fStoredZoom == 1.0f && m_doc.m_bRoutesEdited) RememberPositions();
  m_doc.SetModifiedFlag(modified);

  m_host.Invalidate();
  m_doc.m_nNextLabelNo = CountLabelLines();
}

// Each live block with a terminal slot gets its x from that slot; then line ends at output
// terminals are put on their pin centres, the route's end points following.
void CVynView::PlaceTerminals() {
  for (const auto& b : m_doc.m_listBlocks) {
    if (b->m_bDeleted) continue;
    if (auto r = m_doc.GetTerminalRect(b->m_nNoBlock, m_doc.m_rectLogic)) {
      b->m_pointLeftTop.x = r->left;
    }
  }
  for (const auto& line : m_doc.m_listLines) {
    if (line->m_bDeleted) continue;
    auto pinCentre = [this](CBlockObj* block, int pin) -> std::optional<CPoint> {
      if (!block || !block->IsOutputTerminal()) return std::nullopt;
      auto r = m_doc.GetBlockPinRect(*block, pin);
      if (!r) return std::nullopt;
      return r->CenterPoint();
    };
    if (auto p = pinCentre(line->m_pStartBlock, line->m_nPinStartBlock)) {
      line->m_pointStart = *p;
      if (!line->m_arrRoute.empty()) line->m_arrRoute.front() = *p;
    }
    if (auto p = pinCentre(line->m_pEndBlock, line->m_nPinEndBlock)) {
      line->m_pointEnd = *p;
      if (!line->m_arrRoute.empty()) line->m_arrRoute.back() = *p;
    }
  }
}

// ---- events ---------------------------------------------------------------------

CMouseInput CVynView::ToInput(const CMouseEvent& ev) const {
  return {ToCanvas(ev.point), ev.leftDown, ev.rightDown, ev.ctrl, ev.shift};
}

void CVynView::OnLButtonDown(const CMouseEvent& ev) {
  if (m_doc.m_bMonitor || m_bInputPaused) return;
  const CMouseInput in = ToInput(ev);
  // Every press may start an edit: it opens here, before anything moves.
  if (m_nMode != EditMode::simulation) OpenEdit();
  m_pMode->OnLButtonDown(*this, in);
  m_ptLast = in.point;
  // In simulation the press ends here, without remembering positions, selecting or settling.
  if (m_nMode == EditMode::simulation) return;
  RememberPositions();
  // The resize keeps the blocks along the edge it selected.
  if (m_nMode != EditMode::windowResize) SelectAfterClick(in.point);
  SettleEdit();
}

void CVynView::OnMouseMove(const CMouseEvent& ev) {
  if (m_bInputPaused) return;
  CMouseInput in = ToInput(ev);
  // Only the modes ordered from line drawing to window resize scroll at the view's edges.
  if (m_nMode >= EditMode::lineDrawing && m_nMode <= EditMode::windowResize) {
    AutoScroll(in.point);
  }
  m_pMode->OnMouseMove(*this, in);
  m_ptLast = in.point;
  // A refused step ends a move here, with its edit.
  SettleEdit();
}

void CVynView::OnLButtonUp(const CMouseEvent& ev) {
  if (m_bInputPaused) return;
  const CMouseInput in = ToInput(ev);
  // Set only for the handler's call, so an EditComplete it makes straightens short lines before
  // the commit.
  m_bReleasing = true;
  m_pMode->OnLButtonUp(*this, in);
  m_bReleasing = false;
  m_ptLast = in.point;
  // Every release straightens short lines at gates; when that changes the
  // diagram after a gesture that changed nothing, it is an edit of its own.
  if (!m_bSimulating && ReshapeShortLines()) {
    m_doc.SetModifiedFlag();
    m_host.Invalidate();
    EditComplete();
  }
  SettleEdit();
}

void CVynView::OnRButtonDown(const CMouseEvent& ev) {
  // Right presses are ignored during simulation, unlike double clicks, which the simulation
  // handler receives.
  if (m_nMode == EditMode::simulation || m_doc.m_bMonitor || m_bInputPaused) return;
  const CMouseInput in = ToInput(ev);
  m_pMode->OnRButtonDown(*this, in);
  m_ptLast = in.point;
  SettleEdit();
}

void CVynView::OnLButtonDblClk(const CMouseEvent& ev) {
  if (m_doc.m_bMonitor || m_bInputPaused) return;
  const CMouseInput in = ToInput(ev);
  if (m_nMode == EditMode::simulation) {
    m_pMode->OnLButtonDblClk(*this, in);
  } else {
    OnDoubleClickBlock(in);
  }
  SettleEdit();
}

// Makes the block under the point current, null on empty canvas; on a function block, parts 0 to 3
// open the pin popup when m_nConnectMode is 1, and anything else opens the properties.
void CVynView::OnDoubleClickBlock(const CMouseInput& in) {
  int hit = -1;
  CBlockObj* block = BlockAt(in.point, &hit);
  m_selection.SetCurBlock(block);
  if (block && block->IsFunctionBlock()) {
    if (hit >= 0 && hit <= 3 && m_nConnectMode == 1) {
      m_host.OpenPinPopup(*block, hit);
    } else {
      OpenProperties(*block);
    }
  }
  m_host.UpdateAllViews();
}

// An edit opens before the dialog and is committed only when the host reports a change; otherwise
// SettleEdit puts it back once the mode is idle.
void CVynView::OpenProperties(CBlockObj& block) {
  OpenEdit();
  if (m_host.EditBlockProperties(block)) {
    m_doc.SetModifiedFlag();
    EditComplete();
  }
  // The dialog may have unlinked pins and removed their lines: nothing of
  // the old selection is kept.
  m_selection.Clear();
  if (m_nMode != EditMode::simulation) SetMode(EditMode::idle);
  m_host.Invalidate();
}

void CVynView::OnKeyDown(const CKeyEvent& key) {
  // Keys are not held back by the input pause or the monitor flag.
  m_pMode->OnKeyDown(*this, key);
  SettleEdit();
}

// ---- commands -------------------------------------------------------------------

void CVynView::ChooseColor(COLORREF& color, int titleId) {
  if (auto chosen = m_host.ChooseColor(LoadString(titleId), color)) {
    color = *chosen;
    m_host.Invalidate();
  }
}

bool CVynView::OnCommand(int id) {
  const bool handled = RunCommand(id);
  SettleEdit();
  return handled;
}

bool CVynView::RunCommand(int id) {
  // Edit commands are tried first, then connect-mode commands, then the switch below; false means
  // the id is not the view's.
  if (RunEditCommand(*this, id)) return true;
  if (const int connect = ConnectModeOf(id); connect >= 0) {
    m_nConnectMode = connect;
    return true;
  }
  switch (id) {
    case cmd::kSimResultsReady:
      m_host.UpdateAllViews();
      return true;
    case cmd::kSimThreadEnded:
      LeaveSimulation();
      return true;
    case cmd::kLink:
      CLinkMode::Toggle(*this);
      return true;
    case cmd::kAutoRoute:
    case cmd::kManualRoute:
      m_bAutoRoute = id == cmd::kAutoRoute ? 1 : 0;
      return true;
    case cmd::kCutLine:
    case cmd::kJoinLine:
    case cmd::kNoLine:
      // The edit opens before the line menu runs; when nothing changes it stays uncommitted and
      // OnCommand's SettleEdit closes it.
      OpenEdit();
      if (CConnectLineObj* line = m_selection.CurLine(); line && RunLineMenu(id, *line)) {
        EditComplete();
        m_host.Invalidate();
      }
      return true;
    case cmd::kGoToPartner:
      // Only which tag is marked changes: a view matter, not an edit.
      if (CConnectLineObj* line = m_selection.CurLine()) RunLineMenu(id, *line);
      m_host.Invalidate();
      return true;
    case cmd::kLibraryWindowColor:
      ChooseColor(m_doc.m_clrLibraryWindow, viewtext::kLibraryColorTitle);
      return true;
    case cmd::kWindowColor:
      ChooseColor(m_doc.m_clrWindow, viewtext::kWindowColorTitle);
      return true;
    case cmd::kGridColor:
      ChooseColor(m_doc.m_clrGrid, viewtext::kGridColorTitle);
      return true;
    case cmd::kWireColor:
      ChooseColor(m_doc.m_clrWire, viewtext::kWireColorTitle);
      return true;
    case cmd::kZoom150:
      OnZoom(1.5f);
      return true;
    case cmd::kZoom100:
      OnZoom(1.0f);
      return true;
    case cmd::kZoom75:
      OnZoom(0.75f);
      return true;
    case cmd::kZoom50:
      OnZoom(0.5f);
      return true;
    case cmd::kZoomIn:
      ZoomIn();
      return true;
    case cmd::kZoomOut:
      ZoomOut();
      return true;
    default:
      return false;
  }
}

bool CVynView::IsCommandEnabled(int id) const {
  // The line menu's Delete is the Edit menu's Delete on the current line.
  if (const auto enabled = EditCommandEnabled(*this, id)) return *enabled;
  // A connect-mode command is enabled only when it would change the current connect mode.
  if (const int connect = ConnectModeOf(id); connect >= 0) return connect != m_nConnectMode;
  switch (id) {
    case cmd::kCutLine:
    case cmd::kJoinLine:
    case cmd::kNoLine:
    case cmd::kGoToPartner:
      return IsLineMenuEnabled(id, m_selection.CurLine());
    default:
      return true;
  }
}

bool CVynView::IsCommandChecked(int id) const {
  switch (id) {
    case cmd::kLink:
      return m_nMode == EditMode::lineDrawing;
    case cmd::kAutoRoute:
      return m_bAutoRoute != 0;
    case cmd::kManualRoute:
      return m_bAutoRoute == 0;
    case cmd::kZoom150:
      return m_doc.m_fZoom == 1.5f;
    case cmd::kZoom100:
      return m_doc.m_fZoom == 1.0f;
    case cmd::kZoom75:
      return m_doc.m_fZoom == 0.75f;
    case cmd::kZoom50:
      return m_doc.m_fZoom == 0.5f;
    default:
      return false;
  }
}

// ---- geometry -------------------------------------------------------------------

void CVynView::SetCanvasSize(CSize size) {
  m_sizeCanvas = size;
  m_host.SetScrollSizes(size);
}

CPoint CVynView::ToCanvas(CPoint client) const {
  // A window's points lie far inside the area a diagram can hold; one beyond
  // it (a pointer held far outside, a scripted point) is kept at its edge, so
  // that no step or sum of a gesture can overflow.
  const CPoint scroll = m_host.GetScrollPosition();
  return HoldPoint(int64_t{client.x} + scroll.x, int64_t{client.y} + scroll.y);
}

CRect CVynView::VisibleRect() const {
  CRect r = m_host.GetClientRect();
  const CPoint scroll = m_host.GetScrollPosition();
  r.OffsetRect(scroll.x, scroll.y);
  return r;
}

int CVynView::HitTestWindowEdge(CPoint point) const {
  if (m_nMode == EditMode::simulation) return 0;
  return nuvel::HitTestWindowEdge(m_doc.m_rectLogic, point);
}

void CVynView::AutoScroll(CPoint p) {
  // Within 10 units of a visible edge the view scrolls up to 100 units toward it, no further than
  // the canvas: canvas 2000 wide, visible right 1950 and the pointer at 1945 give dx 50.
  const CRect v = VisibleRect();
  const int32_t w = m_sizeCanvas.cx;
  const int32_t h = m_sizeCanvas.cy;
  int32_t dx = 0;
  if (v.right <= w && p.x >= v.right - 10) {
    dx = std::min(w - v.right, 100);
  } else if (v.left > 0 && p.x <= v.left + 10) {
    dx = -std::min(v.left, 100);
  }
  int32_t dy = 0;
  if (v.bottom < h && p.y >= v.bottom - 10) {
    dy = std::min(h - v.bottom, 100);
  } else if (v.top > 0 && p.y <= v.top + 10) {
    dy = -std::min(v.top, 100);
  }
  if (dx == 0 && dy == 0) return;
  const CPoint scroll = m_host.GetScrollPosition();
  m_host.ScrollToPosition({scroll.x + dx, scroll.y + dy});
  // The cursor moves back by the scroll, so it stays over the same canvas point.
  m_host.MoveCursorBy(-dx, -dy);
  m_host.Invalidate();
}

CRect CVynView::LabelBand() const {
  const CRect& w = m_doc.m_rectLogic;
  // The bottom 60 scaled units of the logic window; at zoom 0.75 the band is 45 high.
  return {w.left, w.bottom - static_cast<int32_t>(60 * m_doc.m_fZoom), w.right, w.bottom};
}

}  // namespace nuvel
