#include "editor/props/PageValues.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/StringTable.h"

namespace nuvel::props {

namespace {

constexpr int kNumberRangeText = 1962;   // "Please enter a number between %s and %s."
constexpr int kIntegerRangeText = 1963;  // "Please enter an integer between %s and %s."

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::string t(Trimmed(text));
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(t.c_str(), &end);
  // Hexadecimal forms, infinities and NaN are not numbers a user types here.
  if (errno != 0 || end != t.c_str() + t.size() || value != value ||
      t.find_first_of("xXnNiI") != std::string::npos) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> ParseInteger(std::string_view text) {
  const std::string t(Trimmed(text));
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(t.c_str(), &end, 10);
  if (errno != 0 || end != t.c_str() + t.size()) return std::nullopt;
  return value;
}

std::string FormatNumber(double value, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, value);
  return buf;
}

// The messages come from the string table, so that a translation carries
// them with the bounds in its own place.
std::string NumberRangeMessage(double low, double high) {
  return StrFormat(LoadString(kNumberRangeText), FormatNumber(low).c_str(),
                   FormatNumber(high).c_str());
}

std::string IntegerRangeMessage(long long low, long long high) {
  return StrFormat(LoadString(kIntegerRangeText), std::to_string(low).c_str(),
                   std::to_string(high).c_str());
}

std::optional<double> CheckNumber(std::string_view text, double low, double high,
                                  std::string& message) {
  const auto value = ParseNumber(text);
  if (!value || *value < low || *value > high) {
    message = NumberRangeMessage(low, high);
    return std::nullopt;
  }
  return value;
}

std::optional<long long> CheckInteger(std::string_view text, long long low, long long high,
                                      std::string& message) {
  const auto value = ParseInteger(text);
  if (!value || *value < low || *value > high) {
    message = IntegerRangeMessage(low, high);
    return std::nullopt;
  }
  return value;
}

}  // namespace nuvel::props
