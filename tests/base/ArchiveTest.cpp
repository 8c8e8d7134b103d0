/*
 * Round-trips primitives, strings, counts and object lists through the archive and checks the
 * exact bytes written. It also checks the cause and byte offset reported for damaged streams.
 * Object lists written one after another share a single index space: a new class or object takes
 * the next index, and later tags refer back to it. SetUp registers the two test classes before
 * each test so that loading can find them by name. LoadCause reads a list from bytes expected to
 * be damaged and returns what the exception reports.
 */
#include "base/Archive.h"

#include <gtest/gtest.h>

#include "base/StoredText.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::Bytes;
using test::Hex;
using Cause = CArchiveException::Cause;

// A small persistent class with one int field, enough to exercise tags.
class CTestItem : public CObject {
  NUVEL_DECLARE_SERIAL(CTestItem)
 public:
  // The same call serves both directions: a writing archive stores the four bytes of the int, and
  // a reading archive fills the field from them.
  void Serialize(CArchive& ar) override { ar.Exchange(m_nValue); }
  int32_t m_nValue = 0;
};
NUVEL_IMPLEMENT_SERIAL(CTestItem, CObject, 0)

class CTestOther : public CObject {
  NUVEL_DECLARE_SERIAL(CTestOther)
 public:
  // One byte per object, which is why each of these objects adds a single 00 after its tag.
  void Serialize(CArchive& ar) override { ar.Exchange(m_byValue); }
  uint8_t m_byValue = 0;
};
NUVEL_IMPLEMENT_SERIAL(CTestOther, CObject, 0)

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading looks classes up by name in this registry, so an unregistered class would fail as
    // badClass.
    CClassRegistry::Instance().Register(NUVEL_RUNTIME_CLASS(CTestItem));
    CClassRegistry::Instance().Register(NUVEL_RUNTIME_CLASS(CTestOther));
  }
};

// Both the cause and the offset come from the thrown CArchiveException; the offset is written only
// when a pointer is given.
Cause LoadCause(const std::vector<uint8_t>& data, size_t* offset = nullptr) {
  CArchive ar(data);
  try {
    CObList<CTestItem> list;
    SerializeList(ar, list, NUVEL_RUNTIME_CLASS(CTestItem));
  } catch (const CArchiveException& e) {
    if (offset) *offset = e.m_offset;
    return e.m_cause;
  }
  // A load that returns normally is itself reported as a failure here, so callers only compare the
  // cause.
  ADD_FAILURE() << "load did not fail";
  return Cause::badSchema;
}

TEST_F(ArchiveTest, PrimitivesAreLittleEndianWithoutPadding) {
  CArchive ar;
  // Each value is written with no alignment gap, least significant byte first: -2 becomes FE FF FF
  // FF and 1.5f becomes 00 00 C0 3F.
  ar.WriteByte(0x12);
  ar.WriteWord(0x3456);
  ar.WriteInt(-2);
  ar.WriteFloat(1.5f);
  ar.WriteDouble(2.0);
  ar.WriteTime(0x01020304);
  EXPECT_EQ(Hex(ar.Buffer()),
            "12 56 34 FE FF FF FF 00 00 C0 3F 00 00 00 00 00 00 00 40 04 03 02 01");

  CArchive in(ar.Buffer());
  EXPECT_EQ(in.ReadByte(), 0x12);
  EXPECT_EQ(in.ReadWord(), 0x3456);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadFloat(), 1.5f);
  EXPECT_EQ(in.ReadDouble(), 2.0);
  EXPECT_EQ(in.ReadTime(), 0x01020304);
  // Reading consumes exactly the bytes written, leaving nothing behind.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(ArchiveTest, CountsAndStringPrefixes) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // Lengths below 255 take one byte. From 255 on, FF is followed by a 16-bit length, as in FF FD
  // FF for 0xFFFD. From 0xFFFE on, FF FF FF is followed by a 32-bit length.
  for (const Case& c : {Case{0, "00"}, Case{254, "FE"}, Case{255, "FF FF 00"},
                        Case{0xFFFD, "FF FD FF"}, Case{0xFFFE, "FF FF FF FE FF 00 00"}}) {
    CArchive ar;
    const std::string s(c.length, 'a');
    ar.WriteString(s);
    const auto& buf = ar.Buffer();
    // Only the prefix is compared, because the 'a' characters after it fill the remaining length
    // bytes.
    const size_t prefixBytes = buf.size() - c.length;
    EXPECT_EQ(Hex(std::span(buf).first(prefixBytes)), c.prefix) << c.length;
    CArchive in(buf);
    EXPECT_EQ(in.ReadString(), s);
  }
  CArchive counts;
  // A count is a 16-bit word; 0xFFFF is escaped as FF FF followed by a 32-bit value.
  counts.WriteCount(3);
  counts.WriteCount(0xFFFF);
  EXPECT_EQ(Hex(counts.Buffer()), "03 00 FF FF FF FF 00 00");
  CArchive in(counts.Buffer());
  EXPECT_EQ(in.ReadCount(), 3u);
  EXPECT_EQ(in.ReadCount(), 0xFFFFu);
}

TEST_F(ArchiveTest, ReadsWideStrings) {
  // 0xFF 0xFFFE marks 16-bit characters; a full length prefix follows.
  // They come out in the PC's text code page: the dash is 0x97 in the
  // Western page, which has no place for the Chinese character.
  const auto data = Bytes("FF FE FF 04 41 00 42 00 14 20 2D 4E");
  CArchive in(data);
  // With the Western page in effect, the dash becomes 0x97 and the Chinese character becomes '?'.
  EXPECT_EQ(in.ReadString(), "AB\x97?");
  SetTextCodePage(codepage::kGbk);
  CArchive gbk(data);
  EXPECT_EQ(gbk.ReadString(), "AB\xA1\xAA\xD6\xD0");
  // The code page is a global setting, so it is set back here or later tests would read in GBK.
  SetTextCodePage(codepage::kWestern);
}

TEST_F(ArchiveTest, TwoListsShareOneIndexSpace) {
  CObList<CTestItem> blocks;
  for (int v : {7, 8}) {
    blocks.push_back(std::make_unique<CTestItem>());
    blocks.back()->m_nValue = v;
  }
  CObList<CTestOther> others;
  others.push_back(std::make_unique<CTestOther>());
  others.push_back(std::make_unique<CTestOther>());

  CArchive ar;
  // Writing passes no expected class; reading passes one, which is checked against the class named
  // in the stream.
  SerializeList(ar, blocks, nullptr);
  SerializeList(ar, others, nullptr);
  // The first item brings its class (index 1) and gets index 2; the second
  // names class 1 (0x8001) and gets index 3; the new class then gets index 4
  // and its first object 5, so the second object's tag is 0x8004.
  EXPECT_EQ(Hex(ar.Buffer()),
            "02 00 FF FF 00 00 09 00 43 54 65 73 74 49 74 65 6D 07 00 00 00 "
            "01 80 08 00 00 00 "
            "02 00 FF FF 00 00 0A 00 43 54 65 73 74 4F 74 68 65 72 00 04 80 00");

  CArchive in(ar.Buffer());
  CObList<CTestItem> blocksBack;
  CObList<CTestOther> othersBack;
  // The lists must be read in the order they were written, because the index table built by the
  // first read continues into the second.
  SerializeList(in, blocksBack, NUVEL_RUNTIME_CLASS(CTestItem));
  SerializeList(in, othersBack, NUVEL_RUNTIME_CLASS(CTestOther));
  ASSERT_EQ(blocksBack.size(), 2u);
  EXPECT_EQ(blocksBack[1]->m_nValue, 8);
  EXPECT_EQ(othersBack.size(), 2u);
}

TEST_F(ArchiveTest, EmptyListIsOneZeroWord) {
  CObList<CTestItem> empty;
  CArchive ar;
  SerializeList(ar, empty, nullptr);
  // An empty list is only its zero count; no class is written.
  EXPECT_EQ(Hex(ar.Buffer()), "00 00");
}

TEST_F(ArchiveTest, BackReferencesAndNullsInAListAddNothing) {
  // One new item (index 2), then a reference to it, then a null pointer.
  const auto data = Bytes("03 00 FF FF 00 00 09 00 43 54 65 73 74 49 74 65 6D 05 00 00 00 02 00 00 00");
  CArchive in(data);
  CObList<CTestItem> list;
  // The count says three entries, but only the first creates an object; the back reference and the
  // null add nothing.
  SerializeList(in, list, NUVEL_RUNTIME_CLASS(CTestItem));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->m_nValue, 5);
}

TEST_F(ArchiveTest, DamagedStreamsFailWithCauseAndOffset) {
  struct Case {
    const char* what;
    const char* bytes;
    Cause cause;
    size_t offset;
  };
  const Case cases[] = {
      {"count beyond the data", "01 00", Cause::endOfFile, 2},
      {"fields cut short", "01 00 FF FF 00 00 09 00 43 54 65 73 74 49 74 65 6D 07 00", Cause::endOfFile,
       17},
      {"reference to an index not given", "01 00 05 00", Cause::badIndex, 4},
      {"class reference not given", "01 00 03 80", Cause::badIndex, 4},
      {"unknown class", "01 00 FF FF 00 00 03 00 43 58 59", Cause::badClass, 11},
      {"name in capitals", "01 00 FF FF 00 00 09 00 43 54 45 53 54 49 54 45 4D", Cause::badClass, 17},
      {"name of 64 characters", "01 00 FF FF 00 00 40 00", Cause::badClass, 8},
      {"name cut short", "01 00 FF FF 00 00 09 00 43 54", Cause::badClass, 8},
      {"wrong schema", "01 00 FF FF 01 00 09 00 43 54 65 73 74 49 74 65 6D", Cause::badSchema, 17},
      {"object of another class", "01 00 FF FF 00 00 0A 00 43 54 65 73 74 4F 74 68 65 72", Cause::badClass,
       18},
      {"long class tag beyond the table", "01 00 FF 7F 09 00 00 80", Cause::badIndex, 8},
  };
  for (const Case& c : cases) {
    size_t offset = 0;
    EXPECT_EQ(LoadCause(Bytes(c.bytes), &offset), c.cause) << c.what;
    EXPECT_EQ(offset, c.offset) << c.what;
  }
}

TEST_F(ArchiveTest, LongTagsForLargeIndexes) {
  // 0x8000 items take indexes 2 to 0x8001; written a second time they are
  // back references, and those from 0x7FFF on need the 0x7FFF escape.
  CObList<CTestItem> items;
  for (int i = 0; i < 0x8000; ++i) items.push_back(std::make_unique<CTestItem>());
  CArchive ar;
  SerializeList(ar, items, nullptr);
  // The second pass writes only back references, because every object already has an index.
  SerializeList(ar, items, nullptr);
  const auto& buf = ar.Buffer();
  // The last 12 bytes are two 6-byte long tags: the escape FF 7F followed by a 32-bit index for
  // 0x8000 and for 0x8001.
  EXPECT_EQ(Hex(std::span(buf).last(12)), "FF 7F 00 80 00 00 FF 7F 01 80 00 00");

  CArchive in(buf);
  CObList<CTestItem> back;
  SerializeList(in, back, nullptr);
  // Each tag resolves to an object already loaded, so the size stays 0x8000 and the buffer is used
  // up exactly.
  SerializeList(in, back, nullptr);  // references only: nothing new
  EXPECT_EQ(back.size(), 0x8000u);
  EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
}  // namespace nuvel
