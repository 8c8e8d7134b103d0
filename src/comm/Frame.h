#pragma once
// The 26-byte controller frame and its number encodings: packed
// BCD, four-digit passwords, version bytes, hardware models, the checksum.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/StoredText.h"

namespace nuvel::comm {

constexpr int kFrameSize = 26;
constexpr int kDataSize = 20;
constexpr uint8_t kStartByte = 0xAA;
constexpr int kAnyStation = 255;
constexpr int kMasterPassword = 9638;
constexpr int kDefaultPassword = 7049;

// Frame offsets.
constexpr int kOffStart = 0;
constexpr int kOffStation = 1;
constexpr int kOffFunction = 2;
constexpr int kOffData = 3;  // data bytes 3 to 22
constexpr int kOffAddressHigh = 23;
constexpr int kOffAddressLow = 24;
constexpr int kOffChecksum = 25;

using Frame = std::array<uint8_t, kFrameSize>;

// Controller memory addresses.
namespace addr {
constexpr int kRecords = 0x0020;         // + 20 (n - 1)
constexpr int kTerminatorBase = 0x000C;  // + 20 k
constexpr int kFlag0A22 = 0x0A22;
constexpr int kStation = 0x0A26;
constexpr int kTerminalConfig = 0x0A28;
constexpr int kPositions = 0x1000;  // + 4 (n - 1)
constexpr int kSettings = 0x1264;
constexpr int kComments = 0x1400;  // + 20 (k - 1), k up to 25
constexpr int kLastCommentSlot = 0x15E0;
constexpr int kConnections = 0x1600;  // + 20 (k / 2)
constexpr int kClockConfirm = 0x1A04;
constexpr int kLineMode = 0x1B32;
}  // namespace addr

// Numbers 0-99 as packed BCD; a value above 99 travels as its low byte.
uint8_t ToBcd(int value);
// A byte above 0x99 or with a low nibble above 9 decodes as 0.
int FromBcd(uint8_t byte);
// A four-digit number as two BCD bytes: value / 100, then value % 100.
void PutBcd4(uint8_t* out, int value);
int GetBcd4(const uint8_t* in);
// Version from whole part and fraction byte (tenths 0-9, thousandths 100+,
// hundredths otherwise): 2/1 -> 2.1, 1/70 -> 1.70, 2/105 -> 2.105.
double DecodeVersion(uint8_t whole, uint8_t fraction);

// Sum of the bytes modulo 256.
uint8_t Checksum(std::span<const uint8_t> bytes);

// Builds a frame: start byte, station, function code, data (missing bytes 0),
// memory address, checksum.
Frame MakeFrame(int station, int function, std::span<const uint8_t> data, int address);
void SealFrame(Frame& frame);  // recomputes the checksum
inline int FrameAddress(const uint8_t* frame) {
  return (frame[kOffAddressHigh] << 8) | frame[kOffAddressLow];
}

// Hardware model from the model byte of reply 2.
struct HardwareModel {
  int nModel = 0;
  int nInputs = 12;
  int nOutputs = 8;
  bool bAnalog = false;
  friend bool operator==(const HardwareModel&, const HardwareModel&) = default;
};
HardwareModel ModelFromByte(int modelByte);

// CodePageMarker (base/StoredText.h) gives the code-page marker of the settings.

}  // namespace nuvel::comm
