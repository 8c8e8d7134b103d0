#pragma once
// What a program write and read share between the main frame and the
// command-line tool, without any window: the write checks run with their
// report collected as lines, and the diagram rebuilt from the image a read
// brought back (the blocks and label lines decoded, lines drawn from the
// link codes, the shared-output check, broken label lines dropped).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/WriteCommand.h"

namespace nuvel {

class CVynDoc;
class CVYNCoreRule;

struct CWriteCheckRun {
  WriteCheck result = WriteCheck::refused;
  // The lines the Compiling window would show and the texts of the messages
  // shown on the way, in the order they came.
  std::vector<std::string> lines;
  // Why the requested line table files were not written; empty when they were.
  std::string lineTableError;
};

// The checks of a write in the user interface language `language` (0 to 3:
// the Compiling window's report; other languages: the message boxes, and
// the limit of 100 indirect connections). The document's own host is back
// in place afterwards.
CWriteCheckRun RunWriteChecksCollected(CVynDoc& doc,
                                       const std::optional<std::filesystem::path>& lineTableFolder,
                                       int language = 0);

// Fills a document that already has the controller's inputs and outputs
// from the image of `rule`. Messages of the checks are appended to `notes`;
// the document's own host is back in place afterwards. Returns the number
// of blocks added.
int DecodeReadImage(CVYNCoreRule& rule, CVynDoc& doc, int rebuiltLineMode,
                    std::vector<std::string>& notes);

// A fresh document for the controller's inputs and outputs, filled as above.
int RebuildReadDiagram(CVYNCoreRule& rule, CVynDoc& doc, int inputs, int outputs,
                       int rebuiltLineMode, std::vector<std::string>& notes);

}  // namespace nuvel
