#pragma once
// Qt keys as the editor view's modes take them: Windows virtual-key numbers
// (editor/ViewKeys.h). Keys without one give 0.

#include <QKeyEvent>

#include "editor/ViewInput.h"

namespace nuvel {

int VirtualKeyOf(int qtKey);
CKeyEvent ToKeyEvent(const QKeyEvent& event);

}  // namespace nuvel
