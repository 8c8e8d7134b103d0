/*
 * Works out the Configuration dialog's port and dial settings from plain data. It covers ports
 * named in the settings file, list texts for the entries of a probed port table, the COM number
 * read back from a chosen text, and the modem dial string. Each list text from PortItems begins
 * with the PortItemText form, which is the form PortNumberFromText parses.
 */
#include "app/LinkSetup.h"

#include <algorithm>
#include <cctype>

#include "app/ProfileFile.h"
#include "base/StringTable.h"

namespace nuvel {

namespace {

constexpr int kMaxComPort = 16;

std::string Trimmed(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // The reverse search stops at `begin`, so an all-blank text yields an empty string instead of
  // crossing the two ends.
  auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank);
  return std::string(begin, end.base());
}

}  // namespace

std::vector<std::string> ConfiguredPorts(const std::filesystem::path& configIni,
                                         const char* extraPort) {
  std::vector<std::string> ports;
  auto add = [&ports](const std::string& path) {
    // Empty keys and paths already listed are skipped, so the first occurrence of a path keeps its
    // place.
    if (!path.empty() && std::find(ports.begin(), ports.end(), path) == ports.end())
      ports.push_back(path);
  };
  CProfileFile file(configIni, "Ports");
  for (int n = 1; n <= kMaxComPort; ++n) add(Trimmed(file.GetString(StrFormat("Port%d", n), "")));
  if (extraPort) add(Trimmed(extraPort));
  return ports;
}

std::string PortItemText(int number, const std::string& path) {
  return StrFormat("COM%d", number) + "  " + path;
}

std::vector<CPortItem> PortItems(const std::vector<comm::CPortEntry>& table) {
  std::vector<CPortItem> items;
  // Entry i becomes COM(i+1); table entries past the sixteenth get no item.
  for (size_t i = 0; i < table.size() && i < kMaxComPort; ++i) {
    const comm::CPortEntry& port = table[i];
    CPortItem item{PortItemText(static_cast<int>(i) + 1, port.path),
                   comm::PortProblemText(port.probe)};
    if (!port.description.empty()) item.text += "  " + port.description;
    if (!port.maker.empty()) item.text += " (" + port.maker + ")";
    if (!item.Usable()) item.text += ": " + item.problem;
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<int> PortNumberFromText(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  lower = Trimmed(lower);
  if (lower.rfind("com", 0) != 0) return std::nullopt;
  size_t i = 3;
  int number = 0;
  // The `number <= 99` guard stops reading before the value can overflow. "com123" reads 123 and
  // fails the range check. "com1234" stops at 123 with "4" still unread, so it fails as not
  // standing alone.
  while (i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])) && number <= 99)
    number = number * 10 + (lower[i++] - '0');
  // The number stands alone: the device path follows after a blank.
  if (i == 3 || (i < lower.size() && !std::isspace(static_cast<unsigned char>(lower[i]))))
    return std::nullopt;
  if (number < 1 || number > kMaxComPort) return std::nullopt;
  return number;
}

std::optional<std::string> BuildDialString(const std::string& extension1, const std::string& phone,
                                           const std::string& extension2) {
  std::string dial = Trimmed(extension1) + Trimmed(phone);
  const std::string second = Trimmed(extension2);
  if (!second.empty()) dial += "$" + second;
  if (dial.size() > kMaxDialLength) return std::nullopt;
  return dial;
}

}  // namespace nuvel
