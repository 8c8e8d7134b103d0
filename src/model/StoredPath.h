#pragma once
// Finding the file a drawing object names. Diagrams keep the path as it was
// typed or chosen, often on another PC (a drive letter and backslashes), so
// a path that does not lead to a file is also looked for beside the diagram:
// as a path relative to its folder, then by its file name alone. The stored
// path itself never changes.

#include <filesystem>
#include <string>

namespace nuvel {

// The file to open for `stored`: the path itself when it names a file, else
// the first of the places beside `documentFolder` that does; else `stored`
// unchanged (opening it then fails as it would have).
std::filesystem::path FindStoredFile(const std::string& stored,
                                     const std::filesystem::path& documentFolder);

}  // namespace nuvel
