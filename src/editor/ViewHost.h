#pragma once
// What the editor view asks of the window around it. The Qt widget
// implements it; tests record the calls. Timers are numbered like window
// timers and come back through CVynView::OnTimer.

#include <optional>
#include <string>
#include <vector>

#include "base/Colorref.h"
#include "base/Geometry.h"
#include "base/MessageHost.h"
#include "doc/DiagramClipboard.h"

namespace nuvel {

class CBlockObj;

enum class ViewCursor {
  arrow,
  sizeWE,        // right edge of the active window
  sizeNS,        // bottom edge of the active window
  wait,          // printing
  windowCorner,  // corner of the active window (picture 143)
  linkPin,       // drawing a line, over a pin that may take it (192)
  link,          // drawing a line, anywhere else (191)
  move,          // moving the selection (135)
  place,         // placing a block (142)
  refused,       // after a refused move (141)
};

// The context menus the view asks its window to show at the pointer.
enum class ViewMenu {
  edit,  // the main menu's Edit menu
  line,  // the line menu: Cut Line, Join Line, No Line, Delete, GoTo Partner
};

class CBlockObj;

// One terminal's state as the emulation view shows it while monitoring.
struct CTerminalState {
  int number = 0;  // block number: inputs below 50, outputs 50 to 99
  int state = 0;
  float voltage = 0.0f;  // inputs only
};

class CViewHost {
 public:
  virtual ~CViewHost() = default;

  // Repaints the whole view (the diagram is always painted whole).
  virtual void Invalidate() = 0;
  // The client area, (0, 0) to (width, height).
  virtual CRect GetClientRect() const = 0;
  virtual CPoint GetScrollPosition() const = 0;
  virtual void ScrollToPosition(CPoint pos) = 0;
  virtual void SetScrollSizes(CSize canvas) = 0;
  // Moves the screen cursor so that it stays over the same canvas point after a scroll.
  virtual void MoveCursorBy(int dx, int dy) = 0;
  virtual void SetCursor(ViewCursor cursor) = 0;
  virtual void SetCapture(bool capture) = 0;
  virtual void StartTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;
  virtual void SetTooltipText(const std::string& text) = 0;
  virtual CMessageHost& Messages() = 0;
  // The colour dialog; nothing when cancelled.
  virtual std::optional<COLORREF> ChooseColor(const std::string& title, COLORREF initial) = 0;

  // An integer in the configuration file of the system folder ("Config.ini").
  virtual void WriteSystemProfileInt(const std::string& section, const std::string& key,
                                     int value) = 0;
  // The emulation view beside the editor re-arranges itself.
  virtual void RelayoutEmulation() {}
  // Terminal states for the emulation view while the controller is monitored.
  virtual void PublishTerminalStates(const std::vector<CTerminalState>& /*states*/) {}
  // Repaints every view of the document, this one included.
  virtual void UpdateAllViews() { Invalidate(); }
  // Shows a context menu at a canvas point; its commands come back through
  // CVynView::OnCommand or the main frame.
  virtual void ShowContextMenu(ViewMenu /*menu*/, CPoint /*point*/) {}
  // The pin number pop-up of a block's pin, opened by a double-click on the
  // pin while lines are connected without drawing them.
  virtual void OpenPinPopup(CBlockObj& /*block*/, int /*pin*/) {}

  // The diagram clipboard; the default keeps it in this process.
  virtual CClipboardHost& Clipboard() { return CClipboardHost::InProcess(); }
  // Dialog "Change Block Number" showing the current B-number: the number
  // entered, nothing on Cancel.
  virtual std::optional<int> AskBlockNumber(int /*current*/) { return std::nullopt; }
  // Dialog "Modify Number" showing a label line's number: the new number,
  // nothing on Cancel.
  virtual std::optional<int> AskLineNumber(int /*current*/) { return std::nullopt; }
  // Dialogs "Search By Comment" and "Search By Signal Number": the text
  // entered, nothing on Cancel.
  virtual std::optional<std::string> AskSearchText(bool /*byNumber*/) { return std::nullopt; }
  // The property dialog of a block (command 32829, double-click); true when
  // it was closed with OK. Until the dialogs exist the window says that they
  // are not available yet.
  virtual bool EditBlockProperties(CBlockObj& block);
  // Dialog "Analog data" showing `volts`: the value entered, nothing on Cancel.
  virtual std::optional<double> AskAnalogData(double /*volts*/) { return std::nullopt; }
  // The user changed an input or a P value of the running simulation.
  virtual void SimulationInputsChanged() {}
};

}  // namespace nuvel
