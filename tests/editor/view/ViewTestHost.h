#pragma once
// A view host that records what the view asks of its window, and a new
// A4 diagram laid out in a view, as the view tests start from.

#include <map>
#include <string>
#include <vector>

#include "doc/VynDoc.h"
#include "editor/HeadlessViewHost.h"
#include "editor/VynView.h"

namespace nuvel::test {

// The tests' host: the headless one, with a client area small enough that
// tests can reach its edges.
class CTestViewHost : public CHeadlessViewHost {
 public:
  CTestViewHost() { m_sizeClient = {1800, 1200}; }
};

// A new diagram for the small controller, shown in a view that has run its
// initial update and layout (active window 70, 70, 1040, 705 on A4).
struct CLaidOutView {
  CVynDoc doc;
  CTestViewHost host;
  CVynView view{doc, host};
  int m_nSnapshots = 0;

  explicit CLaidOutView(int pageSizeType = 4, int inputs = 6, int outputs = 4) {
    doc.m_nInputs = inputs;
    doc.m_nOutputs = outputs;
    doc.m_nPageSizeType = pageSizeType;
    doc.InitNewDiagram();
    view.m_fnEditComplete = [this] { ++m_nSnapshots; };
    view.OnInitialUpdate();
    view.OnTimer(CVynView::kLayoutTimer);
    host.m_nInvalidates = 0;
  }

  CBlockObj& AddBlock(int type, CPoint at) {
    auto block = std::make_unique<CBlockObj>(type);
    block->m_pointLeftTop = at;
    block->m_pointAnchor = at;
    block->m_nWidth = 35;
    block->m_nHeight = 50;
    CBlockObj& ref = *block;
    doc.AddBlock(std::move(block));
    return ref;
  }

  // A line from one block's output pin to another's input pin, routed with one step.
  CConnectLineObj& Link(CBlockObj& from, CBlockObj& to, int toPin = 1) {
    auto line = std::make_unique<CConnectLineObj>();
    CConnectLineObj& l = *line;
    l.m_pStartBlock = &from;
    l.m_pEndBlock = &to;
    l.m_nStartMidRelay = from.m_nMidRelay;
    l.m_nEndMidRelay = to.m_nMidRelay;
    l.m_nPinStartBlock = 0;
    l.m_nPinEndBlock = toPin;
    const CPoint s = doc.GetBlockPinRect(from, 0)->CenterPoint();
    const CPoint e = doc.GetBlockPinRect(to, toPin)->CenterPoint();
    l.m_pointStart = s;
    l.m_pointEnd = e;
    const int32_t mid = (s.x + e.x) / 2;
    l.m_arrRoute = {s, {mid, s.y}, {mid, e.y}, e};
    doc.AddLine(std::move(line));
    return l;
  }

  CBlockObj& Block(int number) {
    for (auto& b : doc.m_listBlocks) {
      if (b->m_nNoBlock == number) return *b;
    }
    throw std::runtime_error("no such block");
  }

  // Presses the left button at `from`, drags to `to` and releases it (canvas
  // points; the test host does not scroll unless told to).
  void Drag(CPoint from, CPoint to) {
    view.OnMouseMove({from});
    view.OnLButtonDown({from, true});
    view.OnMouseMove({to, true});
    view.OnLButtonUp({to});
  }
};

}  // namespace nuvel::test
