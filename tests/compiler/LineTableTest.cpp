/*
 * Checks `BuildLineTable`, which packs a diagram's connection lines into bytes. It fills two-byte
 * terminal position slots and one record per live line, with label lines first and deleted lines
 * left out. A record's length depends on route point count and display mode, and a record that
 * would overflow the table is dropped whole while later shorter ones still go in. The last test
 * checks `LineTableDump` text and its GBK encoding.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CompilerFixtures.h"
#include "compiler/LineTable.h"
#include "support/Bytes.h"

namespace nuvel {
namespace {

using test::AddBlock;
using test::Hex;

// Adds a line linked both by block pointer and by mid relay number. The returned pointer is owned
// by `doc`.
CConnectLineObj* AddLine(CVynDoc& doc, CBlockObj& from, int fromPin, CBlockObj& to, int toPin,
                         std::vector<CPoint> route, int mode = 0) {
  auto line = std::make_unique<CConnectLineObj>();
  line->m_pStartBlock = &from;
  line->m_nStartMidRelay = from.m_nMidRelay;
  line->m_nPinStartBlock = fromPin;
  line->m_pEndBlock = &to;
  line->m_nEndMidRelay = to.m_nMidRelay;
  line->m_nPinEndBlock = toPin;
  line->m_arrRoute = std::move(route);
  line->m_nShowMode = mode;
  auto* raw = line.get();
  doc.AddLine(std::move(line));
  return raw;
}

// Point i has x = 0x100·(i+1) + i, so its high byte is i+1 and its low byte is i, with y = 0x200 +
// i. For example, the second point is (0x201, 0x201), which the dump shows as x = 513.
std::vector<CPoint> Route(int points) {
  std::vector<CPoint> r;
  for (int i = 0; i < points; ++i) r.push_back({0x100 * (i + 1) + i, 0x200 + i});
  return r;
}

TEST(LineTable, TerminalPositionSlots) {
  auto doc = test::NewDiagram();
  test::Terminal(*doc, 21)->m_pointLeftTop.y = 0x0123;  // I12: slot 11
  test::Terminal(*doc, 50)->m_pointLeftTop.y = 0x0456;  // Q1: slot 12
  test::Terminal(*doc, 57)->m_bDeleted = 1;             // Q8: left 0
  const CLineTable table = BuildLineTable(*doc);
  // Slots are two bytes each, high byte first. Slot 11 sits at offset 22 and slot 12 at offset 24.
  EXPECT_EQ(Hex(std::span(table.byPositions).subspan(22, 4)), "01 23 04 56");
  // Q8 is slot 19, at offset 38. A deleted terminal leaves its slot zero.
  EXPECT_EQ(Hex(std::span(table.byPositions).subspan(38, 2)), "00 00");
}

TEST(LineTable, RecordsByKindWithLabelLinesFirst) {
  auto doc = test::NewDiagram();
  auto* i1 = test::Terminal(*doc, 10);                     // number 10 = 0x0A
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);  // number 100 = 0x64
  auto* b2 = AddBlock(*doc, types::kOr, {1, 2, 23}, 14);   // 0x65
  struct Case {
    const char* name;
    std::function<void()> add;
    const char* record;
  };
  // Two or three points give a 5-byte record, and four or five give a 7-byte record carrying the
  // second point's x (02 01). Six or seven points add the third point's y (02 02) and the fourth
  // point's x (04 03). Extra points beyond these counts are not written.
  const Case cases[] = {
      {"2 points", [&] { AddLine(*doc, *i1, 0, *b1, 1, Route(2)); }, "02 0A 00 64 01"},
      {"3 points", [&] { AddLine(*doc, *i1, 0, *b1, 1, Route(3)); }, "02 0A 00 64 01"},
      {"4 points", [&] { AddLine(*doc, *b1, 0, *b2, 2, Route(4)); }, "04 02 01 64 00 65 02"},
      {"5 points: as 4", [&] { AddLine(*doc, *b1, 0, *b2, 2, Route(5)); }, "04 02 01 64 00 65 02"},
      {"6 points", [&] { AddLine(*doc, *b1, 0, *b2, 3, Route(6)); },
       "06 02 01 02 02 04 03 64 00 65 03"},
      {"7 points: as 6", [&] { AddLine(*doc, *b1, 0, *b2, 3, Route(7)); },
       "06 02 01 02 02 04 03 64 00 65 03"},
      {"label display", [&] { AddLine(*doc, *b1, 0, *b2, 1, Route(4), 1); }, "10 64 00 65 01"},
      {"cut line with tags",
       [&] {
         auto* l = AddLine(*doc, *b1, 0, *b2, 1, Route(4), 2);
         l->m_arrTags = Route(8);
       },
       "28 02 01 02 02 04 03 07 06 02 05 05 04 64 00 65 01"},
      {"label line, 4 points",
       [&] {
         test::AddLabelLine(*doc, *b1, 0, 9, {0x300, 0x250});
       },
       "34 01 DF 02 50 03 00 09 64 00"},
      {"label line, 2 points",
       [&] {
         auto* l = test::AddLabelLine(*doc, *b2, 1, 9, {0x300, 0x250});
         l->m_arrRoute = {{1, 1}, {0x0310, 0x250}};
       },
       "32 03 10 09 65 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is cleared for each case, so the table holds only that case's line.
    doc->m_listLines.clear();
    c.add();
    const CLineTable table = BuildLineTable(*doc);
    EXPECT_EQ(Hex(table.byRecords), c.record);
  }

  // Order and counts: label lines first, deleted lines left out.
  doc->m_listLines.clear();
  AddLine(*doc, *i1, 0, *b1, 1, Route(2));
  AddLine(*doc, *i1, 0, *b1, 2, Route(2))->m_bDeleted = 1;
  test::AddLabelLine(*doc, *b1, 0, 9, {0x300, 0x250});
  const CLineTable table = BuildLineTable(*doc);
  // The label line comes first although it was added last. The deleted line has no record.
  EXPECT_EQ(Hex(table.byRecords), "34 01 DF 02 50 03 00 09 64 00 02 0A 00 64 01");
  EXPECT_EQ(table.nLabelled, 1);
  EXPECT_EQ(table.nLines, 1);
}

TEST(LineTable, RecordsThatDoNotFitAreLeftOutWhole) {
  auto doc = test::NewDiagram();
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  auto* b2 = AddBlock(*doc, types::kOr, {1, 2, 23}, 14);
  // 1090 records of 11 bytes fit and the 1091st does not, so the table holds between 11,995 and
  // 12,000 bytes. The 5-byte line added afterwards still goes in.
  for (int i = 0; i < 1100; ++i) AddLine(*doc, *b1, 0, *b2, 1, Route(6));  // 11 bytes each
  AddLine(*doc, *b1, 0, *b2, 1, Route(2));                                 // 5 bytes still fit
  const CLineTable table = BuildLineTable(*doc);
  EXPECT_EQ(table.nLines, 1091);
  // 1090 × 11 + 5 = 11,995 bytes.
  EXPECT_EQ(table.byRecords.size(), 1090u * 11 + 5);
}

TEST(LineTable, DumpIsSimplifiedChineseInGbk) {
  auto doc = test::NewDiagram();
  auto* b1 = AddBlock(*doc, types::kAnd, {1, 2, 23}, 13);
  AddLine(*doc, *test::Terminal(*doc, 10), 0, *b1, 1, Route(4));
  const CLineTable table = BuildLineTable(*doc);
  const std::string dump = LineTableDump(table, *doc);
  // The 7 bytes are the single 4-point record.
  EXPECT_EQ(dump.rfind("线条总数 标注:[0] 完整[ 1 ],共占字节数[ 7 ]   具体数据如下:\r\n", 0), 0u);
  EXPECT_NE(dump.find("\r\n头字节[  4 ]\r\n"), std::string::npos);
  EXPECT_NE(dump.find(" 高字节[ 2],低字节[ 1] ==>>[2点x=513]"), std::string::npos);
  EXPECT_NE(dump.find("起始块[10] I1 引脚[0]"), std::string::npos);
  EXPECT_NE(dump.find("终止块[100] B1 引脚[1]"), std::string::npos);
  EXPECT_EQ(dump.substr(dump.size() - 34), "m_Lablelinecount=0  m_linecount=1 ");

  // `ToGbk` returns an empty optional when conversion fails. Each of the four leading characters
  // takes two bytes.
  const auto gbk = ToGbk(dump);
  ASSERT_TRUE(gbk);
  const std::vector<uint8_t> head(gbk->begin(), gbk->begin() + 8);
  EXPECT_EQ(Hex(head), "CF DF CC F5 D7 DC CA FD");  // 线条总数
}

}  // namespace
}  // namespace nuvel
