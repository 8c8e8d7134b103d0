/*
 * Checks that a program image built from a diagram decodes back into one. `EveryKindOfBlock`
 * builds a diagram with one block of each record type plus parameters, comments, terminal symbols
 * and two label lines. The first two tests run it through `Build`, `ReadBack` into a second
 * `CVYNCoreRule`, and `Decode` into a fresh diagram. The third fills image records by hand to test
 * how `Decode` rejects bad slots and places blocks outside the page. The last test reads the page
 * and zoom from settings bytes alone through `DecodeTerminalConfig`.
 */
#include <gtest/gtest.h>

#include "CompilerFixtures.h"
#include "RoundTripSupport.h"
#include "compiler/VYNCoreRule.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"

namespace nuvel {
namespace {

using test::AddBlock;

// Returns the function blocks in list order, deleted ones included. The pointers stay owned by
// `doc` and are valid only while it lives.
std::vector<CBlockObj*> FunctionBlocks(const CVynDoc& doc) {
  std::vector<CBlockObj*> out;
  for (const auto& b : doc.m_listBlocks) {
    if (b->IsFunctionBlock()) out.push_back(b.get());
  }
  return out;
}

// A diagram that uses every record type, a paired and an unpaired clock
// switch, comments, terminal symbols and label lines.
std::unique_ptr<CVynDoc> EveryKindOfBlock() {
  auto doc = test::NewDiagram();
  // `ExpectRoundTrip` keeps these symbols: terminal 12 with symbol 14 lies in the 10..21 / 10..25
  // input range, and terminal 53 with symbol 55 lies in the 50..57 output range.
  static_cast<CBlockInOut*>(test::Terminal(*doc, 12))->m_nPicture = 14;
  static_cast<CBlockInOut*>(test::Terminal(*doc, 53))->m_nPicture = 55;
  AddBlock(*doc, types::kAnd, {1, 2, 3}, 13)->m_strComment = "main switch";
  AddBlock(*doc, types::kOr, {4, 21, 22}, 35);
  AddBlock(*doc, types::kNot, {23, 35, 23}, 36);
  AddBlock(*doc, types::kXor, {1, 23, 2}, 37);
  AddBlock(*doc, types::kNand, {1, 2, 5}, 38);
  // A NOR's open input is written as LO and so reads back as LO.
  AddBlock(*doc, types::kNor, {1, 22, 6}, 39);
  // The output code is `type - 360`, so each timer type drives its own output.
  auto timer = [&](int type, std::array<int, 3> in, double t, int unit) {
    auto* b = AddBlock<CBlockTime>(*doc, type, in, 40 + type - 400);
    b->m_dTime = t;
    b->m_nTimeUnit = unit;
  };
  // The values and the units 0, 1 and 2 exercise time encoding. Decoded values are compared with
  // `EncodeTime`/`DecodeTime` of these numbers, not with the numbers themselves.
  timer(types::kOnDelay, {1, 23, 23}, 2.5, 0);
  timer(types::kOffDelay, {1, 2, 23}, 3.0, 1);
  timer(types::kPulseShaping, {1, 2, 23}, 0.07, 0);
  AddBlock(*doc, types::kStepRelay, {1, 23, 2}, 50);
  timer(types::kBlinker, {1, 2, 23}, 12.34, 2);
  timer(types::kRetentiveOnDelay, {1, 2, 23}, 99.99, 0);
  AddBlock(*doc, types::kRSRelay, {1, 23, 2}, 51);
  AddBlock<CBlockCOUNTER>(*doc, types::kUpCounter, {1, 2, 23}, 52)->m_nPreset = 56789;
  AddBlock<CBlockCOUNTER>(*doc, types::kDownCounter, {1, 2, 23}, 53)->m_nPreset = 7;
  auto* paired = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 54);
  // Two points share a date and the third has seconds. Round trip compares dates as whole days and
  // times to within half a second.
  test::SetDatePoints(*paired, {{true, test::Date(2004, 3, 1), test::TimeOfDay(8, 0)},
                                {false, test::Date(2004, 3, 1), test::TimeOfDay(17, 30)},
                                {true, test::Date(2004, 3, 5), test::TimeOfDay(6, 45, 10)}});
  paired->m_strComment = "clock";
  auto* week = AddBlock<CBlockCS>(*doc, types::kClockSwitch, {23, 23, 23}, 55);
  week->m_bWeekStyle = 1;
  week->m_nWeekCount = 2;
  week->m_byWeekStatus[0] = 1;
  week->m_nWeekDays[0] = 508;
  week->m_dWeekTime[0] = test::TimeOfDay(7, 0);
  week->m_byWeekStatus[1] = 0;
  week->m_nWeekDays[1] = 508;
  week->m_dWeekTime[1] = test::TimeOfDay(19, 0);
  // After round trip, the relation must match exactly and the value only within 0.1001.
  auto* comp = AddBlock<CBlockCOMP>(*doc, types::kComparator, {180, 23, 7}, 56);
  comp->m_nRelation = 3;
  comp->m_fValueIn1 = 2.5f;
  AddBlock<CBlockTelephone>(*doc, types::kTelephone, {23, 36, 23})->m_strPhoneNumber = "0,12*#9";
  AddBlock<CBlockSound>(*doc, types::kPlaying, {37, 23, 38})->m_byVoice = 4;
  // This comment sits after both clock switches in list order.
  auto* last = AddBlock<CBlockSound>(*doc, types::kRecording, {39, 23, 40});
  last->m_byVoice = 3;
  last->m_strComment = "after the clocks";
  // The second line is on pin 1 of the last block; both lines must come back after `Decode`.
  test::AddLabelLine(*doc, *FunctionBlocks(*doc)[1], 0, 4, {500, 220});
  test::AddLabelLine(*doc, *last, 1, 4, {620, 240});
  return doc;
}

TEST(ImageDecode, BuildThenDecodeGivesBackTheDiagram) {
  auto original = EveryKindOfBlock();
  // Nothing in this diagram is lost in the image: every link code comes back as it was.
  for (const CBlockObj* b : test::LiveFunctionBlocks(*original)) {
    // The trace names the block as B1, B2, and so on, since block 100 is B1.
    EXPECT_EQ(test::LinksAfterRoundTrip(*b), b->m_nPinLink) << "B" << b->m_nNoBlock - 99;
  }
  test::ExpectRoundTrip(*original);

  CVYNCoreRule rule;
  // `Build` reports success as 1.
  ASSERT_EQ(rule.Build(*original), 1);
  CVYNCoreRule reader;
  test::ReadBack(rule.MemoryMap(), reader);
  auto rebuilt = test::NewDiagram();
  reader.Decode(*rebuilt);
  EXPECT_EQ(rebuilt->m_rectLogic, original->m_rectLogic);
  // The page rectangle and both label lines survive the image.
  EXPECT_EQ(rebuilt->m_listLines.size(), 2u);
}

TEST(ImageDecode, WithoutLayoutBlocksGoIntoAGridWithoutCommentsOrLines) {
  auto original = EveryKindOfBlock();
  CVYNCoreRule rule;
  ASSERT_EQ(rule.Build(*original), 1);
  CVYNCoreRule reader;
  test::ReadBack(rule.MemoryMap(), reader);
  // With layout switched off, stored positions, comments and connection records are ignored.
  reader.Image().nNoLayout = 1;
  auto rebuilt = test::NewDiagram();
  reader.Decode(*rebuilt);
  const auto blocks = FunctionBlocks(*rebuilt);
  const CRect page = rebuilt->m_rectLogic;
  // Blocks sit in a grid with 110-pixel columns and 70-pixel rows, starting 50 in from the corner.
  // For example, a width of 2100 gives (2100 - 50) / 110 = 18 columns.
  const int columns = (page.Width() - 50) / 110;
  // There must be more blocks than columns so that the grid wraps to a second row.
  ASSERT_GT(blocks.size(), static_cast<size_t>(columns));
  EXPECT_EQ(blocks[0]->m_pointLeftTop, (CPoint{page.left + 50, page.top + 50}));
  EXPECT_EQ(blocks[1]->m_pointLeftTop, (CPoint{page.left + 160, page.top + 50}));
  EXPECT_EQ(blocks[static_cast<size_t>(columns)]->m_pointLeftTop,
            (CPoint{page.left + 50, page.top + 120}));
  for (auto* b : blocks) EXPECT_TRUE(b->m_strComment.empty());
  EXPECT_TRUE(rebuilt->m_listLines.empty());
}

TEST(ImageDecode, SkipsBadSlotsAndPlacesStrayBlocksOnThePage) {
  CVYNCoreRule reader;
  auto& records = reader.Image().arRecords;
  records[0] = {1, 1, 0x61, 0x62, 0x41, 0x51};
  // A position outside the page is replaced by the fallback at left + 70, top + 120.
  records[0][20] = 0x10;  // x = 10000: outside the page
  records[0][21] = 0x27;
  records[0][22] = 0x90;
  records[1] = {0, 2, 0x61, 0x62, 0x41, 0x52};    // index 0
  records[2] = {131, 2, 0x61, 0x62, 0x41, 0x52};  // index above 130
  records[3] = {4, 21, 0x61, 0x62, 0x41, 0x52};   // unknown type
  records[4] = {5, 2, 0x61, 0x62, 0x41, 0x53};
  // `Decode` looks only at the first five slots.
  reader.Image().nRecordsRead = 5;
  reader.Image().arConnections[0] = {1, 0x70, 0, 0x20, 0, 0x20, 0};  // start block B21: missing
  auto doc = test::NewDiagram();
  // Only slots 0 and 4 yield blocks. Index 0, index 131 and type 21 are skipped.
  EXPECT_EQ(reader.Decode(*doc), 2);
  const auto blocks = FunctionBlocks(*doc);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0]->m_pointLeftTop,
            (CPoint{doc->m_rectLogic.left + 70, doc->m_rectLogic.top + 120}));
  EXPECT_EQ(blocks[1]->m_nTypeCom, types::kOr);
  EXPECT_EQ(blocks[1]->m_nPinLink[0], 15);
  // A connection whose start block was never decoded creates no line.
  EXPECT_TRUE(doc->m_listLines.empty());
}

TEST(ImageDecode, DefaultPageAndStoredZoomFromTheSettings) {
  CVYNCoreRule reader;
  // Page bytes and stored zoom come only from the settings. Read-back byte 2 holds the zoom in
  // hundredths, so 75 reads as 0.75.
  reader.Image().byTerminalConfig[16] = 0xFF;
  reader.Image().byTerminalConfig[17] = 0x01;
  reader.Image().byReadBack[1] = 5;
  reader.Image().byReadBack[2] = 75;
  auto doc = test::NewDiagram();
  reader.DecodeTerminalConfig(*doc);
  EXPECT_EQ(doc->m_rectLogic, (CRect{70, 70, 2170, 1500}));
  EXPECT_EQ(doc->m_nPageSizeType, 5);
  EXPECT_FLOAT_EQ(doc->m_fStoredZoom, 0.75f);
}

}  // namespace
}  // namespace nuvel
