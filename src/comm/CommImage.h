#pragma once
// The part of the controller program image that the communication
// engine reads for a write and fills on a read: record slots with code,
// position and comment, indirect connection records, the terminal
// configuration, the settings chunk read back, the counters and flags, and
// the monitor status area. The compiler's CVYNCoreRule builds and
// decodes it; the engine only moves its bytes.

#include <algorithm>
#include <array>
#include <cstdint>

namespace nuvel::comm {

constexpr int kRecordSlots = 130;
constexpr int kSlotSize = 49;
constexpr int kConnectionSlots = 100;
constexpr int kConnectionSize = 7;
constexpr int kMonitorAreaSize = 46;

// Byte offsets inside a record slot.
constexpr int kSlotCode = 0;       // 20 bytes of code record
constexpr int kSlotPosition = 20;  // 4 bytes
constexpr int kSlotComment = 24;   // 20 bytes of comment chunk

struct CCommImage {
  std::array<std::array<uint8_t, kSlotSize>, kRecordSlots> arRecords{};
  std::array<std::array<uint8_t, kConnectionSize>, kConnectionSlots> arConnections{};
  std::array<uint8_t, 20> byTerminalConfig{};
  std::array<uint8_t, 20> byReadBack{};  // settings chunk read back
  int nRecordCounter = 0;                // after a build: number of the record after the last
  int nConnectionCount = 0;              // indirect connection lines plus 1
  int nNoLayout = 0;
  int nRecordsRead = 0;      // block records read back
  int nConnectionsRead = 0;  // connection records read back
  int nRequestKind = 0;
  std::array<uint8_t, kMonitorAreaSize> byMonitor{};

  // Empty connection record: FF FF FF 00 00 00 00.
  static constexpr std::array<uint8_t, kConnectionSize> kEmptyConnection = {0xFF, 0xFF, 0xFF, 0,
                                                                            0,    0,    0};
  // Clears what a read fills (read step 1).
  void ClearForRead() {
    for (auto& r : arRecords) r.fill(0);
    for (auto& c : arConnections) c = kEmptyConnection;
    byTerminalConfig.fill(0);
    nRecordsRead = 0;
    nConnectionsRead = 0;
  }
};

// The position sent for record slot `slot`: its own when x and y are both
// non-zero, else that of the nearest earlier record that has both, else its
// own. A block at x or y 0 would be placed on the frame when read back.
inline std::array<uint8_t, 4> PositionToSend(const CCommImage& image, int slot) {
  auto positionOf = [&](int s) {
    std::array<uint8_t, 4> p{};
    std::copy_n(image.arRecords[static_cast<size_t>(s)].begin() + kSlotPosition, 4, p.begin());
    return p;
  };
  auto complete = [](const std::array<uint8_t, 4>& p) {
    return (p[0] | p[1]) != 0 && (p[2] | p[3]) != 0;
  };
  const auto own = positionOf(slot);
  if (complete(own)) return own;
  for (int s = slot - 1; s >= 0; --s) {
    const auto earlier = positionOf(s);
    if (complete(earlier)) return earlier;
  }
  return own;
}

}  // namespace nuvel::comm
