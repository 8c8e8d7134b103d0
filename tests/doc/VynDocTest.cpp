#include <gtest/gtest.h>

#include "base/Archive.h"
#include "base/StringTable.h"
#include "doc/DocFile.h"
#include "doc/DocHost.h"
#include "doc/VynDoc.h"
#include "model/BlockCS.h"
#include "model/BlockInOut.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/Catalogue.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::Hex;

class CTestDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return m_messages; }
  void SetPrintWorkingType(int type) override { m_nWorkingType = type; }
  CRecordingMessageHost m_messages;
  int m_nWorkingType = -1;
};

std::unique_ptr<CVynDoc> NewDiagram(int inputs, int outputs, int simType = 0) {
  auto doc = std::make_unique<CVynDoc>();
  doc->m_nInputs = inputs;
  doc->m_nOutputs = outputs;
  doc->m_nSimType = simType;
  doc->InitNewDiagram();
  return doc;
}

CBlockObj* AddAnd(CVynDoc& doc, CPoint at) {
  auto block = std::make_unique<CBlockObj>(types::kAnd);
  block->m_pointLeftTop = at;
  block->m_pointAnchor = at;
  block->m_nWidth = 35;
  block->m_nHeight = 50;
  CBlockObj* raw = block.get();
  return doc.AddBlock(std::move(block)) ? raw : nullptr;
}

// The 52-byte header starts right after the three lists; returns its offset.
size_t HeaderOffsetOfEmptyLists() {
  return 6;
}

int32_t IntAt(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                              (static_cast<uint32_t>(b[at + 3]) << 24));
}

TEST(VynDocTest, NewSixInputDiagram) {
  auto doc = NewDiagram(6, 4);
  std::vector<int> numbers;
  std::vector<int> links;
  for (const auto& b : doc->m_listBlocks) {
    numbers.push_back(b->m_nNoBlock);
    links.push_back(b->m_nPinLink[0]);
  }
  EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12, 13, 14, 15, 50, 51, 52, 53}));
  EXPECT_EQ(links, (std::vector<int>{1, 2, 3, 4, 5, 6, 13, 14, 15, 16}));
  EXPECT_EQ(doc->m_nBlocksUsed, 0);
  EXPECT_FALSE(doc->m_bModified);
  EXPECT_EQ(doc->m_rectLogic, CRect(70, 70, 850, 600));
  EXPECT_EQ(doc->m_rectEmulation, CRect(20, 20, 850, 700));

  // I1 and Q1 sit 60 pixels below the top of the logic window, 25 x 25.
  const CBlockObj& i1 = *doc->m_listBlocks[0];
  EXPECT_EQ(i1.m_pointLeftTop, (CPoint{60, 130}));
  EXPECT_EQ(i1.m_nWidth, 25);
  EXPECT_EQ(i1.m_bPinUsed, (std::array<int32_t, 4>{1, 0, 0, 0}));
  const CBlockObj& q2 = *doc->m_listBlocks[7];
  EXPECT_EQ(q2.m_pointLeftTop, (CPoint{840, 170}));
  EXPECT_EQ(q2.m_bPinUsed, (std::array<int32_t, 4>{1, 0, 1, 0}));

  CBlockObj* b1 = AddAnd(*doc, {200, 200});
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->m_nNoBlock, 100);
  EXPECT_EQ(b1->m_nMidRelay, 210);
  EXPECT_EQ(doc->m_nBlocksUsed, 1);
}

TEST(VynDocTest, TerminalRectanglesOfTheEmulationWindow) {
  struct Case {
    int simType;
    CPoint i1, i2, q1, q2;
  };
  // Standard: down the left and right edges; Simple: along the top and bottom.
  const Case cases[] = {
      {0, {10, 80}, {10, 120}, {840, 80}, {840, 120}},
      {1, {310, 90}, {337, 90}, {273, 622}, {316, 622}},
  };
  for (const Case& c : cases) {
    auto doc = NewDiagram(6, 4, c.simType);
    ASSERT_EQ(doc->m_listDrawObjs.size(), 10u);
    auto rect = [&](size_t i) { return dynamic_cast<CDrawRect&>(*doc->m_listDrawObjs[i]); };
    EXPECT_EQ(rect(0).m_nTerminal, 10);
    EXPECT_EQ(rect(9).m_nTerminal, 53);
    EXPECT_EQ(rect(0).m_position, CRect(c.i1, CSize{25, 25})) << c.simType;
    EXPECT_EQ(rect(1).m_position.TopLeft(), c.i2) << c.simType;
    EXPECT_EQ(rect(6).m_position.TopLeft(), c.q1) << c.simType;
    EXPECT_EQ(rect(7).m_position.TopLeft(), c.q2) << c.simType;
  }
}

TEST(VynDocTest, AddBlockRefusesTheHundredTwentyEighthStep) {
  CTestDocHost host;
  auto doc = NewDiagram(6, 4);
  doc->SetHost(&host);
  for (int i = 0; i < kMaxProgramSteps; ++i) ASSERT_NE(AddAnd(*doc, {100, 100}), nullptr);
  EXPECT_EQ(doc->m_listBlocks.back()->m_nNoBlock, 226);  // B127
  EXPECT_EQ(AddAnd(*doc, {100, 100}), nullptr);
  ASSERT_EQ(host.m_messages.m_messages.size(), 1u);
  EXPECT_EQ(host.m_messages.m_messages[0].text, LoadString(ids::kMaxBlocks));

  // Deleting one makes room again once the steps are recounted.
  doc->m_listBlocks.back()->m_bDeleted = 1;
  doc->m_nBlocksUsed = doc->CountBlocksUsed();
  EXPECT_NE(AddAnd(*doc, {100, 100}), nullptr);
}

// Adding a clock switch counts the step count it keeps for its table in
// force; saving and loading count again from its points.
TEST(VynDocTest, AddingAClockSwitchCountsItsStoredSteps) {
  auto doc = NewDiagram(12, 8);
  auto clock = std::make_unique<CBlockCS>(types::kClockSwitch);
  clock->m_pointLeftTop = {200, 200};
  clock->m_bWeekStyle = 1;
  clock->m_nWeekSteps = 5;  // one week point only: a recount gives 1
  clock->m_nDateSteps = 3;
  ASSERT_TRUE(doc->AddBlock(std::move(clock)));
  EXPECT_EQ(doc->m_nBlocksUsed, 5);
  EXPECT_EQ(doc->CountBlocksUsed(), 1);
}

TEST(VynDocTest, PlainDiagramOpensAndSavesByteForByte) {
  auto doc = NewDiagram(12, 8);
  AddAnd(*doc, {150, 200})->m_strComment = "start";
  AddAnd(*doc, {250, 200})->m_nPinLink = {34, 1, 2, 23};
  doc->m_strTitle = "PUMP";
  doc->m_fRevision = 2.5f;
  // Loading clears the parameter flag of the option pass, so the file of a
  // freshly edited diagram differs from its reloaded form there; from the
  // first reload on, opening and saving changes nothing.
  CVynDoc once;
  ASSERT_TRUE(LoadDocumentFromBytes(once, SaveDocumentToBytes(*doc)));
  const auto first = SaveDocumentToBytes(once);

  CVynDoc back;
  ASSERT_TRUE(LoadDocumentFromBytes(back, first));
  EXPECT_EQ(back.m_listBlocks.size(), 22u);
  EXPECT_EQ(back.m_nNextBlockNo, 102);
  EXPECT_EQ(back.m_strTitle, "PUMP");
  EXPECT_EQ(back.m_strVersion, "6.2.1");
  EXPECT_EQ(back.m_nBlocksUsed, 2);
  EXPECT_EQ(test::FirstDifference(SaveDocumentToBytes(back), first), "");
}

TEST(VynDocTest, SavingAtZoomOneAndAHalf) {
  auto doc = NewDiagram(6, 4);
  AddAnd(*doc, {100, 100});
  doc->SetDocZoom(1.5f, 0);
  CBlockObj& b1 = *doc->m_listBlocks.back();
  EXPECT_EQ(b1.m_pointLeftTop, (CPoint{150, 150}));
  EXPECT_EQ(b1.m_nWidth, 52);
  doc->m_rectLogic = {105, 105, 1275, 900};  // as the view holds it at 1.5
  const auto bytes = SaveDocumentToBytes(*doc);

  CVynDoc back;
  ASSERT_TRUE(LoadDocumentFromBytes(back, bytes));
  EXPECT_EQ(back.m_fStoredZoom, 1.5f);
  EXPECT_EQ(back.m_rectLogic, CRect(105, 105, 105 + 780, 105 + 530));
  const CBlockObj& b = *back.m_listBlocks.back();
  EXPECT_EQ(b.m_pointLeftTop, (CPoint{100, 100}));
  // Sizes are stored as they are (52 x 75); the diagram opens at 100 % with
  // 100 % sizes, so that the view applies the stored zoom to them once.
  EXPECT_EQ(b.m_nWidth, 35);
  EXPECT_EQ(b.m_nHeight, 50);
  EXPECT_EQ(back.m_fZoom, 1.0f);
}

std::vector<uint8_t> OldFile(int32_t typeField) {
  CArchive ar;
  for (int list = 0; list < 3; ++list) ar.WriteCount(0);
  for (int32_t v : {6, 4, 70, 70, 850, 600, 20, 20, 850, 700}) ar.WriteInt(v);
  ar.WriteInt(typeField);
  ar.WriteInt(200);
  ar.WriteInt(0);
  return ar.TakeBuffer();
}

TEST(VynDocTest, FilesWithoutOptionAreaOpenWithDefaults) {
  // Type field 1 is an old file; 101 cut right after the header is a short one.
  for (int32_t typeField : {1, 101}) {
    CTestDocHost host;
    CVynDoc doc(&host);
    ASSERT_TRUE(LoadDocumentFromBytes(doc, OldFile(typeField)));
    EXPECT_EQ(doc.m_nSimType, 1) << typeField;
    EXPECT_EQ(doc.m_bNoOptions, 1);
    EXPECT_EQ(doc.m_nPageSizeType, 2);
    EXPECT_EQ(doc.m_fStoredZoom, 1.0f);
    EXPECT_EQ(doc.m_strVersion, "?");
    EXPECT_EQ(doc.m_rectNormLogic, CRect(70, 70, 850, 600));

    // Saved again: the current layout with byte 4 = 100, every time.
    doc.m_fZoom = 0.5f;
    for (int save = 0; save < 2; ++save) {
      const auto bytes = SaveDocumentToBytes(doc);
      const size_t header = HeaderOffsetOfEmptyLists();
      EXPECT_EQ(IntAt(bytes, header + 40), 101);
      EXPECT_EQ(Hex(std::span(bytes).subspan(header + 52, 5)), "AA AA AA AA 64");
    }
  }
}

TEST(VynDocTest, LoadingTakesNextNumberAfterTheTailBlock) {
  auto doc = NewDiagram(6, 4);
  doc->m_listBlocks.resize(6);  // without the outputs the tail block is input terminal 15
  CVynDoc back;
  ASSERT_TRUE(LoadDocumentFromBytes(back, SaveDocumentToBytes(*doc)));
  EXPECT_EQ(back.m_listBlocks.back()->m_nNoBlock, 15);
  EXPECT_EQ(back.m_nNextBlockNo, 100);
}

TEST(VynDocTest, DeletedBlocksLeaveTheListWhenSaved) {
  auto doc = NewDiagram(6, 4);
  AddAnd(*doc, {100, 100});
  AddAnd(*doc, {200, 100})->m_bDeleted = 1;
  const auto bytes = SaveDocumentToBytes(*doc);
  EXPECT_EQ(doc->m_listBlocks.size(), 11u);
  // The deleted mark is not part of the file, so a marked block must not be
  // written at all, or it would come back to life when the file is opened.
  CVynDoc back;
  ASSERT_TRUE(LoadDocumentFromBytes(back, bytes));
  EXPECT_EQ(back.m_listBlocks.size(), 11u);
  EXPECT_EQ(back.m_nBlocksUsed, 1);
}

// The monitor follows a signal through the first block, not deleted, whose
// output carries it; input terminals drive their own codes.
TEST(VynDocTest, MonitoredBlocksFollowTheBlockDrivingTheirCode) {
  auto doc = NewDiagram(12, 8);
  CBlockObj* stale = AddAnd(*doc, {300, 100});
  CBlockObj* driver = AddAnd(*doc, {300, 200});
  CBlockObj* second = AddAnd(*doc, {300, 300});
  constexpr int kM3 = 37;
  for (CBlockObj* b : {stale, driver, second}) b->m_nPinLink[0] = kM3;
  stale->m_bDeleted = 1;
  EXPECT_EQ(doc->FindBlockDriving(kM3), driver);
  EXPECT_EQ(doc->FindBlockDriving(1)->m_nNoBlock, 10);  // I1
  EXPECT_EQ(doc->FindBlockDriving(kM3 + 1), nullptr);
  ASSERT_EQ(doc->m_listBlocks[1]->m_nNoBlock, 11);  // I2

  auto phone = std::make_unique<CBlockTelephone>(types::kTelephone);
  phone->m_nPinLink[CBlockTelephone::kTriggerPin] = kM3;
  auto* rawPhone = phone.get();
  ASSERT_TRUE(doc->AddBlock(std::move(phone)));
  auto voice = std::make_unique<CBlockSound>(types::kPlaying);
  voice->m_nPinLink = {0, 1, links::kOpen, 2};  // start I1, stop I2
  auto* rawVoice = voice.get();
  ASSERT_TRUE(doc->AddBlock(std::move(voice)));

  CRecordingDrawContext dc;
  struct Step {
    int driverOut, secondOut, i1, i2;
    int calling, latched;
  };
  const Step steps[] = {
      {0, 1, 0, 0, 0, 0},  // only the first driver counts
      {1, 0, 1, 1, 1, 0},  // start and stop both on: not playing
      {1, 0, 1, 0, 1, 1},  // stop released
      {0, 0, 0, 0, 0, 1},  // start released: still playing
      {0, 0, 0, 1, 0, 0},  // stop seen
  };
  for (const Step& s : steps) {
    driver->m_nPinState[0] = s.driverOut;
    second->m_nPinState[0] = s.secondOut;
    doc->m_listBlocks[0]->m_nPinState[0] = s.i1;  // I1
    doc->m_listBlocks[1]->m_nPinState[0] = s.i2;  // I2
    rawPhone->DrawMonitor(*doc, dc);
    rawVoice->DrawMonitor(*doc, dc);
    EXPECT_EQ(rawPhone->m_bCalling, s.calling);
    EXPECT_EQ(rawVoice->m_bLatched, s.latched);
  }
}

TEST(VynDocTest, DamagedFilesFailAndLeaveTheDocumentEmpty) {
  auto doc = NewDiagram(6, 4);
  AddAnd(*doc, {100, 100});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t keep;
  };
  const Case cases[] = {{"inside the block list", SaveDocumentToBytes(*doc), 60},
                        {"inside the header", OldFile(101), 30}};
  for (const Case& c : cases) {
    std::vector<uint8_t> cut(c.bytes.begin(), c.bytes.begin() + static_cast<long>(c.keep));
    CVynDoc back;
    const auto result = LoadDocumentFromBytes(back, cut);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.error.find("end of file at byte"), std::string::npos) << result.error;
    EXPECT_TRUE(back.m_listBlocks.empty());
  }
}

}  // namespace
}  // namespace nuvel
