#pragma once
// Which block pin each input byte of a code record carries, by record type.
// The image build, its decoding and the check for the larger controller all
// follow the same layout.

#include <array>

namespace nuvel::image {

// The pin (1 to 3) behind record bytes 2, 3 and 4; 0 where the type fixes
// the byte instead (an open pin, the comparator's fixed value, or 0).
constexpr std::array<int, 3> InputPinsOf(int recordType) {
  switch (recordType) {
    case 3:   // NOT
    case 18:  // telephone
      return {0, 2, 0};
    case 4:   // XOR
    case 10:  // step relay
    case 13:  // RS relay
    case 17:  // comparator
    case 19:  // playing
    case 20:  // recording
      return {1, 0, 3};
    case 7:  // On Delay
      return {1, 0, 0};
    case 8:
    case 9:
    case 11:
    case 12:
    case 14:
    case 15:
      return {1, 2, 0};
    case 16:  // clock switch
      return {0, 0, 0};
    default:  // the other gates
      return {1, 2, 3};
  }
}

// Whether byte 5 of the record carries the block's output.
constexpr bool HasOutputByte(int recordType) {
  return recordType >= 1 && recordType <= 17;
}

}  // namespace nuvel::image
