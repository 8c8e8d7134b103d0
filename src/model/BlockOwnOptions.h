#pragma once
// The 100-byte option area that each block class keeps besides the base
// one: byte 0 is 0x55, the rest 0xAA on construction. It follows the base
// option pass in the file.

#include <array>
#include <cstdint>

#include "model/BlockObj.h"

namespace nuvel {

using COwnOptionArea = std::array<uint8_t, CBlockObj::kOptionBytes>;

inline COwnOptionArea OwnOptionDefaults() {
  COwnOptionArea area;
  area.fill(0xAA);
  area[0] = 0x55;
  return area;
}

// The base option pass, then the class's own 100 bytes, in both directions.
inline void SerializeOwnOptions(CBlockObj& block, CArchive& ar, COwnOptionArea& area) {
  block.CBlockObj::SerializeOptions(ar);
  ar.ExchangeBytes(area);
}

}  // namespace nuvel
