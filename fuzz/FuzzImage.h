#pragma once
// The form of the program-image target's input, shared with the seed maker
// that writes the images of the test diagrams in it.
//
//   byte 0     bits 0-1: the controller (0: 4 inputs / 2 outputs, 1: 6 / 4,
//              2 and 3: 12 / 8); bits 2-3: the line mode read back (by
//              remainder of 3); bit 4: the "no layout" flag
//   byte 1     block records read; byte 2: connection records read
//   byte 3     connection records that follow (at most 100)
//   20 bytes   terminal configuration; 20 bytes: the settings chunk
//   7 bytes    per connection record
//   43 bytes   per record slot, from slot 0 on while the input lasts: 20
//              bytes of code, 4 of position, 19 of comment (what a read fills)
// Missing bytes count as zeros.

#include <cstddef>

namespace nuvel::fuzz {

constexpr size_t kImageSlotBytes = 43;
constexpr size_t kImageCommentBytes = 19;

}  // namespace nuvel::fuzz
