// The export to a transfer file, and the defaults of the transfer host.

#include "app/TransferExport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/MessageHost.h"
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
  namespace fs = std::filesystem;
  CExportResult result;
  result.fileName = fileName;
  auto finish = [&](ExportOutcome outcome, const char* text, MsgIcon icon) {
    result.outcome = outcome;
    result.message = text;
    host.Messages().Show(text, icon, MsgButtons::ok, {});  // captioned with the application name
    return result;
  };

  std::error_code ignored;
  fs::remove(fileName, ignored);
  host.Pause(100);
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file) return finish(ExportOutcome::failed, transfer::kExportFailed, MsgIcon::warning);

  rule.BuildRecords(doc);
  const std::vector<transfer::Record> records = transfer::ExportRecords(rule);
  if (records.empty()) {
    file.close();
    fs::remove(fileName, ignored);
    return finish(ExportOutcome::nothing, transfer::kNothingToExport, MsgIcon::warning);
  }

  const uint8_t variant =
      host.TerminalCount(doc) == 20 ? transfer::kVariantLarge : transfer::kVariantSmall;
  const std::vector<uint8_t> bytes = transfer::FileBytes(variant, records);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.flush();
  file.close();
  if (!file) {
    // A disk that filled up half-way: no half file is left behind.
    fs::remove(fileName, ignored);
    return finish(ExportOutcome::failed, transfer::kExportFailed, MsgIcon::warning);
  }
  result.nRecords = static_cast<int>(records.size());
  return finish(ExportOutcome::finished, transfer::kExportFinished, MsgIcon::information);
}

}  // namespace nuvel
