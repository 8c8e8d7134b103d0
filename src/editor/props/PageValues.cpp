#include "editor/props/PageValues.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/StringTable.h"

namespace nuvel::props {

namespace {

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

std::string NumberRangeMessage(double low, double high) {
  return "Please enter a number between " + FormatNumber(low) + " and " + FormatNumber(high) + ".";
}

std::string IntegerRangeMessage(long long low, long long high) {
  return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) +
         ".";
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
