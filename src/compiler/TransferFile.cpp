// The transfer file's layout and its name rules.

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

// The char goes through unsigned char first, because passing a negative value, such as a byte of a
// GBK or UTF-8 name, to tolower is undefined.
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
  // The base of the reverse iterator points just past the last separator, or at the start when
  // there is none, so a bare name comes back whole.
  const auto it = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  return std::string(it.base(), path.end());
}

}  // namespace

namespace transfer {

std::string TransferFileName(const std::string& pathName, FolderCase folders) {
  // The cut happens at the first "." anywhere in the path. A path without a dot is kept whole.
  std::string name = pathName.substr(0, pathName.find('.'));
  auto from = name.begin();
  // Only the part after the last separator is lower-cased, e.g. /Data/Pump.wex gives
  // /Data/pump.vyn-fbd.
  if (folders == FolderCase::keep)
    from = std::find_if(name.rbegin(), name.rend(), IsSeparator).base();
  std::transform(from, name.end(), from, Lower);
  return name + kExtension;
}

std::optional<std::string> TransferTitle(const std::string& path) {
  std::string name = NameWithoutFolder(path);
  std::transform(name.begin(), name.end(), name.begin(), Upper);
  // Because the name is upper-cased, the extension matches in any case. A match at position 0
  // means the name is nothing but the extension.
  const size_t at = name.find(kUpperExtension);
  if (at == std::string::npos || at == 0) return std::nullopt;
  return name.substr(0, at);
}

uint32_t Checksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  // The unsigned sum wraps modulo 2^32.
  for (uint8_t b : bytes) sum += b;
  return sum;
}

std::vector<uint8_t> FileBytes(uint8_t variant, std::span<const Record> records) {
  std::vector<uint8_t> out;
  out.reserve(kMinFileSize + kRecordSize * records.size());
  out.push_back(variant);
  // The count is a single byte.
  out.push_back(static_cast<uint8_t>(records.size()));
  for (const Record& r : records) out.insert(out.end(), r.begin(), r.end());
  const uint32_t sum = Checksum(out);
  // The checksum covers the variant, the count and the records, and is appended low byte first.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(sum >> shift));
  return out;
}

std::vector<Record> ExportRecords(const CVYNCoreRule& rule) {
  std::vector<Record> records;
  const auto& slots = rule.Image().arRecords;
  const size_t slotCount = std::min<size_t>(slots.size(), kMaxExportRecords);
  // Slots are taken in order until the first one whose type byte (byte 1) is 0. The first 20 bytes
  // of each slot are copied.
  for (size_t i = 0; i < slotCount && slots[i][1] != 0; ++i) {
    Record r;
    std::copy_n(slots[i].begin(), kRecordSize, r.begin());
    records.push_back(r);
  }
  return records;
}

}  // namespace transfer

}  // namespace nuvel
