#pragma once
// Loading a picture object's bitmap file.

#include <filesystem>

#include "base/MessageHost.h"

namespace nuvel {

class CBitmapObj;

namespace ids {
constexpr int kBitmapNotFound = 320;
constexpr int kBitmapLength = 321;
constexpr int kNotABitmap = 322;
constexpr int kBitmapInfo = 323;
}  // namespace ids

// Reads the file named by the object's path. On success the object holds the
// file and takes width and height from its info header; on failure the
// message says why and the object is left without a picture, its path and
// stored size unchanged. Returns whether a picture was loaded.
// A path that names no file is also looked for beside the diagram in
// `documentFolder` (see FindStoredFile).
bool LoadPicture(CBitmapObj& obj, CMessageHost& messages,
                 const std::filesystem::path& documentFolder = {});

}  // namespace nuvel
