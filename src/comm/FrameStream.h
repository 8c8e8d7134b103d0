#pragma once
// Cuts a byte stream from a serial line into 26-byte frame candidates for
// the engine, which checks them itself: a damaged reply reaches it at once,
// so it repeats its request without waiting out its time-out, and a frame
// led by 0x0A reaches it whole so that its own shift rule can take it.
// Bytes before a start byte (0xAA, or 0x0A right before one) are noise and
// dropped. A candidate whose checksum fails is still handed over, unless a
// whole good frame starts later in the buffer (the bytes before it were
// noise), or a later start byte inside it may begin a frame still arriving
// (then it waits for more bytes).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "comm/Frame.h"

namespace nuvel::comm {

class CFrameStream {
 public:
  void Feed(std::span<const uint8_t> bytes);
  // The next 26-byte candidate, if one is there.
  std::optional<Frame> Next();
  size_t Buffered() const { return m_buffer.size(); }
  int Discarded() const { return m_nDiscarded; }
  void Clear() { m_buffer.clear(); }

 private:
  bool StartsCandidate(size_t pos) const;
  bool SumFits(size_t pos) const;         // 26 bytes from pos with their checksum
  bool ShiftedSumFits(size_t pos) const;  // 0x0A and a 25-byte frame with its checksum
  Frame Take();
  void Drop(size_t count);

  std::vector<uint8_t> m_buffer;
  int m_nDiscarded = 0;
};

}  // namespace nuvel::comm
