#pragma once
// Blocks and a small document stand-in for the line tests.

#include <memory>
#include <vector>

#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"
#include "model/DocContext.h"

namespace nuvel::test {

class FakeDoc : public CDocContext {
 public:
  bool IsPinLinked(const CBlockObj&, int) const override { return false; }
  CBlockObj* FindBlockByMidRelay(int id) const override {
    for (const auto& b : blocks) {
      if (b->m_nMidRelay == id) return b.get();
    }
    return nullptr;
  }
  float GetZoom() const override { return 1.0f; }
  const CBlockObj* FindBlockDriving(int) const override { return nullptr; }

  // A function block B(number - 99) with the given identity and used inputs.
  CBlockObj& Add(int number, int midRelay, std::array<int32_t, 4> used = {1, 1, 1, 1}) {
    auto b = std::make_unique<CBlockObj>();
    b->m_nNoBlock = number;
    b->m_nMidRelay = midRelay;
    b->m_bPinUsed = used;
    blocks.push_back(std::move(b));
    return *blocks.back();
  }

  std::vector<std::unique_ptr<CBlockObj>> blocks;
};

// A line from pin 0 of `from` to input `pin` of `to`, routed as the editor does.
inline CConnectLineObj MakeLine(CBlockObj& from, CBlockObj& to, int pin, CPoint s, CPoint e) {
  CConnectLineObj line;
  line.m_pStartBlock = &from;
  line.m_pEndBlock = &to;
  line.m_nStartMidRelay = from.m_nMidRelay;
  line.m_nEndMidRelay = to.m_nMidRelay;
  line.m_nPinStartBlock = 0;
  line.m_nPinEndBlock = pin;
  line.MakeRoute(s.x, s.y, e.x, e.y);
  return line;
}

}  // namespace nuvel::test
