/*
 * Builds the table of ports that stand for COM numbers. SerialDevicesIn scans a directory for
 * names made of ttyS, ttyUSB or ttyACM followed by digits. ListPorts sorts the machine's entries
 * by kind, number and name, probes each and drops those with no device behind them. It then
 * appends configured paths not already present, without probing them. PortPaths and PortPath map
 * COM number n to entry n - 1.
 */
#include "comm/PortTable.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace nuvel::comm {

namespace {

constexpr const char* kKinds[] = {"ttyS", "ttyUSB", "ttyACM"};
constexpr int kOtherKind = 3;

// The kind (0 to 2, 3 for other names) and number of a device's name.
std::pair<int, long> KindAndNumber(const std::string& name) {
  for (int kind = 0; kind < kOtherKind; ++kind) {
    const std::string prefix = kKinds[kind];
    // The name must be longer than the prefix, so a bare "ttyS" falls to the other kind. For
    // example, "ttyUSB10" gives {1, 10} and "ttyS1a" gives {3, 0}.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // At most six digits, so stol cannot overflow.
    if (digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    return {kind, std::stol(digits)};
  }
  return {kOtherKind, 0};
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::vector<CPortEntry> SerialDevicesIn(const std::string& devDir) {
  std::vector<CPortEntry> found;
  std::error_code ec;
  // This error_code overload turns an unreadable directory into an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(devDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (KindAndNumber(name).first == kOtherKind) continue;
    found.push_back(CPortEntry{entry.path().string()});
  }
  return found;
}

std::vector<CPortEntry> ListPorts(std::vector<CPortEntry> machine,
                                  const std::vector<std::string>& configured,
                                  const std::function<CPortProbe(const std::string&)>& probe) {
  std::sort(machine.begin(), machine.end(), [](const CPortEntry& a, const CPortEntry& b) {
    const std::string na = NameOf(a.path), nb = NameOf(b.path);
    // Numbers compare as numbers, so ttyS2 sorts before ttyS10. Names of the other kind all have
    // number 0, so they sort by name alone.
    return std::tuple(KindAndNumber(na), na) < std::tuple(KindAndNumber(nb), nb);
  });
  std::vector<CPortEntry> table;
  for (CPortEntry& entry : machine) {
    entry.probe = probe(entry.path);
    // Entries that fail with noPermission, busy or failed stay in the table, so the user sees the
    // reason.
    if (entry.probe.access != CPortAccess::noDevice) table.push_back(std::move(entry));
  }
  for (const std::string& path : configured) {
    const bool listed = std::any_of(table.begin(), table.end(),
                                    [&](const CPortEntry& e) { return e.path == path; });
    // A configured path already in the table is skipped, including a second copy of the same
    // configured path. An added entry carries the default probe, which reads as usable without
    // having been tested.
    if (!path.empty() && !listed) table.push_back(CPortEntry{path});
  }
  return table;
}

std::vector<std::string> PortPaths(const std::vector<CPortEntry>& table) {
  std::vector<std::string> paths;
  for (const CPortEntry& entry : table) paths.push_back(entry.path);
  return paths;
}

std::string PortPath(const std::vector<std::string>& table, int portNumber) {
  // With three entries, port 1 gives table[0], while port 0 or port 4 gives an empty string.
  if (portNumber < 1 || portNumber > static_cast<int>(table.size())) return {};
  return table[static_cast<size_t>(portNumber) - 1];
}

}  // namespace nuvel::comm
