#pragma once
// The drawing toolbar's current tool: one value shared by every emulation
// view, kept while the program runs. The toolbar shows the chosen button
// checked. With the "Simple" simulation type only the selection tool can be
// chosen; any other choice leaves the tool as it was.

namespace nuvel {

// The tool value of a toolbar command: 0 selection, 1 line, 2 rectangle,
// 3 circle, 4 ellipse, 5 polygon, 6 bitmap, 7 text, 8 animation, 9 elbow;
// -1 for any other command.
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
