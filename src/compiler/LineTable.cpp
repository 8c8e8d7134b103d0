/*
 * Builds the image's line table from a document. First a position table holds the top y of live
 * blocks numbered 10 to 21 and 50 to 57. Then come variable-length records: numbered lines as
 * label records, then the other live lines. Each record begins with a shape byte, followed by
 * two-byte coordinates and then block numbers and pins. A record that would pass kMaxRecordBytes
 * is left out and not counted.
 */
#include "compiler/LineTable.h"

#include "doc/VynDoc.h"

namespace nuvel {

namespace {

constexpr uint8_t kLabelFour = 0x34, kLabelOther = 0x32, kStraight = 0x02, kFourPoints = 0x04,
                  kSixPoints = 0x06, kHidden = 0x10, kGate = 0x20;

class CRecordWriter {
 public:
  void Byte(int value) { m_bytes.push_back(static_cast<uint8_t>(value & 0xFF)); }
  void Coord(int32_t value) {
    // Only the low 16 bits are kept, high byte first; for example, 300 gives 0x01 0x2C.
    Byte(value >> 8);
    Byte(value);
  }
  std::vector<uint8_t> Take() { return std::move(m_bytes); }

 private:
  std::vector<uint8_t> m_bytes;
};

const CBlockObj* BlockOf(const CVynDoc& doc, const CBlockObj* known, int midRelay) {
  // A line with no block pointer falls back to the block found by its mid relay; a missing block
  // writes number 0.
  return known ? known : doc.FindBlockByMidRelay(midRelay);
}

int NumberOf(const CBlockObj* block) {
  return block ? block->m_nNoBlock : 0;
}

// Point n of a route, counted from 1; the origin when the route is shorter.
CPoint Point(const std::vector<CPoint>& route, size_t n) {
  return n >= 1 && n <= route.size() ? route[n - 1] : CPoint{};
}

std::vector<uint8_t> LabelRecord(const CVynDoc& doc, const CConnectLineObj& line) {
  CRecordWriter w;
  const auto& route = line.m_arrRoute;
  // A four-point route writes the x, y and x of its middle points; any other route writes only its
  // end x.
  if (route.size() == 4) {
    w.Byte(kLabelFour);
    w.Coord(route[1].x);
    w.Coord(route[2].y);
    w.Coord(route[3].x);
  } else {
    w.Byte(kLabelOther);
    w.Coord(route.empty() ? line.m_pointEnd.x : route.back().x);
  }
  w.Byte(line.m_nLineNo);
  w.Byte(NumberOf(BlockOf(doc, line.m_pStartBlock, line.m_nStartMidRelay)));
  w.Byte(line.m_nPinStartBlock);
  return w.Take();
}

std::vector<uint8_t> LineRecord(const CVynDoc& doc, const CConnectLineObj& line) {
  CRecordWriter w;
  const auto& route = line.m_arrRoute;
  // Lines shown as labels get only the hidden marker. Cut lines with tags write 0x20 plus the tag
  // count, then tag coordinates in the order 2, 3, 4, 7, 6, 5; a missing tag writes 0.
  if (line.m_nShowMode == CConnectLineObj::kLabel) {
    w.Byte(kHidden);
  } else if (line.m_nShowMode == CConnectLineObj::kCut && line.HasTags()) {
    const auto& tags = line.m_arrTags;
    w.Byte(kGate + static_cast<int>(tags.size()));
    w.Coord(Point(tags, 2).x);
    w.Coord(Point(tags, 3).y);
    w.Coord(Point(tags, 4).x);
    w.Coord(Point(tags, 7).x);
    w.Coord(Point(tags, 6).y);
    w.Coord(Point(tags, 5).x);
  } else if (route.size() <= 3) {
    w.Byte(kStraight);
  } else if (route.size() <= 5) {
    w.Byte(kFourPoints);
    w.Coord(route[1].x);
  } else {
    w.Byte(kSixPoints);
    w.Coord(route[1].x);
    w.Coord(route[2].y);
    w.Coord(route[3].x);
  }
  w.Byte(NumberOf(BlockOf(doc, line.m_pStartBlock, line.m_nStartMidRelay)));
  w.Byte(line.m_nPinStartBlock);
  w.Byte(NumberOf(BlockOf(doc, line.m_pEndBlock, line.m_nEndMidRelay)));
  w.Byte(line.m_nPinEndBlock);
  return w.Take();
}

}  // namespace

CLineTable BuildLineTable(const CVynDoc& doc) {
  CLineTable table;
  for (const auto& block : doc.m_listBlocks) {
    if (block->m_bDeleted) continue;
    const int no = block->m_nNoBlock;
    int slot = -1;
    // Blocks 10 to 21 take slots 0 to 11 and blocks 50 to 57 take slots 12 to 19; for example,
    // block 52 fills bytes 28 and 29.
    if (no >= 10 && no <= 21) slot = no - 10;
    if (no >= 50 && no <= 57) slot = no - 38;
    if (slot < 0) continue;
    const int32_t y = block->m_pointLeftTop.y;
    table.byPositions[static_cast<size_t>(2 * slot)] = static_cast<uint8_t>((y >> 8) & 0xFF);
    table.byPositions[static_cast<size_t>(2 * slot + 1)] = static_cast<uint8_t>(y & 0xFF);
  }
  auto append = [&](const std::vector<uint8_t>& record, int& count) {
    // A record that does not fit is skipped, but a later, shorter record may still fit.
    if (table.byRecords.size() + record.size() > CLineTable::kMaxRecordBytes) return;
    table.byRecords.insert(table.byRecords.end(), record.begin(), record.end());
    ++count;
  };
  // Label records are all written before any line record.
  for (const auto& line : doc.m_listLines) {
    if (!line->m_bDeleted && line->m_bNumbered) append(LabelRecord(doc, *line), table.nLabelled);
  }
  for (const auto& line : doc.m_listLines) {
    if (!line->m_bDeleted && !line->m_bNumbered) append(LineRecord(doc, *line), table.nLines);
  }
  return table;
}

}  // namespace nuvel
