// `nuvel-cli edit` commands of the view itself.

#include "EditSession.h"
#include "base/CommandIds.h"

namespace nuvel {

namespace {

// Takes exactly one argument and turns it into the View-menu zoom command of that percent; any
// other count of arguments is refused with the usage line.
bool Zoom(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 1) return s.Refuse("usage: zoom 150|100|75|50");
  const auto percent = ParseInt(args[0]);
  int command = 0;
  // Text that is not a whole number becomes 0 here and so falls to the refusal, like any unlisted
  // percent such as 120.
  switch (percent.value_or(0)) {
    case 150:
      command = cmd::kZoom150;
      break;
    case 100:
      command = cmd::kZoom100;
      break;
    case 75:
      command = cmd::kZoom75;
      break;
    case 50:
      command = cmd::kZoom50;
      break;
    default:
      return s.Refuse("the zoom is 150, 100, 75 or 50");
  }
  // The view handles the command as it would the menu's own.
  s.view.OnCommand(command);
  return true;
}

}  // namespace

void AddViewEditCommands(std::vector<CEditCommand>& table) {
  table.push_back({"zoom", "150|100|75|50", "zoom the view as the View menu does", Zoom});
}

}  // namespace nuvel
