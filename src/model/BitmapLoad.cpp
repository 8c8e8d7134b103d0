#include "model/BitmapLoad.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "base/WholeFile.h"
#include "model/BitmapObj.h"
#include "model/StoredPath.h"

namespace nuvel {

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kCoreHeader = 12;  // the old header with 16-bit sizes
constexpr size_t kInfoHeader = 40;
// Larger files are not pictures a panel drawing uses; refusing them keeps a
// wrong path from filling the memory.
constexpr size_t kMaxFileSize = 64u << 20;

int32_t Int32At(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<int32_t>(
      static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
      (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24));
}

int16_t Int16At(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<int16_t>(d[at] | (d[at + 1] << 8));
}

struct Size {
  int32_t width = 0;
  int32_t height = 0;
};

// Width and height of the info header after the file header, if it is whole
// and names a picture with at least one pixel.
bool ReadInfoHeader(const std::vector<uint8_t>& d, Size& size) {
  if (d.size() < kFileHeader + 4) return false;
  const int32_t headerSize = Int32At(d, kFileHeader);
  const size_t at = kFileHeader + 4;
  if (headerSize == static_cast<int32_t>(kCoreHeader)) {
    if (d.size() < kFileHeader + kCoreHeader) return false;
    size = {Int16At(d, at), Int16At(d, at + 2)};
  } else if (headerSize >= static_cast<int32_t>(kInfoHeader)) {
    if (d.size() < kFileHeader + kInfoHeader) return false;
    size = {Int32At(d, at), Int32At(d, at + 4)};
  } else {
    return false;
  }
  // A negative height marks a picture stored top row first.
  if (size.height < 0 && size.height != INT32_MIN) size.height = -size.height;
  return size.width > 0 && size.height > 0;
}

bool Fail(CBitmapObj& obj, CMessageHost& messages, int id) {
  obj.m_picture.clear();
  messages.ShowId(id, MsgIcon::error);
  return false;
}

}  // namespace

bool LoadPicture(CBitmapObj& obj, CMessageHost& messages,
                 const std::filesystem::path& documentFolder) {
  const std::filesystem::path path = FindStoredFile(obj.m_strPath, documentFolder);
  std::error_code ec;
  if (obj.m_strPath.empty() || !std::filesystem::is_regular_file(path, ec)) {
    return Fail(obj, messages, ids::kBitmapNotFound);
  }
  const uintmax_t length = std::filesystem::file_size(path, ec);
  if (ec) return Fail(obj, messages, ids::kBitmapNotFound);
  if (length > kMaxFileSize) return Fail(obj, messages, ids::kBitmapInfo);
  std::vector<uint8_t> data;
  std::string why;
  if (!ReadWholeFile(path, data, why, kMaxFileSize))
    return Fail(obj, messages, ids::kBitmapNotFound);
  if (data.size() < kFileHeader) return Fail(obj, messages, ids::kBitmapLength);
  if (data[0] != 'B' || data[1] != 'M') return Fail(obj, messages, ids::kNotABitmap);
  Size size;
  if (!ReadInfoHeader(data, size)) return Fail(obj, messages, ids::kBitmapInfo);
  obj.m_picture = std::move(data);
  obj.m_nWidth = size.width;
  obj.m_nHeight = size.height;
  return true;
}

}  // namespace nuvel
