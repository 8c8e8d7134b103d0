// File records of the block classes: their lengths, round trips through the
// object stream, constructor defaults and what loading changes.

#include <gtest/gtest.h>

#include <cstring>

#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockFactory.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "model/Catalogue.h"
#include "model/blocks/BlockTestSupport.h"
#include "support/Bytes.h"

namespace nuvel::test {
namespace {

// Checks block records byte by byte. RecordOf gives what a block writes, OptionsOf gives its
// option pass, and RoundTrip writes a block to the object stream and reads back a new one.
// CreateBlock builds the class that belongs to a code. Lengths are measured against
// BaseRecordLength, the record of a plain CBlockObj, because each class appends its own fields
// after it. Other tests cover what both constructors set, what loading changes and what ResetState
// clears.
size_t BaseRecordLength() {
  CBlockObj plain(300);
  return RecordOf(plain).size();
}

// In ownBytes, timers add an 8-byte time and a 4-byte unit, counters a 4-byte preset, and the
// comparator a relation word and two floats; OwnFieldsTravelInTheirPlaces reads these fields back.
struct TypedCase {
  int code;
  const char* className;
  size_t ownBytes;  // bytes after the base record
};

// Every catalogue code, its class and the bytes its record adds. The
// telephone adds two empty strings (1 byte each) and its 16-bit flag; the
// voice blocks a string of "Play.avi"/"Record.avi" and one byte.
const TypedCase kTypedCases[] = {
    {300, "CBlockLogic", 0},
    {301, "CBlockLogic", 0},
    {302, "CBlockLogic", 0},
    {303, "CBlockLogic", 0},
    {304, "CBlockLogic", 0},
    {305, "CBlockLogic", 0},
    {400, "CBlockDPR", 12},
    {401, "CBlockDDR", 12},
    {402, "CBlockMPLR", 12},
    {403, "CBlockPLR", 0},
    {404, "CBlockCPG", 12},
    {405, "CBlockRPR", 12},
    {406, "CBlockRS", 0},
    {407, "CBlockCOUNTER", 4},
    {408, "CBlockCOUNTER", 4},
    {409, "CBlockCS", 8220},
    {410, "CBlockCOMP", 12},
    {411, "CBlockTelephone", 1 + 8 + 1 + 2},
    {412, "CBlockSound", 1 + 8 + 1},
    {413, "CBlockSound", 1 + 10 + 1},
};

TEST(BlockFactory, EachCatalogueCodeGetsItsClassAndRecordLength) {
  const size_t base = BaseRecordLength();
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.code);
    auto block = CreateBlock(c.code);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->GetRuntimeClass()->m_lpszClassName, c.className);
    EXPECT_EQ(block->m_nTypeCom, c.code);
    // A new block links pin 0 to 0 and pins 1 to 3 to 23, shows its parameter, and takes its used
    // pins from the catalogue row of its code.
    EXPECT_EQ(block->m_nPinLink, (std::array<int32_t, 4>{0, 23, 23, 23}));
    EXPECT_EQ(block->m_bShowParam, 1);
    EXPECT_EQ(block->m_bPinUsed, PinRowUsed(*PinRowOf(c.code)));
    EXPECT_EQ(RecordOf(*block).size(), base + c.ownBytes);
  }
}

TEST(BlockFactory, CodesOutsideTheCatalogue) {
  auto terminal = CreateBlock(0);
  ASSERT_NE(terminal, nullptr);
  EXPECT_STREQ(terminal->GetRuntimeClass()->m_lpszClassName, "CBlockInOut");

  // A code without a catalogue row still makes a plain CBlockObj that keeps the code, negative
  // codes included.
  for (int code : {1, 9, -3, 100, 306, 399, 414, 999}) {
    SCOPED_TRACE(code);
    auto block = CreateBlock(code);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block->GetRuntimeClass()->m_lpszClassName, "CBlockObj");
    EXPECT_EQ(block->m_nTypeCom, code);
    EXPECT_EQ(block->m_bShowParam, 1);
  }
  // Terminal picture codes of the palette are not blocks.
  for (int code : {10, 25, 50, 57, 99}) EXPECT_EQ(CreateBlock(code), nullptr) << code;
}

TEST(BlockRecord, EveryClassSurvivesTheObjectStream) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.code);
    auto block = CreateBlock(c.code);
    // Every base field gets a value other than its default, so a field lost on load shows up in
    // the hex text.
    Place(*block, 107);
    block->m_nMidRelay = 231;
    block->m_nPinLink = {37, 5, 21, 26};
    block->m_strComment = "pump";
    block->m_nSimValue = 9;
    block->m_byOption[1] = 0x11;  // no flags after the area
    const std::vector<uint8_t> record = RecordOf(*block);
    const std::vector<uint8_t> options = OptionsOf(*block);

    auto loaded = RoundTrip(*block);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, c.className);
    // Records are compared as hex text, so a mismatch shows the differing bytes.
    EXPECT_EQ(Hex(RecordOf(*loaded)), Hex(record));
    EXPECT_EQ(Hex(OptionsOf(*loaded)), Hex(options));
    EXPECT_EQ(loaded->m_bPinUsed, block->m_bPinUsed);
  }
}

TEST(BlockRecord, OwnFieldsTravelInTheirPlaces) {
  CBlockDPR timer(400);
  timer.m_dTime = 2.5;
  timer.m_nTimeUnit = 1;
  std::vector<uint8_t> rec = RecordOf(timer);
  double d = 0;
  // Own fields are read from the end of the record, since they follow the base record: the time
  // double starts at size - 12 and the unit fills the last 4 bytes.
  std::memcpy(&d, &rec[rec.size() - 12], 8);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(Hex(std::span(rec).last(4)), "01 00 00 00");

  CBlockCOUNTER counter(408);
  counter.m_nPreset = 999999;
  rec = RecordOf(counter);
  EXPECT_EQ(Hex(std::span(rec).last(4)), "3F 42 0F 00");

  CBlockCOMP comp(410);
  comp.m_nRelation = 4;
  comp.m_fValueIn1 = 2.5f;
  comp.m_fValueIn3 = 1.0f;
  rec = RecordOf(comp);
  // The relation word 4 comes first, then m_fValueIn1 and m_fValueIn3 as 4-byte floats.
  EXPECT_EQ(Hex(std::span(rec).last(12)), "04 00 00 00 00 00 20 40 00 00 80 3F");

  CBlockTelephone phone(411);
  phone.m_strPhoneNumber = "0815";
  phone.m_bCalling = 1;
  rec = RecordOf(phone);
  // "call.avi", "0815", then the active flag as the record's last word.
  EXPECT_EQ(Hex(std::span(rec).last(16)), "08 63 61 6C 6C 2E 61 76 69 04 30 38 31 35 01 00");
}

TEST(BlockRecord, OwnFieldDefaultsOfBothConstructors) {
  // Each class is built once with a type code and once with the default constructor used for
  // loading; both must give the same values for the class's own fields.
  const CBlockRPR typedTimer(405), loadedTimer;
  for (const CBlockTime* timer : {&typedTimer, &loadedTimer}) {
    EXPECT_EQ(timer->m_dTime, 1.0);
    EXPECT_EQ(timer->m_nTimeUnit, 0);
    EXPECT_EQ(timer->m_bRunning, 0);
    EXPECT_EQ(timer->m_timeStart, SYSTEMTIME({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(timer->m_byOptionTime, OwnOptionDefaults());
  }
  for (const CBlockCOUNTER& c : {CBlockCOUNTER(407), CBlockCOUNTER()}) {
    EXPECT_EQ(c.m_nPreset, 1);
    EXPECT_EQ(c.m_nCount, 0);
  }
  for (const CBlockCOMP& c : {CBlockCOMP(410), CBlockCOMP()}) {
    EXPECT_EQ(c.m_nRelation, 0);
    EXPECT_EQ(c.m_fValueIn1, 0.0f);
    EXPECT_EQ(c.m_fValueIn3, 0.0f);
  }
  const CBlockCS cs(409);
  EXPECT_EQ(cs.m_bWeekStyle, 0);
  // The count and step fields of each table must add up to 3.
  EXPECT_EQ(cs.m_nDateCount + cs.m_nDateSteps + cs.m_nOldDateSteps, 3);
  EXPECT_EQ(cs.m_nWeekCount + cs.m_nWeekSteps + cs.m_nOldWeekSteps, 3);
  EXPECT_EQ(cs.m_nWeekDays[0], 500);
  EXPECT_EQ(cs.m_nWeekDays[1], -1);
  EXPECT_EQ(cs.m_byDateStatus[255], 1);
  EXPECT_GT(cs.m_timeCreated1, 0);
  const CBlockTelephone phone(411);
  EXPECT_EQ(phone.m_strAnimation, "call.avi");
  EXPECT_EQ(phone.m_strPhoneNumber, "");
  EXPECT_EQ(phone.m_bCalling, 0);
  const CBlockInOut terminal;
  EXPECT_EQ(terminal.m_nPicture, 0);
  EXPECT_EQ(terminal.m_bShowComment, 1);
  EXPECT_EQ(terminal.m_byOptionInOut, OwnOptionDefaults());
}

TEST(BlockRecord, TelephoneReloadsActiveUntilReset) {
  CBlockTelephone phone(411);
  phone.m_bCalling = 1;
  auto loaded = RoundTrip(phone);
  ASSERT_NE(loaded, nullptr);
  auto& reloaded = static_cast<CBlockTelephone&>(*loaded);
  EXPECT_EQ(reloaded.m_bCalling, 1);
  // Loading keeps m_bCalling at 1; only ResetState clears it.
  reloaded.ResetState();
  EXPECT_EQ(reloaded.m_bCalling, 0);
}

TEST(BlockRecord, VoiceBlocksStoreAnimationAndVoiceParameter) {
  struct Case {
    int code;
    const char* animation;
    int voice;
  };
  for (const Case& c : {Case{412, "Play.avi", 4}, Case{413, "Record.avi", 0}}) {
    CBlockSound sound(c.code);
    EXPECT_EQ(sound.m_strAnimation, c.animation);
    EXPECT_EQ(sound.m_byVoice, c.voice);
    const std::vector<uint8_t> rec = RecordOf(sound);
    // The voice byte is the last byte of the record.
    EXPECT_EQ(rec.back(), c.voice);
  }
  // The voice parameter is one byte: loading zero-extends it.
  CBlockSound sound(412);
  // 0xF0 has its top bit set, so a sign-extending read would not give 0xF0 back.
  sound.m_byVoice = 0xF0;
  auto loaded = RoundTrip(sound);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<CBlockSound&>(*loaded).m_byVoice, 0xF0);
}

TEST(BlockRecord, OwnOptionAreaFollowsTheBaseOptionPass) {
  // Base area, the two flags (byte 1 is 0x55), then the class's own area.
  for (int code : {400, 407, 409, 410, 411, 412}) {
    SCOPED_TRACE(code);
    auto block = CreateBlock(code);
    const std::vector<uint8_t> options = OptionsOf(*block);
    // The class's own options follow the 108 bytes of the base pass: byte 108 must be 0x55 and
    // bytes 109 to 207 must be 0xAA.
    ASSERT_EQ(options.size(), 100u + 8u + 100u);
    EXPECT_EQ(options[108], 0x55);
    for (size_t i = 109; i < options.size(); ++i) ASSERT_EQ(options[i], 0xAA) << i;
  }
  // Classes without an area of their own write only the base pass.
  for (int code : {300, 403, 406}) EXPECT_EQ(OptionsOf(*CreateBlock(code)).size(), 108u) << code;
}

TEST(BlockRecord, LoadedBlocksDoNotShowTheirParameter) {
  CBlockDPR timer(400);
  ASSERT_EQ(timer.m_bShowParam, 1);
  auto loaded = RoundTrip(timer);
  ASSERT_NE(loaded, nullptr);
  // A loaded block has m_bShowParam at 0, while its time stays at the default 1.0.
  EXPECT_EQ(loaded->m_bShowParam, 0);
  EXPECT_EQ(static_cast<CBlockTime&>(*loaded).m_dTime, 1.0);
}

TEST(BlockRecord, TerminalLoadingMarksItsPinsAndClearsStates) {
  struct Case {
    int number;
    std::array<int32_t, 4> used;
  };
  for (const Case& c : {Case{10, {1, 0, 0, 0}}, Case{57, {1, 0, 1, 0}}}) {
    SCOPED_TRACE(c.number);
    CBlockInOut terminal;
    Place(terminal, c.number);
    // The used pins and states written here are replaced on load. The used pins are rebuilt from
    // the number, so 57 marks pin 2 like any number from 50 up, and every state is zeroed; the
    // picture and the linked flag survive.
    terminal.m_bPinUsed = {0, 1, 0, 1};  // whatever the writer had
    terminal.m_nPinState = {1, 1, 1, 1};
    terminal.m_nPicture = 12;
    terminal.m_bMainPinLinked = 1;
    auto loaded = RoundTrip(terminal);
    ASSERT_NE(loaded, nullptr);
    auto& t = static_cast<CBlockInOut&>(*loaded);
    EXPECT_EQ(t.m_bPinUsed, c.used);
    EXPECT_EQ(t.m_nPinState, (std::array<int32_t, 4>{}));
    EXPECT_EQ(t.m_nPicture, 12);
    EXPECT_EQ(t.m_bMainPinLinked, 1);
    // A terminal adds 8 bytes to the base record.
    EXPECT_EQ(RecordOf(t).size(), BaseRecordLength() + 8);
  }
}

TEST(BlockState, ResetClearsRunFields) {
  CBlockCOUNTER up(407), down(408);
  for (CBlockCOUNTER* c : {&up, &down}) {
    c->m_nPreset = 5;
    c->m_nCount = 3;
    c->m_nPinState = {1, 1, 1, 1};
    c->ResetState();
    EXPECT_EQ(c->m_nPinState, (std::array<int32_t, 4>{}));
  }
  EXPECT_EQ(up.m_nCount, 0);
  // ResetState leaves an up-counter at 0 and reloads a down-counter with its preset of 5.
  EXPECT_EQ(down.m_nCount, 5);

  CBlockMPLR pulse(402);
  pulse.m_bRunning = 1;
  pulse.m_nElapsedMs = 700;
  pulse.m_nSimValue = 4;
  // For a timer, ResetState clears the running flag, the elapsed time and the sim value.
  pulse.ResetState();
  EXPECT_EQ(pulse.m_bRunning, 0);
  EXPECT_EQ(pulse.m_nElapsedMs, 0);
  EXPECT_EQ(pulse.m_nSimValue, 0);
}

TEST(BlockTime, SetTimeInMilliseconds) {
  struct Case {
    double time;
    int unit;
    int64_t ms;
  };
  // The milliseconds are m_dTime times 1000, 60000 or 3600000 for units 0, 1 and 2: 0.5 minutes
  // gives 30000, and 99.99 hours gives 359964000.
  for (const Case& c : {Case{1.0, 0, 1000}, Case{0.5, 1, 30000}, Case{2.0, 2, 7200000},
                        Case{99.99, 2, 359964000}, Case{0.01, 0, 10}}) {
    CBlockDPR timer(400);
    timer.m_dTime = c.time;
    timer.m_nTimeUnit = c.unit;
    EXPECT_EQ(timer.GetSetTimeMs(), c.ms) << c.time << " unit " << c.unit;
  }
}

TEST(BlockRecord, CutRecordThrows) {
  CBlockCS clock(409);
  std::vector<uint8_t> rec = RecordOf(clock);
  // Dropping the last 3 bytes makes the reader run short inside the clock switch's own fields, so
  // Serialize must throw CArchiveException.
  rec.resize(rec.size() - 3);
  CArchive in(rec);
  CBlockCS loaded;
  EXPECT_THROW(loaded.Serialize(in), CArchiveException);
}

}  // namespace
}  // namespace nuvel::test
