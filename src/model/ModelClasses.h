#pragma once

namespace nuvel {

// Enters every persistent class of the diagram model (blocks, lines, drawing
// objects) into the class registry, so that loading finds them by name.
// Safe to call more than once.
void RegisterModelClasses();

}  // namespace nuvel
