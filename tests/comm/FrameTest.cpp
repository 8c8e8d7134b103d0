/*
 * Checks the byte-level helpers of the controller protocol: packed BCD numbers, the version pair,
 * frame layout with its checksum, the hardware model table and code page markers.
 */
#include <gtest/gtest.h>

#include "comm/Frame.h"

namespace nuvel::comm {
namespace {

TEST(Bcd, EncodesNumbersUpTo99AsPackedBcdAndLargerOnesPlain) {
  struct Case {
    int value;
    uint8_t byte;
  };
  // Up to 99 each decimal digit takes a nibble, so 37 becomes 0x37; from 100 on the byte is the
  // number itself, so 150 becomes 0x96.
  for (const Case& c : {Case{0, 0x00}, Case{7, 0x07}, Case{37, 0x37}, Case{99, 0x99},
                        Case{100, 100}, Case{150, 0x96}, Case{255, 0xFF}}) {
    EXPECT_EQ(ToBcd(c.value), c.byte) << c.value;
  }
}

// A nibble above 9 in either half, as in 0x9A, 0xA0 and 0x1F, makes the whole byte decode to 0.
TEST(Bcd, DecodesInvalidBytesAsZero) {
  EXPECT_EQ(FromBcd(0x37), 37);
  EXPECT_EQ(FromBcd(0x99), 99);
  EXPECT_EQ(FromBcd(0x9A), 0);
  EXPECT_EQ(FromBcd(0xA0), 0);
  EXPECT_EQ(FromBcd(0x1F), 0);
}

TEST(Bcd, FourDigitNumbersTravelAsTwoBytes) {
  uint8_t b[2];
  PutBcd4(b, 7049);
  EXPECT_EQ(b[0], 0x70);
  EXPECT_EQ(b[1], 0x49);
  EXPECT_EQ(GetBcd4(b), 7049);
  PutBcd4(b, kMasterPassword);
  EXPECT_EQ(b[0], 0x96);
  EXPECT_EQ(b[1], 0x38);
}

// One, two or three fraction digits give tenths, hundredths or thousandths, so 70 reads as .70 and
// 105 as .105.
TEST(Version, FractionByteCountsTenthsHundredthsOrThousandths) {
  EXPECT_DOUBLE_EQ(DecodeVersion(2, 1), 2.1);
  EXPECT_DOUBLE_EQ(DecodeVersion(1, 70), 1.70);
  EXPECT_DOUBLE_EQ(DecodeVersion(2, 105), 2.105);
  EXPECT_DOUBLE_EQ(DecodeVersion(1, 5), 1.5);
}

TEST(Frame, ChecksumOfAModelRequestToStation1Is0xAD) {
  const Frame f = MakeFrame(1, 2, {}, 0);
  EXPECT_EQ(f[0], 0xAA);
  EXPECT_EQ(f[1], 1);
  EXPECT_EQ(f[2], 2);
  EXPECT_EQ(f[25], 0xAD);
}

TEST(Model, TableOfHardwareModels) {
  struct Case {
    int byte, inputs, outputs;
    bool analog;
  };
  // Bytes outside 1 to 7, here 0 and 9, fall back to the 12-input digital model.
  for (const Case& c : {Case{1, 4, 2, false}, Case{2, 6, 4, false}, Case{3, 6, 4, true},
                        Case{4, 6, 4, true}, Case{5, 12, 8, false}, Case{6, 12, 8, true},
                        Case{7, 12, 8, true}, Case{0, 12, 8, false}, Case{9, 12, 8, false}}) {
    const HardwareModel m = ModelFromByte(c.byte);
    EXPECT_EQ(m.nInputs, c.inputs) << c.byte;
    EXPECT_EQ(m.nOutputs, c.outputs) << c.byte;
    EXPECT_EQ(m.bAnalog, c.analog) << c.byte;
  }
}

TEST(Frame, CodePageMarker) {
  EXPECT_EQ(CodePageMarker(936), 1);
  EXPECT_EQ(CodePageMarker(950), 2);
  EXPECT_EQ(CodePageMarker(1252), 3);
}

}  // namespace
}  // namespace nuvel::comm
