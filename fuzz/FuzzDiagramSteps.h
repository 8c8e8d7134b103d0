#pragma once
// What the window and the tools do with a diagram once they have one, shared
// by the targets that end in a diagram (a file opened, a transfer file
// imported, a program read back).

#include <string>

namespace nuvel {
class CVynDoc;
}

namespace nuvel::fuzz {

// A view on the diagram, laid out as a window opening it does, painted
// through the recording context.
void DrawInView(CVynDoc& doc);
// The write checks, and when they pass the program image with its memory
// map and transfer records.
void CheckAndCompile(CVynDoc& doc);
// Saves the diagram and opens the saved bytes again; a diagram the program
// holds must always save into a file it can open.
void RequireSaveAndReopen(CVynDoc& doc, const std::string& where);

}  // namespace nuvel::fuzz
