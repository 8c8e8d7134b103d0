/*
 * Finds an existing file for a path kept in a diagram by trying, in order, the text as stored, its
 * slash form under the document folder, and its bare file name in that folder.
 */
#include "model/StoredPath.h"

#include <algorithm>

namespace nuvel {

namespace {

bool IsFile(const std::filesystem::path& path) {
  // The error_code overload makes an unreadable or missing path count as no file instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::filesystem::path FindStoredFile(const std::string& stored,
                                     const std::filesystem::path& documentFolder) {
  const std::filesystem::path asStored(stored);
  if (stored.empty() || IsFile(asStored) || documentFolder.empty()) return asStored;
  std::string slashed = stored;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const std::filesystem::path portable(slashed);
  // A text holding a colon, such as C:\x\a.bmp, is never joined to the folder, because it would
  // not form a path inside it; only a.bmp is looked for there.
  if (portable.is_relative() && slashed.find(':') == std::string::npos) {
    const std::filesystem::path beside = documentFolder / portable;
    if (IsFile(beside)) return beside;
  }
  const std::filesystem::path name = portable.filename();
  if (!name.empty()) {
    const std::filesystem::path byName = documentFolder / name;
    if (IsFile(byName)) return byName;
  }
  return asStored;
}

}  // namespace nuvel
