/*
 * Collects environment variables, the executable's folder and the portable-marker check into
 * CPathInputs. Resolve then derives every folder from those inputs alone, without touching the
 * file system, which lets tests pass made-up inputs. FindProgramFile searches read-only locations,
 * and CreateWritableFolders makes the folders that get written.
 */
#include "app/AppPaths.h"

#include <cstdlib>

namespace nuvel {

namespace fs = std::filesystem;

namespace {

// An unset variable and one set to empty both give an empty string.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// True when the folder lies at or below the prefix (both absolute).
bool IsUnder(const fs::path& folder, const fs::path& prefix) {
  // An empty or relative prefix gives false, so without a build prefix the marker alone decides
  // portability.
  if (prefix.empty() || !prefix.is_absolute()) return false;
  const fs::path rel = folder.lexically_normal().lexically_relative(prefix.lexically_normal());
  // The check is lexical only; symlinks are not resolved. For example, /usr/bin under /usr gives
  // "bin", which is true. /opt/x under /usr gives "../opt/x", which is false. The prefix itself
  // gives ".", which is true.
  return !rel.empty() && *rel.begin() != "..";
}

// A base folder from an XDG variable; relative or empty values are not valid
// and give the fallback below the home folder.
fs::path XdgBase(const std::string& value, const std::string& home, const char* fallback) {
  // For example, a value of "rel" with HOME=/home/u gives /home/u/.local/share. An empty HOME
  // gives /tmp/.local/share.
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
  in.xdgCacheHome = Env("XDG_CACHE_HOME");
  in.xdgStateHome = Env("XDG_STATE_HOME");
  in.xdgRuntimeDir = Env("XDG_RUNTIME_DIR");
#ifdef NUVEL_INSTALL_PREFIX
  in.installPrefix = NUVEL_INSTALL_PREFIX;
#endif
  // Passing an error code keeps exists from throwing; an error counts as no marker.
  std::error_code ec;
  in.portableMarker = fs::exists(exeFolder / kPortableMarker, ec);
  return in;
}

CAppPaths CAppPaths::Resolve(const CPathInputs& in) {
  CAppPaths p;
  p.m_pathProgram = in.exeFolder;
  p.m_pathInstallData = in.installDataFolder;
  // An installed program is never portable, marker or not: a root start
  // would otherwise write into the system's program folder.
  p.m_bPortable = in.portableMarker && !IsUnder(in.exeFolder, in.installPrefix);
  const fs::path userData = XdgBase(in.xdgDataHome, in.home, ".local/share") / "nuvel";
  const fs::path userConfig = XdgBase(in.xdgConfigHome, in.home, ".config") / "nuvel";
  const fs::path userCache = XdgBase(in.xdgCacheHome, in.home, ".cache") / "nuvel";
  const fs::path userState = XdgBase(in.xdgStateHome, in.home, ".local/state") / "nuvel";
  // Only the configuration, state and cache folders move beside the program in a portable copy.
  // User data and temp stay in the user's folders.
  p.m_pathConfig = p.m_bPortable ? in.exeFolder : userConfig;
  p.m_pathState = p.m_bPortable ? in.exeFolder : userState;
  p.m_pathCache = p.m_bPortable ? in.exeFolder : userCache;
  p.m_pathUser = userData;
  // A relative or unset run-time folder falls back to "tmp" in the user data folder.
  p.m_pathTemp = !in.xdgRuntimeDir.empty() && fs::path(in.xdgRuntimeDir).is_absolute()
                     ? fs::path(in.xdgRuntimeDir) / "nuvel"
                     : userData / "tmp";
  return p;
}

fs::path CAppPaths::FindProgramFile(std::string_view name) const {
  std::error_code ec;
  // The executable's folder wins over the installed data folder, and an empty entry is skipped.
  for (const fs::path& folder : {m_pathProgram, m_pathInstallData}) {
    if (folder.empty()) continue;
    const fs::path candidate = folder / name;
    // Only a regular file counts; a directory with that name is passed over.
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

bool CAppPaths::CreateWritableFolders() const {
  bool ok = true;
  // The user data folder gets created as a parent of the c/ and windows/ folders. The temp folder
  // is not created here.
  for (const fs::path& folder :
       {m_pathConfig, m_pathState, m_pathCache, DriveCFolder(), WindowsFolder()}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An existing folder counts as success. Creation is still tried for the rest after a failure,
    // but once ok is false it stays false.
    ok = ok && fs::is_directory(folder, ec);
  }
  return ok;
}

}  // namespace nuvel
