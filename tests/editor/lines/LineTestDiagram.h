#pragma once
// A new diagram for the small controller (I1..I6, Q1..Q4) to which the line
// tests add blocks and link pins through the named operations.

#include <memory>
#include <stdexcept>
#include <string>

#include "doc/LineChecks.h"
#include "doc/VynDoc.h"
#include "editor/LinkLine.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/Catalogue.h"

namespace nuvel::test {

struct CLineDiagram {
  CVynDoc doc;
  CConnectLineObj rubber;

  CLineDiagram() {
    doc.InitNewDiagram();
    doc.m_rectLogic = {70, 70, 1040, 705};
  }

  CBlockObj& Add(int type, CPoint at) {
    auto block = CreateBlock(type);
    block->m_pointLeftTop = at;
    block->m_pointAnchor = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    CBlockObj& ref = *block;
    if (!doc.AddBlock(std::move(block))) throw std::runtime_error("block refused");
    return ref;
  }

  CBlockInOut& Terminal(int number) {
    for (const auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return dynamic_cast<CBlockInOut&>(*b);
    }
    throw std::runtime_error("no terminal " + std::to_string(number));
  }
  CBlockInOut& I(int n) { return Terminal(9 + n); }
  CBlockInOut& Q(int n) { return Terminal(49 + n); }

  // Links two pins as a finished line drawing does; the refusal number, 0 on success.
  int Link(CBlockObj& from, int fromPin, CBlockObj& to, int toPin, CLinkStyle style = {},
           CConnectLineObj** made = nullptr) {
    StartRubberLine(doc, rubber, {&from, fromPin, nullptr, {}});
    const CLinkResult r = FinishLinkAtPin(doc, rubber, {&to, toPin, nullptr, {}}, style);
    if (made) *made = r.line;
    return r.refusal;
  }

  CConnectLineObj* Label(CBlockObj& from, int fromPin, CPoint click, int* refusal = nullptr) {
    StartRubberLine(doc, rubber, {&from, fromPin, nullptr, {}});
    const CLinkResult r = FinishLabelLine(doc, rubber, click);
    if (refusal) *refusal = r.refusal;
    return r.line;
  }
};

}  // namespace nuvel::test
