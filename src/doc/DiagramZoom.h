#pragma once
// One zoom step of a whole diagram: the active window, the blocks and the
// lines, which keep their shape and stay on their pins. Every step goes
// from 100 % to another factor or back; what was not changed in between
// comes back to exactly where it stood at 100 %.

#include <functional>

namespace nuvel {

class CVynDoc;

// After the blocks took the new zoom: label lines scale every route point
// and keep their start on the start pin; other lines start and end at their
// pins again, keep the shape of a short route (straight, L or Z) or the
// scaled inner points of a longer one, and have their ends re-routed.
// `factor` is the new zoom divided by the old one.
void RescaleLinesAfterZoom(CVynDoc& doc, float factor);

// Scales the diagram to `zoom`. `afterLines` runs once the lines were
// rescaled, with the factor, for the view's replay of hand-edited routes.
void ZoomDiagram(CVynDoc& doc, float zoom, const std::function<void(float)>& afterLines = {});

}  // namespace nuvel
