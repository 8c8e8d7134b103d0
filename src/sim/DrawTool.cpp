/*
 * Translates toolbar command ids into drawing-tool values through a fixed table, and keeps the
 * chosen tool in one process-wide variable read through Current. Choose accepts a tool only when
 * the command maps to a tool and the simulation type allows it; IsCurrent compares against the
 * same value.
 */
#include "sim/DrawTool.h"

#include "base/CommandIds.h"

namespace nuvel {

namespace {

// Function-local static, created on first use and starting at 0 (kSelect). Every view reads and
// writes this same value.
int& CurrentTool() {
  static int tool = 0;
  return tool;
}

}  // namespace

int DrawToolOf(int command) {
  struct Tool {
    int command;
    int value;
  };
  static constexpr Tool kTools[] = {
      {cmd::kToolSelect, drawtool::kSelect},
      {cmd::kToolLine, drawtool::kLine},
      {cmd::kToolRectangle, drawtool::kRectangle},
      {cmd::kToolCircle, drawtool::kCircle},
      {cmd::kToolEllipse, drawtool::kEllipse},
      {cmd::kToolPolygon, drawtool::kPolygon},
      {cmd::kToolBitmap, drawtool::kBitmap},
      {cmd::kToolText, drawtool::kText},
      {cmd::kToolAvi, drawtool::kAvi},
      {cmd::kToolElbow, drawtool::kElbow},
  };
  // Linear scan of the table; the first entry with a matching command wins.
  for (const Tool& t : kTools)
    if (t.command == command) return t.value;
  return -1;
}

int CDrawTool::Current() {
  return CurrentTool();
}

bool CDrawTool::Choose(int command, int simType) {
  const int tool = DrawToolOf(command);
  if (tool < 0) return false;
  constexpr int kSimple = 1;
  // A refused choice returns false before the assignment, so the previous tool remains current.
  if (simType == kSimple && tool != drawtool::kSelect) return false;
  CurrentTool() = tool;
  return true;
}

}  // namespace nuvel
