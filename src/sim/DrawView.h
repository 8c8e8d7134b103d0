#pragma once
// CDrawView, the emulation view of a diagram without its window: the panel
// under the document's drawing objects, the display mode, clicks on the
// input boxes while simulating, the hand cursor over them, and the element
// animation on the view's timer. The Qt widget only forwards events and
// paints through a draw context.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/OleDate.h"
#include "doc/SimInputs.h"
#include "model/AviClipCache.h"
#include "model/DrawObjHost.h"
#include "sim/DrawEditCommands.h"
#include "sim/DrawGestures.h"
#include "sim/DrawProperties.h"
#include "sim/EmulationPanel.h"

namespace nuvel {

class CDrawText;
class CVynDoc;

// What the view's commands and tools need from its window. As the drawing
// objects' host after loading it runs their element timer and animations;
// the defaults do nothing.
class CDrawViewHost : public CEmulationHost {
 public:
  // The id of the view's one element timer.
  static constexpr int kElementTimerId = 1;
  enum class FileKind { bitmap, avi };

  void CreateAnimation(CDrawAvi& /*avi*/) override {}
  int StartElementTimer(int /*intervalMs*/) override { return kElementTimerId; }
  // The "BrantelVYN" clipboard: empty when it holds no drawing objects.
  virtual void SetClipboard(std::vector<uint8_t> data) = 0;
  virtual std::vector<uint8_t> Clipboard() = 0;
  // The Properties dialog showing the groups in `groups` (PropertyGroup):
  // the values after OK, nothing after Cancel.
  virtual std::optional<CDrawProperties> EditProperties(const CDrawProperties& /*shown*/,
                                                        unsigned /*groups*/) {
    return std::nullopt;
  }
  // The colour dialog for the view's background; nothing after Cancel.
  virtual std::optional<COLORREF> ChooseColor(COLORREF /*initial*/) { return std::nullopt; }
  // The Text tool's dialog, showing `initial`: the text typed; nothing after
  // Cancel. A text object's Properties ask with its text.
  virtual std::optional<std::string> AskText(const std::string& /*initial*/) {
    return std::nullopt;
  }
  // The Bitmap and Avi tools' file dialog: the file chosen; nothing after Cancel.
  virtual std::optional<std::string> AskFile(FileKind /*kind*/) { return std::nullopt; }
  // The size of a one-line text in a font as the window draws it; without a
  // window the font's character width (half its height when it has none)
  // times the length.
  virtual CSize TextExtent(const CFontRequest& font, const std::string& text);
  // An edit of the drawing objects is done: the diagram's one undo snapshot.
  virtual void EditComplete(CVynDoc& doc);
  // Undo and Redo, which the diagram's editor view runs, as it lays the
  // whole diagram out again; false when no editor view takes them.
  virtual bool RunDiagramCommand(int /*id*/) { return false; }
};

class CDrawView {
 public:
  // The view scrolls over a fixed extent.
  static constexpr CSize kScrollExtent{1000, 800};

  explicit CDrawView(CVynDoc& doc) : m_doc(doc) {}

  CVynDoc& Document() const { return m_doc; }
  DisplayMode Mode() const;
  CEmulationPanel Panel() const;
  CEmulationIo Io() const { return EmulationIoOf(m_doc, Mode()); }

  // Panel, drawing objects in list order, caption, selection handles (left
  // out of printouts).
  void OnDraw(CDrawContext& dc, const CRect& client, bool withHandles = true);
  // The background under the panel: the document's window colour once it
  // was set, else the panel's own light colour.
  COLORREF Background() const;
  // The eight handles of a selected object's rectangle.
  static std::vector<CRect> Handles(const CRect& position);

  // The edit commands (Select All, Delete, Copy, Cut, Paste, Properties,
  // Fill gradual color, Display front and rear, the elbow styles, Set Window
  // Color, the drawing tools); false for a command the view has no rule for.
  bool OnCommand(int id, CDrawViewHost& host);
  // -1 for a command the view does not know; else enabled (1) and checked (2).
  int CommandState(int id, CDrawViewHost& host) const;
  CDrawSelection& Selection() { return m_selection; }
  // The topmost drawing object at a canvas point, nullptr when none.
  CDrawObj* ObjectAt(CPoint point) const;
  // A click outside simulation selects the object under the point (`add`
  // keeps the others, and takes an object out when it was selected);
  // nothing under it clears the selection. True when the selection changed.
  bool SelectAt(CPoint point, bool add);
  // A left click at a canvas point: only while simulating, on an input box,
  // the input toggles or asks for its value. True when an input changed.
  bool OnLButtonDown(CPoint point, const AskAnalogValue& ask);
  // Whether the hand cursor shows at the point.
  bool IsHandCursorAt(CPoint point) const;

  // Drawing a new object with the current tool outside simulation (the
  // gestures are in DrawGestures.h). The button going down starts a frame or
  // a polygon, or adds a corner to the polygon being drawn (a click back on
  // its first corner ends it). False when the tool draws nothing (the
  // selection) or the view is not in programming mode.
  bool BeginDraw(CPoint point, CDrawViewHost& host);
  bool IsDrawing() const { return !std::holds_alternative<std::monostate>(m_gesture); }
  void DragTo(CPoint point);
  // The button coming up ends a frame: the tool's object is made (a text,
  // picture or animation after its dialog), added last, selected and
  // loaded. nullptr when nothing was made: a shape's frame too small to be
  // meant (less than 4 pixels), a dialog cancelled, a picture that did not
  // load. A polygon goes on until EndPolygon.
  CDrawObj* EndDraw(CPoint point, CDrawViewHost& host);
  // A double click ends the polygon; fewer than three corners make nothing.
  CDrawObj* EndPolygon(CDrawViewHost& host);
  // A left double click outside simulation: it ends the polygon being drawn
  // (its press added the last corner), or else drops a frame its press began
  // and opens the properties of the object under it. False while simulating.
  bool OnLButtonDblClk(CPoint point, CDrawViewHost& host);
  // Escape: the drawing is dropped and the button's release makes nothing.
  void CancelDraw() { m_gesture = std::monostate{}; }
  // The frame being drawn.
  std::optional<CRect> Rubber() const;
  // The corners of the polygon being drawn; empty when none is.
  std::vector<CPoint> PolygonPoints() const;

  // The steps after loading (pictures, animation controls, element timers)
  // for every drawing object that has not had them: all of them when the
  // view opens, the new ones after a paste or an undo that put the list
  // back. A message shows once per call however many objects give it;
  // `quiet` holds them all back. True when any object was loaded.
  bool LoadObjects(CEmulationHost& host, bool quiet = false);
  bool NeedsLoading() const;

  // The period of the view's element timer: the interval of the last
  // element in the list (the last one loaded wins); 0 without elements.
  int ElementInterval() const;
  // One timer tick: every element of the document takes its next step.
  // True when there was any.
  bool Animate(const SYSTEMTIME& now);
  // The animation objects' clock: its period in ms (0 while no clip is
  // loaded), and one tick moving every clip on by the time that passed.
  // True when a frame changed.
  int AnimationPeriod() const;
  bool AdvanceAnimations(int64_t elapsedMs);

 private:
  bool RunCommand(int id, CDrawViewHost& host);
  bool EditProperties(CDrawViewHost& host, unsigned groups);
  // A text object's properties: its text, in the Text tool's dialog.
  bool EditText(CDrawText& text, CDrawViewHost& host);
  bool ChooseWindowColor(CDrawViewHost& host);
  // The object of a text, picture or animation tool from its frame.
  std::unique_ptr<CDrawObj> MakeFromDialog(int tool, const CFrameGesture& frame,
                                           CDrawViewHost& host);
  // Adds a new object last, selects it and runs its steps after loading.
  CDrawObj* AddNew(std::unique_ptr<CDrawObj> made, CDrawViewHost& host);

  CVynDoc& m_doc;
  std::variant<std::monostate, CFrameGesture, CPolygonGesture> m_gesture;
  int m_nGestureTool = 0;  // the tool the gesture draws with
  // Mutable: reading the command states forgets objects the document lost.
  mutable CDrawSelection m_selection;
  // The clips this view plays, one player per file.
  CAviClipCache m_clips;
};

}  // namespace nuvel
