#pragma once
// CVYNCoreRule: the controller program image. Builds the image from a
// diagram before a write, lays it out as the controller's memory map, and
// rebuilds blocks and indirect connection lines from an image read back.
// The record slots, connection records and counters live in the image that
// the communication engine moves chunk by chunk.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/StoredText.h"
#include "comm/CommImage.h"
#include "model/BlockObj.h"
#include "model/ConnectLineObj.h"

namespace nuvel {

class CVynDoc;
class CBlockCS;

// One chunk of controller memory: 20 bytes, or 4 for a block position.
struct CMemoryChunk {
  int nAddress = 0;
  std::vector<uint8_t> byData;
};

class CVYNCoreRule {
 public:
  static constexpr int kRecordSize = 20;
  static constexpr int kMaxIndirect = 100;
  static constexpr int kCommentSlots = 25;
  static constexpr int kRequestKindDownload = 4;

  // Controller memory addresses.
  static constexpr int kRecordBase = 0x0020;
  static constexpr int kTerminatorBase = 0x000C;
  static constexpr int kAfterProgram = 0x0A22;
  static constexpr int kTerminalConfig = 0x0A28;
  static constexpr int kPositionBase = 0x1000;
  static constexpr int kSettings = 0x1264;
  static constexpr int kCommentBase = 0x1400;
  static constexpr int kIndirectBase = 0x1600;
  static constexpr int kAppSetting = 0x1B32;

  // Counters, indices, slots and connection records cleared; the build marker stays.
  void Reset();

  // Builds the image of the document's function blocks: 1 when the document
  // has at least one, -1 otherwise.
  int Build(const CVynDoc& doc);
  // Build steps 1 to 4 only: reset, record count, terminal configuration,
  // page size and the code records with their positions and comments. No
  // indirect connection records and no request kind: the transfer-file
  // export uses it, and the communication engine must not see a prepared
  // download afterwards. Same result as Build.
  int BuildRecords(const CVynDoc& doc);

  // The controller memory map of the image built last, in ascending address order.
  std::vector<CMemoryChunk> MemoryMap() const;

  // 1 when a record refers to I7..I12 or Q5..Q8, which only the larger controller has.
  int NeedsLargeController() const;

  // A new block from record slot `index`, or nothing for an empty or unknown slot.
  std::unique_ptr<CBlockObj> DecodeRecord(int index) const;
  // An indirect connection line from record `index`, or nothing when its
  // start block is not in the document.
  std::unique_ptr<CConnectLineObj> DecodeConnection(int index, CVynDoc& doc) const;
  // Terminal symbols, page rectangle, page size and zoom from the image into the document.
  void DecodeTerminalConfig(CVynDoc& doc) const;
  // Rebuilds the diagram from an image read back: blocks (clock-switch
  // records gathered into their blocks), positions or a grid, comments and
  // indirect connection lines; corrects the program record count. Returns
  // the number of blocks added. Lines from link codes are the caller's.
  int Decode(CVynDoc& doc);

  comm::CCommImage& Image() { return m_image; }
  const comm::CCommImage& Image() const { return m_image; }
  // The terminator's number: one past the last record index.
  int RecordCounter() const { return m_image.nRecordCounter; }
  int IndirectCount() const { return m_image.nConnectionCount; }
  uint8_t BuildMarker() const { return m_byBuildMarker; }
  // A build marker of 1 to 255 to write instead of a new random one, so that
  // a build can be repeated byte for byte; 0 draws one at random.
  void FixBuildMarker(uint8_t marker) { m_byFixedMarker = marker; }

  std::array<uint8_t, 25> m_CodeBuff{};
  int m_nRecordCount = 0;      // records to decode: the program record count on a build
  int m_nPageSizeType = 0;     // copied from the document by Build
  int m_nZoomPercent = 100;    // likewise
  uint8_t m_byAppSetting = 0;  // first byte of the chunk at 0x1B32
  // The code page of the texts: 1 for GBK, 2 for Big5, 3 otherwise.
  int m_nCodePageMarker = CodePageMarker(TextCodePage());

 private:
  // Record index and slot for the next record; -1 when the program is full.
  int StartRecord(int noBlock, int& recordIndex);
  void EncodeBlock(const CBlockObj& block);
  void EncodeCommon(const CBlockObj& block, int recordType);
  void EncodeParameters(const CBlockObj& block, int recordType);
  void EncodeClockSwitch(const CBlockObj& block);
  void PlaceMarker(int slot);
  void StoreRecord(int slot, int bytes);
  void StoreLayout(const CBlockObj& block, int slot);
  void BuildTerminalConfig(const CVynDoc& doc);
  void BuildIndirect(const CVynDoc& doc);
  int FirstSlotOfNextRecord() const { return m_image.nRecordCounter - 1; }
  std::array<uint8_t, 4> PositionSent(int slot) const;

  comm::CCommImage m_image;
  int m_nFirstCsRecord = -1;
  uint8_t m_byBuildMarker = 0;
  uint8_t m_byFixedMarker = 0;
  int m_bMarkerWritten = 0;
  int m_nIndirectIndex = 0;
  std::array<int, 130> m_nSeen{};
};

}  // namespace nuvel
