#pragma once
// What printing and the page size command need of the editor view, and the
// page they print. The editor implements the view side; the print flow never
// sees a window.

#include <string>

#include "base/DrawContext.h"
#include "base/Geometry.h"
#include "base/MessageHost.h"

namespace nuvel {

class CVynDoc;

class CPrintableView {
 public:
  virtual ~CPrintableView() = default;

  virtual CVynDoc& Document() = 0;
  // The document's path, shown in the print label.
  virtual std::string PathName() const = 0;
  // A mouse operation (placing, linking, moving, dragging, resizing, rubber band) is under way.
  virtual bool IsBusy() const = 0;
  virtual void ClearSelection() = 0;
  virtual float Zoom() const = 0;
  // Switches the zoom for printing or a page change. It is not an edit: the
  // document keeps its modified flag, no undo step is taken, and switching
  // back to the first zoom gives the diagram back exactly as it was, unless
  // the page changed in between.
  virtual void SetZoom(float zoom) = 0;
  // Draws the page as the view shows it (page frame, active window, lines,
  // blocks, print label), without the client area's background.
  virtual void DrawPage(CDrawContext& dc) = 0;
  // After a page change at zoom 1: the active window becomes the page less its
  // margins, the output terminals follow its right edge, the scroll sizes grow
  // to hold the page.
  virtual void SetPageWindow(CSize page) = 0;
  // Repaints every view of the document.
  virtual void Redraw() = 0;
  virtual void SetWaitCursor(bool wait) = 0;
  virtual CMessageHost& Messages() = 0;
};

// The page a printout shows: white, with the diagram drawn on it as the view
// draws it. Its size is the active window's right and bottom plus the margin.
// A page of another view (the emulation view) overrides both.
class CPrintPage {
 public:
  explicit CPrintPage(CPrintableView& view) : m_pView(&view) {}
  virtual ~CPrintPage() = default;
  virtual CSize Size() const;
  virtual void Draw(CDrawContext& dc);

 protected:
  CPrintPage() = default;

 private:
  CPrintableView* m_pView = nullptr;
};

}  // namespace nuvel
