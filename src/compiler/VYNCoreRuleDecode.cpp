// Rebuilding a diagram from a program image read back from the controller.

#include <algorithm>

#include "compiler/ClockSwitchRecords.h"
#include "compiler/ImageCodes.h"
#include "compiler/RecordPins.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"

namespace nuvel {

namespace {

// Type byte of a clock-switch record. Decode merges consecutive clock records that share an output
// byte into one block.
constexpr int kClockRecord = 16;
// Type byte whose input bytes DecodeInputLink reads with its comparator flag set.
constexpr int kComparatorRecord = 17;

// Little-endian 16-bit word: bytes 0x34, 0x12 give 0x1234. The result is never negative.
int Le16(const uint8_t* at) {
  return at[0] | at[1] << 8;
}

// Any other percentage, 100 included, gives a factor of 1.0.
float ZoomFromPercent(int percent) {
  switch (percent) {
    case 150:
      return 1.5f;
    case 75:
      return 0.75f;
    case 50:
      return 0.5f;
    default:
      return 1.0f;
  }
}

// The shared decoder is tried first. Only when it declines does a clock switch have its date and
// week counts set to zero, so that this record's entries start its lists instead of adding to what
// the block held.
void DecodeParameters(CBlockObj& block, std::span<const uint8_t, 20> code) {
  if (image::DecodeBlockParameters(block, code)) return;
  if (auto* cs = dynamic_cast<CBlockCS*>(&block)) {
    cs->m_nDateCount = cs->m_nWeekCount = 0;
    clockrec::AppendRecords(*cs, code);
  }
}

}  // namespace

// Returns null for an index outside the slots, a first byte of 0 or above 130, a type byte outside
// 1..20, or a type with no block. Otherwise pins, parameters, position and comment all come from
// the slot bytes.
std::unique_ptr<CBlockObj> CVYNCoreRule::DecodeRecord(int index) const {
  if (index < 0 || index >= comm::kRecordSlots) return nullptr;
  const auto& slot = m_image.arRecords[static_cast<size_t>(index)];
  const int type = slot[1];
  if (slot[0] == 0 || slot[0] > 130 || type < 1 || type > 20) return nullptr;
  auto block = CreateBlock(image::TypeComOf(type));
  if (!block) return nullptr;
  // The size is set the same for every type.
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  const auto pins = image::InputPinsOf(type);
  // Input bytes slot[2..4] go to the pins that InputPinsOf names for them. A zero entry means the
  // type has no pin for that byte.
  for (size_t i = 0; i < 3; ++i) {
    if (pins[i] == 0) continue;
    block->m_nPinLink[static_cast<size_t>(pins[i])] =
        image::DecodeInputLink(slot[2 + i], type == kComparatorRecord);
  }
  if (image::HasOutputByte(type)) block->m_nPinLink[0] = image::DecodeOutputLink(slot[5]);
  DecodeParameters(*block, std::span<const uint8_t, 20>(slot.data(), 20));
  // Steps are recomputed after the parameters so that they count the entries just appended.
  if (auto* cs = dynamic_cast<CBlockCS*>(block.get())) clockrec::UpdateSteps(*cs);
  // Position is two little-endian words at kSlotPosition, x then y. The anchor is set to the same
  // point.
  block->m_pointLeftTop = {Le16(&slot[comm::kSlotPosition]), Le16(&slot[comm::kSlotPosition + 2])};
  block->m_pointAnchor = block->m_pointLeftTop;
  // Reads 21 bytes, kSlotComment through kSlotComment + 20, and skips zero bytes anywhere instead
  // of stopping at the first one.
  for (int b = comm::kSlotComment; b <= comm::kSlotComment + 20; ++b) {
    if (slot[static_cast<size_t>(b)] != 0)
      block->m_strComment += static_cast<char>(slot[static_cast<size_t>(b)]);
  }
  return block;
}

std::unique_ptr<CConnectLineObj> CVYNCoreRule::DecodeConnection(int index, CVynDoc& doc) const {
  if (index < 0 || index >= kMaxIndirect) return nullptr;
  const auto& rec = m_image.arConnections[static_cast<size_t>(index)];
  const int pin = rec[2];
  if (pin > 3) return nullptr;
  CBlockObj* start = nullptr;
  for (const auto& b : doc.m_listBlocks) {
    if (!b->m_bDeleted && b->m_nNoBlock == rec[1]) {
      start = b.get();
      break;
    }
  }
  if (!start) return nullptr;
  auto line = std::make_unique<CConnectLineObj>();
  line->m_bNumbered = 1;
  line->m_nLineNo = rec[0];
  line->m_pStartBlock = start;
  line->m_nStartMidRelay = start->m_nMidRelay;
  line->m_nPinStartBlock = pin;
  line->m_pDocument = &doc;
  CPoint from = start->m_pointLeftTop;
  // The route starts at the pin centre when the document has the pin's rectangle. For example,
  // (100,40,110,50) gives (105,45). Otherwise it starts at the block's top-left corner.
  if (auto r = doc.GetBlockPinRect(*start, pin)) {
    from = {(r->left + r->right) / 2, (r->top + r->bottom) / 2};
  }
  line->MakeRoute(from.x, from.y, Le16(&rec[3]), Le16(&rec[5]));
  return line;
}

// Sets each terminal's picture from the chunk, then sets the page and the stored view settings.
void CVYNCoreRule::DecodeTerminalConfig(CVynDoc& doc) const {
  const auto& chunk = m_image.byTerminalConfig;
  for (const auto& block : doc.m_listBlocks) {
    auto* t = dynamic_cast<CBlockInOut*>(block.get());
    if (!t) continue;
    const int no = t->m_nNoBlock;
    if (no >= 10 && no <= 21) {
      const int k = no - 10;
      // Terminal 19 gives k = 9, which is bit 1 of chunk[14]. With chunk[9] = 0x23 its picture is
      // 10 + 3 = 13.
      const bool has = k < 8 ? (chunk[13] >> k) & 1 : (chunk[14] >> (k - 8)) & 1;
      t->m_nPicture = has ? 10 + (chunk[static_cast<size_t>(k)] & 0x0F) : 0;
    } else if (no >= 50 && no <= 57) {
      const int k = no - 50;
      // Terminal 52 with bit 2 of chunk[12] set and chunk[2] = 0x31 gets picture 50 + 3 = 53.
      t->m_nPicture = (chunk[12] >> k) & 1 ? 50 + (chunk[static_cast<size_t>(k)] >> 4) : 0;
    }
  }
  // Bytes FF 01 at 16..17 select a 2100 by 1430 page. Otherwise bytes 16..19 hold width and
  // height. Either way the page starts at (70,70).
  const bool defaultPage = chunk[16] == 0xFF && chunk[17] == 0x01;
  const int width = defaultPage ? 2100 : Le16(&chunk[16]);
  const int height = defaultPage ? 1430 : Le16(&chunk[18]);
  doc.m_rectLogic = {70, 70, 70 + width, 70 + height};
  doc.m_rectNormLogic = doc.m_rectLogic;
  doc.m_nPageSizeType = m_image.byReadBack[1];
  doc.m_fStoredZoom = ZoomFromPercent(m_image.byReadBack[2]);
}

// Returns how many blocks the document accepted. Terminal config is read first because its page
// rectangle decides placement. Without layout, blocks go into a grid, comments are dropped and no
// connections are decoded.
int CVYNCoreRule::Decode(CVynDoc& doc) {
  const bool layout = m_image.nNoLayout == 0;
  if (layout) DecodeTerminalConfig(doc);
  const CRect page = doc.m_rectLogic;
  // A 2100 wide page gives (2100 - 50) / 110 = 18 columns. The max keeps the count at least 1.
  const int columns = std::max(1, (page.Width() - 50) / 110);
  const int last = std::min(std::max(m_nRecordCount, m_image.nRecordsRead), comm::kRecordSlots - 1);
  CBlockCS* openClock = nullptr;  // a clock switch whose last record has not come yet
  uint8_t openOutput = 0;
  std::vector<CBlockCS*> clocks;
  int added = 0;
  for (int i = 0; i <= last; ++i) {
    const auto& slot = m_image.arRecords[static_cast<size_t>(i)];
    const std::span<const uint8_t, 20> code(slot.data(), 20);
    const bool clockRecord = slot[1] == kClockRecord && slot[0] != 0 && slot[0] <= 130;
    // A valid clock record that follows an open clock switch with the same output byte extends
    // that block. Its last-record marker closes the block.
    if (clockRecord && openClock && slot[5] == openOutput) {
      clockrec::AppendRecords(*openClock, code);
      if (clockrec::IsLastRecord(slot[6])) openClock = nullptr;
      continue;
    }
    // Any other record, even an invalid one, closes the open clock switch, so its continuation
    // records must follow without a gap.
    openClock = nullptr;
    auto block = DecodeRecord(i);
    if (!block) continue;
    if (layout) {
      const CPoint p = block->m_pointLeftTop;
      // A block that lies outside the page is moved near the page's top-left corner instead of
      // being dropped.
      if (p.x < page.left || p.x > page.right || p.y < page.top || p.y > page.bottom) {
        block->m_pointLeftTop = {page.left + 70, page.top + 120};
      }
    } else {
      // With 18 columns, the block added 20th (added = 20) goes to column 2, row 1: (left + 270,
      // top + 120).
      block->m_pointLeftTop = {page.left + 50 + 110 * (added % columns),
                               page.top + 50 + 70 * (added / columns)};
      block->m_strComment.clear();
    }
    block->m_pointAnchor = block->m_pointLeftTop;
    auto* clock = dynamic_cast<CBlockCS*>(block.get());
    // A rejected block is not counted and cannot open a clock switch.
    if (!doc.AddBlock(std::move(block))) continue;
    ++added;
    if (clock) {
      clocks.push_back(clock);
      if (!clockrec::IsLastRecord(slot[6])) {
        openClock = clock;
        openOutput = slot[5];
      }
    }
  }
  // Steps are recomputed only now, once every continuation record has been appended.
  for (CBlockCS* clock : clocks) clockrec::UpdateSteps(*clock);
  if (layout) {
    // Connections are decoded only after all blocks, because DecodeConnection finds start blocks
    // by their numbers.
    for (int k = 0; k < kMaxIndirect; ++k) {
      if (auto line = DecodeConnection(k, doc)) doc.AddLine(std::move(line));
    }
  }
  // Clock switches were counted as they were added, before all their records were in.
  doc.m_nBlocksUsed = doc.CountBlocksUsed();
  return added;
}

}  // namespace nuvel
