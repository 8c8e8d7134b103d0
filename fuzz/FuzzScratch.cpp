/*
 * Gives the process one temporary folder, made on first use and removed with its contents when
 * statics are destroyed at exit. Scratch files are written into it, and a reused name overwrites
 * the earlier file.
 */
#include "FuzzScratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTargets.h"

namespace nuvel::fuzz {

namespace {

class CScratch {
 public:
  CScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuvel_fuzz_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string holds the folder's real name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) FuzzFinding("cannot make a scratch folder");
    m_path = pattern;
  }
  ~CScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  CScratch(const CScratch&) = delete;
  CScratch& operator=(const CScratch&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const CScratch scratch;
  return scratch.Path();
}

std::filesystem::path WriteScratchFile(const char* name, std::span<const uint8_t> data) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  // The stream is checked after close, so a failed final flush also counts as a failed write.
  if (!out) FuzzFinding("cannot write the scratch file " + path.string());
  return path;
}

}  // namespace nuvel::fuzz
