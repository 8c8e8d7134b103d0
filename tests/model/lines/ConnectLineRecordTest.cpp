// The stored form of a line: its record at zoom 1 and at other zooms, the
// route record of the option pass, and finding the blocks on loading.

#include <gtest/gtest.h>

#include "model/lines/LineFixture.h"
#include "support/Bytes.h"

namespace nuvel::test {
namespace {

// Writes the line into an empty archive and returns the bytes it produced.
std::vector<uint8_t> Store(CConnectLineObj& line) {
  CArchive ar;
  line.Serialize(ar);
  return ar.TakeBuffer();
}

// At zoom 0.5 every point is divided by the zoom on writing, so (100,40) is stored as (200,80).
// Loading yields zoom 1 and finds both blocks by their stored identities through the document put
// in m_pContext, which is also kept as m_pDocument.
TEST(ConnectLineRecord, HalfZoomWritesDoubledPointsAndLoadsThemAtZoomOne) {
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);
  CBlockObj& b = doc.Add(101, 201);
  CConnectLineObj line = MakeLine(a, b, 2, {100, 40}, {150, 61});
  line.m_fZoom = 0.5f;

  const auto bytes = Store(line);
  EXPECT_EQ(Hex(bytes),
            "C8 00 00 00 50 00 00 00 2C 01 00 00 7A 00 00 00 "  // start, end doubled
            "C8 00 00 00 C9 00 00 00 00 00 00 00 02 00 00 00 "  // identities, pins
            "00 00 00 00 00 00 00 00 "                          // not numbered, number 0
            "04 00 "                                            // route count
            "C8 00 00 00 50 00 00 00 FA 00 00 00 50 00 00 00 "
            "FA 00 00 00 7A 00 00 00 2C 01 00 00 7A 00 00 00");

  CArchive in(bytes);
  in.m_pContext = &doc;
  CConnectLineObj loaded;
  loaded.Serialize(in);
  // The whole record must be consumed, with nothing left unread.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(loaded.m_pointStart, (CPoint{200, 80}));
  EXPECT_EQ(loaded.m_pointEnd, (CPoint{300, 122}));
  EXPECT_EQ(loaded.m_arrRoute[1], (CPoint{250, 80}));
  EXPECT_EQ(loaded.m_fZoom, 1.0f);
  EXPECT_EQ(loaded.m_pStartBlock, &a);
  EXPECT_EQ(loaded.m_pEndBlock, &b);
  EXPECT_EQ(loaded.m_pDocument, &doc);
}

TEST(ConnectLineRecord, ZoomOneAndThreeQuartersStoreAsExpected) {
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);
  CBlockObj& b = doc.Add(101, 201);
  CConnectLineObj line = MakeLine(a, b, 1, {75, 30}, {150, 75});
  // The record is 40 fixed bytes, a 2-byte route count and 8 bytes per route point; four points
  // make 74.
  EXPECT_EQ(Store(line).size(), 40u + 2u + 4u * 8u);

  // At zoom 0.75, (75,30) / 0.75 = (100,40) and (150,75) / 0.75 = (200,100). These come back even
  // when loading without a document.
  line.m_fZoom = 0.75f;
  const auto bytes = Store(line);
  CArchive in(bytes);
  CConnectLineObj loaded;
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_pointStart, (CPoint{100, 40}));
  EXPECT_EQ(loaded.m_pointEnd, (CPoint{200, 100}));
}

TEST(ConnectLineRecord, UnknownEndIdentityLeavesNoEndBlock) {
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);
  CBlockObj& b = doc.Add(101, 201);
  CConnectLineObj line = MakeLine(a, b, 1, {10, 10}, {90, 40});
  // No block has identity 555, so only the end lookup fails; the start block is still found.
  line.m_nEndMidRelay = 555;

  const auto bytes = Store(line);
  CArchive in(bytes);
  in.m_pContext = &doc;
  CConnectLineObj loaded;
  loaded.Serialize(in);
  EXPECT_EQ(loaded.m_pStartBlock, &a);
  EXPECT_EQ(loaded.m_pEndBlock, nullptr);
}

// The count is little-endian E8 03 = 1000, but only 16 bytes, two points, follow. Loading must
// throw CArchiveException instead of reading past the data.
TEST(ConnectLineRecord, RouteCountBeyondTheDataFailsWithoutReadingOn) {
  // A fixed part of 40 bytes, then a route that claims 1000 points.
  std::vector<uint8_t> bytes(40, 0);
  bytes.push_back(0xE8);
  bytes.push_back(0x03);
  bytes.resize(bytes.size() + 16, 0);
  CArchive in(bytes);
  CConnectLineObj loaded;
  EXPECT_THROW(loaded.Serialize(in), CArchiveException);
}

// The route record opens a 100-byte option part with the bytes 55 AA 55. A 4-byte value 2 then
// gives the cut mode, followed by a count of 8 and the tag points divided by the zoom.
TEST(ConnectLineRecord, RouteRecordCarriesModeAndScaledTags) {
  FakeDoc doc;
  CBlockObj& a = doc.Add(100, 200);
  CBlockObj& b = doc.Add(101, 201);
  CConnectLineObj line = MakeLine(a, b, 2, {100, 40}, {200, 40});
  line.m_fZoom = 0.5f;
  line.SetShowMode(CConnectLineObj::kCut);
  ASSERT_TRUE(line.HasTags());

  CArchive ar;
  line.SerializeRoute(ar);
  const auto bytes = ar.TakeBuffer();
  ASSERT_EQ(bytes.size(), 100u + 4u + 2u + 8u * 8u);
  EXPECT_EQ(bytes[0], 0x55);
  EXPECT_EQ(bytes[1], 0xAA);
  EXPECT_EQ(bytes[2], 0x55);
  EXPECT_EQ(bytes[3], 0x02);
  EXPECT_EQ(Hex(std::span(bytes).subspan(100, 6 + 16)),
            "02 00 00 00 08 00 C8 00 00 00 50 00 00 00 DC 00 00 00 50 00 00 00");

  CArchive in(bytes);
  CConnectLineObj loaded;
  loaded.SerializeRoute(in);
  EXPECT_EQ(loaded.m_nShowMode, CConnectLineObj::kCut);
  ASSERT_TRUE(loaded.HasTags());
  EXPECT_EQ(loaded.m_arrTags[1], (CPoint{220, 80}));  // (100 + 10) doubled
}

TEST(ConnectLineRecord, RouteRecordWithoutMarkerReadsOnlyTheOptionBytes) {
  // All bytes are AA, so the 55 AA 55 marker is absent. Only the 100 option bytes are read, and
  // the mode stays kPolyline.
  std::vector<uint8_t> bytes(100, 0xAA);
  bytes.push_back(0x02);  // would be a mode if the marker were there
  CArchive in(bytes);
  CConnectLineObj loaded;
  loaded.SerializeRoute(in);
  EXPECT_EQ(in.Remaining(), 1u);
  EXPECT_EQ(loaded.m_nShowMode, CConnectLineObj::kPolyline);
}

}  // namespace
}  // namespace nuvel::test
