/*
 * Keeps one clip's current decoded frame and a bitmap-file copy of it. Start must run first: it
 * decodes every frame once to find damage, shows frame 0 and takes its top-left pixel as the
 * transparent colour. Advance turns elapsed time into a frame index through AviFrameAt. When that
 * index changes, ShowFrame decodes forward from a suitable frame and MakePicture rebuilds the
 * bitmap bytes.
 */
#include "model/AviPlayer.h"

#include <algorithm>

namespace nuvel {

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 108;  // with colour masks, alpha among them
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kRgbMask = 0x00FFFFFF;

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  // Writes little-endian, the byte order of bitmap headers.
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

size_t AviFrameAt(uint64_t playedUs, uint32_t microsPerFrame, size_t frames) {
  if (frames == 0 || microsPerFrame == 0) return 0;
  // E.g. 250,000 µs played at 100,000 µs a frame over 2 frames: 2 % 2 gives frame 0.
  return static_cast<size_t>((playedUs / microsPerFrame) % frames);
}

AviError CAviPlayer::Start() {
  m_bStarted = false;
  m_picture.clear();
  if (m_clip.FrameCount() == 0) return AviError::noFrames;
  // Multiplied as size_t so the product cannot overflow int.
  const size_t count = static_cast<size_t>(m_clip.Width()) * static_cast<size_t>(m_clip.Height());
  m_pixels.assign(count, m_clip.Background());
  if (m_clip.IsRunLength()) {
    // Uncompressed frames were measured when the clip was read; run-length
    // frames show their damage only when decoded.
    for (size_t i = 0; i < m_clip.FrameCount(); ++i) {
      if (const AviError e = m_clip.DecodeFrame(i, m_pixels); e != AviError::none) {
        m_pixels.clear();
        return e;
      }
    }
    // The check pass left the last frame in the pixels, so play restarts from the background.
    std::fill(m_pixels.begin(), m_pixels.end(), m_clip.Background());
  }
  (void)m_clip.DecodeFrame(0, m_pixels);
  m_clrTransparent = m_pixels.front();
  m_nFrame = 0;
  m_nPlayedUs = 0;
  m_bStarted = true;
  MakePicture();
  return AviError::none;
}

bool CAviPlayer::Advance(uint64_t elapsedUs) {
  if (!m_bStarted) return false;
  // Reducing the elapsed time by one round first keeps the sum below two rounds; e.g. round
  // 1,000,000, played 900,000, elapsed 2,300,000: 900,000 + 300,000 = 1,200,000, which gives
  // 200,000.
  const uint64_t round = uint64_t{m_clip.MicrosPerFrame()} * m_clip.FrameCount();
  m_nPlayedUs = (m_nPlayedUs + elapsedUs % round) % round;
  const size_t frame = AviFrameAt(m_nPlayedUs, m_clip.MicrosPerFrame(), m_clip.FrameCount());
  if (frame == m_nFrame) return false;
  ShowFrame(frame);
  return true;
}

void CAviPlayer::ShowFrame(size_t frame) {
  // Frames build on the one before, so they are decoded in order from the
  // last frame that covers the whole picture by itself, or from the start.
  size_t from = frame;
  while (from > 0 && !m_clip.IsWholeFrame(from)) --from;
  // Moving forward, the pixels already hold the current frame, so decoding resumes just after it,
  // or at a later whole frame if there is one.
  if (frame > m_nFrame) {
    from = std::max(from, m_nFrame + 1);
  } else if (!m_clip.IsWholeFrame(from)) {
    // Moving back to a point with no whole frame before it, the picture is rebuilt from the
    // background, as at the start.
    std::fill(m_pixels.begin(), m_pixels.end(), m_clip.Background());
  }
  for (size_t i = from; i <= frame; ++i) (void)m_clip.DecodeFrame(i, m_pixels);
  m_nFrame = frame;
  MakePicture();
}

void CAviPlayer::MakePicture() {
  const auto w = static_cast<uint32_t>(m_clip.Width());
  const auto h = static_cast<uint32_t>(m_clip.Height());
  const size_t offset = kFileHeader + kInfoHeader;
  m_picture.assign(offset + m_pixels.size() * 4, 0);
  m_picture[0] = 'B';
  m_picture[1] = 'M';
  Put32(m_picture, 2, static_cast<uint32_t>(m_picture.size()));
  Put32(m_picture, 10, static_cast<uint32_t>(offset));
  const size_t info = kFileHeader;
  Put32(m_picture, info, kInfoHeader);
  Put32(m_picture, info + 4, w);
  // A negative height marks top row first; 0u - h is that value in two's complement.
  Put32(m_picture, info + 8, 0u - h);  // top row first
  Put32(m_picture, info + 12, 1u | (32u << 16));
  Put32(m_picture, info + 16, kBitFields);
  Put32(m_picture, info + 20, static_cast<uint32_t>(m_pixels.size() * 4));
  Put32(m_picture, info + 40, 0x00FF0000);  // red
  Put32(m_picture, info + 44, 0x0000FF00);  // green
  Put32(m_picture, info + 48, 0x000000FF);  // blue
  Put32(m_picture, info + 52, 0xFF000000);  // alpha
  Put32(m_picture, info + 56, 0x73524742);  // sRGB
  size_t at = offset;
  for (const uint32_t p : m_pixels) {
    // Pixels whose RGB matches the transparent colour become 0, fully transparent; alpha is
    // ignored in the match.
    Put32(m_picture, at, (p & kRgbMask) == (m_clrTransparent & kRgbMask) ? 0 : p);
    at += 4;
  }
}

}  // namespace nuvel
