// The export to a transfer file, and the defaults of the transfer host.

#include "app/TransferExport.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/MessageHost.h"
#include "base/WholeFile.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

CMessageHost& CTransferHost::Messages() {
  return CSilentMessageHost::Instance();
}

int CTransferHost::TerminalCount(const CVynDoc& doc) const {
  return doc.m_nInputs + doc.m_nOutputs;
}

void CTransferHost::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CExportResult ExportTransferFile(const CVynDoc& doc, const std::string& pathName,
                                 CVYNCoreRule& rule, CTransferHost& host) {
  return ExportTransferFileTo(doc, transfer::TransferFileName(pathName), rule, host);
}

CExportResult ExportTransferFileTo(const CVynDoc& doc, const std::string& fileName,
                                   CVYNCoreRule& rule, CTransferHost& host) {
  CExportResult result;
  result.fileName = fileName;
  auto finish = [&](ExportOutcome outcome, const char* text, MsgIcon icon) {
    result.outcome = outcome;
    result.message = text;
    host.Messages().Show(text, icon, MsgButtons::ok, {});  // captioned with the application name
    return result;
  };

  // The old file stays until the new one is complete: a full disk or a
  // folder that cannot be written leaves it as it was.
  host.Pause(100);
  rule.BuildRecords(doc);
  const std::vector<transfer::Record> records = transfer::ExportRecords(rule);
  if (records.empty()) {
    return finish(ExportOutcome::nothing, transfer::kNothingToExport, MsgIcon::warning);
  }

  const uint8_t variant =
      host.TerminalCount(doc) == 20 ? transfer::kVariantLarge : transfer::kVariantSmall;
  const std::vector<uint8_t> bytes = transfer::FileBytes(variant, records);
  if (!WriteFileReplacing(fileName, bytes, result.error)) {
    return finish(ExportOutcome::failed, transfer::kExportFailed, MsgIcon::warning);
  }
  result.nRecords = static_cast<int>(records.size());
  return finish(ExportOutcome::finished, transfer::kExportFinished, MsgIcon::information);
}

}  // namespace nuvel
