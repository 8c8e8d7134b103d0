// The transfer file's layout, its name rules, and the export.

#include "compiler/TransferFile.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/MessageHost.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"

namespace nuvel {

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// The file name without its folder; both separators count, since names
// written on the other platform reach the tool as well.
std::string NameWithoutFolder(const std::string& path) {
  const auto it = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  return std::string(it.base(), path.end());
}

}  // namespace

namespace transfer {

std::string TransferFileName(const std::string& pathName, FolderCase folders) {
  std::string name = pathName.substr(0, pathName.find('.'));
  auto from = name.begin();
  if (folders == FolderCase::keep)
    from = std::find_if(name.rbegin(), name.rend(), IsSeparator).base();
  std::transform(from, name.end(), from, Lower);
  return name + kExtension;
}

std::optional<std::string> TransferTitle(const std::string& path) {
  std::string name = NameWithoutFolder(path);
  std::transform(name.begin(), name.end(), name.begin(), Upper);
  const size_t at = name.find(kUpperExtension);
  if (at == std::string::npos || at == 0) return std::nullopt;
  return name.substr(0, at);
}

uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  for (uint8_t b : bytes) sum += b;
  return sum;
}

std::vector<uint8_t> FileBytes(uint8_t variant, std::span<const Record> records) {
  std::vector<uint8_t> out;
  out.reserve(kMinFileSize + kRecordSize * records.size());
  out.push_back(variant);
  out.push_back(static_cast<uint8_t>(records.size()));
  for (const Record& r : records) out.insert(out.end(), r.begin(), r.end());
  const uint32_t sum = Checksum(out);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(sum >> shift));
  return out;
}

std::vector<Record> ExportRecords(const CVYNCoreRule& rule) {
  std::vector<Record> records;
  const auto& slots = rule.Image().arRecords;
  const size_t slotCount = std::min<size_t>(slots.size(), kMaxExportRecords);
  for (size_t i = 0; i < slotCount && slots[i][1] != 0; ++i) {
    Record r;
    std::copy_n(slots[i].begin(), kRecordSize, r.begin());
    records.push_back(r);
  }
  return records;
}

}  // namespace transfer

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
