#pragma once
// Where the blocks and lines of a diagram stood when a gesture began, so
// that aborting the gesture can put every one of them back.

#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;
class CBlockObj;
class CConnectLineObj;

class CGestureStart {
 public:
  void Take(const CVynDoc& doc);
  // Puts back every block and line that still exists; false when nothing moved.
  bool Restore();
  // Whether any block stands elsewhere than when the gesture began.
  bool AnyBlockMoved() const;
  void Clear();

 private:
  struct BlockPos {
    CBlockObj* block;
    CPoint leftTop;
  };
  struct LinePos {
    CConnectLineObj* line;
    CPoint start;
    CPoint end;
    std::vector<CPoint> route;
  };
  std::vector<BlockPos> m_blocks;
  std::vector<LinePos> m_lines;
};

}  // namespace nuvel
