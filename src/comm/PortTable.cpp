#include "comm/PortTable.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace nuvel::comm {

bool CanOpenExclusively(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  termios tio{};
  bool ok = ::tcgetattr(fd, &tio) == 0 && ::ioctl(fd, TIOCEXCL) == 0;
  if (ok) ::ioctl(fd, TIOCNXCL);
  ::close(fd);
  return ok;
}

std::vector<std::string> ListPorts(const std::vector<std::string>& configured,
                                   const std::string& devDir,
                                   const std::function<bool(const std::string&)>& usable) {
  static const char* const kKinds[] = {"ttyS", "ttyUSB", "ttyACM"};
  std::vector<std::tuple<int, long, std::string>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(devDir, ec)) {
    const std::string name = entry.path().filename().string();
    for (int kind = 0; kind < 3; ++kind) {
      const std::string prefix = kKinds[kind];
      if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string digits = name.substr(prefix.size());
      if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      if (digits.size() > 6) continue;
      found.emplace_back(kind, std::stol(digits), entry.path().string());
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> table;
  for (const auto& [kind, number, path] : found) {
    if (usable(path)) table.push_back(path);
  }
  for (const std::string& path : configured) {
    if (!path.empty() && std::find(table.begin(), table.end(), path) == table.end()) {
      table.push_back(path);
    }
  }
  return table;
}

std::string PortPath(const std::vector<std::string>& table, int portNumber) {
  if (portNumber < 1 || portNumber > static_cast<int>(table.size())) return {};
  return table[static_cast<size_t>(portNumber) - 1];
}

}  // namespace nuvel::comm
