/*
 * Keeps every fed byte in one growing buffer and hands frames out from its front. Next skips to a
 * start candidate, counting the bytes it drops, then either takes 26 bytes, drops noise and tries
 * again, or waits for more. Take and Drop are the only ways bytes leave during parsing, and only
 * Drop adds to the discarded count.
 */
#include "comm/FrameStream.h"

#include <algorithm>

namespace nuvel::comm {

namespace {
constexpr uint8_t kShiftByte = 0x0A;
}

void CFrameStream::Feed(std::span<const uint8_t> bytes) {
  m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

bool CFrameStream::StartsCandidate(size_t pos) const {
  if (m_buffer[pos] == kStartByte) return true;
  if (m_buffer[pos] != kShiftByte) return false;
  // A lone 0x0A at the buffer's end is kept, since its start byte may still arrive.
  return pos + 1 == m_buffer.size() || m_buffer[pos + 1] == kStartByte;
}

bool CFrameStream::SumFits(size_t pos) const {
  if (pos + kFrameSize > m_buffer.size()) return false;
  return Checksum(std::span<const uint8_t>(m_buffer.data() + pos, kFrameSize - 1)) ==
         m_buffer[pos + kFrameSize - 1];
}

bool CFrameStream::ShiftedSumFits(size_t pos) const {
  if (pos + kFrameSize > m_buffer.size()) return false;
  // Skips the leading 0x0A and sums the next 24 bytes against byte 25.
  return Checksum(std::span<const uint8_t>(m_buffer.data() + pos + 1, kFrameSize - 2)) ==
         m_buffer[pos + kFrameSize - 1];
}

Frame CFrameStream::Take() {
  Frame f;
  std::copy_n(m_buffer.begin(), kFrameSize, f.begin());
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kFrameSize);
  return f;
}

void CFrameStream::Drop(size_t count) {
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(count));
  m_nDiscarded += static_cast<int>(count);
}

std::optional<Frame> CFrameStream::Next() {
  for (;;) {
    size_t start = 0;
    while (start < m_buffer.size() && !StartsCandidate(start)) ++start;
    Drop(start);
    if (m_buffer.size() < static_cast<size_t>(kFrameSize)) return std::nullopt;
    if (m_buffer[0] == kShiftByte) {
      if (ShiftedSumFits(0)) return Take();
      // Dropping just the 0x0A lets the next pass test the following 0xAA as a frame of its own.
      Drop(1);  // a stray 0x0A before a frame of its own
      continue;
    }
    if (SumFits(0)) return Take();
    // A whole good frame further on: what lies before it was noise.
    bool skipped = false;
    for (size_t pos = 1; pos + kFrameSize <= m_buffer.size(); ++pos) {
      if (m_buffer[pos] == kStartByte && SumFits(pos)) {
        Drop(pos);
        skipped = true;
        break;
      }
    }
    if (skipped) continue;
    // A start byte inside this candidate whose frame is not complete yet.
    for (size_t pos = 1; pos < static_cast<size_t>(kFrameSize); ++pos) {
      // Waiting here keeps a frame that is still arriving from being swallowed into a damaged
      // candidate.
      if (m_buffer[pos] == kStartByte && pos + kFrameSize > m_buffer.size()) return std::nullopt;
    }
    return Take();  // damaged: the engine repeats its request
  }
}

}  // namespace nuvel::comm
