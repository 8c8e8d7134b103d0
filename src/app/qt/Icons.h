#pragma once
// The toolbar pictures and cursors of the shell, drawn by code.

#include <QCursor>
#include <QIcon>

namespace nuvel {

enum class ToolIcon {
  fileNew, fileOpen, fileSave, frame, link, cut, copy, paste, print, read, simulation,
  write, diagnosis, stop, run, monitor
};

QIcon MakeToolIcon(ToolIcon icon);
// The cursor while a block chosen in the palette waits to be placed.
QCursor MakePlacingCursor();

}  // namespace nuvel
