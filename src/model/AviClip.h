#pragma once
// An animation clip read from a RIFF AVI file: the frames of its first video
// stream, either uncompressed device-independent bitmaps (1, 4, 8, 16, 24 or
// 32 bits per pixel, stored bottom row first or top row first) or
// run-length compressed (RLE8, RLE4), decoded into 32-bit pixels. Sound and
// every other stream are passed over. Every size and offset is checked
// against the data, so a damaged clip is refused and never read past.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nuvel {

enum class AviError {
  none,
  notFound,  // no such file
  notAvi,    // not a RIFF AVI file
  damaged,   // a size or offset that does not fit the data
  codec,     // frames in a form this player does not decode
  tooLarge,  // a picture, frame count or file beyond the player's limits
  noRoom,    // the view's clips would take more memory than they may
  noVideo,   // no video stream
  noFrames,  // a video stream without frames
};

class CAviClip {
 public:
  // Limits that keep a damaged header from asking for unbounded memory.
  static constexpr int32_t kMaxSide = 2048;
  static constexpr size_t kMaxFrames = 100000;
  static constexpr size_t kMaxFileSize = size_t{64} << 20;

  // Bitmap compressions of the video stream's format.
  static constexpr uint32_t kRgb = 0;
  static constexpr uint32_t kRle8 = 1;
  static constexpr uint32_t kRle4 = 2;

  // Reads the clip from the bytes of its file and keeps them. On failure the
  // clip holds no frames.
  AviError Parse(std::vector<uint8_t> data);

  // The bytes of the file, which the clip keeps to decode its frames from.
  size_t DataSize() const { return m_data.size(); }
  int32_t Width() const { return m_nWidth; }
  int32_t Height() const { return m_nHeight; }
  bool IsTopDown() const { return m_bTopDown; }
  int BitCount() const { return m_nBitCount; }
  uint32_t Compression() const { return m_nCompression; }
  size_t FrameCount() const { return m_frames.size(); }
  // The frame count the main header gives; the frames found may differ.
  uint32_t HeaderFrameCount() const { return m_nHeaderFrames; }
  // The time each frame shows: the main header's period, else the video
  // stream's rate, else 100 ms; kept within 1 ms and 60 s.
  uint32_t MicrosPerFrame() const { return m_nMicrosPerFrame; }
  bool IsRunLength() const { return m_nCompression == kRle8 || m_nCompression == kRle4; }
  // A frame that covers every pixel by itself (an uncompressed frame with data).
  bool IsWholeFrame(size_t frame) const;

  // The pixels before the first frame: palette colour 0 of a palettised
  // clip, else black.
  uint32_t Background() const;
  // Draws frame `frame` over `pixels` (Width x Height, top row first,
  // 0xAARRGGBB, opaque), which hold the frame before it: run-length frames
  // change only the pixels they name and an empty frame changes none.
  // A frame whose data break off is reported damaged; the pixels it drew
  // until then stay.
  AviError DecodeFrame(size_t frame, std::span<uint32_t> pixels) const;

 private:
  struct CChunk {
    size_t offset;
    size_t size;
  };

  AviError ReadHeaders(size_t begin, size_t end, int& videoStream);
  AviError ReadFormat(size_t at, size_t size);
  AviError ReadMovie(size_t begin, size_t end, int videoStream);
  void DecodeUncompressed(const CChunk& chunk, std::span<uint32_t> pixels) const;
  AviError DecodeRunLength(const CChunk& chunk, std::span<uint32_t> pixels) const;
  void Clear();

  std::vector<uint8_t> m_data;
  std::vector<CChunk> m_frames;
  std::array<uint32_t, 256> m_palette{};
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  bool m_bTopDown = false;
  int m_nBitCount = 0;
  uint32_t m_nCompression = kRgb;
  uint32_t m_nHeaderFrames = 0;
  uint32_t m_nMicrosPerFrame = 0;
  size_t m_nStride = 0;  // bytes per row of an uncompressed frame
};

}  // namespace nuvel
