#pragma once
// Sizing a dialog from its layout: it never becomes smaller than its
// controls need, at any font size or scaling, and it is wide enough for its
// whole title in the window's title bar.

class QDialog;

namespace nuvel {

// Call after the dialog's layout and title are set.
void FitDialogToContents(QDialog& dialog);

}  // namespace nuvel
