#pragma once
// The main frame's menus and toolbars as data: the menu of the frame without
// documents (resource 122), the menu shown while a diagram is open
// (resource 123), the standard and controller toolbars with their button
// texts and widths by language, and the texts of the status bar panes.

#include <optional>
#include <span>
#include <string>

namespace nuvel {

enum class MenuEntryKind {
  command,  // an item: id and text ("text\tShortcut")
  separator,
  popup,  // opens a sub-menu with this text; `end` closes it
  end,
  windowList,  // the open diagram windows (Window menu)
  recentFiles  // the recently used files (File menu)
};

struct CMenuEntry {
  MenuEntryKind kind;
  int id;
  const char* text;
};

// The menu of the frame without documents. The "Other" language and the
// Help menu's "&Contents" are left out: start-up removes them.
std::span<const CMenuEntry> FrameMenu();
// The menu while a diagram window is open (the editor view's commands).
std::span<const CMenuEntry> DocumentMenu();

// The document menu's commands shown only while an emulation view is
// active (the elbow styles, the drawing order); the editor view's menu
// stays as it was.
bool IsEmulationViewCommand(int command);

// The menu text of a command ("&New\tCtrl+N"), the first in the frame menu
// then the document menu; nothing for a command in neither.
std::optional<std::string> MenuText(int command, bool documentMenu);
// The text before the tab, and the shortcut after it (empty when none).
std::string MenuItemText(const char* text);
std::string MenuItemShortcut(const char* text);

// The keys a command takes besides the one its menu text shows: the
// application's accelerators (Shift+Delete cut, Ctrl+Insert copy,
// Shift+Insert paste, Alt+Backspace undo, Alt+Enter properties) and the
// desktop's redo.
std::span<const char* const> ExtraShortcuts(int command);

struct CToolbarButton {
  int id;
  const char* text;  // shown under the picture
};

// New, Open, Save, Frame, Link, Cut, Copy, Paste, Print, Read, Simulation.
std::span<const CToolbarButton> StandardToolbar();
// Write, Diagnosis, Stop, Run, Monitor.
std::span<const CToolbarButton> ControllerToolbar();

struct CButtonWidths {
  int min;
  int max;
};

// Button widths in pixels by the user-interface language index: language 1
// standard 20-80 and controller 20-90; languages 0, 2, 3 standard 40-50 and
// controller 40-150; any other 40-150 for both.
CButtonWidths StandardButtonWidths(int language);
CButtonWidths ControllerButtonWidths(int language);

// Status bar: the message pane shows the last progress text while idle, the
// usual idle text when there is none.
std::string IdleMessageText(const std::string& keptStatus);
// The block-count pane: "%d Blocks Used" for the active diagram, "No Block
// Used" without one, and no text while the pane is disabled.
std::string BlockPaneText(bool enabled, std::optional<int> blocksUsed);

}  // namespace nuvel
