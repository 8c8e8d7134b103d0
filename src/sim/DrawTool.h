#pragma once
// The drawing toolbar's current tool: one value shared by every emulation
// view, kept while the program runs. The toolbar shows the chosen button
// checked. With the "Simple" simulation type only the selection tool can be
// chosen; any other choice leaves the tool as it was.

namespace nuvel {

// The tool values.
namespace drawtool {
constexpr int kSelect = 0;
constexpr int kLine = 1;
constexpr int kRectangle = 2;
constexpr int kCircle = 3;
constexpr int kEllipse = 4;
constexpr int kPolygon = 5;
constexpr int kBitmap = 6;
constexpr int kText = 7;
constexpr int kAvi = 8;
constexpr int kElbow = 9;
}  // namespace drawtool

// The tool value of a toolbar command; -1 for any other command.
int DrawToolOf(int command);

class CDrawTool {
 public:
  static int Current();
  // Records the tool of a toolbar command; false when the command is no
  // tool or the simulation type refuses it.
  static bool Choose(int command, int simType);
  static bool IsCurrent(int command) { return DrawToolOf(command) == Current(); }
};

}  // namespace nuvel
