#pragma once
// A small diagram for the property dialog tests: typed blocks placed in a
// laid-out view whose document keeps undo snapshots.

#include "editor/edit/EditTestSupport.h"
#include "model/BlockFactory.h"

namespace nuvel::test {

struct CPropsDiagram : CEditView {
  // Adds a block of the type at the next free place in a row.
  template <typename T = CBlockObj>
  T& Add(int type) {
    auto block = CreateBlock(type);
    const CPoint at{200 + 70 * m_nPlaced++, 200};
    block->m_pointLeftTop = at;
    block->m_pointAnchor = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    T& ref = dynamic_cast<T&>(*block);
    doc.AddBlock(std::move(block));
    return ref;
  }
  CConnectLineObj& Line(CBlockObj& from, CBlockObj& to, int toPin) {
    CConnectLineObj* line = doc.AddAutoLine(from, 0, to, toPin);
    doc.CheckLines();
    return *line;
  }
  int m_nPlaced = 0;
};

}  // namespace nuvel::test
