#pragma once
// A fresh folder for each communication test.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace nuvel::test {

// A folder of its own for one test, removed at its end: the process id, a
// counter and a random number keep parallel runs apart.
class CTestFolder {
 public:
  CTestFolder() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("nuvel-comm-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(std::random_device{}()));
    std::filesystem::create_directories(m_path);
  }
  ~CTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  CTestFolder(const CTestFolder&) = delete;
  CTestFolder& operator=(const CTestFolder&) = delete;
  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

}  // namespace nuvel::test
