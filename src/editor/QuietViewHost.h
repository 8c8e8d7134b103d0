#pragma once
// A window for the editor view that shows nothing and asks nothing: used
// where a diagram is only laid out and drawn (printing from the command
// line, the fuzz targets). Its messages go to the host it is given, or
// nowhere.

#include <optional>
#include <string>

#include "base/MessageHost.h"
#include "editor/ViewHost.h"

namespace nuvel {

class CQuietViewHost : public CViewHost {
 public:
  CQuietViewHost() : m_messages(CSilentMessageHost::Instance()) {}
  explicit CQuietViewHost(CMessageHost& messages) : m_messages(messages) {}

  void Invalidate() override {}
  CRect GetClientRect() const override { return {0, 0, 1600, 1000}; }
  CPoint GetScrollPosition() const override { return m_ptScroll; }
  void ScrollToPosition(CPoint pos) override { m_ptScroll = pos; }
  void SetScrollSizes(CSize) override {}
  void MoveCursorBy(int, int) override {}
  void SetCursor(ViewCursor) override {}
  void SetCapture(bool) override {}
  void StartTimer(int, int) override {}
  void KillTimer(int) override {}
  void SetTooltipText(const std::string&) override {}
  CMessageHost& Messages() override { return m_messages; }
  std::optional<COLORREF> ChooseColor(const std::string&, COLORREF) override {
    return std::nullopt;
  }
  void WriteSystemProfileInt(const std::string&, const std::string&, int) override {}

 private:
  CMessageHost& m_messages;
  CPoint m_ptScroll;
};

}  // namespace nuvel
