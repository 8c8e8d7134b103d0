#pragma once
// Plays a clip as the emulation view's animation control does: from the
// first frame to the last, repeating without end, each frame for the clip's
// frame period, transparent where the clip shows the colour of its first
// frame's top-left pixel.

#include <cstdint>
#include <span>
#include <vector>

#include "model/AviClip.h"

namespace nuvel {

// The frame shown after `playedUs` microseconds of play, looping.
size_t AviFrameAt(uint64_t playedUs, uint32_t microsPerFrame, size_t frames);

class CAviPlayer {
 public:
  explicit CAviPlayer(CAviClip clip) : m_clip(std::move(clip)) {}

  // Goes through every frame once, so that damage anywhere is found now,
  // and then shows the first frame. Anything but AviError::none leaves
  // nothing to show.
  AviError Start();
  // Moves the play time on; true when another frame shows now.
  bool Advance(uint64_t elapsedUs);

  const CAviClip& Clip() const { return m_clip; }
  size_t Frame() const { return m_nFrame; }
  // The frame shown, Width x Height, top row first, 0xAARRGGBB, opaque.
  std::span<const uint32_t> Pixels() const { return m_pixels; }
  uint32_t TransparentColor() const { return m_clrTransparent; }
  // The frame shown as the bytes of a 32-bit bitmap file with an alpha
  // channel, the transparent colour fully transparent.
  const std::vector<uint8_t>& Picture() const { return m_picture; }
  // The memory the playing clip takes: its file and the two pictures.
  size_t Bytes() const {
    return m_clip.DataSize() + m_pixels.size() * sizeof(uint32_t) + m_picture.size();
  }

 private:
  void ShowFrame(size_t frame);
  void MakePicture();

  CAviClip m_clip;
  std::vector<uint32_t> m_pixels;
  std::vector<uint8_t> m_picture;
  uint32_t m_clrTransparent = 0;
  uint64_t m_nPlayedUs = 0;  // within one round of the clip
  size_t m_nFrame = 0;
  bool m_bStarted = false;
};

}  // namespace nuvel
