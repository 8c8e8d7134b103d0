/*
 * Loads the file and, only when the load succeeded, runs the line repair, reporting whether the
 * repair changed anything.
 */
#include "doc/OpenDiagram.h"

#include "doc/VynDoc.h"

namespace nuvel {

COpenResult OpenDiagramWithRepair(CVynDoc& doc, const std::filesystem::path& path) {
  COpenResult result;
  // Only the base part is assigned, so `repaired` keeps its default of false on a failed load.
  static_cast<CDocFileResult&>(result) = LoadDocument(doc, path);
  if (!result.ok) return result;
  result.repaired = doc.ConnectUnlinkedInputs();
  return result;
}

}  // namespace nuvel
