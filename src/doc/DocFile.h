#pragma once
// Reading and writing a diagram file. Saving writes a new file beside the
// old one and renames it over it, so an interrupted save never loses a
// diagram. A load that fails leaves the document empty and says why.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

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

// Whole-file helpers shared by the tools.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& error);
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> data,
                        std::string& error);

}  // namespace nuvel
