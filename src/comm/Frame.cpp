/*
 * Encodes and decodes the controller frame's numbers: packed BCD bytes, four-digit values as two
 * BCD bytes, version bytes, the modulo-256 checksum, and whole frames built from station,
 * function, data and address. MakeFrame finishes with SealFrame, so the checksum covers the bytes
 * it just wrote.
 */
#include "comm/Frame.h"

#include <algorithm>

namespace nuvel::comm {

uint8_t ToBcd(int value) {
  // Example: 47 becomes 0x47, while 123 becomes 0x7B, its plain low byte.
  if (value >= 0 && value <= 99) return static_cast<uint8_t>(((value / 10) << 4) | (value % 10));
  return static_cast<uint8_t>(value & 0xFF);
}

int FromBcd(uint8_t byte) {
  if (byte > 0x99 || (byte & 0x0F) > 9) return 0;
  return (byte >> 4) * 10 + (byte & 0x0F);
}

void PutBcd4(uint8_t* out, int value) {
  // Example: 7049 becomes 0x70 then 0x49.
  out[0] = ToBcd(value / 100);
  out[1] = ToBcd(value % 100);
}

int GetBcd4(const uint8_t* in) {
  return FromBcd(in[0]) * 100 + FromBcd(in[1]);
}

double DecodeVersion(uint8_t whole, uint8_t fraction) {
  double f = fraction;
  if (fraction <= 9) {
    f /= 10.0;
  } else if (fraction >= 100) {
    f /= 1000.0;
  } else {
    f /= 100.0;
  }
  return whole + f;
}

uint8_t Checksum(std::span<const uint8_t> bytes) {
  unsigned sum = 0;
  for (uint8_t b : bytes) sum += b;
  return static_cast<uint8_t>(sum & 0xFF);
}

void SealFrame(Frame& frame) {
  // The checksum is the last byte, so the sum covers bytes 0 to 24.
  frame[kOffChecksum] = Checksum(std::span<const uint8_t>(frame.data(), kFrameSize - 1));
}

Frame MakeFrame(int station, int function, std::span<const uint8_t> data, int address) {
  Frame f{};
  f[kOffStart] = kStartByte;
  f[kOffStation] = static_cast<uint8_t>(station);
  f[kOffFunction] = static_cast<uint8_t>(function);
  // Data longer than 20 bytes is cut, and shorter data leaves zeros from the value-initialised
  // frame.
  std::copy_n(data.begin(), std::min<size_t>(data.size(), kDataSize), f.begin() + kOffData);
  f[kOffAddressHigh] = static_cast<uint8_t>((address >> 8) & 0xFF);
  f[kOffAddressLow] = static_cast<uint8_t>(address & 0xFF);
  SealFrame(f);
  return f;
}

HardwareModel ModelFromByte(int modelByte) {
  HardwareModel m;
  m.nModel = modelByte;
  // Model bytes 0, 5 and any unlisted value fall to the default 12-input, 8-output digital model.
  switch (modelByte) {
    case 1:
      m.nInputs = 4, m.nOutputs = 2, m.bAnalog = false;
      break;
    case 2:
      m.nInputs = 6, m.nOutputs = 4, m.bAnalog = false;
      break;
    case 3:
    case 4:
      m.nInputs = 6, m.nOutputs = 4, m.bAnalog = true;
      break;
    case 6:
    case 7:
      m.nInputs = 12, m.nOutputs = 8, m.bAnalog = true;
      break;
    default:
      m.nInputs = 12, m.nOutputs = 8, m.bAnalog = false;
      break;
  }
  return m;
}

}  // namespace nuvel::comm
