/*
 * CTempDir creates a folder under the system temporary directory, named with a number from
 * std::random_device, when it is constructed, and removes that folder with everything inside when
 * destroyed; the / operator joins a file name onto it. ReadText and WriteText load or replace a
 * file's whole contents in binary mode, so line endings pass through unchanged.
 */
#pragma once
// A fresh folder for one test, removed again at its end.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace nuvel::test {

class CTempDir {
 public:
  CTempDir() {
    m_path = std::filesystem::temp_directory_path() /
             ("nuvel-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(m_path);
  }
  ~CTempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
  }
  CTempDir(const CTempDir&) = delete;
  CTempDir& operator=(const CTempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace nuvel::test
