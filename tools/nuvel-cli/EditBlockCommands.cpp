// `nuvel-cli edit` commands that place, select and move blocks.

#include <array>
#include <cctype>

#include "EditSession.h"
#include "editor/VynView.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// A command-line name and its type code; TypeCode searches kTypeNames in order for an exact match.
struct TypeName {
  const char* name;
  int code;
};

// The palette's blocks by the short names the command line takes.
constexpr std::array<TypeName, 17> kTypeNames{{
    {"AND", types::kAnd},
    {"OR", types::kOr},
    {"NOT", types::kNot},
    {"XOR", types::kXor},
    {"NAND", types::kNand},
    {"NOR", types::kNor},
    {"TON", types::kOnDelay},
    {"TOF", types::kOffDelay},
    {"TP", types::kPulseShaping},
    {"STEP", types::kStepRelay},
    {"BLINK", types::kBlinker},
    {"TONR", types::kRetentiveOnDelay},
    {"RS", types::kRSRelay},
    {"CTU", types::kUpCounter},
    {"CTD", types::kDownCounter},
    {"CLOCK", types::kClockSwitch},
    {"CMP", types::kComparator},
}};

// A catalogue name, a gate or function block code, or the code of an input
// (10 to 25) or output (50 to 57) icon.
std::optional<int> TypeCode(std::string text) {
  // Upper-casing first lets "and" or "Tonr" match the table's names.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const TypeName& t : kTypeNames) {
    if (text == t.name) return t.code;
  }
  // Text that is neither a table name nor a number is refused here.
  const auto code = ParseInt(text);
  if (!code) return std::nullopt;
  const int c = *code;
  // A number passes only inside the listed ranges: "12" lies in 10 to 25 and is kept, while "30"
  // is in none of the ranges and gives nullopt.
  const bool known = (c >= types::kAnd && c <= types::kNor) ||
                     (c >= types::kOnDelay && c <= types::kRecording) || (c >= 10 && c <= 25) ||
                     (c >= 50 && c <= 57);
  return known ? code : std::nullopt;
}

// The blocks named by the arguments; refuses an unknown name.
bool FindBlocks(CEditSession& s, std::span<const std::string> names,
                std::vector<CBlockObj*>& blocks) {
  // The search stops at the first unknown name; blocks already found stay in the vector, but the
  // caller gives up on false.
  for (const std::string& name : names) {
    CBlockObj* b = s.FindBlock(name);
    if (!b) return s.Refuse("no block " + name);
    blocks.push_back(b);
  }
  return true;
}

// Clicks the first block and Ctrl+clicks the others, as a hand selects them.
bool SelectBlocks(CEditSession& s, const std::vector<CBlockObj*>& blocks) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    const auto at = s.GrabPoint(*blocks[i]);
    if (!at) return s.Refuse(CEditSession::BlockName(*blocks[i]) + " cannot be clicked");
    // A later block that is already selected, such as a name given twice, is not Ctrl+clicked
    // again. The first block always gets a plain click.
    if (i > 0 && blocks[i]->m_bSelected) continue;
    s.Click(*at, i > 0);
  }
  // A second pass checks the result of all the clicks, because a click can land without selecting
  // its block.
  for (CBlockObj* b : blocks) {
    if (!b->m_bSelected) return s.Refuse(CEditSession::BlockName(*b) + " was not selected");
  }
  return true;
}

bool Place(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 3) return s.Refuse("usage: place TYPE X Y");
  const auto type = TypeCode(args[0]);
  if (!type) return s.Refuse("unknown block type " + args[0]);
  const auto at = ParsePoint(s, args[1], args[2]);
  if (!at) return false;
  // The count from before is compared after the click, since a gate or function block that was
  // placed shows up only as a longer block list.
  const size_t before = s.doc.m_listBlocks.size();
  // What the palette does: command 32769 with placing mode and the type.
  s.view.StartPlacing(static_cast<int>(EditMode::placing), *type);
  s.Click(*at);
  // For codes 10 to 99 the click does not add a block. Success is read from the terminal at the
  // point, whose picture must equal the type, and a failure returns false without a message.
  if (*type >= 10 && *type < 100) {
    auto* terminal = dynamic_cast<CBlockInOut*>(s.view.BlockAt(*at));
    if (!terminal || terminal->m_nPicture != *type) return false;
    s.out << CEditSession::BlockName(*terminal) << '\n';
    return true;
  }
  // An unchanged list means the click did not place anything.
  if (s.doc.m_listBlocks.size() == before) {
    return s.Refuse("the point is outside the area where blocks are placed");
  }
  // The new block is taken to be the last in the list.
  s.out << CEditSession::BlockName(*s.doc.m_listBlocks.back()) << '\n';
  return true;
}

bool Select(CEditSession& s, std::span<const std::string> args) {
  if (args.empty()) return s.Refuse("usage: select BLOCK...");
  std::vector<CBlockObj*> blocks;
  if (!FindBlocks(s, args, blocks) || !SelectBlocks(s, blocks)) return false;
  s.out << s.SelectionNames() << '\n';
  return true;
}

bool Move(CEditSession& s, std::span<const std::string> args) {
  if (args.size() < 3) return s.Refuse("usage: move BLOCK... DX DY");
  // The last two arguments are the offset and the rest are block names: "move B1 B2 10 -5" selects
  // B1 and B2 and drags them by (10, -5).
  const auto d = ParsePoint(s, args[args.size() - 2], args[args.size() - 1]);
  if (!d) return false;
  std::vector<CBlockObj*> blocks;
  if (!FindBlocks(s, args.first(args.size() - 2), blocks)) return false;
  if (!SelectBlocks(s, blocks)) return false;
  const auto from = s.GrabPoint(*blocks.front());
  if (!from) return false;
  // The beep count is taken before the drag, so a beep without a message can be told apart from
  // one that comes with a message.
  const size_t beeps = s.host.m_messages.m_beeps.size();
  s.Drag(*from, from->Offset(d->x, d->y));
  // A new beep with no message is read as the view pulling the blocks back inside the active
  // window.
  if (s.host.m_messages.m_beeps.size() != beeps && s.host.m_messages.m_messages.empty()) {
    return s.Refuse("a block was pulled back inside the active window");
  }
  // The command fails whenever the host has recorded any message.
  return s.host.m_messages.m_messages.empty();
}

bool Band(CEditSession& s, std::span<const std::string> args) {
  if (args.size() != 4) return s.Refuse("usage: band X1 Y1 X2 Y2");
  const auto from = ParsePoint(s, args[0], args[1]);
  if (!from) return false;
  const auto to = ParsePoint(s, args[2], args[3]);
  if (!to) return false;
  // A start on a block, a line or the window edge would be a different drag, so the band is
  // refused there.
  if (s.view.BlockAt(*from) || s.view.LineAt(*from) || s.view.HitTestWindowEdge(*from)) {
    return s.Refuse("a band starts on empty canvas");
  }
  s.Drag(*from, *to);
  s.out << s.SelectionNames() << '\n';
  return true;
}

}  // namespace

// Each entry holds the command's name, its argument usage, its help text and its handler.
void AddBlockEditCommands(std::vector<CEditCommand>& table) {
  table.push_back({"place", "TYPE X Y",
                   "place a block (AND OR NOT XOR NAND NOR TON TOF TP STEP BLINK TONR RS CTU CTD "
                   "CLOCK CMP, or a type code; 10-25 and 50-57 give a terminal its icon) with its "
                   "top-left corner at X Y; prints its name",
                   Place});
  table.push_back({"select", "BLOCK...", "click the first block, Ctrl+click the others", Select});
  table.push_back({"move", "BLOCK... DX DY", "select the blocks and drag them by DX DY", Move});
  table.push_back(
      {"band", "X1 Y1 X2 Y2", "drag a rubber band; prints the blocks it selected", Band});
}

}  // namespace nuvel
