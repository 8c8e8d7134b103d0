/*
 * Tests CRecentFiles, a most-recent-first list of at most four paths. It also tests storing the
 * list in the same INI file as the application settings without disturbing them.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/AppConfig.h"
#include "app/RecentFiles.h"

namespace nuvel {
namespace {

using test::CTempDir;

TEST(RecentFiles, LastUsedFirstFourAtMostNoRepeats) {
  CRecentFiles recent;
  // Five adds into four slots drop the oldest entry, "a".
  for (const char* f : {"a", "b", "c", "d", "e"}) recent.Add(f);
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"e", "d", "c", "b"}));
  // Re-adding an entry moves it to the front instead of repeating it.
  recent.Add("c");
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"c", "e", "d", "b"}));
  recent.Remove("e");
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{"c", "d", "b"}));
  // An empty path is ignored.
  recent.Add("");
  EXPECT_EQ(recent.Files().size(), 3u);
}

TEST(RecentFiles, KeptInConfigIniBesideTheSettings) {
  CTempDir dir;
  const auto ini = dir / "config.ini";
  CAppConfig config;
  config.m_nLanguage = 2;
  // The settings are written first, so the later check of m_nLanguage proves the list write kept
  // them.
  ASSERT_TRUE(WriteAppConfig(ini, config));
  CRecentFiles recent;
  recent.Add("/home/ann/one.wex");
  recent.Add("/home/ann/two.wex");
  ASSERT_TRUE(recent.Write(ini));
  const std::string text = test::ReadText(ini);
  EXPECT_NE(text.find("[Recent File List]"), std::string::npos);
  EXPECT_NE(text.find("File1=/home/ann/two.wex"), std::string::npos);
  CRecentFiles read;
  read.Read(ini);
  EXPECT_EQ(read.Files(), recent.Files());
  EXPECT_EQ(ReadAppConfig(ini).m_nLanguage, 2);
  // Fewer files later clear the keys of the dropped ones.
  CRecentFiles one;
  one.Add("/x.wex");
  // Writing one entry after two must clear File2, or Read would bring back the old second path.
  ASSERT_TRUE(one.Write(ini));
  read.Read(ini);
  EXPECT_EQ(read.Files(), (std::vector<std::string>{"/x.wex"}));
}

TEST(RecentFiles, AMissingFileGivesNone) {
  CTempDir dir;
  CRecentFiles recent;
  recent.Read(dir / "none.ini");
  EXPECT_TRUE(recent.Files().empty());
}

}  // namespace
}  // namespace nuvel
