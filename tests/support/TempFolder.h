#pragma once
// A fresh folder of its own for one test under the system temporary folder,
// made with a unique name (so parallel runs never meet) and removed with the
// object.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace nuvel::test {

class CTempFolder {
 public:
  explicit CTempFolder(const std::string& name = "test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("nuvel-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder " + pattern);
    m_path = pattern;
  }
  ~CTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  CTempFolder(const CTempFolder&) = delete;
  CTempFolder& operator=(const CTempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

}  // namespace nuvel::test
