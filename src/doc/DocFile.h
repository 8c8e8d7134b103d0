#pragma once
// Reading and writing a diagram file. Saving goes through the replacing
// write of base/WholeFile.h, so an interrupted save never loses a diagram. A load that fails leaves
// the document empty and says why.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/WholeFile.h"

namespace nuvel {

class CVynDoc;

struct CDocFileResult {
  bool ok = true;
  std::string error;  // one line: the cause and, for damaged data, the byte offset
  explicit operator bool() const { return ok; }
};

std::vector<uint8_t> SaveDocumentToBytes(CVynDoc& doc);
CDocFileResult LoadDocumentFromBytes(CVynDoc& doc, std::span<const uint8_t> data);

CDocFileResult LoadDocument(CVynDoc& doc, const std::filesystem::path& path);
// Copies the working zoom into the stored one first, as Save does.
CDocFileResult SaveDocument(CVynDoc& doc, const std::filesystem::path& path);

}  // namespace nuvel
