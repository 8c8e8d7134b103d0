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

  // Panel, drawing objects in list order, caption, selection handles.
  void OnDraw(CDrawContext& dc, const CRect& client);
  // The eight handles of a selected object's rectangle.
  static std::vector<CRect> Handles(const CRect& position);

  // The edit commands (Select All, Delete, Copy, Cut, Paste, Display front
  // and rear, the elbow styles); false for a command the view has no rule for.
  bool OnCommand(int id, CDrawViewHost& host);
  // -1 for a command the view does not know; else enabled (1) and checked (2).
  int CommandState(int id, CDrawViewHost& host) const;
  CDrawSelection& Selection() { return m_selection; }
  // A left click at a canvas point: only while simulating, on an input box,
  // the input toggles or asks for its value. True when an input changed.
  bool OnLButtonDown(CPoint point, const AskAnalogValue& ask);
  // Whether the hand cursor shows at the point.
  bool IsHandCursorAt(CPoint point) const;

  // The period of the view's element timer: the interval of the last
  // element in the list (the last one loaded wins); 0 without elements.
  int ElementInterval() const;
  // One timer tick: every element of the document takes its next step.
  // True when there was any.
  bool Animate(const SYSTEMTIME& now);

 private:
  CVynDoc& m_doc;
  CDrawSelection m_selection;
};

}  // namespace nuvel
