#pragma once
// Reads a fuzz input front to back; past its end every byte is 0, so any
// input, however short, describes a whole case.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nuvel::fuzz {

class CInputReader {
 public:
  explicit CInputReader(std::span<const uint8_t> data) : m_data(data) {}
  bool AtEnd() const { return m_at >= m_data.size(); }
  uint8_t Byte() { return m_at < m_data.size() ? m_data[m_at++] : 0; }
  std::vector<uint8_t> Bytes(size_t n) {
    std::vector<uint8_t> out(n, 0);
    for (auto& b : out) b = Byte();
    return out;
  }
  template <typename Container>
  void Fill(Container& out, size_t offset, size_t n) {
    for (size_t i = 0; i < n; ++i) out[offset + i] = Byte();
  }

 private:
  std::span<const uint8_t> m_data;
  size_t m_at = 0;
};

}  // namespace nuvel::fuzz
