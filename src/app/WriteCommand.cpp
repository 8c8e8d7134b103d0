/*
 * Runs the write command's steps up to the transfer. PrepareWrite does the document checks, writes
 * the optional line table files and sends the page and zoom settings. FinishWrite turns the
 * program check's result into a WriteCheck. RunWriteChecks chains the two around RunProgramCheck
 * in one call. A window that steps the check run calls them separately, with the run in between.
 */
#include "app/WriteCommand.h"

#include <cmath>

#include "base/MessageHost.h"
#include "compiler/LineTable.h"
#include "compiler/ProgramCheck.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

constexpr int kTooManyIndirectText = 932;  // "Maximal 100 indirect connections"
constexpr int kMaxIndirectLines = 100;

}  // namespace

bool PrepareWrite(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options) {
  if (!RunDocumentChecks(doc, host)) return false;
  if (options.lineTableFolder) {
    // A folder that cannot be written costs only the table; the write goes on
    // and the caller hears why.
    std::string error;
    if (!WriteLineTableFiles(BuildLineTable(doc), doc, *options.lineTableFolder, error) &&
        options.pLineTableError) {
      *options.pLineTableError = error;
    }
  }
  // Only the low byte of the page size type is sent, and the zoom factor goes as a rounded
  // percent; for example, 1.25 gives 125.
  host.SetTransferSettings(doc.m_nPageSizeType & 0xFF,
                           static_cast<int>(std::lround(doc.m_fZoom * 100.0f)));
  return true;
}

WriteCheck FinishWrite(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options,
                       int checkResult) {
  if (checkResult != 0) return WriteCheck::refused;
  if (IsBuiltInLanguage(options.nLanguage)) return WriteCheck::awaitDownload;
  // With 100 or more indirect lines the write is refused with a beep and a warning; 99 still
  // passes on to StartWrite.
  if (CountIndirectLines(doc) >= kMaxIndirectLines) {
    doc.Host().Messages().Beep(kBeepWarning);
    doc.Host().Messages().ShowId(kTooManyIndirectText, MsgIcon::warning);
    return WriteCheck::refused;
  }
  host.StartWrite();
  return WriteCheck::writeStarted;
}

WriteCheck RunWriteChecks(CVynDoc& doc, CWriteHost& host, const CWriteCheckOptions& options) {
  if (!PrepareWrite(doc, host, options)) return WriteCheck::refused;
  return FinishWrite(doc, host, options, RunProgramCheck(doc, host, options.nLanguage));
}

std::string CCompilingReport::Text() const {
  std::string text;
  for (const auto& line : m_lines) text += line + "\r\n";
  return text;
}

}  // namespace nuvel
