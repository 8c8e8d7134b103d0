/*
 * Resolves the tool's path map from the folder of its running executable and takes the config file
 * from it.
 */
#include "CliPaths.h"

#include <system_error>

namespace nuvel {

CAppPaths CliPaths() {
  std::error_code ec;
  // When the link cannot be read, exe and its parent path are empty.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return CAppPaths::Resolve(CPathInputs::FromSystem(exe.parent_path(), {}));
}

std::filesystem::path CliConfigFile() {
  return CliPaths().ConfigIni();
}

}  // namespace nuvel
