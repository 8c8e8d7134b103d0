// Base block behaviour that every class shares: the record at other zooms,
// size snapping, pin hits and the option pass.

#include <gtest/gtest.h>

#include "model/BlockObj.h"
#include "model/blocks/BlockTestSupport.h"
#include "support/Bytes.h"

namespace nuvel::test {
namespace {

TEST(BlockBase, RecordHoldsPositionAtZoomOneAndSizeAsIs) {
  CBlockObj gate(300);
  gate.m_nNoBlock = 100;
  gate.m_pointLeftTop = {150, 301};
  gate.m_pointAnchor = {7, 8};
  gate.m_nWidth = 52;
  gate.m_nHeight = 75;
  // With zoom 1.5 the record is expected to hold the position converted back to zoom one, while
  // width and height go in as stored.
  gate.m_fZoom = 1.5f;
  const std::vector<uint8_t> rec = RecordOf(gate);
  EXPECT_EQ(Hex(std::span(rec).first(28)),
            "2C 01 00 00 64 00 00 00 C8 00 00 00 07 00 00 00 08 00 00 00 "
            "34 00 00 00 4B 00 00 00");
}

TEST(BlockBase, SizeSnapsWithinFivePixels) {
  CBlockObj gate(300);
  gate.m_pointLeftTop = {100, 200};
  gate.m_nWidth = 39;
  gate.m_nHeight = 46;
  // A point far from the block misses, but the call still snaps the size: 39 is within five pixels
  // of 35, and 46 is within five of 50.
  EXPECT_EQ(gate.HitTest({0, 0}), -1);
  EXPECT_EQ(gate.m_nWidth, 35);
  EXPECT_EQ(gate.m_nHeight, 50);
  gate.m_nWidth = 41;
  gate.m_nHeight = 56;
  // 41 and 56 lie six pixels from 35 and 50, so the body rectangle keeps them.
  EXPECT_EQ(gate.GetBodyRect(), CRect(100, 200, 141, 256));
}

TEST(BlockBase, AbsentPinsAreNotHit) {
  CBlockObj notGate(302);  // pins 0 and 2 only
  Place(notGate);
  EXPECT_EQ(notGate.HitTest({96, 211}), -1);  // top pin position
  EXPECT_EQ(notGate.HitTest({96, 236}), -1);  // bottom pin position
  // Pins 1 and 3 are absent on this type, so their spots miss, while pins 2 and 0 on the two sides
  // are hit.
  EXPECT_EQ(notGate.HitTest({96, 224}), 2);
  EXPECT_EQ(notGate.HitTest({137, 224}), 0);
  EXPECT_EQ(notGate.HitTest({110, 210}), CBlockObj::kBodyHit);
}

TEST(BlockBase, OptionPassWithoutFlags) {
  CBlockObj gate(300);
  gate.m_byOption[1] = 0xAA;
  gate.m_bLinesShown = 0;
  // The option area is 100 bytes, and loading it consumes exactly those bytes.
  EXPECT_EQ(OptionsOf(gate).size(), 100u);
  // Loading such an area reads no flags: lines stay as they were.
  const std::vector<uint8_t> bytes = OptionsOf(gate);
  CBlockObj loaded;
  CArchive in(bytes);
  loaded.SerializeOptions(in);
  EXPECT_EQ(in.Remaining(), 0u);
  // A freshly constructed block has lines shown, and loading the area leaves that flag alone.
  EXPECT_EQ(loaded.m_bLinesShown, 1);
}

TEST(BlockBase, ConstructorDefaults) {
  CBlockObj loaded;
  EXPECT_EQ(loaded.m_nPinLink, (std::array<int32_t, 4>{23, 23, 23, 23}));
  EXPECT_EQ(loaded.m_bPinUsed, (std::array<int32_t, 4>{}));
  EXPECT_EQ(loaded.m_bShowParam, 0);
  EXPECT_EQ(loaded.m_byOption[0], 0x55);
  EXPECT_EQ(loaded.m_byOption[1], 0x55);
  EXPECT_EQ(loaded.m_byOption[99], 0xAA);
  CBlockObj typed(403);
  // Constructing with type 403 sets pin 0's link to 0, marks pins 0, 1 and 3 as used, and turns
  // parameter display on.
  EXPECT_EQ(typed.m_nPinLink, (std::array<int32_t, 4>{0, 23, 23, 23}));
  EXPECT_EQ(typed.m_bPinUsed, (std::array<int32_t, 4>{1, 1, 0, 1}));
  EXPECT_EQ(typed.m_bShowParam, 1);
}

}  // namespace
}  // namespace nuvel::test
