/*
 * Tests how CAppPaths::Resolve lays out the program's files from fixed CPathInputs, mostly without
 * touching the disk. A portable copy keeps its files beside the program, and an installed one uses
 * the user's XDG folders, with relative XDG values ignored. Other tests cover looking up program
 * files beside the program before the data folder, detecting the marker, and creating the writable
 * folders.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/AppPaths.h"

namespace nuvel {
namespace {

namespace fs = std::filesystem;
using test::CTempDir;
using test::WriteText;

// Fixed inputs shared by the tests; only the marker flag varies, and the tests override single
// fields.
CPathInputs Inputs(bool marker) {
  CPathInputs in;
  in.exeFolder = "/opt/nuvel/bin";
  in.installDataFolder = "/usr/share/nuvel";
  in.installPrefix = "/usr";
  in.home = "/home/ann";
  in.portableMarker = marker;
  return in;
}

TEST(AppPaths, APortableCopyKeepsTheProgramsOwnFiles) {
  const CAppPaths p = CAppPaths::Resolve(Inputs(true));
  EXPECT_TRUE(p.IsPortable());
  // Config, debug output and undo data all stay in the program's folder.
  EXPECT_EQ(p.ConfigIni(), fs::path("/opt/nuvel/bin/config.ini"));
  EXPECT_EQ(p.DebugFolder(), fs::path("/opt/nuvel/bin"));
  EXPECT_EQ(p.UndoFolder(), fs::path("/opt/nuvel/bin/TEMP"));
  // The stand-ins for fixed system paths stay per user.
  EXPECT_EQ(p.DriveCConfigIni(), fs::path("/home/ann/.local/share/nuvel/c/config.ini"));
  EXPECT_EQ(p.WindowsConfigIni(), fs::path("/home/ann/.local/share/nuvel/windows/Config.ini"));
}

TEST(AppPaths, OnlyAMarkerOutsideTheInstallPrefixMakesAPortableCopy) {
  struct {
    const char* exeFolder;
    const char* prefix;
    bool marker;
    bool portable;
  } const cases[] = {
      {"/opt/nuvel/bin", "/usr", true, true},
      {"/opt/nuvel/bin", "/usr", false, false},  // writable or not: no marker, no portable copy
      {"/usr/bin", "/usr", true, false},         // a marker in an installed program folder
      {"/usr/local/bin", "/usr/local", true, false},
      {"/usr/local/bin", "/usr/local/", true, false},
      {"/usr/bin/../bin", "/usr", true, false},
      {"/usrx/bin", "/usr", true, true},
      {"/home/ann/nuvel", "", true, true},
      {"/home/ann/nuvel", "/", true, false},
  };
  for (const auto& c : cases) {
    // Each case is named by its folder and prefix, so a failure shows which row broke.
    SCOPED_TRACE(std::string(c.exeFolder) + " under " + c.prefix);
    CPathInputs in = Inputs(c.marker);
    in.exeFolder = c.exeFolder;
    in.installPrefix = c.prefix;
    EXPECT_EQ(CAppPaths::Resolve(in).IsPortable(), c.portable);
  }
}

TEST(AppPaths, AnInstalledProgramWritesIntoTheUsersFolders) {
  const CAppPaths p = CAppPaths::Resolve(Inputs(false));
  EXPECT_FALSE(p.IsPortable());
  // Without XDG variables, config goes to .config, debug to .local/state, undo to .cache and data
  // to .local/share under home.
  EXPECT_EQ(p.ConfigIni(), fs::path("/home/ann/.config/nuvel/config.ini"));
  EXPECT_EQ(p.DebugFolder(), fs::path("/home/ann/.local/state/nuvel"));
  EXPECT_EQ(p.UndoFolder(), fs::path("/home/ann/.cache/nuvel/TEMP"));
  EXPECT_EQ(p.UserDataFolder(), fs::path("/home/ann/.local/share/nuvel"));
  EXPECT_EQ(p.LineTableFile(), fs::path("/home/ann/.local/share/nuvel/c/VynLine.dat"));
  EXPECT_EQ(p.LineDumpFile(), fs::path("/home/ann/.local/share/nuvel/c/Linedata.txt"));
  EXPECT_EQ(p.RunStateFile(), fs::path("/home/ann/.local/share/nuvel/tmp/vyn_status.dat"));
}

TEST(AppPaths, XdgVariablesCountOnlyWhenAbsolute) {
  CPathInputs in = Inputs(false);
  in.xdgConfigHome = "/x/conf";
  // The relative data home is ignored, so data stays under home.
  in.xdgDataHome = "relative/data";
  in.xdgCacheHome = "/x/cache";
  in.xdgStateHome = "/x/state";
  in.xdgRuntimeDir = "run/user/1000";
  const CAppPaths relative = CAppPaths::Resolve(in);
  // With a relative runtime folder, the temp folder falls back to tmp under the user data folder.
  EXPECT_EQ(relative.TempFolder(), fs::path("/home/ann/.local/share/nuvel/tmp"));
  in.xdgRuntimeDir = "/run/user/1000";
  const CAppPaths p = CAppPaths::Resolve(in);
  EXPECT_EQ(p.ConfigIni(), fs::path("/x/conf/nuvel/config.ini"));
  EXPECT_EQ(p.UserDataFolder(), fs::path("/home/ann/.local/share/nuvel"));
  EXPECT_EQ(p.DebugFolder(), fs::path("/x/state/nuvel"));
  EXPECT_EQ(p.UndoFolder(), fs::path("/x/cache/nuvel/TEMP"));
  // The status file goes to the user's private run-time folder.
  EXPECT_EQ(p.RunStateFile(), fs::path("/run/user/1000/nuvel/vyn_status.dat"));
}

TEST(AppPaths, ProgramFilesAreFoundBesideTheProgramThenInTheDataFolder) {
  CTempDir dir;
  fs::create_directories(dir / "bin");
  fs::create_directories(dir / "share");
  WriteText(dir / "bin/Flash.bmp", "x");
  WriteText(dir / "share/Flash.bmp", "x");
  WriteText(dir / "share/Nuvel Help.pdf", "x");
  CPathInputs in = Inputs(false);
  in.exeFolder = dir / "bin";
  in.installDataFolder = dir / "share";
  const CAppPaths p = CAppPaths::Resolve(in);
  // The copy beside the program wins over the one in the data folder. A name found in neither
  // gives an empty path.
  EXPECT_EQ(p.FindProgramFile("Flash.bmp"), dir / "bin/Flash.bmp");
  EXPECT_EQ(p.FindProgramFile("Nuvel Help.pdf"), dir / "share/Nuvel Help.pdf");
  EXPECT_EQ(p.FindProgramFile("about.avi"), fs::path());
}

TEST(AppPaths, TheSystemInputsLookForThePortableMarker) {
  CTempDir dir;
  // A writable folder alone is no portable copy, and the look writes nothing.
  EXPECT_FALSE(CPathInputs::FromSystem(dir.Path(), {}).portableMarker);
  EXPECT_FALSE(CPathInputs::FromSystem(dir / "absent", {}).portableMarker);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 0);
  WriteText(dir / std::string(kPortableMarker), "");
  EXPECT_TRUE(CPathInputs::FromSystem(dir.Path(), {}).portableMarker);
}

TEST(AppPaths, WritableFoldersAreCreated) {
  CTempDir dir;
  CPathInputs in = Inputs(false);
  // Home points into the temporary folder, so every folder created stays inside it.
  in.home = dir.Path().string();
  const CAppPaths p = CAppPaths::Resolve(in);
  ASSERT_TRUE(p.CreateWritableFolders());
  EXPECT_TRUE(fs::is_directory(p.ConfigIni().parent_path()));
  EXPECT_TRUE(fs::is_directory(p.DebugFolder()));
  EXPECT_TRUE(fs::is_directory(p.UndoFolder().parent_path()));
  EXPECT_TRUE(fs::is_directory(p.DriveCFolder()));
  EXPECT_TRUE(fs::is_directory(p.WindowsFolder()));
}

}  // namespace
}  // namespace nuvel
