// Building the program image from a diagram: record indices, code records,
// positions, comments, the terminal configuration and the indirect
// connection records.

#include <chrono>
#include <cmath>
#include <random>

#include "base/StoredText.h"
#include "compiler/ClockSwitchRecords.h"
#include "compiler/ImageCodes.h"
#include "compiler/RecordPins.h"
#include "compiler/VYNCoreRule.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

// A coordinate at zoom 1: values held at another zoom are divided by it, truncated.
int32_t AtZoomOne(int32_t value, float zoom) {
  // A zoom of 1 or a non-positive zoom leaves the value unchanged. Example: 301 at zoom 2 gives
  // 150.
  if (zoom == 1.0f || zoom <= 0.0f) return value;
  return static_cast<int32_t>(static_cast<float>(value) * (1.0f / zoom));
}

// The low byte comes first, e.g. 300 gives 0x2C and then 0x01.
void PutLe16(uint8_t* at, int32_t value) {
  at[0] = static_cast<uint8_t>(value & 0xFF);
  at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// What a record input byte holds where the type carries no pin in it.
uint8_t FixedInputByte(int recordType) {
  // This byte is used where InputPinsOf gives 0 for an input byte.
  switch (recordType) {
    case 3:   // NOT: pins 1 and 3 open
    case 4:   // XOR: pin 2 open
    case 18:  // telephone: pins 1 and 3 open
      return image::kOpenByte;
    case 17:  // comparator: the fixed value between its two inputs
      return image::kFixedValueByte;
    default:
      return 0;
  }
}

// These are the record types that can carry the build marker in byte 19. Only the first such
// record of a build gets it.
bool NeedsMarker(int recordType) {
  switch (recordType) {
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
    case 15:
    case 17:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The seen list is reset to -1. The build marker is kept, so the next build can draw a different
// one.
void CVYNCoreRule::Reset() {
  m_CodeBuff.fill(0);
  m_nFirstCsRecord = -1;
  m_bMarkerWritten = 0;
  m_nIndirectIndex = 0;
  m_nSeen.fill(-1);
  for (auto& slot : m_image.arRecords) slot.fill(0);
  for (auto& c : m_image.arConnections) c = comm::CCommImage::kEmptyConnection;
  m_image.byTerminalConfig.fill(0);
  m_image.nRecordCounter = 0;
  m_image.nConnectionCount = 0;
}

int CVYNCoreRule::Build(const CVynDoc& doc) {
  const int result = BuildRecords(doc);
  BuildIndirect(doc);
  m_image.nRequestKind = kRequestKindDownload;
  return result;
}

int CVYNCoreRule::BuildRecords(const CVynDoc& doc) {
  Reset();
  // The zoom is stored as a rounded percentage, e.g. 1.25 gives 125.
  m_nRecordCount = doc.CountBlocksUsed();
  m_nPageSizeType = doc.m_nPageSizeType;
  m_nZoomPercent = static_cast<int>(std::lround(doc.m_fZoom * 100.0f));
  BuildTerminalConfig(doc);
  bool anyFunctionBlock = false;
  // Blocks are encoded in list order, so they take record indices in that order after the first.
  for (const auto& block : doc.m_listBlocks) {
    if (block->m_bDeleted || !block->IsFunctionBlock()) continue;
    anyFunctionBlock = true;
    EncodeBlock(*block);
  }
  return anyFunctionBlock ? 1 : -1;
}

// The first record takes its index from the block number, and every later record takes the
// counter's value. The slot is always the index minus 1. Example: if the first block is 105, it
// gets index 6, slot 5 and counter 7, and the next record gets index 7 and slot 6. Block 99 would
// give slot -1, so the counter is restored and no record is made.
int CVYNCoreRule::StartRecord(int noBlock, int& recordIndex) {
  int& counter = m_image.nRecordCounter;
  if (counter > 128) return -1;
  const int before = counter;
  if (counter <= 0) {
    recordIndex = noBlock - 99;
    counter = recordIndex + 1;
  } else {
    recordIndex = counter++;
  }
  const int slot = counter - 2;
  if (slot < 0 || slot >= comm::kRecordSlots) {
    counter = before;  // a block number outside the program: no record
    return -1;
  }
  return slot;
}

void CVYNCoreRule::EncodeBlock(const CBlockObj& block) {
  const int recordType = image::RecordTypeOf(block.m_nTypeCom);
  // Type 0 produces no record. A clock switch can take several records and is handled on its own.
  if (recordType == 0) return;
  if (recordType == 16) {
    EncodeClockSwitch(block);
    return;
  }
  int recordIndex = 0;
  const int slot = StartRecord(block.m_nNoBlock, recordIndex);
  if (slot < 0) return;
  m_CodeBuff.fill(0);
  // Byte 0 holds the record index and byte 1 the type. Bytes 2 to 4 hold the inputs, byte 5 the
  // output, byte 6 onward the parameters, and byte 19 the marker.
  m_CodeBuff[0] = static_cast<uint8_t>(recordIndex);
  EncodeCommon(block, recordType);
  EncodeParameters(block, recordType);
  if (NeedsMarker(recordType)) PlaceMarker(slot);
  StoreRecord(slot, kRecordSize);
  StoreLayout(block, slot);
}

void CVYNCoreRule::EncodeCommon(const CBlockObj& block, int recordType) {
  m_CodeBuff[1] = static_cast<uint8_t>(recordType);
  const auto pins = image::InputPinsOf(recordType);
  for (size_t i = 0; i < 3; ++i) {
    const int pin = pins[i];
    // The pin number chosen by InputPinsOf picks the link code to encode.
    m_CodeBuff[2 + i] =
        pin != 0 ? image::EncodeInputLink(block.m_nPinLink[static_cast<size_t>(pin)], recordType)
                 : FixedInputByte(recordType);
  }
  m_CodeBuff[5] = image::HasOutputByte(recordType)
                      ? image::EncodeOutputLink(block.m_nPinLink[0], recordType)
                      : 0;
}

void CVYNCoreRule::EncodeParameters(const CBlockObj& block, int recordType) {
  std::span<uint8_t, 3> params(m_CodeBuff.data() + 6, 3);
  // The first class that matches fills the parameters. A block of any other class leaves bytes 6
  // to 8 at 0.
  if (const auto* timer = dynamic_cast<const CBlockTime*>(&block)) {
    image::EncodeTime(timer->m_dTime, timer->m_nTimeUnit, params);
  } else if (const auto* counter = dynamic_cast<const CBlockCOUNTER*>(&block)) {
    image::EncodePreset(counter->m_nPreset, params);
  } else if (const auto* comp = dynamic_cast<const CBlockCOMP*>(&block)) {
    m_CodeBuff[6] = static_cast<uint8_t>(comp->m_nRelation);
    m_CodeBuff[7] = image::EncodeVolts(comp->m_fValueIn1);
    m_CodeBuff[8] = image::EncodeVolts(comp->m_fValueIn3);
  } else if (const auto* phone = dynamic_cast<const CBlockTelephone*>(&block)) {
    // The phone number fills bytes 6 to 19.
    image::EncodePhone(phone->m_strPhoneNumber, std::span(m_CodeBuff.data() + 6, 14));
  } else if (const auto* voice = dynamic_cast<const CBlockSound*>(&block)) {
    m_CodeBuff[6] = image::Bcd(voice->m_byVoice);
  }
  (void)recordType;
}

void CVYNCoreRule::EncodeClockSwitch(const CBlockObj& block) {
  const auto* cs = dynamic_cast<const CBlockCS*>(&block);
  if (!cs) return;
  bool week = false;
  const std::vector<clockrec::CRecording> recs = clockrec::SortedRecordings(*cs, week);
  int firstSlot = -1;
  // Each record consumes as many recordings as EncodeRecording reports, and each record gets its
  // own slot, so one clock switch can fill several consecutive slots.
  for (size_t i = 0; i < recs.size();) {
    int recordIndex = 0;
    const int slot = StartRecord(block.m_nNoBlock, recordIndex);
    if (slot < 0) break;
    if (firstSlot < 0) {
      firstSlot = slot;
      m_nFirstCsRecord = recordIndex;
      if (firstSlot > 128) return;
    }
    m_CodeBuff.fill(0);
    m_CodeBuff[0] = static_cast<uint8_t>(recordIndex);
    EncodeCommon(block, 16);
    i += static_cast<size_t>(
        clockrec::EncodeRecording(recs, i, week, std::span<uint8_t, 20>(m_CodeBuff.data(), 20)));
    // Only 17 bytes are stored, so the last three code bytes of a clock-switch slot stay as Reset
    // cleared them.
    StoreRecord(slot, 17);
  }
  // The position and the comment go only into the slot of the first record.
  if (firstSlot >= 0) StoreLayout(block, firstSlot);
}

void CVYNCoreRule::PlaceMarker(int slot) {
  (void)slot;
  // The marker is written once per build, because Reset clears this flag.
  if (m_bMarkerWritten) return;
  // The engine is static and seeded from the clock only once.
  static std::minstd_rand engine(
      static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int> draw(0, 32767);
  int marker = m_byFixedMarker;
  // A fixed marker is used as it is. With 0 set, the draw maps 0..32767 onto 0..500 and is
  // repeated until it falls in 1..255 and differs from the previous build's marker.
  while (marker < 1 || marker > 255 || (!m_byFixedMarker && marker == m_byBuildMarker))
    marker = draw(engine) * 500 / 32767;
  m_byBuildMarker = static_cast<uint8_t>(marker);
  m_CodeBuff[19] = m_byBuildMarker;
  m_bMarkerWritten = 1;
}

void CVYNCoreRule::StoreRecord(int slot, int bytes) {
  auto& target = m_image.arRecords[static_cast<size_t>(slot)];
  std::copy_n(m_CodeBuff.begin(), bytes, target.begin() + comm::kSlotCode);
}

void CVYNCoreRule::StoreLayout(const CBlockObj& block, int slot) {
  auto& target = m_image.arRecords[static_cast<size_t>(slot)];
  // The position is stored at zoom 1, low byte first.
  PutLe16(&target[comm::kSlotPosition], AtZoomOne(block.m_pointLeftTop.x, block.m_fZoom));
  PutLe16(&target[comm::kSlotPosition + 2], AtZoomOne(block.m_pointLeftTop.y, block.m_fZoom));
  // A comment is stored only when it is non-empty and shown.
  if (block.m_strComment.empty() || !block.m_bShowComment) return;
  // The chunk names the record slot it belongs to, so that a comment read
  // back lands on its own block even after a clock switch of several records.
  target[comm::kSlotComment] = static_cast<uint8_t>(slot);
  // A long comment is cut where a character ends: half of a GBK or Big5
  // pair would show as a broken character after the read-back.
  const size_t chars = StoredTextFit(block.m_strComment, kRecordSize - 1);
  std::copy_n(block.m_strComment.begin(), chars, target.begin() + comm::kSlotComment + 1);
}

void CVYNCoreRule::BuildTerminalConfig(const CVynDoc& doc) {
  auto& chunk = m_image.byTerminalConfig;
  chunk.fill(0);
  for (const auto& block : doc.m_listBlocks) {
    const auto* t = dynamic_cast<const CBlockInOut*>(block.get());
    if (!t || t->m_bDeleted) continue;
    const int no = t->m_nNoBlock, symbol = t->m_nPicture;
    // Numbers 10 to 21 give k from 0 to 11, and the symbol minus 10 goes into the low nibble of
    // byte k. Bytes 13 and 14 mark which terminals are configured. Example: number 12 with symbol
    // 14 sets 4 in byte 2 and bit 0x04 in byte 13.
    if (no >= 10 && no <= 21) {
      const int k = no - 10;
      if (symbol < 10 || symbol > 25) continue;
      chunk[static_cast<size_t>(k)] |= static_cast<uint8_t>(symbol - 10);
      if (k < 8)
        chunk[13] |= static_cast<uint8_t>(1 << k);
      else
        chunk[14] |= static_cast<uint8_t>(1 << (k - 8));
    } else if (no >= 50 && no <= 57) {
      const int k = no - 50;
      if (!t->m_bMainPinLinked && !t->m_bOutPinLinked) chunk[15] |= static_cast<uint8_t>(1 << k);
      if (symbol < 50 || symbol > 57) continue;
      chunk[static_cast<size_t>(k)] |= static_cast<uint8_t>((symbol - 50) << 4);
      chunk[12] |= static_cast<uint8_t>(1 << k);
    }
  }
  // The page size is stored at zoom 1, and a non-positive zoom counts as 1.
  const float zoom = doc.m_fZoom > 0.0f ? doc.m_fZoom : 1.0f;
  PutLe16(&chunk[16], static_cast<int32_t>(static_cast<float>(doc.m_rectLogic.Width()) / zoom));
  PutLe16(&chunk[18], static_cast<int32_t>(static_cast<float>(doc.m_rectLogic.Height()) / zoom));
}

void CVYNCoreRule::BuildIndirect(const CVynDoc& doc) {
  int lines = 0;
  for (const auto& line : doc.m_listLines) {
    if (line->m_bDeleted || !line->m_bNumbered) continue;
    ++lines;
    // Lines beyond 100 are still counted but get no record.
    if (m_nIndirectIndex >= kMaxIndirect) continue;
    auto& rec = m_image.arConnections[static_cast<size_t>(m_nIndirectIndex++)];
    const CBlockObj* start =
        line->m_pStartBlock ? line->m_pStartBlock : doc.FindBlockByMidRelay(line->m_nStartMidRelay);
    // A label line whose start block is gone still takes its place and
    // counts, so the records after it and the chunks written stay where the
    // line count puts them; its record stays empty, which a read-back skips.
    if (!start) continue;
    // The end point is the last route point, or the line's end point when it has no route.
    const CPoint end = line->m_arrRoute.empty() ? line->m_pointEnd : line->m_arrRoute.back();
    rec[0] = static_cast<uint8_t>(line->m_nLineNo & 0xFF);
    rec[1] = static_cast<uint8_t>(start->m_nNoBlock & 0xFF);
    rec[2] = static_cast<uint8_t>(line->m_nPinStartBlock & 0xFF);
    PutLe16(&rec[3], AtZoomOne(end.x, line->m_fZoom));
    PutLe16(&rec[5], AtZoomOne(end.y, line->m_fZoom));
  }
  // The count is the number of label lines plus 1, e.g. 3 lines give 4. Lines beyond the 100
  // records are included.
  m_image.nConnectionCount = lines + 1;
}

}  // namespace nuvel
