#pragma once
// Opening a diagram as the window and the command-line tool both do: read the
// file, then repair its lines (remove lines whose ends carry different codes,
// add the lines that link codes call for). A repair leaves the document
// modified, so the user is asked to save it.

#include <filesystem>

#include "doc/DocFile.h"

namespace nuvel {

class CVynDoc;

struct COpenResult : CDocFileResult {
  bool repaired = false;  // the line repair changed the diagram
};

COpenResult OpenDiagramWithRepair(CVynDoc& doc, const std::filesystem::path& path);

}  // namespace nuvel
