#pragma once
// The diagram of a program read back from the controller, as the main frame
// builds it when a read has finished (finish step 4): a new
// document for the controller's inputs and outputs, the blocks and label
// lines decoded from the image, lines drawn from the link codes, the
// shared-output check and the broken label lines dropped.

#include <string>
#include <vector>

namespace nuvel {

class CVynDoc;
class CVYNCoreRule;

// Fills `doc` (a fresh document) from the image of `rule`. The messages the
// checks show are appended to `notes`. Returns the number of blocks added.
int RebuildReadDiagram(CVYNCoreRule& rule, CVynDoc& doc, int inputs, int outputs,
                       int rebuiltLineMode, std::vector<std::string>& notes);

}  // namespace nuvel
