#pragma once
// A small but complete diagram for the editor's screenshot and widget tests:
// a garage door with its light, horn and frost heater on the 6-input,
// 4-output controller. Gates, timers, the RS relay, a counter, the time
// clock and the comparator, terminals with pictures and comments, lines
// that branch (junction dots), constants and middle relays.

namespace nuvel {

class CVynDoc;

namespace demo {

// Fills a new A4 diagram. The view lays it out as a new diagram.
void BuildDemoDiagram(CVynDoc& doc);

}  // namespace demo
}  // namespace nuvel
