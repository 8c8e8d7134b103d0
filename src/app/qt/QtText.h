#pragma once
// The shell's way to show a system text: translated into the chosen language
// when a translation has it, the English text otherwise.

#include "ui/qt/UiText.h"

namespace nuvel {

// A menu item's caption: the whole item ("&New\tCtrl+N") is translated, so the
// translation sees the shortcut, and the part before the tab is shown.
inline QString MenuItemTr(const char* item) {
  return Tr(item).section(QLatin1Char('\t'), 0, 0);
}

}  // namespace nuvel
