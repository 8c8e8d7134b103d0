#pragma once
// CTransferImporter: command 32822 "LAD -> FBD". Reads a transfer file
// (".vyn-fbd"), makes a new diagram for the file's controller variant,
// decodes one block per record (the records of one clock switch gathered
// into it), lays the blocks out in a grid, builds their lines from the link
// codes and asks the user to save the diagram. Short-lived: the command
// creates it, runs ImportTransferFile and destroys it.
//
// A file is read whole and checked before anything is made: its name, its
// size (at least 6 bytes), its variant byte, its checksum, its record count
// (no more records than the file holds, at most 128). A refused file shows
// its message and changes nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/TransferExport.h"

namespace nuvel {

class CBlockObj;
class CBlockCS;

enum class ImportOutcome {
  cancelled,        // the open dialog was cancelled: nothing shown
  notTransferName,  // the name lacks ".VYN-FBD" after its first character
  cannotOpen,       // the file cannot be opened or read
  shortFile,        // fewer than 6 bytes
  badVariant,       // byte 0 is neither 0 nor 1
  badChecksum,      // the last 4 bytes differ from the sum of the bytes before them
  wrongLength,      // the file is not 6 + 20 bytes per record byte 1 announces
  noRecords,        // byte 1 announces no records (a file of zeros, never an export)
  tooManyRecords,   // byte 1 announces more than 128 records
  noDocument,       // the document template made no document: nothing shown
  imported,
};

struct CImportResult {
  ImportOutcome outcome = ImportOutcome::cancelled;
  std::string path;
  std::string message;  // the text shown, empty when none was
  std::string detail;   // for a refused file: what is wrong, with its byte offset
  CVynDoc* doc = nullptr;
  int nRecords = 0;  // records read
  int nBlocks = 0;   // blocks added
  int nDropped = 0;  // blocks refused by the document (more than 127 program steps)
  bool Refused() const {
    return outcome != ImportOutcome::imported && outcome != ImportOutcome::cancelled &&
           outcome != ImportOutcome::noDocument;
  }
};

// A decoded record: a new block not yet in the document, or the clock
// switch of the document that took the record's points.
struct CDecodedBlock {
  std::unique_ptr<CBlockObj> created;
  CBlockObj* joined = nullptr;
  int nJoinedSteps = 0;  // program steps the joined record added to its block
  CBlockObj* get() const { return created ? created.get() : joined; }
  explicit operator bool() const { return get() != nullptr; }
};

// The final layout table: steps between columns and rows, rows per column.
struct CTransferGrid {
  int nColumnStep;
  int nRowStep;
  int nRows;
};
CTransferGrid TransferGridFor(int blocks);

class CTransferImporter {
 public:
  explicit CTransferImporter(CTransferHost& host) : m_host(host) {}

  // The whole command: open dialog, checks, new diagram, blocks, layout,
  // lines, and the Save command.
  CImportResult ImportTransferFile();

  // A new diagram for the controller: terminals spread over the height of
  // the drawing area, titled; nullptr when the host makes no document.
  CVynDoc* NewTransferDiagram(int inputs, int outputs, const std::string& title);
  // The block of one record placed at (x, y); for a clock-switch record
  // whose output the document's clock switch already drives, that block with
  // the record's points added. Nothing for an unknown record type.
  CDecodedBlock DecodeTransferRecord(const transfer::Record& record, int x, int y, CVynDoc& doc);
  // Record bytes 6 to 19 into the block's parameters, by its class.
  void DecodeRecordParameters(CBlockObj& block, const transfer::Record& record);
  // One clock-switch record into the block's table: 1 when it was taken (one
  // more program step, its ON and OFF points appended); 0 when its form
  // differs from the block's style. A date or time that cannot exist (month
  // 0, 31 April, hour 24 and later, a year outside 100 to 9999) takes the
  // nearest one that does; day codes 513 to 515 are kept as read.
  int AddClockRecord(CBlockCS& clock, const transfer::Record& record);

  // The records read by the last ImportTransferFile.
  std::span<const transfer::Record> Records() const {
    return std::span(m_records.data(), static_cast<size_t>(m_nRecords));
  }

 private:
  // Steps 3 to 6: the file's checks and its records into the store.
  ImportOutcome ReadFile(const std::filesystem::path& path, CImportResult& result);
  void FinalLayout();

  CTransferHost& m_host;
  uint8_t m_byVariant = 0;
  int m_nRecords = 0;
  std::array<transfer::Record, transfer::kMaxImportRecords> m_records{};
  std::vector<CBlockObj*> m_added;  // in the order they were added
};

}  // namespace nuvel
