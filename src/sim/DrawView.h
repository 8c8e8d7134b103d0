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
#include "sim/EmulationPanel.h"

namespace nuvel {

class CVynDoc;

class CDrawView {
 public:
  // The view scrolls over a fixed extent.
  static constexpr CSize kScrollExtent{1000, 800};

  explicit CDrawView(CVynDoc& doc) : m_doc(doc) {}

  CVynDoc& Document() const { return m_doc; }
  DisplayMode Mode() const;
  CEmulationPanel Panel() const;
  CEmulationIo Io() const { return EmulationIoOf(m_doc, Mode()); }

  // Panel, drawing objects in list order, caption.
  void OnDraw(CDrawContext& dc, const CRect& client);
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
};

}  // namespace nuvel
