/*
 * Drives the emulation view of one CVynDoc. It paints the panel, the drawing objects and the
 * caption, and adds rubber bands and selection handles on screen. In programming mode a mouse
 * gesture, held in m_gesture as a frame or a polygon, ends in a new object built from dialogs or
 * the shape tool; AddNew appends it to m_doc.m_listDrawObjs, selects it, loads it and submits an
 * undo step. Menu commands go through OnCommand, which compares serialized snapshots to decide
 * whether an undo level is due. In simulation mode clicks toggle panel inputs, and the element and
 * clip animations advance on the caller's timers.
 */
#include "sim/DrawView.h"

#include <algorithm>
#include <memory>
#include <set>

#include "base/CommandIds.h"
#include "doc/DocFile.h"
#include "doc/VynDoc.h"
#include "model/BitmapObj.h"
#include "model/DrawAvi.h"
#include "model/ElementWnd.h"
#include "sim/AviPlayback.h"
#include "sim/DrawObjectPaint.h"
#include "sim/DrawTool.h"
#include "sim/ElementSteps.h"
#include "sim/NewDrawObjects.h"

namespace nuvel {

DisplayMode CDrawView::Mode() const {
  return CurrentDisplayMode(m_doc.m_bSimulating != 0, m_doc.m_bMonitor != 0);
}

CEmulationPanel CDrawView::Panel() const {
  return CEmulationPanel::ForIoTotal(m_doc.m_nInputs + m_doc.m_nOutputs);
}

// The document's default window colour stands for the panel's own background, so only an
// explicitly chosen colour overrides it.
COLORREF CDrawView::Background() const {
  return m_doc.m_clrWindow == CVynDoc::kDefaultWindowColor ? CEmulationPanel::kBackground
                                                           : m_doc.m_clrWindow;
}

// Painting order matters. The panel comes first, then the objects in list order so later ones
// cover earlier ones, then the caption above all of them. Handles and rubber bands are skipped
// when printing or when withHandles is false.
void CDrawView::OnDraw(CDrawContext& dc, const CRect& client, bool withHandles) {
  const DisplayMode mode = Mode();
  const CEmulationIo io = EmulationIoOf(m_doc, mode);
  const CEmulationPanel panel = Panel();
  panel.DrawPanel(dc, client, io, Background());
  for (auto& obj : m_doc.m_listDrawObjs) PaintDrawObject(*obj, dc, io, m_doc.m_nSimType);
  panel.DrawCaption(dc, mode);
  if (!withHandles || dc.IsPrinting()) return;
  if (const auto* frame = std::get_if<CFrameGesture>(&m_gesture)) frame->DrawRubber(dc);
  if (const auto* polygon = std::get_if<CPolygonGesture>(&m_gesture)) polygon->DrawRubber(dc);
  // The selection is pruned against the document before its objects are read for handles.
  m_selection.Prune(m_doc);
  dc.SelectPen(PenStyle::solid, 1, RGB(0, 0, 0));
  dc.SelectBrush(RGB(0, 0, 0));
  for (const CDrawObj* obj : m_selection.Objects()) {
    for (const CRect& handle : Handles(ShownRect(*obj))) dc.Rectangle(handle);
  }
}

// Returns eight handles clockwise from the top-left corner of the normalized box, each a 7x7
// square around its point. For example, the corner (10,20) gives {7,17,14,24}.
std::vector<CRect> CDrawView::Handles(const CRect& position) {
  const CRect r = position.Normalized();
  const CPoint c = r.CenterPoint();
  std::vector<CRect> handles;
  for (CPoint p :
       {r.TopLeft(), CPoint{c.x, r.top}, CPoint{r.right, r.top}, CPoint{r.right, c.y},
        r.BottomRight(), CPoint{c.x, r.bottom}, CPoint{r.left, r.bottom}, CPoint{r.left, c.y}}) {
    handles.push_back({p.x - 3, p.y - 3, p.x + 4, p.y + 4});
  }
  return handles;
}

// Walks from the back of the list, so the object painted last, the topmost one, wins. The test is
// its shown box widened by 2 on each side, inclusive: a box spanning x 10..20 accepts x 8..22.
CDrawObj* CDrawView::ObjectAt(CPoint point) const {
  constexpr int kSlop = 2;  // thin lines and elbows are hard to hit exactly
  for (auto it = m_doc.m_listDrawObjs.rbegin(); it != m_doc.m_listDrawObjs.rend(); ++it) {
    const CRect r = ShownRect(**it).Normalized();
    if (point.x >= r.left - kSlop && point.x <= r.right + kSlop && point.y >= r.top - kSlop &&
        point.y <= r.bottom + kSlop) {
      return it->get();
    }
  }
  return nullptr;
}

// Returns true when the selection changed. A miss clears the selection, unless it is already empty
// or the click adds. An adding click toggles the hit object. A plain click replaces the selection,
// except when the hit object is already the only one selected.
bool CDrawView::SelectAt(CPoint point, bool add) {
  m_selection.Prune(m_doc);
  CDrawObj* hit = ObjectAt(point);
  if (!hit) {
    if (m_selection.Objects().empty() || add) return false;
    m_selection.Clear();
    return true;
  }
  if (add) {
    if (m_selection.IsSelected(hit)) {
      m_selection.Remove(hit);
    } else {
      m_selection.Add(hit);
    }
    return true;
  }
  if (m_selection.Single() == hit) return false;
  m_selection.Clear();
  m_selection.Add(hit);
  return true;
}

namespace {

// An animation placed by a click, before its clip says how large it is.
constexpr CSize kClickedAviSize{160, 120};

// Passes the steps after loading on to the view's host; a message shows
// once however many objects give it, and none when quiet.
class CLoadingPass : public CEmulationHost, private CMessageHost {
 public:
  CLoadingPass(CEmulationHost& host, bool quiet, CAviClipCache& clips)
      : m_host(host), m_bQuiet(quiet), m_clips(clips) {}
  CMessageHost& Messages() override { return *this; }
  CAviClipCache* Clips() override { return &m_clips; }
  void CreateAnimation(CDrawAvi& avi) override { m_host.CreateAnimation(avi); }
  int StartElementTimer(int intervalMs) override { return m_host.StartElementTimer(intervalMs); }
  std::filesystem::path DocumentFolder() const override { return m_host.DocumentFolder(); }

 private:
  MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                 const std::string& caption) override {
    // In quiet mode, or for a text this pass has already shown, the first button's answer is
    // returned without showing anything.
    if (m_bQuiet || !m_shown.insert(text).second) return FirstButton(buttons);
    return m_host.Messages().Show(text, icon, buttons, caption);
  }
  void Beep(int kind) override {
    if (!m_bQuiet) m_host.Messages().Beep(kind);
  }

  CEmulationHost& m_host;
  bool m_bQuiet;
  CAviClipCache& m_clips;
  // Texts already shown through this pass; its lifetime bounds the once-only rule.
  std::set<std::string> m_shown;
};

}  // namespace

// A rough estimate: each byte of the text takes the font width, or half the height when the width
// is 0. For example, height 16, width 0 and "abc" give 24 x 16.
CSize CDrawViewHost::TextExtent(const CFontRequest& font, const std::string& text) {
  const int width = font.width > 0 ? font.width : font.height / 2;
  return {static_cast<int32_t>(text.size()) * width, font.height};
}

// Returns whether the press started or continued a gesture. Outside programming mode any gesture
// is dropped. The selection tool and unknown tools start nothing.
bool CDrawView::BeginDraw(CPoint point, CDrawViewHost& host) {
  if (Mode() != DisplayMode::programming) {
    CancelDraw();
    return false;
  }
  // While a polygon is open, every press adds a corner; the polygon is completed when Click
  // reports true.
  if (auto* polygon = std::get_if<CPolygonGesture>(&m_gesture)) {
    if (polygon->Click(point)) EndPolygon(host);
    return true;
  }
  const int tool = CDrawTool::Current();
  switch (tool) {
    case drawtool::kPolygon:
      m_gesture = CPolygonGesture(point);
      break;
    case drawtool::kLine:
    case drawtool::kRectangle:
    case drawtool::kCircle:
    case drawtool::kEllipse:
    case drawtool::kElbow:
    case drawtool::kText:
    case drawtool::kBitmap:
    case drawtool::kAvi:
      m_gesture = CFrameGesture(point, tool == drawtool::kCircle);
      break;
    default:
      return false;
  }
  // Recorded so that EndDraw knows which tool began the frame, even if the toolbar changes in
  // between.
  m_nGestureTool = tool;
  return true;
}

void CDrawView::DragTo(CPoint point) {
  // A simulation started meanwhile ends the drawing.
  if (Mode() != DisplayMode::programming) {
    CancelDraw();
    return;
  }
  // Only one of the two alternatives can be held, so at most one of these calls acts.
  if (auto* frame = std::get_if<CFrameGesture>(&m_gesture)) frame->DragTo(point);
  if (auto* polygon = std::get_if<CPolygonGesture>(&m_gesture)) polygon->MoveTo(point);
}

std::optional<CRect> CDrawView::Rubber() const {
  if (const auto* frame = std::get_if<CFrameGesture>(&m_gesture)) return frame->Box();
  return std::nullopt;
}

std::vector<CPoint> CDrawView::PolygonPoints() const {
  if (const auto* polygon = std::get_if<CPolygonGesture>(&m_gesture)) return polygon->Points();
  return {};
}

// Only frame gestures end on release; polygons end through EndPolygon.
CDrawObj* CDrawView::EndDraw(CPoint point, CDrawViewHost& host) {
  auto* drawn = std::get_if<CFrameGesture>(&m_gesture);
  if (!drawn) return nullptr;
  drawn->DragTo(point);
  // Copied out of m_gesture before CancelDraw, because `drawn` points into it.
  const CFrameGesture frame = *drawn;
  // The frame goes before any dialog opens, so that none shows behind it.
  CancelDraw();
  const int tool = m_nGestureTool;
  std::unique_ptr<CDrawObj> made;
  // The text, picture and clip tools make an object even from a plain click. The shape tools make
  // nothing when the frame is only a click.
  if (tool == drawtool::kText || tool == drawtool::kBitmap || tool == drawtool::kAvi) {
    made = MakeFromDialog(tool, frame, host);
  } else if (!frame.IsClick(tool == drawtool::kLine)) {
    made = MakeShape(tool, frame);
  }
  return made ? AddNew(std::move(made), host) : nullptr;
}

// The corners are read before cancelling; when MakePolygon returns nothing, no object is added.
CDrawObj* CDrawView::EndPolygon(CDrawViewHost& host) {
  const std::vector<CPoint> points = PolygonPoints();
  CancelDraw();
  auto made = MakePolygon(points);
  return made ? AddNew(std::move(made), host) : nullptr;
}

bool CDrawView::OnLButtonDblClk(CPoint point, CDrawViewHost& host) {
  if (Mode() != DisplayMode::programming) return false;
  if (std::holds_alternative<CPolygonGesture>(m_gesture)) {
    // The press of the double click was the polygon's last corner.
    BeginDraw(point, host);
    EndPolygon(host);
    return true;
  }
  // A frame the double click's press began is no drawing; a double click on
  // an object opens its properties.
  CancelDraw();
  SelectAt(point, false);
  if (ObjectAt(point)) OnCommand(cmd::kProperties, host);
  return true;
}

// A cancelled or empty answer makes nothing. A click positions the object at the press point with
// the size it reports: the text extent in the default new-text font, the fixed clip size, or the
// picture's own width and height.
std::unique_ptr<CDrawObj> CDrawView::MakeFromDialog(int tool, const CFrameGesture& frame,
                                                    CDrawViewHost& host) {
  // A click places the object at the point in its natural size; a frame
  // gives it the frame.
  const bool click = frame.IsClick(false);
  if (tool == drawtool::kText) {
    const auto text = host.AskText({});
    if (!text || text->empty()) return nullptr;
    const CSize extent = host.TextExtent(FontRequestOf(NewTextFont()), *text);
    return MakeText(*text, click ? FrameAt(frame.From(), extent) : frame.Box());
  }
  const auto path = host.AskFile(tool == drawtool::kBitmap ? CDrawViewHost::FileKind::bitmap
                                                           : CDrawViewHost::FileKind::avi);
  if (!path || path->empty()) return nullptr;
  if (tool == drawtool::kAvi) {
    auto avi = std::make_unique<CDrawAvi>();
    avi->m_strPath = *path;
    avi->m_position = click ? FrameAt(frame.From(), kClickedAviSize) : frame.Box();
    return avi;
  }
  // A picture that does not load says why and makes nothing.
  auto picture = std::make_unique<CBitmapObj>();
  picture->m_strPath = *path;
  // Loaded here through the host directly, so that HasPicture can be checked before the object
  // joins the document.
  AfterLoadOnce(*picture, host);
  if (!picture->HasPicture()) return nullptr;
  picture->m_position =
      click ? FrameAt(frame.From(), {picture->m_nWidth, picture->m_nHeight}) : frame.Box();
  return picture;
}

// The document list takes ownership; the raw pointer stays usable because the list keeps the
// object in its unique_ptr. The new object becomes the only selection, loads with messages shown,
// and forms one undo step, since mouse drawing does not pass through OnCommand.
CDrawObj* CDrawView::AddNew(std::unique_ptr<CDrawObj> made, CDrawViewHost& host) {
  CDrawObj* obj = made.get();
  m_doc.m_listDrawObjs.push_back(std::move(made));
  m_selection.Clear();
  m_selection.Add(obj);
  m_doc.SetModifiedFlag();
  CLoadingPass pass(host, false, m_clips);
  AfterLoadOnce(*obj, pass);
  host.EditComplete(m_doc);
  return obj;
}

// Returns false without any work when every object is already loaded. The messages of all objects
// share one pass, so a repeated text shows once.
bool CDrawView::LoadObjects(CEmulationHost& host, bool quiet) {
  if (!NeedsLoading()) return false;
  CLoadingPass pass(host, quiet, m_clips);
  AfterLoadDrawObjs(m_doc.m_listDrawObjs, &pass);
  return true;
}

bool CDrawView::NeedsLoading() const {
  return std::any_of(m_doc.m_listDrawObjs.begin(), m_doc.m_listDrawObjs.end(),
                     [](const auto& obj) { return !obj->m_bLoaded; });
}

// Returns false when the dialog is cancelled or no object actually changed; only then is the
// document left unmodified.
bool CDrawView::EditProperties(CDrawViewHost& host, unsigned groups) {
  const CDrawProperties shown = PropertiesOf(m_selection.Objects());
  const auto chosen = host.EditProperties(shown, groups);
  if (!chosen) return false;
  if (ApplyProperties(m_selection.Objects(), shown, *chosen) == 0) return false;
  m_doc.SetModifiedFlag();
  return true;
}

bool CDrawView::EditText(CDrawText& text, CDrawViewHost& host) {
  const auto typed = host.AskText(text.m_strText);
  // Cancelling, clearing the text or keeping it unchanged leaves the object as it is.
  if (!typed || typed->empty() || *typed == text.m_strText) return false;
  text.m_strText = *typed;
  // The frame grows to hold a longer text and keeps a size the user gave it.
  const CSize extent = host.TextExtent(FontRequestOf(text.m_logfont), *typed);
  CRect& r = text.m_position;
  // The frame's top-left corner stays fixed and each side only grows. For example, a width of 100
  // with a text extent of 140 becomes 140, while an extent of 60 keeps 100.
  r.right = r.left + std::max(r.right - r.left, extent.cx);
  r.bottom = r.top + std::max(r.bottom - r.top, extent.cy);
  m_doc.SetModifiedFlag();
  return true;
}

bool CDrawView::ChooseWindowColor(CDrawViewHost& host) {
  const auto chosen = host.ChooseColor(Background());
  // Picking the colour already shown counts as no change.
  if (!chosen || *chosen == Background()) return false;
  m_doc.m_clrWindow = *chosen;
  m_doc.SetModifiedFlag();
  return true;
}

// Undo and Redo go to the host; tool commands skip the snapshot because they do not touch the
// document. Any other command is one undo level only when the serialized document differs
// afterwards.
bool CDrawView::OnCommand(int id, CDrawViewHost& host) {
  // Undo and Redo act on the whole diagram, which its editor view lays out again.
  if (id == cmd::kEditUndo || id == cmd::kEditRedo) return host.RunDiagramCommand(id);
  if (DrawToolOf(id) >= 0) return RunCommand(id, host);
  // A command that changed the diagram is one undo level.
  const std::vector<uint8_t> before = SaveDocumentToBytes(m_doc);
  const bool handled = RunCommand(id, host);
  if (handled && SaveDocumentToBytes(m_doc) != before) host.EditComplete(m_doc);
  return handled;
}

void CDrawViewHost::EditComplete(CVynDoc& doc) {
  doc.m_undo.Submit(doc);
}

// Returns true for every command this view owns, even when nothing changed; false lets the caller
// route the command elsewhere.
bool CDrawView::RunCommand(int id, CDrawViewHost& host) {
  m_selection.Prune(m_doc);
  if (id >= cmd::kElbowLeftBottom && id <= cmd::kElbowTopLeft) {
    // The elbow style commands are consecutive ids, and the offset from kElbowLeftBottom is the
    // style number passed on.
    if (m_selection.SetElbowStyle(id - cmd::kElbowLeftBottom)) m_doc.SetModifiedFlag();
    return true;
  }
  if (DrawToolOf(id) >= 0) {
    CancelDraw();
    CDrawTool::Choose(id, m_doc.m_nSimType);
    return true;
  }
  switch (id) {
    case cmd::kProperties: {
      // A single selected text opens text editing instead of the dialog.
      if (auto* text = dynamic_cast<CDrawText*>(m_selection.Single())) {
        EditText(*text, host);
        return true;
      }
      unsigned groups = 0;
      // The dialog shows the union of the groups of all selected objects.
      for (const CDrawObj* obj : m_selection.Objects()) groups |= PropertyGroupsOf(*obj);
      if (groups != 0) EditProperties(host, groups);
      return true;
    }
    case cmd::kFillGradualColor:
      // Acts only when exactly one object is selected and it is a rectangle; the dialog then shows
      // only the fill groups.
      if (dynamic_cast<CDrawRect*>(m_selection.Single())) {
        EditProperties(host, kFillStyleGroup | kFillColorGroup);
      }
      return true;
    case cmd::kWindowColor:
      ChooseWindowColor(host);
      return true;
    case cmd::kEditSelectAll:
      m_selection.SelectAll(m_doc);
      return true;
    case cmd::kEditDelete:
      m_selection.Delete(m_doc, host.Messages());
      return true;
    case cmd::kEditCopy:
    case cmd::kEditCut:
      if (m_selection.Objects().empty()) return true;
      host.SetClipboard(m_selection.Copy(m_doc));
      if (id == cmd::kEditCut) m_selection.Delete(m_doc, host.Messages());
      return true;
    case cmd::kEditPaste: {
      std::string error;
      const std::vector<uint8_t> data = host.Clipboard();
      // An empty clipboard does nothing. A failed paste shows its error and keeps the document as
      // it was. After a paste, only the objects that are not yet loaded are loaded.
      if (data.empty()) return true;
      if (!m_selection.Paste(m_doc, data, error)) {
        host.Messages().ShowText(error, MsgIcon::error);
        return true;
      }
      LoadObjects(host);
      return true;
    }
    case cmd::kDisplayFront:
    case cmd::kDisplayRear:
      m_selection.MoveToFront(m_doc, id == cmd::kDisplayFront);
      return true;
    default:
      return false;
  }
}

// Returns 1 for enabled, ORed with 2 for checked, 0 for disabled, and -1 for a command this view
// does not own. The tests mirror the conditions RunCommand acts on.
int CDrawView::CommandState(int id, CDrawViewHost& host) const {
  constexpr int kEnabled = 1;
  constexpr int kChecked = 2;
  m_selection.Prune(m_doc);
  const bool any = !m_selection.Objects().empty();
  const bool single = m_selection.Single() != nullptr;
  if (id >= cmd::kElbowLeftBottom && id <= cmd::kElbowTopLeft) {
    const int style = m_selection.ElbowStyle();
    // A negative style disables all elbow commands; otherwise the command matching the selection's
    // style is checked.
    if (style < 0) return 0;
    return kEnabled | (style == id - cmd::kElbowLeftBottom ? kChecked : 0);
  }
  if (DrawToolOf(id) >= 0) {
    // Simulation type 1 refuses every tool except selection, the same rule Choose applies.
    const bool refused = m_doc.m_nSimType == 1 && DrawToolOf(id) != drawtool::kSelect;
    return (refused ? 0 : kEnabled) | (CDrawTool::IsCurrent(id) ? kChecked : 0);
  }
  switch (id) {
    case cmd::kEditUndo:
      return !m_doc.m_bSimulating && m_doc.m_undo.CanUndo() ? kEnabled : 0;
    case cmd::kEditRedo:
      return !m_doc.m_bSimulating && m_doc.m_undo.CanRedo() ? kEnabled : 0;
    case cmd::kProperties:
      if (dynamic_cast<const CDrawText*>(m_selection.Single())) return kEnabled;
      for (const CDrawObj* obj : m_selection.Objects())
        if (PropertyGroupsOf(*obj) != 0) return kEnabled;
      return 0;
    case cmd::kFillGradualColor:
      return dynamic_cast<const CDrawRect*>(m_selection.Single()) ? kEnabled : 0;
    case cmd::kWindowColor:
      return kEnabled;
    case cmd::kEditSelectAll:
      return m_doc.m_listDrawObjs.empty() ? 0 : kEnabled;
    case cmd::kEditDelete:
    case cmd::kEditCopy:
    case cmd::kEditCut:
      return any ? kEnabled : 0;
    case cmd::kEditPaste:
      return host.Clipboard().empty() ? 0 : kEnabled;
    case cmd::kDisplayFront:
    case cmd::kDisplayRear:
      return single ? kEnabled : 0;
    default:
      return -1;
  }
}

// Acts only while simulating. InputAt returns 0 away from any input; otherwise the input number
// goes to SimulationInputClick, whose result is returned.
bool CDrawView::OnLButtonDown(CPoint point, const AskAnalogValue& ask) {
  if (Mode() != DisplayMode::simulation) return false;
  const int input = Panel().InputAt(point);
  return input != 0 && SimulationInputClick(m_doc, input, ask);
}

bool CDrawView::IsHandCursorAt(CPoint point) const {
  return Mode() == DisplayMode::simulation && Panel().InputAt(point) != 0;
}

// When several elements exist, the last one in the list decides. The result is 0 when there are
// none.
int CDrawView::ElementInterval() const {
  int interval = 0;
  for (const auto& obj : m_doc.m_listDrawObjs) {
    if (const auto* e = dynamic_cast<const CElementWnd*>(obj.get())) interval = e->m_nInterval;
  }
  return interval;
}

bool CDrawView::Animate(const SYSTEMTIME& now) {
  bool any = false;
  for (auto& obj : m_doc.m_listDrawObjs) {
    if (auto* e = dynamic_cast<CElementWnd*>(obj.get())) {
      AnimateElement(*e, now);
      any = true;
    }
  }
  // True whenever at least one element exists, whether or not its step changed.
  return any;
}

int CDrawView::AnimationPeriod() const {
  return AnimationPeriodMs(m_doc.m_listDrawObjs);
}

bool CDrawView::AdvanceAnimations(int64_t elapsedMs) {
  // Qualified with nuvel:: so that the call reaches the free function, not this member of the same
  // name.
  return nuvel::AdvanceAnimations(m_doc.m_listDrawObjs, elapsedMs);
}

}  // namespace nuvel
