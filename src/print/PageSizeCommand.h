#pragma once
// The page size command: the page chosen in the dialog becomes the
// diagram's drawing page, at zoom 1, unless a block would then lie outside it.

#include "print/PageSize.h"
#include "print/PrintLibrary.h"
#include "print/PrintableView.h"

namespace nuvel {

enum class PageSizeResult {
  applied,
  refused,  // a block would lie outside the page, or the size is out of range: nothing changed
};

// Runs the change with the view at zoom 1 and gives the zoom back
// afterwards. On a refusal the document keeps its units, page code and
// window, a message says why and the views are redrawn. In every case the
// back end is told the document's page code.
PageSizeResult ApplyPageSize(CPrintableView& view, const CPageSizeChoice& choice,
                             CPrintLibrary* lib);

}  // namespace nuvel
