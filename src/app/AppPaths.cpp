#include "app/AppPaths.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace nuvel {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// A folder is writable when a file can be made in it; the probe is removed again.
bool CanWriteIn(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = folder / (".nuvel-write-probe-" + std::to_string(std::random_device{}()));
  bool ok = false;
  {
    std::ofstream out(probe, std::ios::binary);
    ok = static_cast<bool>(out);
  }
  fs::remove(probe, ec);
  return ok;
}

// A base folder from an XDG variable; relative or empty values are not valid
// and give the fallback below the home folder.
fs::path XdgBase(const std::string& value, const std::string& home, const char* fallback) {
  if (!value.empty() && fs::path(value).is_absolute()) return value;
  return fs::path(home.empty() ? "/tmp" : home) / fallback;
}

}  // namespace

CPathInputs CPathInputs::FromSystem(const fs::path& exeFolder, const fs::path& installDataFolder) {
  CPathInputs in;
  in.exeFolder = exeFolder;
  in.installDataFolder = installDataFolder;
  in.home = Env("HOME");
  in.xdgConfigHome = Env("XDG_CONFIG_HOME");
  in.xdgDataHome = Env("XDG_DATA_HOME");
  in.xdgRuntimeDir = Env("XDG_RUNTIME_DIR");
  in.exeFolderWritable = CanWriteIn(exeFolder);
  return in;
}

CAppPaths CAppPaths::Resolve(const CPathInputs& in) {
  CAppPaths p;
  p.m_pathProgram = in.exeFolder;
  p.m_pathInstallData = in.installDataFolder;
  p.m_bPortable = in.exeFolderWritable;
  const fs::path userData = XdgBase(in.xdgDataHome, in.home, ".local/share") / "nuvel";
  const fs::path userConfig = XdgBase(in.xdgConfigHome, in.home, ".config") / "nuvel";
  p.m_pathConfig = p.m_bPortable ? in.exeFolder : userConfig;
  p.m_pathData = p.m_bPortable ? in.exeFolder : userData;
  p.m_pathUser = userData;
  p.m_pathTemp = !in.xdgRuntimeDir.empty() && fs::path(in.xdgRuntimeDir).is_absolute()
                     ? fs::path(in.xdgRuntimeDir) / "nuvel"
                     : userData / "tmp";
  return p;
}

fs::path CAppPaths::FindProgramFile(std::string_view name) const {
  std::error_code ec;
  for (const fs::path& folder : {m_pathProgram, m_pathInstallData}) {
    if (folder.empty()) continue;
    const fs::path candidate = folder / name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

bool CAppPaths::CreateWritableFolders() const {
  bool ok = true;
  for (const fs::path& folder : {m_pathConfig, m_pathData, DriveCFolder(), WindowsFolder()}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    ok = ok && fs::is_directory(folder, ec);
  }
  return ok;
}

}  // namespace nuvel
