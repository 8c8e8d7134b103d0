/*
 * Opens and saves diagrams for the command-line tool and turns failures into exit codes: kBadInput
 * for a file that cannot be opened, kRefused for one that cannot be saved. A load note or a repair
 * made on opening is only warned about on standard error, and the open still succeeds.
 */
#include "CliContext.h"
#include "doc/DocFile.h"
#include "doc/OpenDiagram.h"
#include "doc/VynDoc.h"

namespace nuvel {

bool OpenDiagramForCli(const std::filesystem::path& path, CVynDoc& doc, CCliContext& ctx) {
  const COpenResult result = OpenDiagramWithRepair(doc, path);
  if (!result) {
    ctx.Fail(exitcode::kBadInput, path.string() + ": " + result.error);
    return false;
  }
  // The note does not stop the open; it is printed and the document is used as loaded.
  if (!doc.m_strLoadNote.empty()) {
    ctx.err << "nuvel-cli: " << path.string() << ": " << doc.m_strLoadNote << "\n";
  }
  if (result.repaired) {
    ctx.err << "nuvel-cli: " << path.string() << ": lines repaired after opening\n";
  }
  return true;
}

bool SaveDiagramForCli(const std::filesystem::path& path, CVynDoc& doc, CCliContext& ctx) {
  const CDocFileResult result = SaveDocument(doc, path);
  if (!result) {
    // A save failure counts as refused rather than bad input, because the input diagram itself was
    // read correctly.
    ctx.Fail(exitcode::kRefused, path.string() + ": " + result.error);
    return false;
  }
  return true;
}

}  // namespace nuvel
