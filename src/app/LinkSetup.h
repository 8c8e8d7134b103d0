#pragma once
// The settings of the Configuration dialog worked out without a window:
// which device paths the port table lists besides the machine's serial
// devices, how a port entry is shown and read back as a COM port number, and
// the dial string for a modem line.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comm/PortTable.h"

namespace nuvel {

// Ports named in config.ini, section "Ports", keys "Port1" to "Port16", in
// key order; then `extraPort` (the environment's NUVEL_EXTRA_PORT, for
// instance the pseudo-terminal of a running vwexl) when it is set and new.
std::vector<std::string> ConfiguredPorts(const std::filesystem::path& configIni,
                                         const char* extraPort);

// The entry of the port list for COM port `number` at `path`: "COM2  /dev/pts/5".
std::string PortItemText(int number, const std::string& path);

// One entry of the Configuration dialog's port list.
struct CPortItem {
  CPortItem(std::string t = {}, std::string p = {}) : text(std::move(t)), problem(std::move(p)) {}

  std::string text;     // "COM1  /dev/ttyUSB0  USB serial (Maker)"
  std::string problem;  // why it cannot be opened and the fix; empty when it can

  bool Usable() const { return problem.empty(); }
};

// The list's entries for the first 16 ports of the table.
std::vector<CPortItem> PortItems(const std::vector<comm::CPortEntry>& table);

// The selected entry's text lower-cased, "com" removed and the number that
// follows read; only 1 to 16 count. "COM2  /dev/pts/5" gives 2, "COM17" and
// "COMx" nothing.
std::optional<int> PortNumberFromText(const std::string& text);

// The communication library keeps 99 characters of a dial string.
constexpr size_t kMaxDialLength = 99;

// The trimmed first extension, the trimmed phone number and, when the second
// extension is not empty, "$" and that extension. Nothing when the result
// does not fit the library's buffer.
std::optional<std::string> BuildDialString(const std::string& extension1, const std::string& phone,
                                           const std::string& extension2);

}  // namespace nuvel
