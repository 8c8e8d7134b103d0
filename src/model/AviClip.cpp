/*
 * Reads an uncompressed or run-length AVI video held wholly in memory and decodes its frames into
 * 32-bit opaque pixels. Parse keeps the file bytes and walks the RIFF chunks with ForEachChunk.
 * ReadHeaders and ReadFormat take the first video stream's timing and bitmap format, then
 * ReadMovie records the offset and size of each of that stream's frame chunks; nothing is decoded
 * yet. DecodeFrame later turns one recorded chunk into pixels, either row by row or by replaying
 * run-length codes over the previous picture. Any failure in Parse calls Clear, so a clip is
 * either complete or empty.
 */
#include "model/AviClip.h"

#include <algorithm>
#include <cstring>

namespace nuvel {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr size_t kChunkHeader = 8;
constexpr size_t kMainHeaderSize = 40;    // what is read of 'avih'
constexpr size_t kStreamHeaderSize = 36;  // what is read of 'strh'
constexpr size_t kInfoHeaderSize = 40;    // BITMAPINFOHEADER
constexpr uint32_t kDefaultMicros = 100000;
constexpr uint32_t kMinMicros = 1000;
constexpr uint32_t kMaxMicros = 60000000;

using Bytes = std::vector<uint8_t>;

// These are little-endian reads, as RIFF stores numbers; the caller keeps the last byte read
// inside the vector.
uint32_t U32(const Bytes& d, size_t at) {
  return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
         (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

uint16_t U16(const Bytes& d, size_t at) {
  return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}

// Whether the four bytes at `at` spell `id`; the caller made sure they exist.
bool IsId(const Bytes& d, size_t at, const char (&id)[5]) {
  return std::memcmp(&d[at], id, 4) == 0;
}

uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) {
  // Packs the channels as alpha, red, green, blue from the high byte down, with alpha always full.
  return kOpaqueBlack | (r << 16) | (g << 8) | b;
}

// Calls visit(header, data, size) for every chunk between begin and end. A
// chunk claiming more bytes than its container holds is damage; a few
// bytes after the last chunk (a missing pad byte, a cut index) are not.
template <class Visit>
AviError ForEachChunk(const Bytes& d, size_t begin, size_t end, Visit visit) {
  size_t at = begin;
  // The `at <= end` test guards the subtraction, since padding can carry `at` one byte past `end`.
  while (at <= end && end - at >= kChunkHeader) {
    const size_t size = U32(d, at + 4);
    const size_t data = at + kChunkHeader;
    // The test is written as `end - data` rather than `data + size` so that a huge declared size
    // cannot wrap around.
    if (size > end - data) return AviError::damaged;
    if (const AviError e = visit(at, data, size); e != AviError::none) return e;
    // Chunks are padded to an even length: a 5-byte chunk at 12 has its data at 20 and the next
    // header at 26.
    at = data + size + (size & 1);
  }
  return AviError::none;
}

// A LIST chunk of the given form type: its contents start after the type.
bool IsList(const Bytes& d, size_t header, size_t data, size_t size, const char (&type)[5]) {
  return IsId(d, header, "LIST") && size >= 4 && IsId(d, data, type);
}

bool IsDecodable(uint32_t compression, int bits) {
  switch (compression) {
    case CAviClip::kRgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case CAviClip::kRle8:
      return bits == 8;
    case CAviClip::kRle4:
      return bits == 4;
    default:
      return false;
  }
}

}  // namespace

void CAviClip::Clear() {
  *this = CAviClip{};
  // Resetting to a default-built clip comes first, so the palette is blackened afterwards; entries
  // the file does not supply stay opaque black.
  m_palette.fill(kOpaqueBlack);
}

AviError CAviClip::Parse(Bytes data) {
  Clear();
  // The size is checked before the bytes are kept, so an oversized file leaves the clip empty.
  if (data.size() > kMaxFileSize) return AviError::tooLarge;
  m_data = std::move(data);
  const Bytes& d = m_data;
  if (d.size() < 12 || !IsId(d, 0, "RIFF") || !IsId(d, 8, "AVI ")) {
    Clear();
    return AviError::notAvi;
  }
  // A RIFF size beyond the file is read as far as the file goes; the chunks
  // inside are checked one by one.
  const size_t end = 8 + std::min<size_t>(U32(d, 4), d.size() - 8);
  int videoStream = -1;
  bool headers = false;
  size_t movieBegin = 0;
  size_t movieEnd = 0;
  AviError e = ForEachChunk(d, 12, end, [&](size_t header, size_t at, size_t size) {
    // Only the first hdrl list counts; any error it returns stops the walk and fails the parse.
    if (IsList(d, header, at, size, "hdrl") && !headers) {
      headers = true;
      return ReadHeaders(at + 4, at + size, videoStream);
    }
    if (IsList(d, header, at, size, "movi") && movieBegin == 0) {
      movieBegin = at + 4;
      movieEnd = at + size;
    }
    return AviError::none;
  });
  if (e == AviError::none && !headers) e = AviError::damaged;
  if (e == AviError::none && videoStream < 0) e = AviError::noVideo;
  // A clip with headers and a video stream but no movi list skips this step and fails below as
  // having no frames.
  if (e == AviError::none && movieBegin != 0) e = ReadMovie(movieBegin, movieEnd, videoStream);
  if (e == AviError::none && m_frames.empty()) e = AviError::noFrames;
  if (e != AviError::none) Clear();
  return e;
}

AviError CAviClip::ReadHeaders(size_t begin, size_t end, int& videoStream) {
  const Bytes& d = m_data;
  bool mainHeader = false;
  int streams = 0;
  uint64_t scale = 0;
  uint64_t rate = 0;
  const AviError e = ForEachChunk(d, begin, end, [&](size_t header, size_t at, size_t size) {
    if (IsId(d, header, "avih")) {
      if (size < kMainHeaderSize) return AviError::damaged;
      mainHeader = true;
      // Offset 0 of avih is the frame interval in microseconds and offset 16 the total frame
      // count; both are kept as read for now.
      m_nMicrosPerFrame = U32(d, at);
      m_nHeaderFrames = U32(d, at + 16);
      return AviError::none;
    }
    if (!IsList(d, header, at, size, "strl")) return AviError::none;
    // Every strl list is numbered in order, video or not, because that position is the stream
    // number that frame chunks carry.
    const int index = streams++;
    // Once a video stream is found, later lists are only counted.
    if (videoStream >= 0) return AviError::none;
    bool video = false;
    bool hasFormat = false;
    size_t format = 0;
    size_t formatSize = 0;
    uint32_t streamScale = 0;
    uint32_t streamRate = 0;
    const AviError inner =
        ForEachChunk(d, at + 4, at + size, [&](size_t h2, size_t at2, size_t size2) {
          if (IsId(d, h2, "strh")) {
            if (size2 < kStreamHeaderSize) return AviError::damaged;
            video = IsId(d, at2, "vids");
            streamScale = U32(d, at2 + 20);
            streamRate = U32(d, at2 + 24);
          } else if (IsId(d, h2, "strf") && !hasFormat) {
            hasFormat = true;
            format = at2;
            formatSize = size2;
          }
          return AviError::none;
        });
    // Frame chunks name their stream with two digits.
    if (inner != AviError::none || !video || index > 99) return inner;
    if (!hasFormat) return AviError::damaged;
    videoStream = index;
    scale = streamScale;
    rate = streamRate;
    return ReadFormat(format, formatSize);
  });
  if (e != AviError::none) return e;
  if (!mainHeader) return AviError::damaged;
  uint64_t micros = m_nMicrosPerFrame;
  // Without an interval in avih, one is derived from the stream's rate: scale 1 and rate 25 give
  // 40000 microseconds.
  if (micros == 0 && scale != 0 && rate != 0) micros = scale * 1000000 / rate;
  if (micros == 0) micros = kDefaultMicros;
  // Whichever source it came from, the interval is kept between 1 millisecond and 60 seconds.
  m_nMicrosPerFrame = static_cast<uint32_t>(std::clamp<uint64_t>(micros, kMinMicros, kMaxMicros));
  return AviError::none;
}

AviError CAviClip::ReadFormat(size_t at, size_t size) {
  const Bytes& d = m_data;
  if (size < kInfoHeaderSize) return AviError::damaged;
  const size_t infoSize = U32(d, at);
  // The info header may be longer than 40 bytes; the palette starts after whatever length it
  // declares.
  if (infoSize < kInfoHeaderSize || infoSize > size) return AviError::damaged;
  const auto width = static_cast<int32_t>(U32(d, at + 4));
  const auto height = static_cast<int32_t>(U32(d, at + 8));
  m_nBitCount = U16(d, at + 14);
  m_nCompression = U32(d, at + 16);
  const uint32_t colorsUsed = U32(d, at + 32);
  // Height INT32_MIN is refused because negating it for top-down storage would overflow.
  if (width <= 0 || height == 0 || height == INT32_MIN) return AviError::damaged;
  if (!IsDecodable(m_nCompression, m_nBitCount)) return AviError::codec;
  m_bTopDown = height < 0;
  // Run-length frames are always stored bottom row first.
  if (m_bTopDown && IsRunLength()) return AviError::damaged;
  m_nWidth = width;
  m_nHeight = m_bTopDown ? -height : height;
  if (m_nWidth > kMaxSide || m_nHeight > kMaxSide) return AviError::tooLarge;
  // Rows are padded to multiples of 4 bytes: width 10 at 24 bits is 240 bits, rounded up to 256,
  // giving a stride of 32 bytes.
  m_nStride = (static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nBitCount) + 31) / 32 * 4;
  if (m_nBitCount <= 8) {
    // The palette follows the info header; entries it lacks stay black.
    size_t colors = size_t{1} << m_nBitCount;
    // For example, 8 bits with colorsUsed 16 reads 16 entries, or fewer if the chunk ends first;
    // each stored entry is blue, green, red, then an unused byte.
    if (colorsUsed != 0 && colorsUsed < colors) colors = colorsUsed;
    colors = std::min(colors, (size - infoSize) / 4);
    for (size_t i = 0; i < colors; ++i) {
      const size_t entry = at + infoSize + 4 * i;
      m_palette[i] = Opaque(d[entry + 2], d[entry + 1], d[entry]);
    }
  }
  return AviError::none;
}

AviError CAviClip::ReadMovie(size_t begin, size_t end, int videoStream) {
  const Bytes& d = m_data;
  // Stream 3 gives "03", so its frames are the chunks named "03db" or "03dc".
  const auto tens = static_cast<uint8_t>('0' + videoStream / 10);
  const auto ones = static_cast<uint8_t>('0' + videoStream % 10);
  const size_t wholeFrame = m_nStride * static_cast<size_t>(m_nHeight);
  const auto frame = [&](size_t header, size_t at, size_t size) {
    const bool ours = d[header] == tens && d[header + 1] == ones && d[header + 2] == 'd' &&
                      (d[header + 3] == 'b' || d[header + 3] == 'c');
    if (!ours) return AviError::none;
    if (m_frames.size() >= kMaxFrames) return AviError::tooLarge;
    // An empty chunk repeats the frame before; any other uncompressed frame
    // must hold every row.
    if (!IsRunLength() && size != 0 && size < wholeFrame) return AviError::damaged;
    m_frames.push_back({at, size});
    return AviError::none;
  };
  return ForEachChunk(d, begin, end, [&](size_t header, size_t at, size_t size) {
    // Frames grouped in rec lists are searched one level down with the same test.
    if (IsList(d, header, at, size, "rec ")) return ForEachChunk(d, at + 4, at + size, frame);
    return frame(header, at, size);
  });
}

bool CAviClip::IsWholeFrame(size_t frame) const {
  // A run-length frame only changes what the frame before left, so no run-length frame counts as
  // whole.
  return !IsRunLength() && frame < m_frames.size() && m_frames[frame].size != 0;
}

uint32_t CAviClip::Background() const {
  return m_nBitCount <= 8 ? m_palette[0] : kOpaqueBlack;
}

AviError CAviClip::DecodeFrame(size_t frame, std::span<uint32_t> pixels) const {
  if (frame >= m_frames.size() ||
      pixels.size() != static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight)) {
    return AviError::damaged;
  }
  const CChunk& chunk = m_frames[frame];
  // An empty chunk leaves `pixels` untouched, so the caller's previous frame stands.
  if (chunk.size == 0) return AviError::none;
  if (IsRunLength()) return DecodeRunLength(chunk, pixels);
  DecodeUncompressed(chunk, pixels);
  return AviError::none;
}

void CAviClip::DecodeUncompressed(const CChunk& chunk, std::span<uint32_t> pixels) const {
  const auto w = static_cast<size_t>(m_nWidth);
  const auto h = static_cast<size_t>(m_nHeight);
  const auto bits = static_cast<size_t>(m_nBitCount);
  for (size_t row = 0; row < h; ++row) {
    // Bottom-up files store the picture's last row first, so output row 0 reads stored row h-1.
    const size_t stored = m_bTopDown ? row : h - 1 - row;
    const std::span<const uint8_t> src(m_data.data() + chunk.offset + stored * m_nStride,
                                       m_nStride);
    const std::span<uint32_t> out = pixels.subspan(row * w, w);
    for (size_t x = 0; x < w; ++x) {
      switch (bits) {
        case 16: {
          const uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
          // This widens 5 bits to 8 by repeating the top bits: 31 becomes 255 and 0 stays 0.
          const auto five = [](uint32_t c) { return (c << 3) | (c >> 2); };
          out[x] = Opaque(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
          break;
        }
        case 24:
          out[x] = Opaque(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
          break;
        case 32:
          out[x] = Opaque(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
          break;
        default: {
          // 1, 4 or 8 bits: palette indices, the leftmost pixel in the high bits.
          const size_t bit = x * bits;
          const unsigned shift = static_cast<unsigned>(8 - bits - bit % 8);
          // For 4 bits at x 3, bit is 12, so byte 1 is read with shift 0, which takes its low
          // nibble.
          out[x] = m_palette[(src[bit / 8] >> shift) & ((1u << bits) - 1)];
          break;
        }
      }
    }
  }
}

AviError CAviClip::DecodeRunLength(const CChunk& chunk, std::span<uint32_t> pixels) const {
  const std::span<const uint8_t> d(m_data.data() + chunk.offset, chunk.size);
  const bool four = m_nCompression == kRle4;
  const auto w = static_cast<size_t>(m_nWidth);
  const auto h = static_cast<size_t>(m_nHeight);
  // x from the left, y from the bottom row up; pixels outside the picture
  // are passed over.
  size_t x = 0;
  size_t y = 0;
  size_t at = 0;
  const auto put = [&](size_t px, uint8_t index) {
    // y counts from the bottom, so it is mapped to output row h-1-y.
    if (px < w) pixels[(h - 1 - y) * w + px] = m_palette[index];
  };
  while (y < h) {
    // Running out of codes exactly on a pair boundary ends the frame without an error.
    if (at == d.size()) return AviError::none;  // ended without its end mark
    if (d.size() - at < 2) return AviError::damaged;
    const uint8_t count = d[at];
    const uint8_t value = d[at + 1];
    at += 2;
    if (count > 0) {
      // A run: `count` pixels of one index, or of two alternating nibbles.
      for (size_t k = 0; k < count && x + k < w; ++k) {
        // In RLE4, even positions take the high nibble and odd ones the low nibble, alternating
        // the two colours.
        put(x + k, four ? (k % 2 == 0 ? value >> 4 : value & 15) : value);
      }
      // x advances by the full count even past the width, so any later pixels on that line are
      // dropped by the bounds checks.
      x += count;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of picture
        return AviError::none;
      case 2:  // move right and up, keeping the pixels passed over
        if (d.size() - at < 2) return AviError::damaged;
        // Skipped pixels are not written, so they keep the previous frame's colours.
        x += d[at];
        y += d[at + 1];
        at += 2;
        break;
      default: {
        // `value` pixels given one by one, padded to an even byte count.
        const size_t bytes = four ? (value + 1u) / 2 : value;
        if (d.size() - at < bytes) return AviError::damaged;
        for (size_t k = 0; k < value && x + k < w; ++k) {
          const uint8_t b = d[at + (four ? k / 2 : k)];
          put(x + k, four ? (k % 2 == 0 ? b >> 4 : b & 15) : b);
        }
        x += value;
        // The pad byte may be missing at the chunk's end, so the step is capped at the bytes left.
        at += std::min(bytes + (bytes & 1), d.size() - at);
        break;
      }
    }
  }
  return AviError::none;
}

}  // namespace nuvel
