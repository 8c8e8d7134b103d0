#pragma once
// The byte encodings of the controller program image: record type codes,
// pin link bytes, BCD, times, counter presets, comparator volts and
// telephone numbers, each with its decoding.

#include <cstdint>
#include <span>
#include <string>

namespace nuvel {
class CBlockObj;
}

namespace nuvel::image {

constexpr uint8_t kOpenByte = 0x41;        // X: an open pin, or an output linked nowhere
constexpr uint8_t kLowByte = 0x42;         // LO, and a NOR block's open input
constexpr uint8_t kHighByte = 0x44;        // HI
constexpr uint8_t kFixedValueByte = 0xFF;  // a comparator input compared with its constant

// The record type (1 to 20) of a block type code; 0 for a type without record.
int RecordTypeOf(int typeCom);
// The block type code of a record type; 0 outside 1 to 20.
int TypeComOf(int recordType);
// Gates (record types 1 to 6) encode links a little differently.
constexpr bool IsLogicRecord(int recordType) {
  return recordType >= 1 && recordType <= 6;
}

// BCD of 0..99; a value of 100 or more keeps its low 8 bits.
uint8_t Bcd(int value);
// 0 for a byte that is not BCD.
int FromBcd(uint8_t byte);

uint8_t EncodeInputLink(int code, int recordType);
uint8_t EncodeOutputLink(int code, int recordType);
// 0xFF is the fixed value (180) in a comparator's input bytes, M0 elsewhere.
int DecodeInputLink(uint8_t byte, bool comparator);
int DecodeOutputLink(uint8_t byte);

// Bytes 6 to 8 of a timer record.
void EncodeTime(double value, int unit, std::span<uint8_t, 3> out);
void DecodeTime(std::span<const uint8_t, 3> in, double& value, int& unit);

// Bytes 6 to 8 of a counter record.
void EncodePreset(int preset, std::span<uint8_t, 3> out);
int DecodePreset(std::span<const uint8_t, 3> in);

// One comparator value byte: tenths of a volt.
uint8_t EncodeVolts(double volts);
double DecodeVolts(uint8_t byte);

constexpr size_t kMaxPhoneChars = 24;
// Writes the number from the first byte of `out` (record byte 6) on; cut to 24 characters.
void EncodePhone(const std::string& number, std::span<uint8_t> out);
std::string DecodePhone(std::span<const uint8_t> in);

// Record bytes 6 to 19 into the parameters of a block decoded from a code
// record, by the block's class: a timer's time and unit (its run state
// cleared), a counter's preset, a comparator's mode and values, a telephone
// number, a voice block's message number. Gates and relays take nothing. A
// clock switch's recordings are the caller's: the image decode and the
// transfer-file import gather them differently. Returns false for a clock
// switch, true otherwise.
bool DecodeBlockParameters(CBlockObj& block, std::span<const uint8_t, 20> record);

}  // namespace nuvel::image
