#pragma once
// The enabling, check marks and texts of the main frame's commands, worked
// out from the frame's state, and the current-operation mark that reserves
// the controller for one operation at a time.

#include <optional>
#include <string>

#include "comm/CommHost.h"

namespace nuvel {

// The main frame's current-operation mark, as the communication engine sets it.
namespace marks = comm::mark;

struct CFrameState {
  bool lineOpen = false;
  bool simulating = false;
  bool monitoring = false;
  int mark = marks::kNone;
  bool documentOpen = false;
  bool documentViewActive = false;  // a diagram's view, not the block palette
  bool editorViewActive = false;
  bool workBoxShown = true;
  bool controllerToolbarShown = true;
  bool logicViewShown = true;       // of the active document
  bool emulationViewShown = false;  // of the active document
  int languageIndex = 0;
  bool verifyAfterWrite = false;  // a write reads the program back and compares it
};

struct CCommandUi {
  bool enabled = false;
  bool checked = false;
  std::optional<std::string> text;  // a new menu text, when the command changes it
};

// The state of a command the main frame rules on; nothing for commands of
// other owners (the views), whose own rules apply.
std::optional<CCommandUi> FrameCommandUi(int command, const CFrameState& state);

// "Change Kavo Wexl Time" of the document menu (its number is the language
// command "Chinese Simplified" in the frame without documents).
CCommandUi ChangeTimeUi(const CFrameState& state);

// The block-count pane shares its number with "Get Kavo Wexl Address": while
// an editor view is active that command's rule enables the pane, and a
// disabled pane shows no text.
bool BlockPaneEnabled(const CFrameState& state);

}  // namespace nuvel
