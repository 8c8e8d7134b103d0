#pragma once
// `nuvel-cli edit`: one diagram in the same view the window uses, with a
// headless window around it. Commands work out where a user's hand would
// press, move and release the mouse, and send those events to the view.

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "doc/VynDoc.h"
#include "editor/HeadlessViewHost.h"
#include "editor/VynView.h"

namespace nuvel {

class CEditSession {
 public:
  // A document that was opened from a file keeps its own window on layout.
  CEditSession(CVynDoc& doc, bool fromFile, std::ostream& out);

  CVynDoc& doc;
  CHeadlessViewHost host;
  CVynView view;
  std::ostream& out;  // what a command prints, such as the name of a new block

  // ---- the hand
  void MoveTo(CPoint point, bool leftDown = false, bool ctrl = false);
  void Click(CPoint point, bool ctrl = false);
  // Presses at `from`, moves in steps of at most `step` units to `to`, releases.
  void Drag(CPoint from, CPoint to, bool ctrl = false, int step = 10);
  void PressKey(int key);

  // ---- blocks by name: "B4", "I3", "Q2"
  CBlockObj* FindBlock(const std::string& name) const;
  static std::string BlockName(const CBlockObj& block);
  // A point on the block's body where a click finds this block.
  std::optional<CPoint> GrabPoint(CBlockObj& block) const;
  // The centre of one of the block's pins, or nothing when it has no such pin.
  std::optional<CPoint> PinPoint(CBlockObj& block, int pin) const;
  // The names of the selected blocks, in selection order.
  std::string SelectionNames() const;

  // The answer to "Replace current settings with special Inputs?".
  bool m_bReplaceInputs = true;

  // Why the last command was refused, when the view showed no message.
  std::string m_strRefusal;
  bool Refuse(std::string why) {
    m_strRefusal = std::move(why);
    return false;
  }
};

// One command of `nuvel-cli edit`: its name, its arguments as `--help` shows
// them, one line of help, and what it does (false when refused).
struct CEditCommand {
  const char* name;
  const char* args;
  const char* help;
  std::function<bool(CEditSession&, std::span<const std::string>)> run;
};

// Each group of commands adds its entries to the table.
void AddBlockEditCommands(std::vector<CEditCommand>& table);
void AddViewEditCommands(std::vector<CEditCommand>& table);
void AddLineEditCommands(std::vector<CEditCommand>& table);
void AddEditMenuCommands(std::vector<CEditCommand>& table);
void AddPropertyEditCommands(std::vector<CEditCommand>& table);
const std::vector<CEditCommand>& EditCommandTable();

// Whole-number arguments; nothing when the text is not one.
std::optional<int> ParseInt(const std::string& text);

// A point or an offset of a command, each number within ±kMaxCoordinate (the
// range a diagram can hold), checked before any arithmetic: the steps and sums
// of a gesture then stay far from overflow. Anything else is refused with the
// allowed range named.
std::optional<CPoint> ParsePoint(CEditSession& s, const std::string& x, const std::string& y);

}  // namespace nuvel
