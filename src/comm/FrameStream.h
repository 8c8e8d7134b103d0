#pragma once
// Cuts a byte stream from a serial line into 26-byte controller frames,
// re-synchronising on the 0xAA start byte: bytes before a start byte are
// dropped, and a 26-byte candidate whose checksum fails gives up its start
// byte and the search goes on from the next 0xAA.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "comm/Frame.h"

namespace nuvel::comm {

class CFrameStream {
 public:
  void Feed(std::span<const uint8_t> bytes);
  // The next complete frame, if one is there.
  std::optional<Frame> Next();
  size_t Buffered() const { return m_buffer.size(); }
  int Discarded() const { return m_nDiscarded; }
  void Clear() { m_buffer.clear(); }

 private:
  std::vector<uint8_t> m_buffer;
  int m_nDiscarded = 0;
};

}  // namespace nuvel::comm
