/*
 * Fuzz target that writes the input as a settings file and runs every reader the program has over
 * it, checking only that they survive. It then writes known settings, a controller type and two
 * recent files over the same file and requires each to read back exactly as written, whatever the
 * file held before.
 */
#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "app/AppConfig.h"
#include "app/LinkSetup.h"
#include "app/ProfileFile.h"
#include "app/RecentFiles.h"

namespace nuvel::fuzz {

CFuzzOutcome FuzzConfig(std::span<const uint8_t> data) {
  const std::filesystem::path file = WriteScratchFile("config.ini", data);

  // Everything the program reads from it.
  (void)ReadAppConfig(file);
  (void)ReadVynType(file);
  CRecentFiles recent;
  recent.Read(file);
  // Each configured port goes through the item text for number 3 and back through the number
  // parser.
  for (const std::string& port : ConfiguredPorts(file, "/dev/pts/9"))
    (void)PortNumberFromText(PortItemText(3, port));
  CProfileFile profile(file, "Rect");
  const int defaults[3] = {1, 2, 3};
  (void)profile.GetIntArray("m_arInt", defaults, "Section");
  (void)profile.GetRect("m_Rect", CRect{1, 2, 3, 4}, "Rect");
  (void)profile.GetDouble("m_dDouble", 0.5, "Section");

  // Settings written into whatever the file held read back as written.
  const CAppConfig written{3, 1};
  if (!WriteAppConfig(file, written)) FuzzFinding("config: the settings could not be written");
  const CAppConfig read = ReadAppConfig(file);
  if (read.m_nLanguage != written.m_nLanguage || read.m_nShowDebugForm != written.m_nShowDebugForm)
    FuzzFinding("config: the settings written did not read back");
  if (!WriteVynType(file, 0) || ReadVynType(file) != 0)
    FuzzFinding("config: the controller type written did not read back");
  CRecentFiles files;
  files.Add("/home/user/b.wex");
  files.Add("/home/user/a.wex");
  if (!files.Write(file)) FuzzFinding("config: the recent files could not be written");
  // Read again into the object that first read the fuzz file, so the comparison below holds only
  // if Read replaces what it held before.
  recent.Read(file);
  if (recent.Files() != files.Files()) FuzzFinding("config: the recent files did not read back");
  return {true, {}};
}

}  // namespace nuvel::fuzz
