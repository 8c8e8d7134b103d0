#pragma once
// The tool's folders and files from the path map, as the window program
// finds them for the same user.

#include <filesystem>

#include "app/AppPaths.h"

namespace nuvel {

CAppPaths CliPaths();
// The user's "config.ini" of the window program (its language choice).
std::filesystem::path CliConfigFile();

}  // namespace nuvel
