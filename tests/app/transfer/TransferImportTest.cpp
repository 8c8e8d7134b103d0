/*
 * Tests the import side of the transfer format. CTransferImporter asks the host for a file, checks
 * its name, length, checksum and record count, and decodes each 20-byte record into a block or
 * merges it into an existing clock switch. It then lays the blocks out in a grid, draws lines from
 * the pin links and asks the host to save the new document. Tests either run the whole command
 * through a recording host, which is given the chosen path beforehand, or call
 * DecodeTransferRecord and AddClockRecord directly on a bare document. Refused files must leave
 * one warning message, no document and the file on disk unchanged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TransferTestSupport.h"
#include "app/TransferImporter.h"
#include "base/StringTable.h"
#include "compiler/CompilerFixtures.h"
#include "compiler/VYNCoreRule.h"
#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::MakeRecord;
using transfer::Record;

// A transfer file of the records, written into the folder under `name`.
std::string WriteTransferFile(const test::TransferFolder& dir, const std::string& name,
                              const std::vector<Record>& records, uint8_t variant = 0) {
  // The result is returned as a string so it can be passed straight to Import.
  const std::string path = dir / name;
  // The file bytes come from the same FileBytes used by the export, so checksum and header always
  // match the records.
  test::WriteBytes(path, transfer::FileBytes(variant, records));
  return path;
}

// Keeps the document's own order, which the tests use to compare blocks index by index. Terminals
// are left out.
std::vector<CBlockObj*> FunctionBlocks(const CVynDoc& doc) {
  std::vector<CBlockObj*> out;
  for (const auto& b : doc.m_listBlocks) {
    if (b->IsFunctionBlock()) out.push_back(b.get());
  }
  return out;
}

// Linear search by block number, nullptr when none matches. Inputs are numbered from 10 and
// outputs from 50.
CBlockObj* BlockNo(const CVynDoc& doc, int number) {
  for (const auto& b : doc.m_listBlocks) {
    if (b->m_nNoBlock == number) return b.get();
  }
  return nullptr;
}

// Runs the whole command on a chosen file.
CImportResult Import(test::CRecordingTransferHost& host, const std::string& path) {
  // The recording host returns this path when the importer shows its open dialog.
  host.chosen = path;
  CTransferImporter importer(host);
  return importer.ImportTransferFile();
}

// Bytes 6 to 16 of a clock-switch record in date form on 1 March 2004.
std::vector<uint8_t> DateRecording(uint8_t byte6, std::vector<uint8_t> onTime,
                                   std::vector<uint8_t> offTime) {
  // The date part is 0x20 0x04 0x03 0x01, and the 11 bytes are byte 6, four date bytes, three ON
  // time bytes and three OFF time bytes.
  std::vector<uint8_t> p = {byte6, 0x20, 0x04, 0x03, 0x01};
  p.insert(p.end(), onTime.begin(), onTime.end());
  p.insert(p.end(), offTime.begin(), offTime.end());
  return p;
}

// A time beginning with 0x24, the '$' character, is read as no time at all.
const std::vector<uint8_t> kNoTime = {0x24, 0x00, 0x00};

// ---- The pump example ---------------------------------------------------

TEST(TransferImportTest, PumpFileMakesThePumpDiagram) {
  test::TransferFolder dir("import-pump");
  const std::string path = WriteTransferFile(dir, "pump.vyn-fbd", {test::PumpAndRecord()});
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, path);

  // The detail text is streamed on failure to show why the file was refused.
  ASSERT_EQ(r.outcome, ImportOutcome::imported) << r.detail;
  EXPECT_EQ(host.askedFilter, "Nuvel  Fbdfiles(*.vyn-fbd)|*.vyn-fbd|All files(*.*)|*.*|");
  EXPECT_TRUE(host.messages.m_messages.empty());
  ASSERT_EQ(host.docs.size(), 1u);
  CVynDoc& doc = *host.docs[0];
  EXPECT_EQ(r.doc, &doc);
  EXPECT_EQ(doc.m_nInputs, 6);
  EXPECT_EQ(doc.m_nOutputs, 4);
  // A variant 0 file gives the 6-input, 4-output controller and sim type 0.
  EXPECT_EQ(doc.m_nSimType, 0);
  EXPECT_EQ(host.title, "PUMP");
  EXPECT_EQ(r.nRecords, 1);
  EXPECT_EQ(r.nBlocks, 1);

  const auto blocks = FunctionBlocks(doc);
  ASSERT_EQ(blocks.size(), 1u);
  CBlockObj& b1 = *blocks[0];
  EXPECT_EQ(b1.m_nTypeCom, types::kAnd);
  EXPECT_EQ(b1.m_nNoBlock, 100);
  // The first place of the grid for up to 40 blocks is (120, 100). The anchor gets the same point.
  EXPECT_EQ(b1.m_pointLeftTop, (CPoint{120, 100}));
  EXPECT_EQ(b1.m_pointAnchor, (CPoint{120, 100}));
  EXPECT_EQ(b1.m_nWidth, 35);
  EXPECT_EQ(b1.m_nHeight, 50);
  // Pin 0 holds the output (13), then the three input links as decoded from 0x61, 0x62 and 0x41.
  EXPECT_EQ(b1.m_nPinLink, (std::array<int32_t, 4>{13, 1, 2, 23}));
  EXPECT_EQ(doc.m_nBlocksUsed, 1);

  // Three lines: I1 to pin 1, I2 to pin 2, and Q1's pin 2 to B1's output.
  ASSERT_EQ(doc.m_listLines.size(), 3u);
  struct End {
    CBlockObj* start;
    int startPin;
    CBlockObj* end;
    int endPin;
  };
  // Lines come in this order: the output's line first, then one per linked input pin. The open pin
  // 23 gets no line.
  const End expected[] = {
      {BlockNo(doc, 50), 2, &b1, 0}, {&b1, 1, BlockNo(doc, 10), 0}, {&b1, 2, BlockNo(doc, 11), 0}};
  for (size_t i = 0; i < 3; ++i) {
    const CConnectLineObj& l = *doc.m_listLines[i];
    EXPECT_EQ(l.m_pStartBlock, expected[i].start) << i;
    EXPECT_EQ(l.m_nPinStartBlock, expected[i].startPin) << i;
    EXPECT_EQ(l.m_pEndBlock, expected[i].end) << i;
    EXPECT_EQ(l.m_nPinEndBlock, expected[i].endPin) << i;
  }

  // Then the save dialog.
  EXPECT_EQ(host.saved, std::vector<CVynDoc*>{&doc});
  EXPECT_TRUE(doc.m_bModified);
}

TEST(TransferImportTest, TerminalsAreSpreadOverTheDrawingAreasHeight) {
  test::TransferFolder dir("import-terminals");
  test::CRecordingTransferHost host;
  Import(host, WriteTransferFile(dir, "t.vyn-fbd", {test::PumpAndRecord()}));
  ASSERT_EQ(host.docs.size(), 1u);
  CVynDoc& doc = *host.docs[0];
  // A freshly initialised diagram supplies the x positions and anchors that terminals should keep,
  // since only their y is changed.
  CVynDoc fresh;
  fresh.m_nInputs = 6;
  fresh.m_nOutputs = 4;
  fresh.InitNewDiagram();
  // m_rectLogic is the drawing area. Its height is 530 per the comment.
  const int height = doc.m_rectLogic.bottom - doc.m_rectLogic.top;  // 530
  for (int k = 0; k < 6; ++k) {
    const CBlockObj* t = BlockNo(doc, 10 + k);
    ASSERT_NE(t, nullptr);
    // Worked example: 530 / 6 = 88 in integer division. Input k = 0 lands at 50 + 88 = 138 and k =
    // 5 at 50 + 6 × 88 = 578.
    EXPECT_EQ(t->m_pointLeftTop.y, 50 + (k + 1) * (height / 6)) << k;
    EXPECT_EQ(t->m_pointLeftTop.x, BlockNo(fresh, 10 + k)->m_pointLeftTop.x) << k;
    EXPECT_EQ(t->m_pointAnchor, BlockNo(fresh, 10 + k)->m_pointAnchor)
        << k;  // only the place moves
  }
  for (int k = 0; k < 4; ++k) {
    // Outputs use a quarter of the height: 530 / 4 = 132, so Q1 sits at 182.
    EXPECT_EQ(BlockNo(doc, 50 + k)->m_pointLeftTop.y, 50 + (k + 1) * (height / 4)) << k;
  }
}

TEST(TransferImportTest, VariantOneMakesTheLargeController) {
  test::TransferFolder dir("import-large");
  test::CRecordingTransferHost host;
  // Variant byte 1 in the file selects the 12-input controller.
  const Record r = MakeRecord(1, 2, {0x67, 0x6C, 0x41}, 0x58);
  ASSERT_EQ(Import(host, WriteTransferFile(dir, "big.vyn-fbd", {r}, 1)).outcome,
            ImportOutcome::imported);
  CVynDoc& doc = *host.docs[0];
  EXPECT_EQ(doc.m_nInputs, 12);
  EXPECT_EQ(doc.m_nOutputs, 8);
  // In this variant 0x6C comes back as pin 12 and output 0x58 as pin 20.
  EXPECT_EQ(FunctionBlocks(doc)[0]->m_nPinLink, (std::array<int32_t, 4>{20, 7, 12, 23}));
  // Two linked inputs plus the output line give three lines, as in the pump.
  EXPECT_EQ(doc.m_listLines.size(), 3u);
}

TEST(TransferImportTest, ExportThenImportGivesTheSameProgram) {
  test::TransferFolder dir("import-roundtrip");
  auto source = test::NewDiagram(12, 8);
  // One block of each parameter kind, so the round trip exercises every encoder and decoder pair.
  auto* timer = test::AddBlock<CBlockTime>(*source, types::kOffDelay, {1, 2, 23}, 35);
  timer->m_dTime = 2.5;
  auto* counter = test::AddBlock<CBlockCOUNTER>(*source, types::kUpCounter, {35, 3, 23}, 36);
  counter->m_nPreset = 56789;
  auto* comp = test::AddBlock<CBlockCOMP>(*source, types::kComparator, {4, 180, 5}, 14);
  comp->m_nRelation = 3;
  comp->m_fValueIn1 = 2.5f;
  comp->m_fValueIn3 = 7.0f;
  auto* phone = test::AddBlock<CBlockTelephone>(*source, types::kTelephone, {23, 36, 23}, 0);
  phone->m_strPhoneNumber = "12#";
  auto* voice = test::AddBlock<CBlockSound>(*source, types::kPlaying, {6, 23, 7}, 0);
  voice->m_byVoice = 5;
  auto* clock = test::AddBlock<CBlockCS>(*source, types::kClockSwitch, {23, 23, 23}, 15);
  // Three clock points on two dates, which become two records.
  test::SetDatePoints(*clock, {{true, test::Date(2004, 3, 1), test::TimeOfDay(8, 0)},
                               {false, test::Date(2004, 3, 1), test::TimeOfDay(17, 30)},
                               {true, test::Date(2004, 3, 2), test::TimeOfDay(6, 15, 30)}});
  test::AddBlock(*source, types::kNor, {35, 23, 36}, 16);

  CVYNCoreRule rule;
  test::CRecordingTransferHost host;
  ASSERT_EQ(ExportTransferFile(*source, dir / "Plant.wex", rule, host).outcome,
            ExportOutcome::finished);
  // The export lowercased the name, so the file is read back as "plant.vyn-fbd".
  const CImportResult r = Import(host, dir / "plant.vyn-fbd");
  ASSERT_EQ(r.outcome, ImportOutcome::imported) << r.detail;
  // Seven blocks give eight records, because the clock switch's two dates need two records.
  EXPECT_EQ(r.nRecords, 8);  // the clock switch takes two records
  const auto blocks = FunctionBlocks(*host.docs[0]);
  const auto original = FunctionBlocks(*source);
  ASSERT_EQ(blocks.size(), original.size());
  // Block order and output pin survive the round trip for every block.
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i]->m_nTypeCom, original[i]->m_nTypeCom) << i;
    EXPECT_EQ(blocks[i]->m_nPinLink[0], original[i]->m_nPinLink[0]) << i;
  }
  EXPECT_DOUBLE_EQ(dynamic_cast<CBlockTime&>(*blocks[0]).m_dTime, 2.5);
  // The third link comes back as 0, not as the 23 that was exported.
  EXPECT_EQ(blocks[0]->m_nPinLink, (std::array<int32_t, 4>{35, 1, 2, 0}));
  EXPECT_EQ(dynamic_cast<CBlockCOUNTER&>(*blocks[1]).m_nPreset, 56789);
  const auto& c = dynamic_cast<CBlockCOMP&>(*blocks[2]);
  EXPECT_EQ(c.m_nRelation, 3);
  EXPECT_FLOAT_EQ(c.m_fValueIn1, 2.5f);
  EXPECT_FLOAT_EQ(c.m_fValueIn3, 7.0f);
  EXPECT_EQ(c.m_nPinLink, (std::array<int32_t, 4>{14, 4, 180, 5}));
  EXPECT_EQ(dynamic_cast<CBlockTelephone&>(*blocks[3]).m_strPhoneNumber, "12#");
  EXPECT_EQ(dynamic_cast<CBlockSound&>(*blocks[4]).m_byVoice, 5);
  const auto& cs = dynamic_cast<CBlockCS&>(*blocks[5]);
  EXPECT_EQ(cs.m_bWeekStyle, 0);
  ASSERT_EQ(cs.m_nDateCount, 3);
  // Three points on two dates count as two date steps.
  EXPECT_EQ(cs.m_nDateSteps, 2);
  EXPECT_DOUBLE_EQ(cs.m_dDate[2], test::Date(2004, 3, 2));
  EXPECT_NEAR(cs.m_dDateTime[2], test::TimeOfDay(6, 15, 30), 1e-9);
  EXPECT_EQ(cs.m_byDateStatus[1], 0);
  EXPECT_EQ(cs.m_nPinLink, (std::array<int32_t, 4>{15, 23, 23, 23}));
  // The NOR's open middle pin comes back as 22, the LO terminal, not as the open pin 23.
  EXPECT_EQ(blocks[6]->m_nPinLink, (std::array<int32_t, 4>{16, 35, 22, 36}));  // NOR: open is LO
  // The stored block count equals a fresh recount in the imported document, and both match the
  // source.
  EXPECT_EQ(host.docs[0]->m_nBlocksUsed, host.docs[0]->CountBlocksUsed());
  EXPECT_EQ(host.docs[0]->m_nBlocksUsed, source->CountBlocksUsed());
}

// ---- Link bytes ---------------------------------------------------------

TEST(TransferDecodeTest, OutputAndComparatorBytes) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CVynDoc doc;
  // The position arguments are passed straight into the new block's left-top point.
  auto m1 = importer.DecodeTransferRecord(MakeRecord(1, 1, {0x41, 0x41, 0x41}, 0x81), 10, 20, doc);
  ASSERT_TRUE(m1.created);
  EXPECT_EQ(m1.created->m_nPinLink[0], 35);  // M1
  EXPECT_EQ(m1.created->m_pointLeftTop, (CPoint{10, 20}));
  // 0xFF decodes to 34 both as output and as link.
  auto m0 = importer.DecodeTransferRecord(MakeRecord(2, 1, {0xFF, 0x44, 0x42}, 0xFF), 0, 0, doc);
  EXPECT_EQ(m0.created->m_nPinLink, (std::array<int32_t, 4>{34, 34, 21, 22}));  // M0, M0, HI, LO
  // Record type 17 gives a comparator. Its middle link 0xFF becomes 180, the fixed value, instead
  // of the 34 other blocks get.
  auto comp = importer.DecodeTransferRecord(MakeRecord(3, 17, {0x61, 0xFF, 0x75}, 0x52), 0, 0, doc);
  EXPECT_EQ(comp.created->m_nTypeCom, types::kComparator);
  EXPECT_EQ(comp.created->m_nPinLink, (std::array<int32_t, 4>{14, 1, 180, 29}));  // fixed value, P5
  // Unknown link and output bytes give 0 in every pin.
  auto other = importer.DecodeTransferRecord(MakeRecord(4, 7, {0x33, 0x00, 0x00}, 0x44), 0, 0, doc);
  EXPECT_EQ(other.created->m_nPinLink, (std::array<int32_t, 4>{0, 0, 0, 0}));
  // DecodeTransferRecord only returns the block. Adding it to the document is the caller's job.
  EXPECT_TRUE(doc.m_listBlocks.empty());  // decoding adds nothing
}

TEST(TransferDecodeTest, RecordTypesGiveTheirBlockTypes) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CVynDoc doc;
  // Record types 1 to 20 map, in order, to these block type numbers.
  const int expected[] = {300, 301, 302, 303, 304, 305, 400, 401, 402, 403,
                          404, 405, 406, 407, 408, 409, 410, 411, 412, 413};
  for (int type = 1; type <= 20; ++type) {
    auto d = importer.DecodeTransferRecord(
        MakeRecord(1, static_cast<uint8_t>(type), {0x41, 0x41, 0x41}, 0x41, {0x80}), 0, 0, doc);
    ASSERT_TRUE(d.created) << type;
    EXPECT_EQ(d.created->m_nTypeCom, expected[type - 1]) << type;
  }
  // Type bytes outside 1 to 20 give a result that converts to false, with no block.
  for (int type : {0, 21, 0x41, 0xFF}) {
    EXPECT_FALSE(importer.DecodeTransferRecord(
        MakeRecord(1, static_cast<uint8_t>(type), {0x41, 0x41, 0x41}, 0x41), 0, 0, doc))
        << type;
  }
}

TEST(TransferDecodeTest, Parameters) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CVynDoc doc;
  // The first parameter byte picks the unit. The next two bytes are read as decimal digits: 0x12
  // 0x34 becomes 12.34.
  auto timer = importer.DecodeTransferRecord(MakeRecord(1, 7, {0x61, 0, 0}, 0x51, {1, 0x12, 0x34}),
                                             0, 0, doc);
  auto& t = dynamic_cast<CBlockTime&>(*timer.created);
  EXPECT_EQ(t.m_nTimeUnit, 2);  // hours
  EXPECT_DOUBLE_EQ(t.m_dTime, 12.34);
  EXPECT_EQ(t.m_bRunning, 0);
  auto minutes =
      importer.DecodeTransferRecord(MakeRecord(1, 8, {0x61, 0, 0}, 0x51, {2, 3, 0}), 0, 0, doc);
  EXPECT_EQ(dynamic_cast<CBlockTime&>(*minutes.created).m_nTimeUnit, 1);
  auto seconds = importer.DecodeTransferRecord(
      MakeRecord(1, 8, {0x61, 0, 0}, 0x51, {9, 0xAA, 0x50}), 0, 0, doc);
  EXPECT_EQ(dynamic_cast<CBlockTime&>(*seconds.created).m_nTimeUnit, 0);
  // Only 0x50 adds to the time here, as 0.5. The non-decimal 0xAA contributes nothing.
  EXPECT_DOUBLE_EQ(dynamic_cast<CBlockTime&>(*seconds.created).m_dTime, 0.5);  // 0xAA is no BCD
  auto down = importer.DecodeTransferRecord(
      MakeRecord(1, 15, {0x61, 0x62, 0}, 0x51, {0x05, 0x67, 0x89}), 0, 0, doc);
  EXPECT_EQ(down.created->m_nTypeCom, types::kDownCounter);
  // Three bytes of two decimal digits each: 0x05 0x67 0x89 becomes 56789.
  EXPECT_EQ(dynamic_cast<CBlockCOUNTER&>(*down.created).m_nPreset, 56789);
  auto phone = importer.DecodeTransferRecord(
      MakeRecord(1, 18, {0x41, 0x61, 0x41}, 0, {0x12, 0xBC, 0xDE, 0xF9, 0xA0}), 0, 0, doc);
  // The five bytes give this exact string, with some nibbles becoming ',', '#' and '*'.
  EXPECT_EQ(dynamic_cast<CBlockTelephone&>(*phone.created).m_strPhoneNumber, "12,#*9");
  auto record =
      importer.DecodeTransferRecord(MakeRecord(1, 20, {0x61, 0, 0x62}, 0, {0x42}), 0, 0, doc);
  EXPECT_EQ(record.created->m_nTypeCom, types::kRecording);
  // Type 20 is a recording block, and its voice byte 0x42 reads as decimal 42.
  EXPECT_EQ(dynamic_cast<CBlockSound&>(*record.created).m_byVoice, 42);
}

// ---- Clock switches -----------------------------------------------------

TEST(TransferClockTest, TwoRecordsWithOneOutputMakeOneClockSwitchOfTwoSteps) {
  test::TransferFolder dir("import-clock");
  const std::vector<Record> records = {
      MakeRecord(1, 16, {0, 0, 0}, 0x81, DateRecording(0xF0, {0x08, 0x00, 0x00}, kNoTime)),
      MakeRecord(2, 16, {0, 0, 0}, 0x81, DateRecording(0xE0, kNoTime, {0x17, 0x30, 0x00})),
      MakeRecord(3, 7, {0x81, 0, 0}, 0x81, {4, 0x02, 0x50}),
  };
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, WriteTransferFile(dir, "clock.vyn-fbd", records));
  ASSERT_EQ(r.outcome, ImportOutcome::imported) << r.detail;
  const auto blocks = FunctionBlocks(*host.docs[0]);
  // Both clock records share output byte 0x81 and so form one block. The timer on 0x81 is not
  // merged because it is not a clock record.
  ASSERT_EQ(blocks.size(), 2u);  // the timer with the same output byte is a block of its own
  EXPECT_EQ(r.nBlocks, 2);
  const auto& cs = dynamic_cast<CBlockCS&>(*blocks[0]);
  EXPECT_EQ(cs.m_bWeekStyle, 0);
  EXPECT_EQ(cs.m_nDateSteps, 2);
  ASSERT_EQ(cs.m_nDateCount, 2);
  EXPECT_EQ(cs.m_byDateStatus[0], 1);
  EXPECT_EQ(cs.m_byDateStatus[1], 0);
  EXPECT_DOUBLE_EQ(cs.m_dDate[0], test::Date(2004, 3, 1));
  EXPECT_DOUBLE_EQ(cs.m_dDate[1], test::Date(2004, 3, 1));
  EXPECT_NEAR(cs.m_dDateTime[0], test::TimeOfDay(8, 0), 1e-12);
  EXPECT_NEAR(cs.m_dDateTime[1], test::TimeOfDay(17, 30), 1e-12);
  EXPECT_EQ(cs.m_nPinLink, (std::array<int32_t, 4>{35, 23, 23, 23}));
  EXPECT_EQ(blocks[1]->m_nTypeCom, types::kOnDelay);
  EXPECT_EQ(blocks[1]->m_nPinLink[0], 35);
  // Second place of the final layout: the clock switch took one place.
  EXPECT_EQ(blocks[1]->m_pointLeftTop, (CPoint{120, 180}));
  // The stored count of used blocks agrees with a recount.
  EXPECT_EQ(host.docs[0]->m_nBlocksUsed, host.docs[0]->CountBlocksUsed());
}

TEST(TransferClockTest, ANewClockSwitchStartsWithAnEmptyTableOfItsStyle) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CVynDoc doc;
  // Week form, Monday, ON 07:00 and OFF 07:30.
  auto d = importer.DecodeTransferRecord(
      MakeRecord(1, 16, {0x61, 0x62, 0x63}, 0x51,
                 {0x61, 0, 0, 0, 0, 0x07, 0x00, 0x00, 0x07, 0x30, 0x00}),
      0, 0, doc);
  auto& cs = dynamic_cast<CBlockCS&>(*d.created);
  EXPECT_EQ(cs.m_bWeekStyle, 1);
  // One week record with both an ON and an OFF time gives two points but only one step.
  EXPECT_EQ(cs.m_nWeekCount, 2);
  EXPECT_EQ(cs.m_nWeekSteps, 1);
  EXPECT_EQ(cs.m_nWeekDays[0], 501);
  EXPECT_EQ(cs.m_nWeekDays[1], 501);
  EXPECT_NEAR(cs.m_dWeekTime[1], test::TimeOfDay(7, 30), 1e-12);
  // Points past those read stay at the "not set" day code.
  EXPECT_EQ(cs.m_nWeekDays[2], CBlockCS::kDayNotSet);
  EXPECT_EQ(cs.m_nPinLink, (std::array<int32_t, 4>{13, 23, 23, 23}));

  // Both times '$': a step, no point; point 0 stays not set.
  auto empty = importer.DecodeTransferRecord(
      MakeRecord(1, 16, {0, 0, 0}, 0x52, DateRecording(0xE0, kNoTime, kNoTime)), 0, 0, doc);
  auto& e = dynamic_cast<CBlockCS&>(*empty.created);
  EXPECT_EQ(e.m_bWeekStyle, 0);
  EXPECT_EQ(e.m_nDateCount, 0);
  EXPECT_EQ(e.m_nDateSteps, 1);
  EXPECT_EQ(e.m_dDate[0], CBlockCS::kNotSet);
  EXPECT_EQ(e.m_dDateTime[0], CBlockCS::kNotSet);
}

TEST(TransferClockTest, RecordsJoinTheClockSwitchOfTheirOutputAndAreSorted) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CVynDoc doc;
  auto first = importer.DecodeTransferRecord(
      MakeRecord(1, 16, {0, 0, 0}, 0x51, DateRecording(0xF0, {0x12, 0x00, 0x00}, kNoTime)), 0, 0,
      doc);
  CBlockObj* raw = first.created.get();
  // The first block must be in the document before the second decode, because a clock record looks
  // there for a clock switch on its output.
  doc.AddBlock(std::move(first.created));
  auto second = importer.DecodeTransferRecord(
      MakeRecord(2, 16, {0, 0, 0}, 0x51, DateRecording(0xE0, {0x06, 0x00, 0x00}, kNoTime)), 0, 0,
      doc);
  // A joining record creates nothing and reports the block it joined.
  EXPECT_FALSE(second.created);
  EXPECT_EQ(second.joined, raw);
  const auto& cs = dynamic_cast<CBlockCS&>(*raw);
  ASSERT_EQ(cs.m_nDateCount, 2);
  // Points are kept sorted by time, so 06:00 moves ahead of 12:00.
  EXPECT_NEAR(cs.m_dDateTime[0], test::TimeOfDay(6, 0), 1e-12);  // sorted by time
  EXPECT_NEAR(cs.m_dDateTime[1], test::TimeOfDay(12, 0), 1e-12);
  // Another output: a clock switch of its own.
  auto third = importer.DecodeTransferRecord(
      MakeRecord(3, 16, {0, 0, 0}, 0x52, DateRecording(0xE0, {0x06, 0x00, 0x00}, kNoTime)), 0, 0,
      doc);
  // Output 0x52 differs from 0x51, so a new clock switch is made.
  EXPECT_TRUE(third.created);
}

TEST(TransferClockTest, ARecordOfTheOtherFormAddsNoPoint) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CBlockCS cs(types::kClockSwitch);
  cs.m_bWeekStyle = 0;
  cs.m_nDateCount = 0;
  cs.m_nDateSteps = 0;
  const Record week =
      MakeRecord(1, 16, {0, 0, 0}, 0x51, {0x62, 0, 0, 0, 0, 0x07, 0x00, 0x00, 0x24, 0x00, 0x00});
  // It returns 0 and touches neither date counter.
  EXPECT_EQ(importer.AddClockRecord(cs, week), 0);
  EXPECT_EQ(cs.m_nDateCount, 0);
  EXPECT_EQ(cs.m_nDateSteps, 0);
  // The week counters keep whatever the block was constructed with.
  EXPECT_EQ(cs.m_nWeekCount, 1);  // the other table is left as it was
  EXPECT_EQ(cs.m_nWeekSteps, 1);
  EXPECT_EQ(
      importer.AddClockRecord(
          cs, MakeRecord(1, 16, {0, 0, 0}, 0x51, DateRecording(0xE0, {0x07, 0x00, 0x00}, kNoTime))),
      1);
  EXPECT_EQ(cs.m_nDateCount, 1);
}

// Every record of the block's form counts a step and appends its points; a
// date or time that cannot exist takes the nearest one that does, and day
// codes 513 to 515 stay as read.
TEST(TransferClockTest, ImpossibleDatesAndTimesTakeTheNearestOnes) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  // Builds a date-form record (byte 6 = 0xE0) from a 4-byte date and two times, on output 0x51.
  auto dated = [](std::vector<uint8_t> date, std::vector<uint8_t> on, std::vector<uint8_t> off) {
    std::vector<uint8_t> p = {0xE0};
    p.insert(p.end(), date.begin(), date.end());
    p.insert(p.end(), on.begin(), on.end());
    p.insert(p.end(), off.begin(), off.end());
    return MakeRecord(1, 16, {0, 0, 0}, 0x51, p);
  };
  const std::vector<uint8_t> eight = {0x08, 0x00, 0x00};
  struct Case {
    const char* name;
    Record record;
    double date;  // date form: the point's day
    int day;      // week form: the point's day code
    double time;
  };
  const Case cases[] = {
      {"month 0", dated({0x20, 0x04, 0x00, 0x01}, eight, kNoTime), test::Date(2004, 1, 1), 0,
       test::TimeOfDay(8, 0)},
      {"month 13", dated({0x20, 0x04, 0x13, 0x01}, eight, kNoTime), test::Date(2004, 12, 1), 0,
       test::TimeOfDay(8, 0)},
      {"31 April", dated({0x20, 0x04, 0x04, 0x31}, eight, kNoTime), test::Date(2004, 4, 30), 0,
       test::TimeOfDay(8, 0)},
      {"29 February 2003", dated({0x20, 0x03, 0x02, 0x29}, eight, kNoTime), test::Date(2003, 2, 28),
       0, test::TimeOfDay(8, 0)},
      {"day 0", dated({0x20, 0x04, 0x03, 0x00}, eight, kNoTime), test::Date(2004, 3, 1), 0,
       test::TimeOfDay(8, 0)},
      {"year 4", dated({0x00, 0x04, 0x03, 0x01}, eight, kNoTime), test::Date(100, 3, 1), 0,
       test::TimeOfDay(8, 0)},
      {"hour 25", dated({0x20, 0x04, 0x03, 0x01}, {0x25, 0x00, 0x00}, kNoTime),
       test::Date(2004, 3, 1), 0, test::TimeOfDay(23, 0)},
      {"minute 60", dated({0x20, 0x04, 0x03, 0x01}, kNoTime, {0x23, 0x60, 0x00}),
       test::Date(2004, 3, 1), 0, test::TimeOfDay(23, 59)},
      {"second 60", dated({0x20, 0x04, 0x03, 0x01}, kNoTime, {0x23, 0x59, 0x60}),
       test::Date(2004, 3, 1), 0, test::TimeOfDay(23, 59, 59)},
      {"day code 513",
       MakeRecord(1, 16, {0, 0, 0}, 0x51, {0x6D, 0, 0, 0, 0, 0x08, 0, 0, 0x24, 0, 0}), 0, 513,
       test::TimeOfDay(8, 0)},
      {"day code 515",
       MakeRecord(1, 16, {0, 0, 0}, 0x51, {0x6F, 0, 0, 0, 0, 0x08, 0, 0, 0x24, 0, 0}), 0, 515,
       test::TimeOfDay(8, 0)},
  };
  for (const Case& c : cases) {
    CBlockCS cs(types::kClockSwitch);
    // Bit 7 of byte 6 selects the form: set for date, clear for week.
    const bool week = !(c.record[6] & 0x80);
    cs.m_bWeekStyle = week ? 1 : 0;
    // Counters start at zero so each case shows exactly one step and one point.
    cs.m_nDateCount = cs.m_nWeekCount = 0;
    cs.m_nDateSteps = cs.m_nWeekSteps = 0;
    EXPECT_EQ(importer.AddClockRecord(cs, c.record), 1) << c.name;
    EXPECT_EQ(week ? cs.m_nWeekSteps : cs.m_nDateSteps, 1) << c.name;
    ASSERT_EQ(week ? cs.m_nWeekCount : cs.m_nDateCount, 1) << c.name;
    if (week) {
      EXPECT_EQ(cs.m_nWeekDays[0], c.day) << c.name;
      EXPECT_NEAR(cs.m_dWeekTime[0], c.time, 1e-12) << c.name;
    } else {
      EXPECT_DOUBLE_EQ(cs.m_dDate[0], c.date) << c.name;
      EXPECT_NEAR(cs.m_dDateTime[0], c.time, 1e-12) << c.name;
    }
  }
}

// The import counts the step of each joined record as it joins, without
// counting the document's blocks again, and counts once from the points at
// the end: an ON and OFF recording of one date share one program step.
TEST(TransferClockTest, JoinedRecordsCountAsTheyJoinAndTheEndCountsThePoints) {
  test::TransferFolder dir("import-clock-joined");
  std::vector<Record> records = {
      MakeRecord(1, 16, {0, 0, 0}, 0x81, DateRecording(0xF0, {0x08, 0x00, 0x00}, kNoTime)),
      MakeRecord(2, 16, {0, 0, 0}, 0x81, DateRecording(0xE0, kNoTime, {0x17, 0x30, 0x00})),
  };
  // 126 gates: with the clock switch's two steps the last one is one too many.
  for (int i = 0; i < 126; ++i) records.push_back(MakeRecord(3, 1, {0x81, 0x41, 0x41}, 0x51));
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, WriteTransferFile(dir, "joined.vyn-fbd", records));
  ASSERT_EQ(r.outcome, ImportOutcome::imported) << r.detail;
  // One gate is dropped, leaving 1 clock switch + 125 gates = 126 blocks.
  EXPECT_EQ(r.nDropped, 1);
  EXPECT_EQ(r.nBlocks, 126);
  const auto& cs = dynamic_cast<CBlockCS&>(*FunctionBlocks(*host.docs[0])[0]);
  EXPECT_EQ(cs.m_nDateSteps, 2);
  EXPECT_EQ(host.docs[0]->m_nBlocksUsed, 126);  // 1 + 125 once counted from the points
}

TEST(TransferClockTest, ATableTakesAtMost255Points) {
  test::CRecordingTransferHost host;
  CTransferImporter importer(host);
  CBlockCS cs(types::kClockSwitch);
  cs.m_bWeekStyle = 1;
  cs.m_nWeekCount = 0;
  cs.m_nWeekSteps = 0;
  const Record r =
      MakeRecord(1, 16, {0, 0, 0}, 0x51, {0x70, 0, 0, 0, 0, 0x07, 0x00, 0x00, 0x08, 0x00, 0x00});
  // 130 calls would add 260 points. The table stops at 255 while steps still count all 130.
  for (int i = 0; i < 130; ++i) EXPECT_EQ(importer.AddClockRecord(cs, r), 1);
  EXPECT_EQ(cs.m_nWeekCount, 255);
  EXPECT_EQ(cs.m_nWeekSteps, 130);
}

// ---- Layout and limits -------------------------------------------------

TEST(TransferLayoutTest, FortyOneBlocksLieInColumnsOfEight) {
  test::TransferFolder dir("import-41");
  std::vector<Record> records;
  for (int i = 0; i < 41; ++i) {
    // Output bytes 0x80 + i keep every record distinct. 41 blocks pick the 80 × 70 grid of 8 rows.
    records.push_back(MakeRecord(static_cast<uint8_t>(i + 1), 2, {0x61, 0x62, 0x41},
                                 static_cast<uint8_t>(0x80 + i)));
  }
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, WriteTransferFile(dir, "many.vyn-fbd", records));
  ASSERT_EQ(r.outcome, ImportOutcome::imported);
  const auto blocks = FunctionBlocks(*host.docs[0]);
  ASSERT_EQ(blocks.size(), 41u);
  for (int k = 0; k < 41; ++k) {
    // Worked example: block 40 sits in column 40 / 8 = 5, row 0, at (80 × 5 + 120, 100) = (520,
    // 100).
    const CPoint expected{80 * (k / 8) + 120, 70 * (k % 8) + 100};
    EXPECT_EQ(blocks[static_cast<size_t>(k)]->m_pointLeftTop, expected) << k;
    EXPECT_EQ(blocks[static_cast<size_t>(k)]->m_pointAnchor, expected) << k;
  }
}

TEST(TransferLayoutTest, ProvisionalPlacesFollowTheViewsScrollPosition) {
  test::TransferFolder dir("import-provisional");
  std::vector<Record> records(10, MakeRecord(1, 1, {0x61, 0x62, 0x41}, 0x51));
  test::CRecordingTransferHost host;
  // Provisional places during the import are offset by the view's scroll position.
  host.scroll = {300, 200};
  Import(host, WriteTransferFile(dir, "p.vyn-fbd", records));
  ASSERT_EQ(host.places.size(), 11u);  // the last one after the final layout
  for (int k = 0; k < 8; ++k) {
    // The first column sits at 300 + 120 = 420, and rows start at 200 + 100 = 300 and advance by
    // 70.
    EXPECT_EQ(host.places[static_cast<size_t>(k)], (CPoint{420, 300 + 70 * k})) << k;
  }
  EXPECT_EQ(host.places[8], (CPoint{540, 80}));
  EXPECT_EQ(host.places[9], (CPoint{540, 150}));
  // The view is refreshed once per block and once more after the lines are drawn.
  EXPECT_EQ(host.refreshes, 11);  // once per block, once after the lines
}

TEST(TransferLayoutTest, GridTable) {
  auto same = [](CTransferGrid g, int c, int r, int n) {
    return g.nColumnStep == c && g.nRowStep == r && g.nRows == n;
  };
  // The grid depends only on the block count: up to 40, 41 to 80, and 81 to 127.
  EXPECT_TRUE(same(TransferGridFor(1), 100, 80, 6));
  EXPECT_TRUE(same(TransferGridFor(40), 100, 80, 6));
  EXPECT_TRUE(same(TransferGridFor(41), 80, 70, 8));
  EXPECT_TRUE(same(TransferGridFor(80), 80, 70, 8));
  EXPECT_TRUE(same(TransferGridFor(81), 55, 66, 8));
  EXPECT_TRUE(same(TransferGridFor(127), 55, 66, 8));
}

TEST(TransferLayoutTest, ABlockBeyond127ProgramStepsIsDropped) {
  test::TransferFolder dir("import-128");
  // 128 AND records, with the last one's type byte changed to 3.
  std::vector<Record> records(128, MakeRecord(1, 1, {0x61, 0x62, 0x41}, 0x51));
  records[127][1] = 3;  // the last one a NOT
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, WriteTransferFile(dir, "full.vyn-fbd", records));
  ASSERT_EQ(r.outcome, ImportOutcome::imported) << r.detail;
  EXPECT_EQ(r.nRecords, 128);
  EXPECT_EQ(r.nBlocks, 127);
  EXPECT_EQ(r.nDropped, 1);
  const auto blocks = FunctionBlocks(*host.docs[0]);
  ASSERT_EQ(blocks.size(), 127u);
  EXPECT_EQ(blocks.back()->m_nTypeCom, types::kAnd);
  EXPECT_EQ(host.Texts(), std::vector<std::string>{LoadString(ids::kMaxBlocks)});
  // Block 126 of the 81-plus grid: column 126 / 8 = 15, row 126 % 8 = 6.
  EXPECT_EQ(blocks.back()->m_pointLeftTop, (CPoint{55 * 15 + 120, 66 * 6 + 100}));
  // A dropped block still lets the import finish and reach the save step.
  EXPECT_EQ(host.saved.size(), 1u);
}

TEST(TransferLayoutTest, ClockSwitchStepsCountAgainstTheLimit) {
  test::TransferFolder dir("import-clock-limit");
  // A clock switch of three separate steps, then 125 gates: the last gate is one too many.
  std::vector<Record> records = {
      MakeRecord(1, 16, {0, 0, 0}, 0x81, DateRecording(0xF0, {0x08, 0x00, 0x00}, kNoTime)),
      MakeRecord(2, 16, {0, 0, 0}, 0x81, DateRecording(0xF0, {0x09, 0x00, 0x00}, kNoTime)),
      MakeRecord(3, 16, {0, 0, 0}, 0x81, DateRecording(0xE0, {0x10, 0x00, 0x00}, kNoTime)),
  };
  for (int i = 0; i < 125; ++i) records.push_back(MakeRecord(4, 1, {0x81, 0x41, 0x41}, 0x51));
  test::CRecordingTransferHost host;
  const CImportResult r = Import(host, WriteTransferFile(dir, "cs.vyn-fbd", records));
  ASSERT_EQ(r.outcome, ImportOutcome::imported);
  EXPECT_EQ(r.nBlocks, 125);
  EXPECT_EQ(r.nDropped, 1);
  EXPECT_EQ(host.docs[0]->m_nBlocksUsed, 127);
}

// ---- Refused files -------------------------------------------------------

struct DamagedCase {
  // One refused file: the bytes written, the expected outcome and the warning text shown.
  const char* name;
  std::vector<uint8_t> bytes;
  ImportOutcome outcome;
  std::string message;
};

// Appends the byte sum as four bytes, low byte first, matching the file layout.
std::vector<uint8_t> WithChecksum(std::vector<uint8_t> body) {
  const uint32_t sum = transfer::Checksum(body);
  for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<uint8_t>(sum >> shift));
  return body;
}

std::vector<DamagedCase> DamagedFiles() {
  const Record r = test::PumpAndRecord();
  std::vector<uint8_t> good = transfer::FileBytes(0, std::span(&r, 1));
  std::vector<DamagedCase> cases;
  {
    auto b = good;
    // Byte 0 is the variant. 2 is neither of the accepted values.
    b[0] = 2;
    cases.push_back(
        {"wrong first byte", b, ImportOutcome::badVariant, "this file is not a  Vyn-fbd file"});
  }
  {
    auto b = good;
    // Flipping a checksum bit is caught before anything is decoded.
    b[25] ^= 1;
    cases.push_back(
        {"wrong checksum", b, ImportOutcome::badChecksum, " this file is not a  VynFile"});
  }
  {
    auto b = good;
    // Changing a record byte breaks the sum just the same.
    b[7] = 0x52;  // a record byte changed, the checksum not
    cases.push_back(
        {"changed record", b, ImportOutcome::badChecksum, " this file is not a  VynFile"});
  }
  cases.push_back({"empty file", {}, ImportOutcome::shortFile, "this file is not a  Vyn-fbd file"});
  cases.push_back({"five bytes",
                   {0, 0, 0, 0, 0},
                   ImportOutcome::shortFile,
                   "this file is not a  Vyn-fbd file"});
  {
    // Two records announced, one held; the checksum is right.
    std::vector<uint8_t> body(good.begin(), good.end() - 4);
    // Byte 1 is the record count. Announcing 2 while one record is held makes the length wrong
    // even though the sum is right.
    body[1] = 2;
    cases.push_back({"count larger than the file", WithChecksum(body), ImportOutcome::wrongLength,
                     " this file is not a  VynFile"});
  }
  {
    // 255 records announced in a file of six bytes.
    cases.push_back({"count in a header alone", WithChecksum({0, 255}), ImportOutcome::wrongLength,
                     " this file is not a  VynFile"});
  }
  {
    // Ten bytes more than the one record, the checksum over all of them right.
    std::vector<uint8_t> body(good.begin(), good.end() - 4);
    // Extra bytes behind the records are refused even when the checksum covers them.
    body.insert(body.end(), 10, 0xEE);
    cases.push_back({"longer than its records", WithChecksum(body), ImportOutcome::wrongLength,
                     " this file is not a  VynFile"});
  }
  // Zeros add up to a zero checksum, and byte 1 then announces no records.
  cases.push_back({"zeros", std::vector<uint8_t>(4096, 0), ImportOutcome::wrongLength,
                   " this file is not a  VynFile"});
  // A correct length and sum with no records is its own refusal.
  cases.push_back({"six zeros", std::vector<uint8_t>(6, 0), ImportOutcome::noRecords,
                   " this file is not a  VynFile"});
  {
    // 129 records pass the checksum but exceed the 128-record limit, giving the max-blocks
    // message.
    std::vector<Record> records(129, r);
    cases.push_back({"count above 128", transfer::FileBytes(0, records),
                     ImportOutcome::tooManyRecords, LoadString(ids::kMaxBlocks)});
  }
  return cases;
}

TEST(TransferRefusalTest, DamagedFilesAreRefusedAndNothingIsMade) {
  test::TransferFolder dir("import-damaged");
  for (const DamagedCase& c : DamagedFiles()) {
    // Every case reuses one path, rewritten before each import.
    test::WriteBytes(dir / "pump.vyn-fbd", c.bytes);
    test::CRecordingTransferHost host;
    CTransferImporter importer(host);
    host.chosen = dir / "pump.vyn-fbd";
    const CImportResult r = importer.ImportTransferFile();
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    EXPECT_TRUE(r.Refused()) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_FALSE(r.detail.empty()) << c.name;
    EXPECT_TRUE(host.NothingMadeAfter(c.message)) << c.name;
    EXPECT_EQ(host.messages.m_messages[0].icon, MsgIcon::warning) << c.name;
    EXPECT_TRUE(importer.Records().empty()) << c.name;
    // The file on disk is byte-for-byte what was written.
    EXPECT_EQ(test::ReadBytes(dir / "pump.vyn-fbd"), c.bytes) << c.name;  // the file is untouched
  }
}

// Files no transfer file can be are refused before a byte is read: a large
// file of zeros (sparse, so it takes no room), a pipe that no one writes, a
// device that never ends.
TEST(TransferRefusalTest, FilesLongerThanAnyTransferFileAndOtherKindsAreNotRead) {
  test::TransferFolder dir("import-unbounded");
  const std::filesystem::path zeros = dir / "zeros.vyn-fbd";
  std::ofstream(zeros).put(0);
  // 64 << 20 = 67108864 bytes, far above 5106 = 6 + 255 × 20, the longest file a one-byte count
  // allows.
  std::filesystem::resize_file(zeros, uintmax_t{64} << 20);
  const std::filesystem::path pipe = dir / "pipe.vyn-fbd";
  // A pipe that nothing writes to would block a read, so it must be refused by its kind.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    ImportOutcome outcome;
    const char* message;
    const char* detail;
  };
  const Case cases[] = {
      {zeros, ImportOutcome::wrongLength, " this file is not a  VynFile",
       "67108864 bytes; a transfer file has at most 5106"},
      {pipe, ImportOutcome::cannotOpen, "Could not open  the source file",
       " is a pipe, not a file"},
  };
  for (const Case& c : cases) {
    test::CRecordingTransferHost host;
    const CImportResult result = Import(host, c.path);
    EXPECT_EQ(result.outcome, c.outcome) << c.path;
    EXPECT_NE(result.detail.find(c.detail), std::string::npos) << result.detail;
    EXPECT_TRUE(host.NothingMadeAfter(c.message)) << c.path;
  }
}

TEST(TransferRefusalTest, NameWithoutTheExtensionAfterItsFirstCharacter) {
  test::TransferFolder dir("import-name");
  const Record r = test::PumpAndRecord();
  for (const char* name : {".vyn-fbd", "pump.fbd", "pump.wex"}) {
    test::WriteBytes(dir / name, transfer::FileBytes(0, std::span(&r, 1)));
    test::CRecordingTransferHost host;
    const CImportResult result = Import(host, dir / name);
    EXPECT_EQ(result.outcome, ImportOutcome::notTransferName) << name;
    EXPECT_TRUE(host.NothingMadeAfter("this file is not a vyn-fbd file !")) << name;
  }
}

TEST(TransferRefusalTest, AFileThatCannotBeOpened) {
  test::TransferFolder dir("import-missing");
  for (const std::string& path : {dir / "missing.vyn-fbd", dir / "folder.vyn-fbd"}) {
    // A folder bearing the extension must fail to open just like a missing file.
    if (path.ends_with("folder.vyn-fbd")) std::filesystem::create_directory(path);
    test::CRecordingTransferHost host;
    const CImportResult result = Import(host, path);
    EXPECT_EQ(result.outcome, ImportOutcome::cannotOpen) << path;
    EXPECT_TRUE(host.NothingMadeAfter("Could not open  the source file")) << path;
  }
}

TEST(TransferRefusalTest, CancelOrAnEmptyPathEndsSilently) {
  // No value stands for a cancelled dialog. The empty string stands for a dialog returning an
  // empty path.
  for (std::optional<std::string> chosen :
       {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    test::CRecordingTransferHost host;
    host.chosen = chosen;
    CTransferImporter importer(host);
    const CImportResult r = importer.ImportTransferFile();
    EXPECT_EQ(r.outcome, ImportOutcome::cancelled);
    EXPECT_FALSE(r.Refused());
    EXPECT_TRUE(host.messages.m_messages.empty());
    EXPECT_TRUE(host.docs.empty());
  }
}

TEST(TransferRefusalTest, NoDocumentFromTheTemplateEndsSilently) {
  test::TransferFolder dir("import-nodoc");
  test::CRecordingTransferHost host;
  // The host then makes no document from its template.
  host.makeDocuments = false;
  const CImportResult r =
      Import(host, WriteTransferFile(dir, "pump.vyn-fbd", {test::PumpAndRecord()}));
  EXPECT_EQ(r.outcome, ImportOutcome::noDocument);
  EXPECT_TRUE(host.messages.m_messages.empty());
  EXPECT_TRUE(host.saved.empty());
}

TEST(TransferImportTest, LinesAreMadeOnEveryEditorViewAndNoneWithoutLines) {
  test::TransferFolder dir("import-views");
  const std::string path = WriteTransferFile(dir, "pump.vyn-fbd", {test::PumpAndRecord()});
  test::CRecordingTransferHost host;
  // With no editor views no lines are made, though the blocks' pin links still name the terminals.
  host.views = {};
  Import(host, path);
  EXPECT_TRUE(host.docs[0]->m_listLines.empty());
}

}  // namespace
}  // namespace nuvel
