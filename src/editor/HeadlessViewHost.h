#pragma once
// A window for the editor view where there is none: the command-line tool,
// tests and benchmarks. It records what the view asks of its window
// (messages, beeps, cursor, capture, timers, menus, tooltips) and shows a
// client area as large as the canvas, so that gestures never scroll.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/MessageHost.h"
#include "editor/ViewHost.h"

namespace nuvel {

class CVynView;

class CHeadlessViewHost : public CViewHost {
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
  void ShowContextMenu(ViewMenu menu, CPoint point) override { m_menus.push_back({menu, point}); }
  void OpenPinPopup(CBlockObj& block, int pin) override { m_pinPopups.push_back({&block, pin}); }
  // The property dialog answers through the callback when one is set.
  bool EditBlockProperties(CBlockObj& block) override {
    return m_fnEditBlockProperties ? m_fnEditBlockProperties(block)
                                   : CViewHost::EditBlockProperties(block);
  }

  // "Modify Number" answers through the callback; without one it is cancelled.
  std::optional<int> AskLineNumber(int current) override {
    return m_fnAskLineNumber ? m_fnAskLineNumber(current) : std::nullopt;
  }

  // Lets every running timer fire once, as if its time had passed.
  void FireTimers(CVynView& view);

  struct ShownMenu {
    ViewMenu menu;
    CPoint point;
  };
  struct PinPopup {
    CBlockObj* block;
    int pin;
  };

  int m_nInvalidates = 0;
  int m_nUpdateAll = 0;
  CSize m_sizeClient{3360, 2355};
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
  std::vector<ShownMenu> m_menus;
  std::vector<PinPopup> m_pinPopups;
  std::function<bool(CBlockObj&)> m_fnEditBlockProperties;
  std::function<std::optional<int>(int current)> m_fnAskLineNumber;
};

}  // namespace nuvel
