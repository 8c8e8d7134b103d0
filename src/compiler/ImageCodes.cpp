/*
 * Encodes block parameters and pin links into the bytes of controller image records, and decodes
 * them back. A record type is its block type's position in kTypeComs. Link bytes place each signal
 * kind in its own range: inputs 0x6n, outputs 0x5n, P 0x7n and M from 0x80, with fixed bytes for
 * open, low, high and a comparator's constant. Counts and times are BCD. DecodeBlockParameters
 * chooses its decoder by the block's dynamic class.
 */
#include "compiler/ImageCodes.h"

#include <algorithm>
#include <cmath>

#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"

namespace nuvel::image {

namespace {

// Record types 1..20 in order of their block types.
constexpr int kTypeComs[] = {
    types::kAnd,          types::kOr,        types::kNot,         types::kXor,
    types::kNand,         types::kNor,       types::kOnDelay,     types::kOffDelay,
    types::kPulseShaping, types::kStepRelay, types::kBlinker,     types::kRetentiveOnDelay,
    types::kRSRelay,      types::kUpCounter, types::kDownCounter, types::kClockSwitch,
    types::kComparator,   types::kTelephone, types::kPlaying,     types::kRecording,
};
// The sixth entry of kTypeComs is kNor; EncodeInputLink writes a NOR's open input as low.
constexpr int kNorRecord = 6;

// Bytes shared by inputs and outputs: terminals and middle relays.
uint8_t SignalByte(int code) {
  // Example: input code 3 gives 0x63 and output code 13 gives 0x51. The first M relay is 0xFF, the
  // next one 0x81, and an unknown code gives 0.
  if (links::IsInput(code)) return static_cast<uint8_t>(0x60 + code);
  if (links::IsOutput(code)) return static_cast<uint8_t>(0x50 + (code - 12));
  if (code == links::kFirstM) return 0xFF;
  if (links::IsM(code)) return static_cast<uint8_t>(0x80 + (code - links::kFirstM));
  return 0;
}

uint8_t PhoneNibble(char c) {
  // Digits encode as themselves, ',' as 11, '#' as 12 and '*' as 13; any other character becomes
  // the digit 0.
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c == ',') return 11;
  if (c == '#') return 12;
  if (c == '*') return 13;
  return 0;
}

// No character encodes to 10, so that nibble can mark the end of a number.
constexpr uint8_t kPhoneEnd = 0xA;

}  // namespace

int RecordTypeOf(int typeCom) {
  for (int i = 0; i < 20; ++i) {
    // The type is the index plus 1; a type missing from the list gives 0.
    if (kTypeComs[i] == typeCom) return i + 1;
  }
  return 0;
}

int TypeComOf(int recordType) {
  return recordType >= 1 && recordType <= 20 ? kTypeComs[recordType - 1] : 0;
}

uint8_t Bcd(int value) {
  // Example: 45 gives 0x45, while 123 keeps its low byte, 0x7B.
  if (value >= 0 && value <= 99) return static_cast<uint8_t>((value / 10) << 4 | (value % 10));
  return static_cast<uint8_t>(value & 0xFF);
}

int FromBcd(uint8_t byte) {
  // Example: 0x3A and 0xA0 both give 0.
  if (byte > 0x99 || (byte & 0x0F) > 9) return 0;
  return (byte >> 4) * 10 + (byte & 0x0F);
}

uint8_t EncodeInputLink(int code, int recordType) {
  const bool logic = IsLogicRecord(recordType);
  // When nothing is linked, gates write 0x00 and every other record writes the open byte; gates
  // also write 0x00 for P relays.
  if (code == links::kNothing) return logic ? 0x00 : kOpenByte;
  if (code == links::kOpen) return recordType == kNorRecord ? kLowByte : kOpenByte;
  if (code == links::kHigh) return kHighByte;
  if (code == links::kLow) return kLowByte;
  if (links::IsP(code)) return logic ? 0x00 : static_cast<uint8_t>(0x70 + (code - links::kFirstP));
  if (code == links::kComparatorValue) return kFixedValueByte;
  return SignalByte(code);
}

uint8_t EncodeOutputLink(int code, int recordType) {
  if (code == links::kOpen) return kOpenByte;
  if (code == links::kNothing) return IsLogicRecord(recordType) ? 0x00 : kOpenByte;
  if (links::IsOutput(code) || links::IsM(code)) return SignalByte(code);
  return 0;
}

int DecodeInputLink(uint8_t byte, bool comparator) {
  if (byte == kOpenByte) return links::kOpen;
  if (byte == kLowByte) return links::kLow;
  if (byte == kHighByte) return links::kHigh;
  // 0xFF has two meanings, so the caller's comparator flag decides between them.
  if (byte == 0xFF) return comparator ? links::kComparatorValue : links::kFirstM;
  // The high nibble selects the kind: 0x5n is output 12 + n, 0x6n is input n and 0x7n is P relay
  // n. Other bytes from 0x80 up are M relays, and anything else is nothing.
  switch (byte & 0xF0) {
    case 0x50:
      return 12 + (byte & 0x0F);
    case 0x60:
      return byte & 0x0F;
    case 0x70:
      return links::kFirstP + (byte & 0x0F);
    default:
      break;
  }
  if (byte >= 0x80) return links::kFirstM + (byte - 0x80);
  return links::kNothing;
}

int DecodeOutputLink(uint8_t byte) {
  if (byte == kOpenByte) return links::kOpen;
  if (byte == 0xFF) return links::kFirstM;
  if ((byte & 0xF0) == 0x50) return 12 + (byte & 0x0F);
  if (byte >= 0x80) return links::kFirstM + (byte - 0x80);
  return links::kNothing;
}

void EncodeTime(double value, int unit, std::span<uint8_t, 3> out) {
  // Units 0 and 1 give 4 and 2, and any other unit gives 1. DecodeTime reads an unknown byte as
  // unit 0.
  out[0] = unit == 0 ? 4 : unit == 1 ? 2 : 1;
  const double whole = std::trunc(value);
  out[1] = Bcd(ClampToInt32(whole));
  // The 0.0001 keeps a stored 2.349999 from losing a hundredth: (2.35 + 0.0001 - 2) * 100 = 35.01,
  // written as 0x35.
  out[2] = Bcd(ClampToInt32((value + 0.0001 - whole) * 100));
}

void DecodeTime(std::span<const uint8_t, 3> in, double& value, int& unit) {
  unit = in[0] == 4 ? 0 : in[0] == 2 ? 1 : in[0] == 1 ? 2 : 0;
  value = FromBcd(in[1]) + 0.01 * FromBcd(in[2]);
}

void EncodePreset(int preset, std::span<uint8_t, 3> out) {
  // Example: 123456 gives 0x12 0x34 0x56.
  out[0] = Bcd(preset / 10000);
  out[1] = Bcd((preset % 10000) / 100);
  out[2] = Bcd(preset % 100);
}

int DecodePreset(std::span<const uint8_t, 3> in) {
  return FromBcd(in[0]) * 10000 + FromBcd(in[1]) * 100 + FromBcd(in[2]);
}

uint8_t EncodeVolts(double volts) {
  // The 0.001 lifts 2.3 V to 23.01 tenths, so it is written as 23 rather than 22.
  return static_cast<uint8_t>(ClampToInt32((volts + 0.001) * 10));
}

double DecodeVolts(uint8_t byte) {
  // A comparator value holds 0 to 10 V; a byte beyond 100 tenths comes from
  // a damaged image and is held at the top of the range, so the rebuilt
  // diagram can be saved and opened again.
  return std::min<int>(byte, 100) / 10.0;
}

void EncodePhone(const std::string& number, std::span<uint8_t> out) {
  const size_t chars = std::min(number.size(), kMaxPhoneChars);
  size_t at = 0;
  // Two characters go in each byte, the first in the high nibble. With an odd count the end mark
  // fills the last low nibble: "123" gives 0x12 0x3A, then 0xA0 if room is left.
  for (size_t i = 0; i < chars && at < out.size(); i += 2, ++at) {
    const uint8_t high = PhoneNibble(number[i]);
    const uint8_t low = i + 1 < chars ? PhoneNibble(number[i + 1]) : kPhoneEnd;
    out[at] = static_cast<uint8_t>(high << 4 | low);
  }
  if (at < out.size()) out[at] = kPhoneEnd << 4;
}

std::string DecodePhone(std::span<const uint8_t> in) {
  std::string number;
  for (uint8_t byte : in) {
    for (uint8_t nibble : {static_cast<uint8_t>(byte >> 4), static_cast<uint8_t>(byte & 0x0F)}) {
      // Decoding stops at the first end nibble. Nibbles 10, 14 and 15 add nothing, and without an
      // end mark the whole span is read.
      if (nibble == kPhoneEnd) return number;
      if (nibble <= 9) number += static_cast<char>('0' + nibble);
      if (nibble == 11) number += ',';
      if (nibble == 12) number += '#';
      if (nibble == 13) number += '*';
    }
  }
  return number;
}

bool DecodeBlockParameters(CBlockObj& block, std::span<const uint8_t, 20> record) {
  // Timer and counter parameters occupy bytes 6 to 8.
  const std::span<const uint8_t, 3> params(record.data() + 6, 3);
  if (auto* timer = dynamic_cast<CBlockTime*>(&block)) {
    int unit = 0;
    DecodeTime(params, timer->m_dTime, unit);
    timer->m_nTimeUnit = unit;
    // A decoded timer starts stopped, with no time elapsed.
    timer->m_bRunning = 0;
    timer->m_nElapsedMs = 0;
  } else if (auto* counter = dynamic_cast<CBlockCOUNTER*>(&block)) {
    counter->m_nPreset = DecodePreset(params);
  } else if (auto* comp = dynamic_cast<CBlockCOMP*>(&block)) {
    // The relation byte is kept as read; the two values come from bytes 7 and 8.
    comp->m_nRelation = record[6];
    comp->m_fValueIn1 = static_cast<float>(DecodeVolts(record[7]));
    comp->m_fValueIn3 = static_cast<float>(DecodeVolts(record[8]));
  } else if (auto* phone = dynamic_cast<CBlockTelephone*>(&block)) {
    // The number is read from byte 6 to the end of the record, 14 bytes or 28 nibbles.
    phone->m_strPhoneNumber = DecodePhone(record.subspan(6));
  } else if (auto* voice = dynamic_cast<CBlockSound*>(&block)) {
    voice->m_byVoice = FromBcd(record[6]);
  } else if (dynamic_cast<CBlockCS*>(&block)) {
    // A clock switch's recordings are left to the caller, which the false result signals.
    return false;
  }
  return true;
}

}  // namespace nuvel::image
