#include <gtest/gtest.h>

#include "comm/FrameStream.h"

namespace nuvel::comm {
namespace {

TEST(FrameStream, FramesArriveInPiecesAndAfterNoise) {
  CFrameStream s;
  const Frame a = MakeFrame(1, 2, {}, 0);
  const Frame b = MakeFrame(1, 14, std::vector<uint8_t>{0xAA, 0xAA}, 0x1600);
  std::vector<uint8_t> bytes = {0x00, 0x13, 0xAA, 0x55};  // noise and a false start
  bytes.insert(bytes.end(), a.begin(), a.end());
  bytes.insert(bytes.end(), b.begin(), b.end());
  s.Feed(std::span<const uint8_t>(bytes.data(), 10));
  EXPECT_FALSE(s.Next());
  s.Feed(std::span<const uint8_t>(bytes.data() + 10, bytes.size() - 10));
  EXPECT_EQ(s.Next(), a);
  EXPECT_EQ(s.Next(), b);
  EXPECT_FALSE(s.Next());
  EXPECT_EQ(s.Buffered(), 0u);
  EXPECT_EQ(s.Discarded(), 4);
}

TEST(FrameStream, DamagedFrameIsSkipped) {
  CFrameStream s;
  Frame bad = MakeFrame(1, 2, {}, 0);
  bad[10] = 0x01;
  const Frame good = MakeFrame(1, 12, {}, 0);
  s.Feed(bad);
  s.Feed(good);
  EXPECT_EQ(s.Next(), good);
  EXPECT_FALSE(s.Next());
}

}  // namespace
}  // namespace nuvel::comm
