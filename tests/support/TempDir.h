#pragma once
// A fresh folder for one test, removed again at its end, with small text
// file helpers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace nuvel::test {

// Each test gets its own uniquely named folder.
class CTempDir : public CTempFolder {
 public:
  CTempDir() : CTempFolder("test") {}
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
