#pragma once
// What blocks and lines ask of the document that holds them while they draw
// or rescale. The document implements it; tests use small fakes.

#include "base/Archive.h"

namespace nuvel {

class CBlockObj;
class CConnectLineObj;

class CDocContext : public CArchiveContext {
 public:
  virtual ~CDocContext() = default;
  // Whether a line that is not deleted starts or ends at this pin of the block.
  virtual bool IsPinLinked(const CBlockObj& block, int pin) const = 0;
  // The block with this identity (`m_nMidRelay`), or nullptr.
  virtual CBlockObj* FindBlockByMidRelay(int midRelay) const = 0;
  // The working zoom of the diagram.
  virtual float GetZoom() const = 0;
  // The first block, not deleted, whose output pin (pin 0) carries this link
  // code, or nullptr. The monitor follows signals of the diagram through it.
  virtual const CBlockObj* FindBlockDriving(int /*linkCode*/) const { return nullptr; }
  // True while an undo snapshot is read back: display flags that opening a
  // file resets are then kept as they were written.
  virtual bool IsRestoringSnapshot() const { return false; }
};

}  // namespace nuvel
