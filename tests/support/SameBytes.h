#pragma once
// Compares two byte strings and, when they differ, names the first offset
// and the bytes around it, so a failure shows where two files part.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "support/Bytes.h"

namespace nuvel::test {

inline ::testing::AssertionResult SameBytes(std::span<const uint8_t> a,
                                            std::span<const uint8_t> b) {
  const size_t common = std::min(a.size(), b.size());
  size_t at = 0;
  while (at < common && a[at] == b[at]) ++at;
  if (at == common && a.size() == b.size()) return ::testing::AssertionSuccess();
  const size_t from = at >= 8 ? at - 8 : 0;
  auto around = [&](std::span<const uint8_t> s) {
    return Hex(s.subspan(std::min(from, s.size()),
                         std::min<size_t>(24, s.size() - std::min(from, s.size()))));
  };
  return ::testing::AssertionFailure()
         << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << at
         << "\n  " << around(a) << "\n  " << around(b);
}

}  // namespace nuvel::test
