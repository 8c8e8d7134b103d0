#pragma once
// The line table written before each write: the drawn routes of the
// connection lines, for the programming tools that work beside this one.
// "VynLine.dat" holds the 40-byte terminal position table and one record
// per line; "Linedata.txt" is its human-readable dump in Simplified Chinese
// (GBK). Nothing reads them back.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nuvel {

class CVynDoc;

struct CLineTable {
  static constexpr size_t kMaxRecordBytes = 12000;

  // Slot k: the top y of a terminal, high byte first. I1..I12 in slots
  // 0..11, Q1..Q8 in slots 12..19.
  std::array<uint8_t, 40> byPositions{};
  std::vector<uint8_t> byRecords;
  int nLabelled = 0;  // indirect (label) line records
  int nLines = 0;     // other line records
};

// Kind-0 lines with 5 route points get the 4-point record and lines with
// more than 6 the 6-point record, so every line keeps its blocks and pins;
// a record that no longer fits into the 12000 bytes is left out whole.
CLineTable BuildLineTable(const CVynDoc& doc);

// The dump as UTF-8 text; the file holds it in GBK.
std::string LineTableDump(const CLineTable& table, const CVynDoc& doc);
// UTF-8 to GBK through the C library's converter; none when it cannot convert.
std::optional<std::string> ToGbk(const std::string& utf8);

// Writes "VynLine.dat" and "Linedata.txt" into the folder. False with the
// system's reason when either cannot be written; the dump is not tried when
// the table file failed. A dump the code page cannot hold is left out.
bool WriteLineTableFiles(const CLineTable& table, const CVynDoc& doc,
                         const std::filesystem::path& folder, std::string& error);

}  // namespace nuvel
