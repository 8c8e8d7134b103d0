#pragma once
// The cursors of the editor view. The sizing, wait and arrow cursors are the
// system's; the program's own six (window corner 143, linking over a pin
// 192, linking 191, moving 135, placing 142, refused 141) are drawn here by
// code: a white-edged black figure that shows on any colour.

#include <QCursor>
#include <QPixmap>

#include "editor/ViewHost.h"

namespace nuvel {

QCursor MakeViewCursor(ViewCursor cursor);
// The picture of a drawn cursor (an empty pixmap for the system ones).
QPixmap ViewCursorPixmap(ViewCursor cursor);

}  // namespace nuvel
