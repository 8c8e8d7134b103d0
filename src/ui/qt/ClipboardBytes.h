#pragma once
// The system clipboard holding the bytes of one of our formats (the
// diagram's blocks, the emulation view's drawing objects) under its name.

#include <cstdint>
#include <vector>

namespace nuvel {

void SetClipboardBytes(const char* format, const std::vector<uint8_t>& data);
// Empty when the clipboard holds nothing in that format.
std::vector<uint8_t> ClipboardBytes(const char* format);

}  // namespace nuvel
