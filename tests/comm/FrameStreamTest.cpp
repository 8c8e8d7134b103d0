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

std::vector<uint8_t> Bytes(std::initializer_list<std::span<const uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (auto p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A valid 25-byte frame behind 0x0A: the controller's shifted reply.
std::vector<uint8_t> Shifted(int station) {
  std::vector<uint8_t> bytes = {0x0A, 0xAA, static_cast<uint8_t>(station), 253};
  bytes.resize(25, 0);
  bytes.push_back(Checksum(std::span<const uint8_t>(bytes.data() + 1, 24)));
  return bytes;
}

// The candidates handed to the engine, damaged ones included: the engine
// repeats at once on a damaged one instead of waiting a second, and its own
// check takes a frame led by 0x0A.
TEST(FrameStream, CandidatesGoToTheEngineWhichChecksThem) {
  const Frame good = MakeFrame(0, 253, {}, 0x20);
  Frame bad = MakeFrame(0, 253, {}, 0x34);
  bad[7] ^= 0x10;
  Frame badWithStart = bad;  // a 0xAA inside the damaged frame
  badWithStart[10] = 0xAA;
  const std::vector<uint8_t> shifted = Shifted(40);
  const std::vector<uint8_t> noise = {0x13, 0xAA, 0x55};
  const std::vector<uint8_t> strayLineFeed = {0x0A};
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> handed;  // in order; then nothing more for now
  };
  const std::vector<Case> cases = {
      {"damaged frame alone", Bytes({bad}), {Bytes({bad})}},
      {"damaged then good", Bytes({bad, good}), {Bytes({good})}},
      {"good then damaged", Bytes({good, bad}), {Bytes({good}), Bytes({bad})}},
      {"0x0A and a 25-byte frame", shifted, {shifted}},
      {"stray 0x0A before a whole frame", Bytes({strayLineFeed, good}), {Bytes({good})}},
      {"noise with a start byte, then a frame", Bytes({noise, good}), {Bytes({good})}},
      {"damaged with a start byte inside, its frame not complete", Bytes({badWithStart}), {}},
  };
  for (const Case& c : cases) {
    CFrameStream s;
    s.Feed(c.bytes);
    for (const auto& expected : c.handed) {
      const auto frame = s.Next();
      ASSERT_TRUE(frame) << c.name;
      EXPECT_EQ(std::vector<uint8_t>(frame->begin(), frame->end()), expected) << c.name;
    }
    EXPECT_FALSE(s.Next()) << c.name;
  }
}

// A damaged frame with a start byte inside waits for more bytes; when the
// repeated reply arrives, the damaged bytes turn out to be noise.
TEST(FrameStream, WaitingCandidateGivesWayToTheRepeatedReply) {
  Frame bad = MakeFrame(0, 253, {}, 0x34);
  bad[10] = 0xAA;
  const Frame good = MakeFrame(0, 253, {}, 0x34);
  CFrameStream s;
  s.Feed(bad);
  EXPECT_FALSE(s.Next());
  s.Feed(good);
  EXPECT_EQ(s.Next(), good);
  EXPECT_FALSE(s.Next());
}

}  // namespace
}  // namespace nuvel::comm
