#pragma once
// The form of the communication engine target's input, shared with the
// seed maker that records real conversations in it.
//
// Byte 0 chooses what the engine is asked to do (one of kEngineJobs, by
// remainder); its bit 7 ticks "Run after" in the password dialog. Then
// steps follow, each a control byte and what it calls for:
//   bits 0-3  the time that passes after the step, in 80 ms units (0-1200 ms:
//             beyond the engine's one-second wait for a reply);
//   bit 4     seal the frame: start byte and sum made right;
//   bits 6-7  00: a 26-byte frame follows; 01: a length byte (0-30, by
//             remainder) and that many bytes follow, announced as a frame;
//             10: a notification without data, its code in the next byte;
//             11: the line stays silent.
// Missing bytes at the end count as zeros.

#include <cstdint>
#include <vector>

#include "comm/CommImage.h"

namespace nuvel::comm {
class CVirtualWexl;
}

namespace nuvel::fuzz {

constexpr int kEngineTimeUnitMs = 80;
constexpr uint8_t kEngineSeal = 0x10;
constexpr uint8_t kEngineFrame = 0x00;
constexpr uint8_t kEngineShort = 0x40;
constexpr uint8_t kEngineNotify = 0x80;
constexpr uint8_t kEngineSilent = 0xC0;
constexpr int kEngineMaxSteps = 400;

// The jobs of byte 0: operation codes, and two requests that are not
// operations (the direct clock read and setting the clock).
constexpr int kEngineDirectClock = 1000;
constexpr int kEngineSetClock = 1001;
constexpr int kEngineJobs[] = {1, 2, 5, 6, 7, 8, 9, 11, 18, 20, 21, 23, 1000, 1001};
constexpr int kEngineJobCount = static_cast<int>(sizeof kEngineJobs / sizeof kEngineJobs[0]);

// Runs job `first` (byte 0 as above) against a virtual controller and
// returns the conversation as an input of this form: every reply with the
// time that passed before the next. The replies' bytes are also appended to
// `lineBytes`. The image is what a write sends and a read fills.
std::vector<uint8_t> RecordEngineConversation(uint8_t first, comm::CVirtualWexl& controller,
                                              comm::CCommImage& image,
                                              std::vector<uint8_t>& lineBytes);

}  // namespace nuvel::fuzz
