#include "FuzzDiagramSteps.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "doc/OpenDiagram.h"
#include "doc/VynDoc.h"

namespace nuvel::fuzz {

CFuzzOutcome FuzzDiagram(std::span<const uint8_t> data) {
  CVynDoc doc;
  // Opened from a file, as the window and the command-line tool open one.
  const COpenResult opened = OpenDiagramWithRepair(doc, WriteScratchFile("diagram.wex", data));
  if (!opened) return {false, opened.error};
  DrawInView(doc);
  CheckAndCompile(doc);
  RequireSaveAndReopen(doc, "diagram");
  return {true, {}};
}

}  // namespace nuvel::fuzz
