// The controller memory map of a built image, and the check for inputs and
// outputs that only the larger controller has.

#include <algorithm>

#include "compiler/ImageCodes.h"
#include "compiler/RecordPins.h"
#include "compiler/VYNCoreRule.h"
#include "model/Catalogue.h"

namespace nuvel {

namespace {

std::vector<uint8_t> FilledChunk(uint8_t first) {
  std::vector<uint8_t> chunk(CVYNCoreRule::kRecordSize, 0xFF);
  chunk[0] = first;
  return chunk;
}

bool IsZero(std::span<const uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace

std::array<uint8_t, 4> CVYNCoreRule::PositionSent(int slot) const {
  return comm::PositionToSend(m_image, slot);
}

std::vector<CMemoryChunk> CVYNCoreRule::MemoryMap() const {
  std::vector<CMemoryChunk> map;
  const int k = m_image.nRecordCounter;
  const int lastSlot = std::min(k - 2, comm::kRecordSlots - 1);
  auto slotBytes = [&](int slot, int offset, int size) {
    const auto& s = m_image.arRecords[static_cast<size_t>(slot)];
    return std::vector<uint8_t>(s.begin() + offset, s.begin() + offset + size);
  };
  for (int i = 0; i <= lastSlot; ++i) {
    map.push_back({kRecordBase + kRecordSize * i, slotBytes(i, comm::kSlotCode, kRecordSize)});
  }
  if (k > 0)
    map.push_back({kTerminatorBase + kRecordSize * k, FilledChunk(static_cast<uint8_t>(k))});
  map.push_back({kAfterProgram, FilledChunk(0)});
  map.push_back(
      {kTerminalConfig, {m_image.byTerminalConfig.begin(), m_image.byTerminalConfig.end()}});
  for (int i = 0; i <= lastSlot; ++i) {
    const auto p = PositionSent(i);
    map.push_back({kPositionBase + 4 * i, {p.begin(), p.end()}});
  }
  std::vector<uint8_t> settings(kRecordSize, 0);
  settings[0] = static_cast<uint8_t>(m_nCodePageMarker);
  settings[1] = static_cast<uint8_t>(m_nPageSizeType);
  settings[2] = static_cast<uint8_t>(m_nZoomPercent);
  map.push_back({kSettings, settings});

  // Comments fill the slots in record order; a free slot starts with 0xFF.
  // Beyond the last slot there is no room: those comments are not written.
  std::vector<std::vector<uint8_t>> comments;
  for (int i = 0; i <= lastSlot; ++i) {
    auto chunk = slotBytes(i, comm::kSlotComment, kRecordSize);
    if (!IsZero(chunk)) comments.push_back(std::move(chunk));
  }
  for (int j = 0; j < kCommentSlots; ++j) {
    std::vector<uint8_t> chunk(kRecordSize, 0);
    if (static_cast<size_t>(j) < comments.size())
      chunk = comments[static_cast<size_t>(j)];
    else
      chunk[0] = 0xFF;
    map.push_back({kCommentBase + kRecordSize * j, chunk});
  }

  // Connection records two per chunk, up to and including the one after the
  // last line, which is empty and ends the list.
  const int count = std::min(m_image.nConnectionCount, kMaxIndirect - 1);
  for (int m = 0; 2 * m <= count; ++m) {
    std::vector<uint8_t> chunk(kRecordSize, 0);
    for (int half = 0; half < 2; ++half) {
      const int r = 2 * m + half;
      const auto& rec = r < kMaxIndirect ? m_image.arConnections[static_cast<size_t>(r)]
                                         : comm::CCommImage::kEmptyConnection;
      std::copy(rec.begin(), rec.end(), chunk.begin() + 10 * half);
    }
    map.push_back({kIndirectBase + kRecordSize * m, chunk});
  }
  map.push_back({kAppSetting, FilledChunk(m_byAppSetting)});
  std::stable_sort(map.begin(), map.end(), [](const CMemoryChunk& a, const CMemoryChunk& b) {
    return a.nAddress < b.nAddress;
  });
  return map;
}

int CVYNCoreRule::NeedsLargeController() const {
  auto large = [](int code) { return (code >= 7 && code <= 12) || (code >= 17 && code <= 20); };
  const int last = std::min(std::max(m_nRecordCount, m_image.nRecordsRead), comm::kRecordSlots - 1);
  for (int i = 0; i <= last; ++i) {
    const auto& slot = m_image.arRecords[static_cast<size_t>(i)];
    const int type = slot[1];
    if (slot[0] == 0 || slot[0] > 130 || type < 1 || type > 20) continue;
    // The bytes looked at are those the type carries a pin in, except that
    // the gates other than NOT are looked at on all three.
    auto pins = image::InputPinsOf(type);
    if (image::IsLogicRecord(type) && type != 3) pins = {1, 2, 3};
    for (size_t p = 0; p < 3; ++p) {
      if (pins[p] != 0 && large(image::DecodeInputLink(slot[2 + p], type == 17))) return 1;
    }
    if (image::HasOutputByte(type) && large(image::DecodeOutputLink(slot[5]))) return 1;
  }
  return 0;
}

}  // namespace nuvel
