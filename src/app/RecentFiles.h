#pragma once
// The recently used diagram files of the File menu: four at most, the last
// opened or saved first, kept in "config.ini" under "Recent File List" as
// "File1" to "File4" (where the platform kept them in the registry).

#include <filesystem>
#include <string>
#include <vector>

namespace nuvel {

class CRecentFiles {
 public:
  static constexpr size_t kMax = 4;

  // Puts a file first; an entry naming the same file is dropped.
  void Add(const std::string& path);
  void Remove(const std::string& path);
  const std::vector<std::string>& Files() const { return m_files; }

  void Read(const std::filesystem::path& configIni);
  bool Write(const std::filesystem::path& configIni) const;

 private:
  std::vector<std::string> m_files;
};

}  // namespace nuvel
