#pragma once
// Runs the command-line tool in-process and keeps what it printed.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliContext.h"

namespace nuvel::test {

struct CliRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

inline CliRun RunTool(std::vector<std::string> args) {
  args.insert(args.begin(), "nuvel-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  CCliContext ctx{out, err};
  CliRun run;
  run.exitCode = RunCli(static_cast<int>(argv.size()), argv.data(), ctx);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A fresh folder under the system temporary folder, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : m_path(std::filesystem::temp_directory_path() / ("nuvel-" + name)) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() { std::filesystem::remove_all(m_path); }
  std::string operator/(const std::string& file) const { return (m_path / file).string(); }

 private:
  std::filesystem::path m_path;
};

}  // namespace nuvel::test
