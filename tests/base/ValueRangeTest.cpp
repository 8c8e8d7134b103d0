// Conversions that damaged values reach: none goes out of range, each gives
// a defined result, and the stream refuses values no diagram can hold.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Archive.h"
#include "base/Geometry.h"
#include "base/OleDate.h"
#include "base/StoredText.h"

namespace nuvel {
namespace {

// Fractions are cut toward zero. Values beyond either end, including infinities and 2147483647.5,
// stop at that end, and NaN gives 0.
TEST(ValueRange, FloatingValuesBecomeIntegersHeldToTheRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double in;
    int32_t out;
  } cases[] = {{0.0, 0},          {2.9, 2},           {-2.9, -2},
               {1e60, INT32_MAX}, {-1e60, INT32_MIN}, {inf, INT32_MAX},
               {-inf, INT32_MIN}, {nan, 0},           {2147483647.5, INT32_MAX}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ClampToInt32(c.in), c.out);
  }
}

TEST(ValueRange, RectanglesAcrossTheWholeRangeHaveAWidthThatFits) {
  const CRect wide(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  // The true width of this rectangle, 2^32 - 1, does not fit in 32 bits, so the result is held at
  // INT32_MAX.
  EXPECT_EQ(wide.Width(), INT32_MAX);
  EXPECT_EQ(wide.Height(), INT32_MAX);
  const CRect inverted(INT32_MAX, 0, INT32_MIN, 10);
  // INT32_MIN - INT32_MAX would overflow, so the negative width is held at INT32_MIN.
  EXPECT_EQ(inverted.Width(), INT32_MIN);
  EXPECT_EQ(CRect(10, 20, 40, 70).Size(), (CSize{30, 50}));
}

TEST(ValueRange, DatesBeyondTheCalendarAreHeldToItsEnds) {
  const struct {
    double date;
    SYSTEMTIME expected;
  } cases[] = {
      {1e103, {9999, 12, 5, 31, 23, 59, 59, 0}},
      {-1e103, {100, 1, 5, 1, 0, 0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {1899, 12, 6, 30, 0, 0, 0, 0}},
      {45292.5, {2024, 1, 1, 1, 12, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(SystemTimeFromOleDate(c.date), c.expected);
  }
}

TEST(ValueRange, StoredTextsComeOutAsUtf8) {
  const struct {
    const char* stored;
    const char* utf8;
  } cases[] = {
      {"plain", "plain"},
      {"K\xC3\xA9y", "K\xC3\xA9y"},                      // already UTF-8: unchanged
      {"K\xE9y\x80", "K\xC3\xA9y\xE2\x82\xAC"},          // Windows-1252: é and the euro sign
      {"\x81", "\xEF\xBF\xBD"},                          // unassigned in the code page
      {"\xC3", "\xC3\x83"},                              // a UTF-8 sequence cut short
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(StoredTextToUtf8(c.stored), c.utf8);
  }
}

TEST(ValueRange, TheStreamRefusesValuesOutsideTheirRangeNamingFieldAndOffset) {
  CArchive out;
  out.WriteInt(7);
  out.WriteInt(-kMaxCoordinate - 1);
  out.WriteFloat(std::numeric_limits<float>::quiet_NaN());
  const auto bytes = out.TakeBuffer();
  CArchive in(bytes);
  // 7 lies within 0 to 10, so it is returned unchanged.
  EXPECT_EQ(in.ReadIntIn(0, 10, "count"), 7);
  try {
    // The value is one below -kMaxCoordinate, the smallest coordinate the stream accepts.
    in.ReadCoordinate("block x");
    FAIL() << "no error";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::Cause::badValue);
    // The offset is where the refused value starts, after the first four-byte int.
    EXPECT_EQ(e.m_offset, 4u);
    EXPECT_STREQ(e.what(), "value out of range at byte 4: block x = -1000001");
  }
  // A fresh archive is used because the failed read leaves the first one at an unchecked position;
  // the two ReadInt calls skip to the float.
  CArchive again(bytes);
  again.ReadInt();
  again.ReadInt();
  // NaN fails every range check, so it is refused.
  EXPECT_THROW(again.ReadFloatIn(0.0f, 10.0f, "value"), CArchiveException);
}

}  // namespace
}  // namespace nuvel
