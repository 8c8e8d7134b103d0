#pragma once
// A small document stand-in and record helpers for the block class tests.

#include <memory>
#include <vector>

#include "base/Archive.h"
#include "model/BlockObj.h"
#include "model/DocContext.h"
#include "model/ModelClasses.h"

namespace nuvel::test {

// Holds the blocks of a diagram; answers which block drives a signal.
class BlockTestDoc : public CDocContext {
 public:
  bool IsPinLinked(const CBlockObj&, int) const override { return linked; }
  CBlockObj* FindBlockByMidRelay(int) const override { return nullptr; }
  float GetZoom() const override { return 1.0f; }
  const CBlockObj* FindBlockDriving(int linkCode) const override {
    for (const auto& b : blocks) {
      if (!b->m_bDeleted && b->m_nPinLink[0] == linkCode) return b.get();
    }
    return nullptr;
  }

  // A plain function block driving `linkCode` with the given output state.
  CBlockObj& AddDriver(int linkCode, int state) {
    auto b = std::make_unique<CBlockObj>(300);
    b->m_nNoBlock = 100 + static_cast<int>(blocks.size());
    b->m_nPinLink[0] = linkCode;
    b->m_nPinState[0] = state;
    blocks.push_back(std::move(b));
    return *blocks.back();
  }

  std::vector<std::unique_ptr<CBlockObj>> blocks;
  bool linked = false;  // every pin reports a line
};

// The bytes that a block's Serialize writes.
inline std::vector<uint8_t> RecordOf(CBlockObj& block) {
  CArchive ar;
  block.Serialize(ar);
  return ar.TakeBuffer();
}

// The bytes that a block's option pass writes.
inline std::vector<uint8_t> OptionsOf(CBlockObj& block) {
  CArchive ar;
  block.SerializeOptions(ar);
  return ar.TakeBuffer();
}

// Writes the block as an object with its class and reads it back, then runs
// the option pass both ways as the document does after its lists.
inline std::unique_ptr<CBlockObj> RoundTrip(CBlockObj& block) {
  RegisterModelClasses();
  CArchive out;
  out.WriteObject(&block);
  block.SerializeOptions(out);
  const std::vector<uint8_t> bytes = out.TakeBuffer();
  CArchive in(bytes);
  CReadObject r = in.ReadObject(NUVEL_RUNTIME_CLASS(CBlockObj));
  auto loaded = std::unique_ptr<CBlockObj>(static_cast<CBlockObj*>(r.owned.release()));
  if (loaded) loaded->SerializeOptions(in);
  if (in.Remaining() != 0) return nullptr;
  return loaded;
}

// A block placed as the editor places it: number B1, body 35 x 50 at (100, 200).
template <class T>
T& Place(T& block, int number = 100) {
  block.m_nNoBlock = number;
  block.m_pointLeftTop = {100, 200};
  block.m_pointAnchor = block.m_pointLeftTop;
  block.m_nWidth = 35;
  block.m_nHeight = 50;
  return block;
}

}  // namespace nuvel::test
