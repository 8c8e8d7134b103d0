// Reading animation clips, decoding their frames, and playing them: frame
// by frame over time, looping, with the first pixel's colour transparent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/WholeFile.h"
#include "fixtures/SampleClips.h"
#include "model/AviClip.h"
#include "model/AviPlayer.h"

namespace nuvel::test {
namespace {

using clips::BuildClip;
using clips::CClipPlan;

constexpr uint32_t kOpaque = 0xFF000000;

CAviClip Parsed(const CClipPlan& plan) {
  CAviClip clip;
  EXPECT_EQ(clip.Parse(BuildClip(plan)), AviError::none);
  return clip;
}

// Every frame decoded in order from the clip's background.
std::vector<std::vector<uint32_t>> DecodeAll(const CAviClip& clip) {
  std::vector<uint32_t> pixels(static_cast<size_t>(clip.Width() * clip.Height()),
                               clip.Background());
  std::vector<std::vector<uint32_t>> frames;
  for (size_t i = 0; i < clip.FrameCount(); ++i) {
    EXPECT_EQ(clip.DecodeFrame(i, pixels), AviError::none) << "frame " << i;
    frames.push_back(pixels);
  }
  return frames;
}

size_t Find(const std::vector<uint8_t>& bytes, const char* id) {
  const auto at = std::search(bytes.begin(), bytes.end(), id, id + 4);
  EXPECT_NE(at, bytes.end()) << id;
  return static_cast<size_t>(at - bytes.begin());
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(AviClip, HeadersOfEveryKindOfClip) {
  CClipPlan sound = clips::EightBit();
  sound.soundFirst = true;  // the video is stream 1: frames "01dc", sound chunks passed over
  sound.recordLists = true;
  CClipPlan rle4 = clips::RunLength();
  rle4.compression = 2;
  rle4.bitCount = 4;
  struct Case {
    const char* name;
    CClipPlan plan;
    int32_t width, height;
    bool topDown;
    int bits;
    uint32_t compression;
    size_t frames;
    uint32_t micros;
  };
  const Case cases[] = {
      {"8-bit", clips::EightBit(), 3, 2, false, 8, 0, 3, 100000},
      {"24-bit top-down", clips::TwentyFourBit(), 2, 2, true, 24, 0, 2, 40000},
      {"RLE8", clips::RunLength(), 4, 3, false, 8, 1, 3, 50000},
      {"RLE4", rle4, 4, 3, false, 4, 2, 3, 50000},
      {"sound first, rec lists", sound, 3, 2, false, 8, 0, 3, 100000},
      {"the sample fan", clips::Fan(), 32, 32, false, 8, 1, 8, 80000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CAviClip clip = Parsed(c.plan);
    EXPECT_EQ(clip.Width(), c.width);
    EXPECT_EQ(clip.Height(), c.height);
    EXPECT_EQ(clip.IsTopDown(), c.topDown);
    EXPECT_EQ(clip.BitCount(), c.bits);
    EXPECT_EQ(clip.Compression(), c.compression);
    EXPECT_EQ(clip.FrameCount(), c.frames);
    EXPECT_EQ(clip.HeaderFrameCount(), c.frames);
    EXPECT_EQ(clip.MicrosPerFrame(), c.micros);
  }
}

TEST(AviClip, TheSampleClipIsWhatItsBuilderMakes) {
  std::vector<uint8_t> file;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(std::string(NUVEL_FIXTURES) + "/fan.avi", file, error)) << error;
  EXPECT_EQ(file, BuildClip(clips::Fan())) << "run nuvel_make_fixtures again";
}

TEST(AviClip, FramePeriodFallsBackToTheStreamRate) {
  // No period in the main header: the stream's 1/10 s; far too short: 1 ms.
  CClipPlan plan = clips::EightBit();
  plan.microsPerFrame = 0;
  EXPECT_EQ(Parsed(plan).MicrosPerFrame(), 100000u);
  plan.microsPerFrame = 3;
  EXPECT_EQ(Parsed(plan).MicrosPerFrame(), 1000u);
}

TEST(AviClip, UncompressedFramesBottomUpAndTopDown) {
  const uint32_t bg = kOpaque | 0x102030, red = kOpaque | 0xFF0000, green = kOpaque | 0x00FF00,
                 blue = kOpaque | 0x0000FF, white = kOpaque | 0xFFFFFF;
  // 8 bits, stored bottom row first: the top row is 0 1 2, the bottom 3 f f.
  const auto eight = DecodeAll(Parsed(clips::EightBit()));
  ASSERT_EQ(eight.size(), 3u);
  EXPECT_EQ(eight[0], (std::vector<uint32_t>{bg, red, green, blue, bg, bg}));
  EXPECT_EQ(eight[2], (std::vector<uint32_t>{bg, red, green, blue, green, green}));
  // 24 bits, stored top row first; the second frame swaps the rows.
  const auto rgb = DecodeAll(Parsed(clips::TwentyFourBit()));
  ASSERT_EQ(rgb.size(), 2u);
  EXPECT_EQ(rgb[0], (std::vector<uint32_t>{red, green, blue, white}));
  EXPECT_EQ(rgb[1], (std::vector<uint32_t>{blue, white, red, green}));
}

TEST(AviClip, SixteenThirtyTwoAndFourBitPixels) {
  struct Case {
    const char* name;
    uint16_t bits;
    std::vector<uint8_t> frame;  // one row of two pixels, padded
    std::vector<uint32_t> pixels;
  };
  const Case cases[] = {
      // 5-5-5: 0x7C00 full red, 0x03E0 full green.
      {"16", 16, {0x00, 0x7C, 0xE0, 0x03}, {kOpaque | 0xFF0000, kOpaque | 0x00FF00}},
      // Blue, green, red, unused: the unused byte never makes a pixel transparent.
      {"32", 32, {1, 2, 3, 0, 4, 5, 6, 0x80}, {kOpaque | 0x030201, kOpaque | 0x060504}},
      // Two palette indices in one byte, the left one in the high nibble.
      {"4", 4, {0x21, 0, 0, 0}, {kOpaque | 0x00FF00, kOpaque | 0xFF0000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CClipPlan plan;
    plan.width = 2;
    plan.height = 1;
    plan.bitCount = c.bits;
    if (c.bits == 4) plan.palette = {0, 0xFF0000, 0x00FF00};
    plan.frames = {c.frame};
    EXPECT_EQ(DecodeAll(Parsed(plan)).front(), c.pixels);
  }
}

TEST(AviClip, RunLengthEscapesKeepWhatTheyPassOver) {
  const uint32_t gray = kOpaque | 0x808080, red = kOpaque | 0xFF0000, green = kOpaque | 0x00FF00,
                 blue = kOpaque | 0x0000FF;
  const auto frames = DecodeAll(Parsed(clips::RunLength()));
  ASSERT_EQ(frames.size(), 3u);
  // Top row 1 2 2 1, the two rows below all 1.
  const std::vector<uint32_t> first = {gray, red,  red,  gray, gray, gray,
                                       gray, gray, gray, gray, gray, gray};
  EXPECT_EQ(frames[0], first);
  // A delta to x 1 of the middle row, an absolute run 3 4 3 there; the rest
  // is the frame before.
  std::vector<uint32_t> second = first;
  second[5] = green;
  second[6] = blue;
  second[7] = green;
  EXPECT_EQ(frames[1], second);
  EXPECT_EQ(frames[2], second) << "an empty frame repeats the one before";

  // RLE4: a run of alternating nibbles, an absolute run of three (padded),
  // a run leaving the picture on the right (cut), and no end mark.
  CClipPlan rle4;
  rle4.width = 6;
  rle4.height = 2;
  rle4.bitCount = 4;
  rle4.compression = 2;
  rle4.palette = {0, 0x000001, 0x000002, 0x000003, 0x000004, 0x000005};
  rle4.frames = {{3, 0x12, 0, 3, 0x34, 0x50, 0, 0, 9, 0x55}};
  std::vector<uint32_t> want(12, kOpaque);
  for (size_t x = 0; x < 6; ++x) {
    want[x] = kOpaque | 5;  // top row: the cut run
    want[6 + x] = kOpaque | std::vector<uint32_t>{1, 2, 1, 3, 4, 5}[x];
  }
  EXPECT_EQ(DecodeAll(Parsed(rle4)).front(), want);
}

TEST(AviClip, DamagedClipsAreRefusedWithTheirReason) {
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    AviError error;
  };
  std::vector<Case> cases;
  const auto patched = [](CClipPlan plan, const char* id, size_t offset, uint32_t value) {
    std::vector<uint8_t> bytes = BuildClip(plan);
    Put32(bytes, Find(bytes, id) + offset, value);
    return bytes;
  };
  cases.push_back({"empty", {}, AviError::notAvi});
  cases.push_back(
      {"a bitmap", std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, AviError::notAvi});
  std::vector<uint8_t> wave = BuildClip(clips::EightBit());
  std::memcpy(&wave[8], "WAVE", 4);
  cases.push_back({"a RIFF of sound", wave, AviError::notAvi});
  cases.push_back({"main header size beyond its list",
                   patched(clips::EightBit(), "avih", 4, 0xFFFFFFF0), AviError::damaged});
  cases.push_back(
      {"main header of 8 bytes", patched(clips::EightBit(), "avih", 4, 8), AviError::damaged});
  cases.push_back(
      {"info header of 12 bytes", patched(clips::EightBit(), "strf", 8, 12), AviError::damaged});
  cases.push_back({"info header larger than the format", patched(clips::EightBit(), "strf", 8, 400),
                   AviError::damaged});
  cases.push_back({"width 0", patched(clips::EightBit(), "strf", 12, 0), AviError::damaged});
  cases.push_back({"height 0", patched(clips::EightBit(), "strf", 16, 0), AviError::damaged});
  cases.push_back(
      {"width 100000", patched(clips::EightBit(), "strf", 12, 100000), AviError::tooLarge});
  cases.push_back(
      {"height -2^31", patched(clips::EightBit(), "strf", 16, 0x80000000), AviError::damaged});
  cases.push_back(
      {"height 2^31 - 1", patched(clips::EightBit(), "strf", 16, 0x7FFFFFFF), AviError::tooLarge});
  cases.push_back(
      {"a codec", patched(clips::TwentyFourBit(), "strf", 24, 0x64697663), AviError::codec});
  cases.push_back(
      {"RLE8 of 24-bit pixels", patched(clips::TwentyFourBit(), "strf", 24, 1), AviError::codec});
  cases.push_back({"bit fields", patched(clips::TwentyFourBit(), "strf", 24, 3), AviError::codec});
  CClipPlan topDownRle = clips::RunLength();
  topDownRle.height = -3;
  cases.push_back({"RLE stored top row first", BuildClip(topDownRle), AviError::damaged});
  cases.push_back(
      {"a text stream only", patched(clips::EightBit(), "vids", 0, 0x73747874), AviError::noVideo});
  CClipPlan none = clips::EightBit();
  none.frames.clear();
  cases.push_back({"no frames", BuildClip(none), AviError::noFrames});
  CClipPlan shortFrame = clips::EightBit();
  shortFrame.frames[1].resize(7);
  cases.push_back({"a frame a byte short", BuildClip(shortFrame), AviError::damaged});
  cases.push_back({"a frame size beyond the file", patched(clips::EightBit(), "00dc", 4, 1u << 30),
                   AviError::damaged});
  // Cut anywhere before the last frame chunk has ended.
  for (const CClipPlan& plan : {clips::EightBit(), clips::RunLength()}) {
    std::vector<size_t> starts;
    const std::vector<uint8_t> whole = BuildClip(plan, &starts);
    for (const size_t start : starts) {
      for (const size_t into : {size_t{0}, size_t{4}, size_t{9}}) {
        if (start + into >= whole.size()) continue;
        cases.push_back({"cut at " + std::to_string(start + into),
                         std::vector<uint8_t>(whole.begin(), whole.begin() + start + into),
                         AviError::none});  // some error; which one depends on the cut
      }
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CAviClip clip;
    const AviError error = clip.Parse(c.bytes);
    if (c.error == AviError::none) {
      EXPECT_NE(error, AviError::none);
    } else {
      EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(clip.FrameCount(), 0u);
    EXPECT_EQ(clip.Width(), 0);
  }
}

TEST(AviClip, DamagedRunLengthFramesAreFoundWhenPlayingStarts) {
  struct Case {
    const char* name;
    std::vector<uint8_t> frame;
  };
  const Case cases[] = {
      {"absolute run past the data", {0, 5, 1, 2}},
      {"delta without its offsets", {0, 2, 1}},
      {"half a pair", {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CClipPlan plan = clips::RunLength();
    plan.frames.push_back(c.frame);  // the last frame is damaged
    CAviPlayer player(Parsed(plan));
    EXPECT_EQ(player.Start(), AviError::damaged);
    EXPECT_TRUE(player.Picture().empty());
    EXPECT_FALSE(player.Advance(1000000));
  }
  // Runs and deltas leaving the picture are cut, not damage.
  CClipPlan outside = clips::RunLength();
  outside.frames = {{255, 1, 0, 2, 200, 200, 3, 2, 0, 0}};
  CAviPlayer player(Parsed(outside));
  EXPECT_EQ(player.Start(), AviError::none);
}

TEST(AviFrameAt, FrameChoiceOverTime) {
  struct Case {
    uint64_t playedUs;
    uint32_t micros;
    size_t frames;
    size_t frame;
  };
  const Case cases[] = {
      {0, 100000, 3, 0},      {99999, 100000, 3, 0},
      {100000, 100000, 3, 1}, {299999, 100000, 3, 2},
      {300000, 100000, 3, 0}, {1000000, 100000, 3, 1},
      {5, 100000, 1, 0},      {UINT64_MAX, 1000, 7, (UINT64_MAX / 1000) % 7},
      {500, 0, 3, 0},         {500, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AviFrameAt(c.playedUs, c.micros, c.frames), c.frame)
        << c.playedUs << " us at " << c.micros << " us per frame, " << c.frames << " frames";
  }
}

TEST(AviPlayer, StepsByItsPeriodAndLoopsFromAFreshStart) {
  CAviPlayer player(Parsed(clips::RunLength()));  // 3 frames of 50 ms
  ASSERT_EQ(player.Start(), AviError::none);
  const auto frames = DecodeAll(player.Clip());
  const std::vector<uint32_t> shown0(player.Pixels().begin(), player.Pixels().end());
  EXPECT_EQ(shown0, frames[0]);
  EXPECT_FALSE(player.Advance(49999));
  EXPECT_EQ(player.Frame(), 0u);
  EXPECT_TRUE(player.Advance(1));
  EXPECT_EQ(player.Frame(), 1u);
  EXPECT_EQ(std::vector<uint32_t>(player.Pixels().begin(), player.Pixels().end()), frames[1]);
  // 100 ms more: past the third frame and round to the first again, which
  // is drawn afresh, not over the frame before.
  EXPECT_TRUE(player.Advance(100000));
  EXPECT_EQ(player.Frame(), 0u);
  EXPECT_EQ(std::vector<uint32_t>(player.Pixels().begin(), player.Pixels().end()), frames[0]);
  // A late tick jumps straight to the frame due; whole rounds change nothing.
  EXPECT_TRUE(player.Advance(150000 * 1000 + 100000));
  EXPECT_EQ(player.Frame(), 2u);
  EXPECT_EQ(std::vector<uint32_t>(player.Pixels().begin(), player.Pixels().end()), frames[2]);
  EXPECT_FALSE(player.Advance(UINT64_MAX - UINT64_MAX % 150000));
}

TEST(AviPlayer, PictureIsTransparentWhereTheFirstPixelsColourShows) {
  // The fan's top-left pixel is teal background; its hub is dark grey.
  CAviPlayer player(Parsed(clips::Fan()));
  ASSERT_EQ(player.Start(), AviError::none);
  EXPECT_EQ(player.TransparentColor(), kOpaque | 0x008080);
  const std::vector<uint8_t>& bmp = player.Picture();
  ASSERT_EQ(bmp.size(), 14u + 108u + 32u * 32u * 4u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  const auto pixel = [&](size_t x, size_t y) {
    const size_t at = 14 + 108 + (y * 32 + x) * 4;  // stored top row first
    return static_cast<uint32_t>(bmp[at] | (bmp[at + 1] << 8) | (bmp[at + 2] << 16) |
                                 (static_cast<uint32_t>(bmp[at + 3]) << 24));
  };
  EXPECT_EQ(pixel(0, 0), 0u);
  EXPECT_EQ(pixel(31, 31), 0u);
  EXPECT_EQ(pixel(16, 16), kOpaque | 0x303030);
  // Every frame keeps the one transparent colour.
  player.Advance(80000 * 3);
  EXPECT_EQ(player.Frame(), 3u);
  EXPECT_EQ(pixel(0, 31), 0u);
}

}  // namespace
}  // namespace nuvel::test
