#include "sim/DrawTool.h"

#include "base/CommandIds.h"

namespace nuvel {

namespace {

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
      {cmd::kToolSelect, 0}, {cmd::kToolLine, 1},    {cmd::kToolRectangle, 2},
      {cmd::kToolCircle, 3}, {cmd::kToolEllipse, 4}, {cmd::kToolPolygon, 5},
      {cmd::kToolBitmap, 6}, {cmd::kToolText, 7},    {cmd::kToolAvi, 8},
      {cmd::kToolElbow, 9},
  };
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
  if (simType == kSimple && tool != 0) return false;
  CurrentTool() = tool;
  return true;
}

}  // namespace nuvel
