#pragma once
// A view host that records what the view asks of its window, and a new
// A4 diagram laid out in a view, as the view tests start from.

#include <map>
#include <string>
#include <vector>

#include "doc/VynDoc.h"
#include "editor/ViewHost.h"
#include "editor/VynView.h"

namespace nuvel::test {

class CTestViewHost : public CViewHost {
 public:
  void Invalidate() override { ++m_nInvalidates; }
  CRect GetClientRect() const override { return {0, 0, m_sizeClient.cx, m_sizeClient.cy}; }
  CPoint GetScrollPosition() const override { return m_ptScroll; }
  void ScrollToPosition(CPoint pos) override { m_ptScroll = pos; }
  void SetScrollSizes(CSize canvas) override { m_sizeScroll = canvas; }
  void MoveCursorBy(int dx, int dy) override { m_cursorMoves.push_back({dx, dy}); }
  void SetCursor(ViewCursor cursor) override { m_cursor = cursor; }
  void SetCapture(bool capture) override { m_bCaptured = capture; }
  void StartTimer(int id, int periodMs) override { m_timers[id] = periodMs; }
  void KillTimer(int id) override { m_timers.erase(id); }
  void SetTooltipText(const std::string& text) override { m_strTooltip = text; }
  CMessageHost& Messages() override { return m_messages; }
  std::optional<COLORREF> ChooseColor(const std::string& title, COLORREF) override {
    m_colorTitles.push_back(title);
    return m_chosenColor;
  }
  void WriteSystemProfileInt(const std::string& section, const std::string& key,
                             int value) override {
    m_profile[section + "/" + key] = value;
  }
  void UpdateAllViews() override { ++m_nUpdateAll; }

  int m_nInvalidates = 0;
  int m_nUpdateAll = 0;
  CSize m_sizeClient{1800, 1200};  // large enough that drags do not scroll
  CPoint m_ptScroll;
  CSize m_sizeScroll;
  std::vector<CPoint> m_cursorMoves;
  ViewCursor m_cursor = ViewCursor::arrow;
  bool m_bCaptured = false;
  std::map<int, int> m_timers;
  std::string m_strTooltip;
  CRecordingMessageHost m_messages;
  std::vector<std::string> m_colorTitles;
  std::optional<COLORREF> m_chosenColor;
  std::map<std::string, int> m_profile;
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
    view.m_fnTakeSnapshot = [this] { ++m_nSnapshots; };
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
