#pragma once
// The print label: a ruled box with the diagram's file, title, size, number,
// revision, date and drawer, drawn in a band along the bottom of the active
// window on screen and on the printed page.

#include <array>
#include <string>

#include "base/DrawContext.h"

namespace nuvel {

class CVynDoc;

// The seven lines "Caption : value", in the order File, Title, Size, Number,
// Revision, Date, DrawBy. At zoom 0.5 the label is the small variant, whose
// date line reads "y:m:d-h:m:s" instead of "y-m-d h:m:s".
std::array<std::string, 7> PrintLabelLines(const CVynDoc& doc, const std::string& path);

// The file line made to fit `room` pixels: the folder part is shortened from
// its start ("File : .../fixtures/every_block.wex"), never the file name.
std::string FitFileLine(CDrawContext& dc, const std::string& caption, const std::string& path,
                        int room);

// Draws the label into `band` (the view's label rectangle) at the document's zoom.
void DrawPrintLabel(CDrawContext& dc, const CVynDoc& doc, const std::string& path,
                    const CRect& band);

}  // namespace nuvel
