#pragma once
// Where every fixed file of the program lives on this machine. Read-only
// files ("Flash.bmp", the help file, translations) are looked up beside the
// executable, then in the installed data folder. Written files go into the
// user's folders: settings into the configuration folder, undo snapshots into
// the cache, the debug log into the state folder, the stand-ins for fixed
// system files into the data folder. Only a portable copy (a marker file
// beside the program, and the program not under the install prefix) keeps
// its settings, snapshots and log beside the program. Nothing is written
// anywhere else.

#include <filesystem>
#include <string>
#include <string_view>

namespace nuvel {

// What the map is worked out from; FromSystem fills it for this process.
struct CPathInputs {
  std::filesystem::path exeFolder;
  std::filesystem::path installDataFolder;  // may be empty
  std::filesystem::path installPrefix;      // where the build installs; may be empty
  std::string home;
  std::string xdgConfigHome;
  std::string xdgDataHome;
  std::string xdgCacheHome;
  std::string xdgStateHome;
  std::string xdgRuntimeDir;    // the user's private run-time folder, when the session has one
  bool portableMarker = false;  // the marker file stands beside the program

  static CPathInputs FromSystem(const std::filesystem::path& exeFolder,
                                const std::filesystem::path& installDataFolder);
};

// The file whose presence beside the program makes a portable copy.
inline constexpr std::string_view kPortableMarker = "nuvel.portable";

class CAppPaths {
 public:
  static CAppPaths Resolve(const CPathInputs& in);

  // A read-only program file by name: the executable's folder first, then the
  // installed data folder; empty when neither has it.
  std::filesystem::path FindProgramFile(std::string_view name) const;

  bool IsPortable() const { return m_bPortable; }
  const std::filesystem::path& ProgramFolder() const { return m_pathProgram; }
  // Folder of "debug.dbg" and "debugmsg.txt".
  const std::filesystem::path& DebugFolder() const { return m_pathState; }
  // The user's own data folder (the language file "Other", the stand-ins below).
  const std::filesystem::path& UserDataFolder() const { return m_pathUser; }
  // The user's own temporary folder: "nuvel" in the run-time folder of the
  // session, else "tmp" in the user data folder. Never a folder other users
  // can write into, so no one can plant a file or link where we write.
  const std::filesystem::path& TempFolder() const { return m_pathTemp; }

  std::filesystem::path ConfigIni() const { return m_pathConfig / "config.ini"; }
  // The folder "TEMP" of the undo snapshots.
  std::filesystem::path UndoFolder() const { return m_pathCache / "TEMP"; }
  // Stand-ins for the fixed drive-root files "c:\config.ini", "c:\VynLine.dat", "c:\Linedata.txt".
  std::filesystem::path DriveCFolder() const { return m_pathUser / "c"; }
  std::filesystem::path DriveCConfigIni() const { return DriveCFolder() / "config.ini"; }
  std::filesystem::path LineTableFile() const { return DriveCFolder() / "VynLine.dat"; }
  std::filesystem::path LineDumpFile() const { return DriveCFolder() / "Linedata.txt"; }
  // Stand-in for "Config.ini" in the system folder.
  std::filesystem::path WindowsFolder() const { return m_pathUser / "windows"; }
  std::filesystem::path WindowsConfigIni() const { return WindowsFolder() / "Config.ini"; }
  std::filesystem::path RunStateFile() const { return m_pathTemp / "vyn_status.dat"; }

  // Creates the folders written into; false when one cannot be made.
  bool CreateWritableFolders() const;

 private:
  std::filesystem::path m_pathProgram;
  std::filesystem::path m_pathInstallData;
  std::filesystem::path m_pathConfig;  // config.ini
  std::filesystem::path m_pathState;   // debug switch and log
  std::filesystem::path m_pathCache;   // TEMP
  std::filesystem::path m_pathUser;    // c/ and windows/
  std::filesystem::path m_pathTemp;
  bool m_bPortable = false;
};

}  // namespace nuvel
