#pragma once
// The line pop-up menu and the connect-mode commands: what each does to the
// current line and when each is enabled.

#include <string>
#include <vector>

namespace nuvel {

class CConnectLineObj;
class CVynDoc;

namespace cmds {
constexpr int kNoLine = 1557;
constexpr int kLink = 32714;
constexpr int kChangeLineNo = 32778;
constexpr int kAutoRoute = 32819;
constexpr int kManualRoute = 32821;
constexpr int kCutLine = 34801;
constexpr int kJoinLine = 34802;
constexpr int kDeleteLine = 34803;
constexpr int kGoToPartner = 34804;
constexpr int kConnectWithoutLine = 34805;
constexpr int kConnectWithLine = 34806;
constexpr int kConnectWithCutLine = 34807;
}  // namespace cmds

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
