#pragma once
// What a document asks of the application around it: the main frame's
// background colour, the terminal count, the printing back end's page type,
// where its messages go and where its undo snapshots are kept. Every call has
// a harmless default, so a document works without any window (tests, the
// command-line tool).

#include <filesystem>

#include "base/Colorref.h"
#include "base/MessageHost.h"

namespace nuvel {

class CDocHost {
 public:
  virtual ~CDocHost() = default;
  virtual COLORREF GetFrameBkColor() const { return m_clrFrameBk; }
  virtual void SetFrameBkColor(COLORREF color) { m_clrFrameBk = color; }
  virtual void SetTerminalCount(int /*count*/) {}
  virtual void SetPrintWorkingType(int /*pageSizeType*/) {}
  virtual CMessageHost& Messages() { return CSilentMessageHost::Instance(); }
  // The folder of the undo snapshots; none (the default) turns undo off.
  virtual std::filesystem::path UndoFolder() const { return {}; }

  static CDocHost& Default();

 private:
  COLORREF m_clrFrameBk = 0x808040;
};

}  // namespace nuvel
