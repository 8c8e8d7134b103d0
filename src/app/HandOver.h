#pragma once
// The text a second start hands to the running copy: `[open("path")]`.

#include <optional>
#include <string>
#include <string_view>

namespace nuvel {

// The path of an open command, or nothing: the text must begin with
// `[open("` and the path ends at the next double quote. A text without that
// closing quote, or with an empty path, asks for nothing.
std::optional<std::string> ParseOpenCommand(std::string_view text);

// The open command for a path; nothing for an empty path or one holding a
// double quote, which the command cannot carry.
std::optional<std::string> MakeOpenCommand(std::string_view path);

}  // namespace nuvel
