#pragma once
// The line pop-up menu and the connect-mode commands: what each does to the
// current line and when each is enabled.

#include <string>
#include <vector>

#include "base/CommandIds.h"

namespace nuvel {

class CConnectLineObj;
class CVynDoc;

// The connect mode a connect command chooses, or -1 for another command.
int ConnectModeOf(int command);

// Whether a line-menu item is enabled for the current line (none: all off).
bool IsLineMenuEnabled(int command, const CConnectLineObj* line);

// Cut Line, Join Line, No Line and GoTo Partner on the current line; false
// when the item is disabled for it.
bool RunLineMenu(int command, CConnectLineObj& line);

// Change Line No: the tests a new label number must pass, in order.
struct CLineNumberChange {
  bool changed = false;
  bool beep = false;
  // Message numbers (201, 327) or texts, in the order shown.
  std::vector<std::string> messages;
};
CLineNumberChange ChangeLineNo(CVynDoc& doc, CConnectLineObj& line, int number);

}  // namespace nuvel
