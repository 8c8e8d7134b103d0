/*
 * Writes and reads the open command text; any path MakeOpenCommand accepts parses back to the same
 * path.
 */
#include "app/HandOver.h"

namespace nuvel {

namespace {
constexpr std::string_view kOpenPrefix = "[open(\"";
constexpr std::string_view kOpenSuffix = "\")]";
}  // namespace

std::optional<std::string> ParseOpenCommand(std::string_view text) {
  if (!text.starts_with(kOpenPrefix)) return std::nullopt;
  text.remove_prefix(kOpenPrefix.size());
  const auto quote = text.find('"');
  // A quote right after the prefix, as in `[open("")]`, means an empty path; text after the
  // closing quote is not checked.
  if (quote == std::string_view::npos || quote == 0) return std::nullopt;
  return std::string(text.substr(0, quote));
}

std::optional<std::string> MakeOpenCommand(std::string_view path) {
  if (path.empty() || path.find('"') != std::string_view::npos) return std::nullopt;
  std::string text(kOpenPrefix);
  text += path;
  text += kOpenSuffix;
  return text;
}

}  // namespace nuvel
