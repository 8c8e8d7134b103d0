/*
 * Keeps the recent file list newest first, with at most kMax entries and no empty or repeated
 * paths, and loads and stores it through one profile section with a numbered key per slot.
 */
#include "app/RecentFiles.h"

#include <algorithm>

#include "app/ProfileFile.h"

namespace nuvel {

namespace {
constexpr const char* kSection = "Recent File List";
std::string Key(size_t i) {
  // Keys are one-based: index 0 gives "File1".
  return "File" + std::to_string(i + 1);
}
}  // namespace

void CRecentFiles::Add(const std::string& path) {
  if (path.empty()) return;
  // Removing first moves an existing path to the front instead of listing it twice.
  Remove(path);
  m_files.insert(m_files.begin(), path);
  if (m_files.size() > kMax) m_files.resize(kMax);
}

void CRecentFiles::Remove(const std::string& path) {
  std::erase(m_files, path);
}

void CRecentFiles::Read(const std::filesystem::path& configIni) {
  CProfileFile file(configIni, kSection);
  m_files.clear();
  for (size_t i = 0; i < kMax; ++i) {
    const std::string path = file.GetString(Key(i), "");
    if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
      m_files.push_back(path);
  }
}

bool CRecentFiles::Write(const std::filesystem::path& configIni) const {
  CProfileFile file(configIni, kSection);
  bool ok = true;
  for (size_t i = 0; i < kMax; ++i)
    ok = file.WriteString(Key(i), i < m_files.size() ? m_files[i] : std::string()) && ok;
  return ok;
}

}  // namespace nuvel
