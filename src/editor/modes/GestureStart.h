#pragma once
// Where the blocks of a diagram stood when a gesture began, so that the
// gesture can tell whether it moved anything.

#include <vector>

#include "base/Geometry.h"

namespace nuvel {

class CVynDoc;
class CBlockObj;
class CConnectLineObj;

class CGestureStart {
 public:
  void Take(const CVynDoc& doc);
  // Whether any block stands elsewhere than when the gesture began.
  bool AnyBlockMoved() const;
  void Clear();

 private:
  struct BlockPos {
    CBlockObj* block;
    CPoint leftTop;
  };
  std::vector<BlockPos> m_blocks;
};

}  // namespace nuvel
