/*
 * Converts between hex text separated by spaces and byte vectors, and names where two byte spans
 * first differ, so that failures in byte tests are readable.
 */
#pragma once
// Byte helpers for tests: "01 0A FF" <-> bytes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace nuvel::test {

// Each whitespace-separated token is read in base 16. An empty string gives an empty vector.
inline std::vector<uint8_t> Bytes(const std::string& hex) {
  std::vector<uint8_t> out;
  std::istringstream in(hex);
  std::string token;
  while (in >> token) out.push_back(static_cast<uint8_t>(std::stoul(token, nullptr, 16)));
  return out;
}

inline std::string Hex(std::span<const uint8_t> bytes) {
  std::string out;
  char buf[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only the first byte has no leading space, so {1, 10, 255} becomes "01 0A FF". Four chars
    // hold a space, two digits and the terminator.
    std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", bytes[i]);
    out += buf;
  }
  return out;
}

}  // namespace nuvel::test

namespace nuvel::test {

// Empty when equal; otherwise where the two byte strings first differ.
inline std::string FirstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) {
      // Shows up to 8 bytes of each span from the first mismatch, cut short at the end of each
      // span.
      return "differ at byte " + std::to_string(i) + ": " + Hex(a.subspan(i, std::min<size_t>(8, a.size() - i))) +
             " vs " + Hex(b.subspan(i, std::min<size_t>(8, b.size() - i)));
    }
  }
  // Reached only when the shorter span is a prefix of the longer, e.g. {1,2} vs {1,2,3} gives
  // "lengths differ: 2 vs 3".
  if (a.size() != b.size()) {
    return "lengths differ: " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  }
  return {};
}

}  // namespace nuvel::test
