#pragma once
// CDrawView, the emulation view of a diagram without its window: the panel
// under the document's drawing objects, the display mode, clicks on the
// input boxes while simulating, the hand cursor over them, and the element
// animation on the view's timer. The Qt widget only forwards events and
// paints through a draw context.

#include <optional>

#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/OleDate.h"
#include "doc/SimInputs.h"
#include "sim/DrawEditCommands.h"
#include "sim/DrawProperties.h"
#include "sim/EmulationPanel.h"

namespace nuvel {

class CVynDoc;

// What the view's commands need from its window.
class CDrawViewHost {
 public:
  virtual ~CDrawViewHost() = default;
  virtual CMessageHost& Messages() = 0;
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

  // Drawing a new object with the current tool (line, rectangle, circle,
  // ellipse, elbow) outside simulation: the button goes down at one corner,
  // a dotted frame follows the mouse, and the object is made where the
  // button comes up. BeginDraw is false when the tool draws nothing (the
  // selection, or a tool that makes no object by hand yet).
  bool BeginDraw(CPoint point);
  bool IsDrawing() const { return m_drawFrom.has_value(); }
  void DragTo(CPoint point);
  // Escape: the drawing is dropped and the button's release makes nothing.
  void CancelDraw() { m_drawFrom.reset(); }
  // The new object, added last and selected; nullptr for a frame too small
  // to be meant (less than 4 pixels).
  CDrawObj* EndDraw(CPoint point);
  // The dotted frame while drawing.
  std::optional<CRect> Rubber() const;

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
  bool EditProperties(CDrawViewHost& host, unsigned groups);
  bool ChooseWindowColor(CDrawViewHost& host);

  CVynDoc& m_doc;
  std::optional<CPoint> m_drawFrom;
  CPoint m_drawTo;
  // Mutable: reading the command states forgets objects the document lost.
  mutable CDrawSelection m_selection;
};

}  // namespace nuvel
