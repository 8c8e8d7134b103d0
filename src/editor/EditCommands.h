#pragma once
// The Edit and Find commands of the editor view as named operations: delete,
// cut, copy, paste, select all, change block number, change line number,
// the two searches, undo
// and redo, the conversion to the larger controller, and when each of them
// is enabled. They work on the view's selection and the document; dialogs,
// messages and the clipboard come through the view's host.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "doc/BlockNumbers.h"

namespace nuvel {

class CVynView;

// Whether the view handles the command, and if so whether it is enabled now.
std::optional<bool> EditCommandEnabled(const CVynView& view, int id);
// Runs an edit command; false when it is not one of them.
bool RunEditCommand(CVynView& view, int id);

// Delete: the highlighted line alone when there is one, otherwise the
// selected gates and function blocks with their lines. Selected terminals
// only lose their selection and picture.
void DeleteSelection(CVynView& view);
// Copy: the selected gates and function blocks and the selected lines
// between them go to the clipboard. False (nothing copied) when the
// selection holds a terminal or is empty.
bool CopySelection(CVynView& view);
bool CutSelection(CVynView& view);
// Paste: the clipboard's blocks are added with new numbers, identities and
// middle-relay codes, their lines drawn anew between them, and selected.
// Returns how many blocks were pasted; with `at` the group is placed so that
// its first block's corner lies there, otherwise it starts to follow the
// mouse as in a move.
int PasteClipboard(CVynView& view, std::optional<CPoint> at = std::nullopt);
void SelectAllBlocks(CVynView& view);
// Change Block Number on the current block, with the refusal message.
BlockNumberChange ChangeCurrentBlockNumber(CVynView& view, int n);
// Change Line No on the current label line: the tests of the new number,
// their messages, and on success the new number with one undo snapshot.
// True when the number changed.
bool ChangeCurrentLineNumber(CVynView& view, int n);
// The searches select what they find; false (with the message) when nothing.
bool SearchByComment(CVynView& view, const std::string& text);
bool SearchByNumber(CVynView& view, const std::string& text);
// Undo and Redo: the document reads the snapshot back, then the view lays
// itself out anew with nothing selected. False when nothing was restored.
bool UndoEdit(CVynView& view);
bool RedoEdit(CVynView& view);
// Set Kavo Wexl Type [12I /8Q].
bool ConvertTo12Inputs(CVynView& view);

// The value after the first gap of a sorted set of used values, or the
// largest plus one; `start` when the set is empty, and also when it lies
// below the smallest value and `startBelowSmallest` is set.
int NextFreeValue(std::span<const int> sortedUsed, int start, bool startBelowSmallest);

}  // namespace nuvel
