#include "comm/FrameStream.h"

#include <algorithm>

namespace nuvel::comm {

void CFrameStream::Feed(std::span<const uint8_t> bytes) {
  m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> CFrameStream::Next() {
  for (;;) {
    auto start = std::find(m_buffer.begin(), m_buffer.end(), kStartByte);
    m_nDiscarded += static_cast<int>(start - m_buffer.begin());
    m_buffer.erase(m_buffer.begin(), start);
    if (m_buffer.size() < static_cast<size_t>(kFrameSize)) return std::nullopt;
    if (Checksum(std::span<const uint8_t>(m_buffer.data(), kFrameSize - 1)) ==
        m_buffer[kFrameSize - 1]) {
      Frame f;
      std::copy_n(m_buffer.begin(), kFrameSize, f.begin());
      m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kFrameSize);
      return f;
    }
    m_buffer.erase(m_buffer.begin());
    ++m_nDiscarded;
  }
}

}  // namespace nuvel::comm
