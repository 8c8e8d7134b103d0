/*
 * Tests that turn small diagrams into a program image with CVYNCoreRule and check the exact bytes
 * it produces. Each test builds a fresh diagram with the fixture helpers, calls Build, which
 * returns 1 on success and -1 when it refuses, and then inspects the result through Image(),
 * MemoryMap(), RecordCounter(), IndirectCount() or NeedsLargeController(). Byte expectations are
 * compared as spaced hex strings, so a failure prints both byte runs side by side. A few tests
 * write records straight into the image instead of building, to check the read-back side.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CompilerFixtures.h"
#include "compiler/ImageCodes.h"
#include "compiler/VYNCoreRule.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::AddBlock;
using test::Hex;

// Slot is the zero-based record index, and from plus count must stay inside that record, because
// the span is taken without a bounds check.
std::string SlotHex(const CVYNCoreRule& rule, int slot, int from, int count) {
  const auto& s = rule.Image().arRecords[static_cast<size_t>(slot)];
  return Hex(std::span(s.data() + from, static_cast<size_t>(count)));
}

// Finds a chunk only by its exact start address, not by an address inside it; callers dereference
// the result directly, so each address they pass must be one the map holds.
const CMemoryChunk* ChunkAt(const std::vector<CMemoryChunk>& map, int address) {
  for (const auto& c : map) {
    if (c.nAddress == address) return &c;
  }
  return nullptr;
}

// With one block, slot 0 holds its record and the terminator follows at 0x0034, 20 bytes after
// 0x0020. RecordCounter counts that terminator too, giving 2, and the terminator's first byte
// repeats that count.
TEST(ImageBuild, AndBlockRecordAndTerminatorRightAfterIt) {
  auto doc = test::NewDiagram();
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);

  EXPECT_EQ(SlotHex(rule, 0, 0, 20), "01 01 61 62 41 51 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(rule.RecordCounter(), 2);
  EXPECT_EQ(rule.Image().nRequestKind, 4);
  const auto map = rule.MemoryMap();
  ASSERT_GE(map.size(), 2u);
  EXPECT_EQ(map[0].nAddress, 0x0020);
  EXPECT_EQ(map[1].nAddress, 0x0034);
  EXPECT_EQ(Hex(map[1].byData), "02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

// A diagram with only its terminals has no function block, so Build gives -1 instead of an empty
// image.
TEST(ImageBuild, DiagramWithoutFunctionBlocksIsRefused) {
  auto doc = test::NewDiagram();
  CVYNCoreRule rule;
  EXPECT_EQ(rule.Build(*doc), -1);
}

// Bytes 6.. of one block's record.
struct ParamCase {
  const char* name;
  std::function<void(CVynDoc&)> add;
  int from, count;
  const char* bytes;
};

TEST(ImageBuild, ParameterEncodings) {
  // Returns a builder that captures t and unit by value, so each case's closure keeps its own time
  // after the loop moves on.
  auto timer = [](double t, TimeUnit unit) {
    return [=](CVynDoc& d) {
      auto* b = AddBlock<CBlockTime>(d, types::kOnDelay, {1, 23, 23}, 13);
      b->m_dTime = t;
      b->m_nTimeUnit = static_cast<int>(unit);
    };
  };
  // In the 150 s case the seconds are stored as 0x96, which is 150 in binary, unlike the
  // digit-per-nibble bytes of the 2.5 s and 56789 cases.
  const ParamCase cases[] = {
      {"on delay 2.5 s", timer(2.5, TimeUnit::seconds), 6, 3, "04 02 50"},
      {"on delay 3 min", timer(3.0, TimeUnit::minutes), 6, 3, "02 03 00"},
      {"on delay 150 s, not BCD", timer(150.0, TimeUnit::seconds), 6, 3, "04 96 00"},
      {"on delay 1.25 h", timer(1.25, TimeUnit::hours), 6, 3, "01 01 25"},
      {"up counter 56789",
       [](CVynDoc& d) {
         AddBlock<CBlockCOUNTER>(d, types::kUpCounter, {1, 2, 23}, 13)->m_nPreset = 56789;
       },
       6, 3, "05 67 89"},
      {"comparator 2.5 / 7.0",
       [](CVynDoc& d) {
         auto* c = AddBlock<CBlockCOMP>(d, types::kComparator, {180, 23, 180}, 13);
         c->m_nRelation = 4;
         c->m_fValueIn1 = 2.5f;
         c->m_fValueIn3 = 7.0f;
       },
       2, 7, "FF FF FF 51 04 19 46"},
      {"telephone 12#",
       [](CVynDoc& d) {
         AddBlock<CBlockTelephone>(d, types::kTelephone, {23, 3, 23})->m_strPhoneNumber = "12#";
       },
       2, 8, "41 63 41 00 12 CA A0 00"},
      {"telephone empty",
       [](CVynDoc& d) {
         AddBlock<CBlockTelephone>(d, types::kTelephone, {23, 3, 23});
       },
       6, 2, "A0 00"},
      {"telephone cut to 24 characters",
       [](CVynDoc& d) {
         // The 27 digits are cut to 24, which fill 12 bytes two digits at a time, and are followed
         // by the same two bytes the empty number shows.
         AddBlock<CBlockTelephone>(d, types::kTelephone, {23, 3, 23})->m_strPhoneNumber =
             "123456789012345678901234999";
       },
       6, 14, "12 34 56 78 90 12 34 56 78 90 12 34 A0 00"},
      {"playing block message 12",
       [](CVynDoc& d) {
         AddBlock<CBlockSound>(d, types::kPlaying, {1, 23, 2})->m_byVoice = 12;
       },
       2, 5, "61 00 62 00 12"},
      {"NOR open input",
       [](CVynDoc& d) {
         AddBlock(d, types::kNor, {1, 23, 2}, 13);
       },
       2, 4, "61 42 62 51"},
      {"AND open input",
       [](CVynDoc& d) {
         AddBlock(d, types::kAnd, {1, 23, 2}, 13);
       },
       2, 4, "61 41 62 51"},
      {"NOT takes pin 2 only",
       [](CVynDoc& d) {
         AddBlock(d, types::kNot, {23, 4, 23}, 36);
       },
       1, 5, "03 41 64 41 82"},
      {"gate: P and nothing are 00; HI, LO, M0",
       [](CVynDoc& d) {
         AddBlock(d, types::kOr, {24, 21, 34}, 0);
       },
       2, 4, "00 44 FF 00"},
      {"RS relay: P, LO, unlinked output",
       [](CVynDoc& d) {
         AddBlock(d, types::kRSRelay, {25, 23, 22}, 0);
       },
       1, 5, "0D 71 00 42 41"},
  };
  // A new document and rule for each case keep one case's records and counters from reaching the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = test::NewDiagram();
    c.add(*doc);
    CVYNCoreRule rule;
    ASSERT_EQ(rule.Build(*doc), 1);
    EXPECT_EQ(SlotHex(rule, 0, c.from, c.count), c.bytes);
  }
}

// The clock switch turns on at 1 March 08:00 and off at 17:30 on offDay. On the same day one
// record holds both points, so the AND becomes record 2. On the next day the points need two
// records, so the AND moves to record 3.
TEST(ImageBuild, PairedDateRecordTakesOneSlotAndShiftsLaterBlocks) {
  struct Case {
    const char* name;
    int offDay;
    const char* firstRecord;  // bytes 0..16
    int andIndex;
  };
  const Case cases[] = {
      {"same day: one record", 1, "01 10 00 00 00 51 E0 20 04 03 01 08 00 00 17 30 00", 2},
      {"next day: two records", 2, "01 10 00 00 00 51 F0 20 04 03 01 08 00 00 24 00 00", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = test::NewDiagram();
    auto* cs = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 13);
    test::SetDatePoints(*cs, {{true, test::Date(2004, 3, 1), test::TimeOfDay(8, 0)},
                              {false, test::Date(2004, 3, c.offDay), test::TimeOfDay(17, 30)}});
    AddBlock(*doc, types::kAnd, {1, 2, 23}, 14);
    CVYNCoreRule rule;
    ASSERT_EQ(rule.Build(*doc), 1);
    EXPECT_EQ(SlotHex(rule, 0, 0, 17), c.firstRecord);
    // Byte 0 holds the one-based record index, while arRecords is zero-based, hence the minus one.
    const int andSlot = c.andIndex - 1;
    EXPECT_EQ(rule.Image().arRecords[static_cast<size_t>(andSlot)][0], c.andIndex);
    EXPECT_EQ(rule.Image().arRecords[static_cast<size_t>(andSlot)][1], 1);
    // The counter is one above the last block's index because the terminator is counted as well.
    EXPECT_EQ(rule.RecordCounter(), c.andIndex + 1);
  }
}

// Times are rounded to whole seconds (a stored fraction is seldom exact, and
// truncating would give 07:59:59 for 08:00:00); a whole day is 24:00:00,
// written as hour 0x24, and rounding never reaches it from below.
TEST(ImageBuild, ClockTimesRoundToSecondsAndAWholeDayIsHour24) {
  // Each case puts one switching point at the given fraction of a day and reads the three time
  // bytes at offsets 11 to 13.
  struct Case {
    const char* name;
    double time;
    const char* bytes;  // 11..13
  };
  const Case cases[] = {
      {"08:00:00 a little short", test::TimeOfDay(8, 0) - 1e-9, "08 00 00"},
      {"08:00:00 with the small addition", test::TimeOfDay(8, 0) + 1e-9, "08 00 00"},
      {"23:59:59.6", (86399.6) / 86400.0, "23 59 59"},
      {"24:00:00", 1.0, "24 00 00"},
      {"24:00:00 with the small addition", 1.0 + 1e-9, "24 00 00"},
  };
  for (const Case& c : cases) {
    auto doc = test::NewDiagram();
    auto* cs = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 13);
    test::SetDatePoints(*cs, {{true, test::Date(2004, 3, 1), c.time}});
    CVYNCoreRule rule;
    ASSERT_EQ(rule.Build(*doc), 1);
    EXPECT_EQ(SlotHex(rule, 0, 11, 3), c.bytes) << c.name;
  }
}

// The first switch gives two records (slots 0 and 1) because its points fall on different days.
// The week switch's paired Monday entries share slot 2 and the every-day entry takes slot 3, so
// four records plus the terminator make the counter 5.
TEST(ImageBuild, ClockSwitchRecordsAreSortedAndWeekCodesMarked) {
  auto doc = test::NewDiagram();
  auto* cs = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 13);
  // Date points out of order: the record for 1 March comes first.
  test::SetDatePoints(*cs, {{false, test::Date(2004, 3, 2), test::TimeOfDay(9, 0)},
                            {true, test::Date(2004, 3, 1), test::TimeOfDay(7, 15, 30)}});
  auto* week = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 14);
  week->m_bWeekStyle = 1;
  week->m_nWeekCount = 3;
  week->m_byWeekStatus = {};
  week->m_byWeekStatus[0] = 1;  // Monday 06:00 on, Monday 18:00 off: one record
  week->m_nWeekDays[0] = week->m_nWeekDays[1] = 501;
  week->m_dWeekTime[0] = test::TimeOfDay(6, 0);
  week->m_dWeekTime[1] = test::TimeOfDay(18, 0);
  week->m_byWeekStatus[2] = 1;  // every day 12:00 on: a group, never paired
  week->m_nWeekDays[2] = 510;
  week->m_dWeekTime[2] = test::TimeOfDay(12, 0);

  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_EQ(SlotHex(rule, 0, 6, 11), "F0 20 04 03 01 07 15 30 24 00 00");
  EXPECT_EQ(SlotHex(rule, 1, 6, 11), "E0 20 04 03 02 24 00 00 09 00 00");
  EXPECT_EQ(SlotHex(rule, 2, 0, 17), "03 10 00 00 00 52 71 00 00 00 00 06 00 00 18 00 00");
  EXPECT_EQ(SlotHex(rule, 3, 6, 9), "6A 00 00 00 00 12 00 00 24");
  EXPECT_EQ(rule.RecordCounter(), 5);
  // Positions and comments go with the first record of each clock switch.
  EXPECT_EQ(SlotHex(rule, 1, 20, 4), "00 00 00 00");
  EXPECT_NE(SlotHex(rule, 2, 20, 4), "00 00 00 00");
}

// Three blocks test three cases: the first has no comment, the second's 25 characters are cut to
// 19, and the third's comment is hidden by m_bShowComment. Only the second one fills its comment
// bytes, and its byte 24 holds 1, its own slot.
TEST(ImageBuild, CommentIsCutTo19CharactersAndNamesItsSlot) {
  auto doc = test::NewDiagram();
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  auto* b2 = AddBlock(*doc, types::kOr, {1, 2, 23}, 14);
  b2->m_strComment = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
  auto* b3 = AddBlock(*doc, types::kOr, {1, 2, 23}, 15);
  b3->m_strComment = "hidden";
  b3->m_bShowComment = 0;
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_EQ(SlotHex(rule, 0, 24, 20), Hex(std::vector<uint8_t>(20, 0)));
  const auto& slot = rule.Image().arRecords[1];
  EXPECT_EQ(slot[24], 1);
  EXPECT_EQ(std::string(slot.begin() + 25, slot.begin() + 44), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(SlotHex(rule, 2, 24, 20), Hex(std::vector<uint8_t>(20, 0)));
}

// Slot 1 holds the off delay block, and it is the only one of the three records that gets the
// marker at byte 19. The AND and down-counter records keep 0 there. Fifty builds check that the
// marker is never zero and never repeats the one before.
TEST(ImageBuild, BuildMarkerOnlyInFirstMarkedRecordAndNewEachBuild) {
  auto doc = test::NewDiagram();
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  AddBlock<CBlockTime>(*doc, types::kOffDelay, {1, 2, 23}, 14);
  AddBlock<CBlockCOUNTER>(*doc, types::kDownCounter, {1, 2, 23}, 15);
  CVYNCoreRule rule;
  uint8_t previous = 0;
  for (int build = 0; build < 50; ++build) {
    ASSERT_EQ(rule.Build(*doc), 1);
    const auto& r = rule.Image().arRecords;
    EXPECT_EQ(r[0][19], 0);
    EXPECT_GE(r[1][19], 1);
    EXPECT_EQ(r[1][19], rule.BuildMarker());
    EXPECT_NE(r[1][19], previous);
    EXPECT_EQ(r[2][19], 0);
    previous = r[1][19];
  }
}

// With the marker fixed at 0x5A, two builds must give the same bytes in every chunk of the map.
// Passing 0 goes back to a random marker.
TEST(ImageBuild, AFixedBuildMarkerMakesBuildsRepeatable) {
  auto doc = test::NewDiagram();
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  AddBlock<CBlockTime>(*doc, types::kOffDelay, {1, 2, 23}, 14);
  CVYNCoreRule rule;
  rule.FixBuildMarker(0x5A);
  ASSERT_EQ(rule.Build(*doc), 1);
  const auto first = rule.MemoryMap();
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_EQ(rule.Image().arRecords[1][19], 0x5A);
  const auto second = rule.MemoryMap();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].byData, second[i].byData) << i;
  // Back to random: a new marker again.
  rule.FixBuildMarker(0);
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_NE(rule.Image().arRecords[1][19], 0x5A);
}

// Terminal 11 gets picture 99, which lies outside the accepted range and so leaves no trace in the
// bytes. The logic rectangle is 1200 by 900 at zoom 1.5, and dividing by the zoom gives the 800 by
// 600 stored low byte first at the end.
TEST(ImageBuild, TerminalConfigurationChunk) {
  auto doc = test::NewDiagram();
  static_cast<CBlockInOut*>(test::Terminal(*doc, 10))->m_nPicture = 12;  // I1, symbol 2
  static_cast<CBlockInOut*>(test::Terminal(*doc, 20))->m_nPicture = 25;  // I11, symbol 15
  static_cast<CBlockInOut*>(test::Terminal(*doc, 51))->m_nPicture = 57;  // Q2, symbol 7
  static_cast<CBlockInOut*>(test::Terminal(*doc, 11))->m_nPicture = 99;  // out of range: ignored
  static_cast<CBlockInOut*>(test::Terminal(*doc, 50))->m_bMainPinLinked = 1;
  static_cast<CBlockInOut*>(test::Terminal(*doc, 52))->m_bOutPinLinked = 1;
  doc->m_rectLogic = {70, 70, 70 + 1200, 70 + 900};
  doc->m_fZoom = 1.5f;
  AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  // Width 800 = 0x0320, height 600 = 0x0258 at zoom 1.
  EXPECT_EQ(Hex(rule.Image().byTerminalConfig),
            "02 70 00 00 00 00 00 00 00 00 0F 00 02 01 04 FA 20 03 58 02");
}

// Two blocks, two comments, one label line and a non-default page size and zoom make the build
// emit every kind of chunk, so the full address list can be checked in order.
TEST(ImageBuild, MemoryMapLaysOutEveryChunkInAddressOrder) {
  auto doc = test::NewDiagram();
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  b1->m_strComment = "pump";
  auto* b2 = AddBlock(*doc, types::kOr, {1, 2, 23}, 14);
  b2->m_pointLeftTop = {0, 300};  // sent with B1's position
  b2->m_strComment = "fan";
  test::AddLabelLine(*doc, *b1, 0, 7, {400, 260});
  doc->m_nPageSizeType = 3;
  doc->m_fZoom = 0.75f;
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  const auto map = rule.MemoryMap();
  for (size_t i = 1; i < map.size(); ++i) EXPECT_LT(map[i - 1].nAddress, map[i].nAddress);

  std::vector<int> addresses;
  for (const auto& c : map) addresses.push_back(c.nAddress);
  std::vector<int> expected = {0x0020, 0x0034, 0x0048, 0x0A22, 0x0A28, 0x1000, 0x1004, 0x1264};
  for (int j = 0; j < 25; ++j) expected.push_back(0x1400 + 20 * j);
  expected.insert(expected.end(), {0x1600, 0x1614, 0x1B32});
  EXPECT_EQ(addresses, expected);

  // With two records the terminator moves to 0x0048, and its first byte is 3, the record counter,
  // just as it was 02 with one record.
  EXPECT_EQ(ChunkAt(map, 0x0048)->byData[0], 3);
  EXPECT_EQ(Hex(ChunkAt(map, 0x1004)->byData), Hex(ChunkAt(map, 0x1000)->byData));
  EXPECT_EQ(Hex(ChunkAt(map, 0x1000)->byData), "96 00 36 01");
  EXPECT_EQ(Hex(ChunkAt(map, 0x1264)->byData),
            "03 03 4B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(std::span(ChunkAt(map, 0x1400)->byData).first(5)), "00 70 75 6D 70");
  EXPECT_EQ(Hex(std::span(ChunkAt(map, 0x1414)->byData).first(4)), "01 66 61 6E");
  EXPECT_EQ(Hex(ChunkAt(map, 0x1428)->byData),
            "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // Label line 7 from B1's output to (400, 260): record 0, then the empty end record.
  EXPECT_EQ(Hex(ChunkAt(map, 0x1600)->byData),
            "07 64 00 90 01 04 01 00 00 00 FF FF FF 00 00 00 00 00 00 00");
  EXPECT_EQ(ChunkAt(map, 0x1614)->byData[0], 0xFF);
  EXPECT_EQ(Hex(ChunkAt(map, 0x1B32)->byData),
            "00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

// The 105 lines give a count of 106, one more than the lines, as three lines give 4 below. Line i
// lands in connection record i, up to 99.
TEST(ImageBuild, OnlyTheFirstHundredIndirectLinesAreStoredButAllCounted) {
  auto doc = test::NewDiagram();
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  for (int i = 0; i < 105; ++i) test::AddLabelLine(*doc, *b1, 0, i, {400, 100 + i});
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_EQ(rule.IndirectCount(), 106);
  EXPECT_EQ(rule.Image().arConnections[99][0], 99);
  int chunks = 0;
  for (const auto& c : rule.MemoryMap()) chunks += c.nAddress >= 0x1600 && c.nAddress < 0x1B32;
  // The count is capped at 99 and pairs run while 2m is at most the count, so m goes from 0 to 49,
  // which gives 50 chunks.
  EXPECT_EQ(chunks, 50);  // records 0..99, the count capped at 99
}

// Every label line counts, also one whose start block cannot be found; its
// record stays empty and the lines after it keep their places.
TEST(ImageBuild, ALabelLineWithoutItsStartBlockStillCounts) {
  // The first label line loses its start block and gets an unknown relay number, so its record
  // stays empty while the other two lines keep indices 1 and 2.
  auto doc = test::NewDiagram();
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  auto* broken = test::AddLabelLine(*doc, *b1, 0, 5, {400, 200});
  broken->m_pStartBlock = nullptr;
  broken->m_nStartMidRelay = 9999;
  test::AddLabelLine(*doc, *b1, 0, 6, {400, 240});
  test::AddLabelLine(*doc, *b1, 0, 7, {400, 260});
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*doc), 1);
  EXPECT_EQ(rule.IndirectCount(), 4);
  EXPECT_EQ(Hex(rule.Image().arConnections[0]), "FF FF FF 00 00 00 00");
  EXPECT_EQ(rule.Image().arConnections[1][0], 6);
  EXPECT_EQ(rule.Image().arConnections[2][0], 7);
  int chunks = 0;
  for (const auto& c : rule.MemoryMap()) chunks += c.nAddress >= 0x1600 && c.nAddress < 0x1B32;
  EXPECT_EQ(chunks, 3);  // pairs m = 0, 1, 2 while 2m is at most the count 4
}

// Pin values 1 to 6 and outputs up to 16 stay within the small controller, while 7 or more on a
// read pin, or output 17, need the large one. Each case shows which of its pins the type actually
// reads.
TEST(ImageBuild, NeedsLargeControllerLooksOnlyAtThePinsOfTheType) {
  struct Case {
    const char* name;
    int type;
    std::array<int, 3> inputs;
    int output;
    int expected;
  };
  const Case cases[] = {
      {"small AND", types::kAnd, {1, 6, 23}, 16, 0},
      {"AND reading I7", types::kAnd, {1, 7, 23}, 13, 1},
      {"AND driving Q5", types::kAnd, {1, 2, 23}, 17, 1},
      {"OR reading I12 on pin 3", types::kOr, {23, 23, 12}, 13, 1},
      {"on delay ignores pin 2", types::kOnDelay, {1, 9, 23}, 13, 0},
      {"step relay reads pin 3", types::kStepRelay, {1, 23, 8}, 13, 1},
      {"telephone: pin 2 only", types::kTelephone, {23, 10, 23}, 0, 1},
      {"playing block: pins 1 and 3", types::kPlaying, {1, 23, 11}, 0, 1},
      {"M relay output", types::kAnd, {1, 2, 23}, 40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = test::NewDiagram();
    AddBlock(*doc, c.type, c.inputs, c.output);
    CVYNCoreRule rule;
    ASSERT_EQ(rule.Build(*doc), 1);
    EXPECT_EQ(rule.NeedsLargeController(), c.expected);
  }
}

// Instead of building, six bytes are copied into slot 0 and nRecordsRead is set to 1, so the check
// runs on the read-back image alone. Byte 1 picks the block type, which decides the bytes it looks
// at.
TEST(ImageBuild, NeedsLargeControllerOnARecordReadBack) {
  struct Case {
    const char* name;
    std::array<uint8_t, 6> record;  // bytes 0 to 5
    int expected;
  };
  const Case cases[] = {
      {"XOR: all three bytes, even the fixed one", {1, 4, 0x61, 0x67, 0x62, 0x51}, 1},
      {"NOT: pin 2 only", {1, 3, 0x6C, 0x61, 0x6C, 0x51}, 0},
      {"clock switch: output only", {1, 16, 0x67, 0x67, 0x67, 0x51}, 0},
      {"clock switch driving Q5", {1, 16, 0, 0, 0, 0x55}, 1},
      {"telephone: no output", {1, 18, 0x41, 0x61, 0x41, 0x58}, 0},
      {"recording block reads I9 on pin 3", {1, 20, 0x61, 0x41, 0x69, 0}, 1},
      {"index byte above 130: skipped", {131, 1, 0x67, 0x41, 0x41, 0x51}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVYNCoreRule rule;
    std::copy(c.record.begin(), c.record.end(), rule.Image().arRecords[0].begin());
    rule.Image().nRecordsRead = 1;
    EXPECT_EQ(rule.NeedsLargeController(), c.expected);
  }
}

// Each listed link code must survive encoding and decoding. A 0xFF byte decodes to a different
// code depending on the second argument, an input byte is no output link, and a byte with a nibble
// above 9 gives 0 from FromBcd.
TEST(ImageCodes, LinkBytesDecodeBack) {
  for (int code : {1, 6, 12, 13, 20, 21, 22, 23, 24, 33, 35, 160}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(image::DecodeInputLink(image::EncodeInputLink(code, 7), false), code);
  }
  EXPECT_EQ(image::DecodeInputLink(0xFF, true), links::kComparatorValue);
  EXPECT_EQ(image::DecodeInputLink(0xFF, false), links::kFirstM);
  EXPECT_EQ(image::DecodeOutputLink(0x61), 0);  // an input byte is no output
  EXPECT_EQ(image::FromBcd(0x9A), 0);
  EXPECT_EQ(image::FromBcd(0xA1), 0);
}

}  // namespace
}  // namespace nuvel
