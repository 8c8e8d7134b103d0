#pragma once
// The diagram the file and window benchmarks work on: a 12-input, 8-output
// diagram with 127 gates on a grid, each reading the outputs of the two
// blocks before it (some also the third before) through middle relays,
// joined by 250 connection lines.

#include <memory>

#include "doc/LinkRebuild.h"
#include "doc/VynDoc.h"
#include "model/BlockFactory.h"
#include "model/Catalogue.h"

namespace nuvel::bench {

inline std::unique_ptr<CVynDoc> Build127Blocks250Lines() {
  auto doc = std::make_unique<CVynDoc>();
  doc->m_nInputs = 12;
  doc->m_nOutputs = 8;
  doc->InitNewDiagram();
  constexpr int kGates[] = {types::kAnd, types::kOr, types::kXor, types::kNand, types::kNor};
  for (int k = 0; k < kMaxProgramSteps; ++k) {
    auto b = CreateBlock(kGates[k % std::size(kGates)]);
    b->m_pointLeftTop = {120 + (k % 14) * 50, 100 + (k / 14) * 50};
    b->m_pointAnchor = b->m_pointLeftTop;
    // The first two blocks read the constants, which need no lines.
    const int in1 = k >= 1 ? links::kFirstM + k - 1 : links::kHigh;
    const int in2 = k >= 2 ? links::kFirstM + k - 2 : links::kLow;
    b->m_nPinLink = {links::kFirstM + k, in1, in2, b->m_nPinLink[3]};
    doc->AddBlock(std::move(b));
  }
  ConnectAllByLinkCodes(*doc, nullptr);
  // Third inputs, read from the block three before, bring the lines to 250.
  for (size_t k = 3; k < doc->m_listBlocks.size() && doc->m_listLines.size() < 250; ++k) {
    CBlockObj& b = *doc->m_listBlocks[k];
    if (!b.IsFunctionBlock() || !b.m_bPinUsed[3] || b.m_nPinLink[0] - 3 < links::kFirstM) continue;
    b.m_nPinLink[3] = b.m_nPinLink[0] - 3;
    doc->m_listLines.clear();
    ConnectAllByLinkCodes(*doc, nullptr);
  }
  doc->SetModifiedFlag(false);
  return doc;
}

}  // namespace nuvel::bench
