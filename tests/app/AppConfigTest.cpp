/*
 * Tests the configuration file for language, debug window, VYN type and last port, the language
 * table, and the language choice. Every test works in a fresh temporary folder, so no file is
 * shared between tests. The parameterized suite runs ChooseLanguage over language indexes and
 * installed-font combinations. A refusal must leave both the in-memory config and the file
 * untouched, while an acceptance must write the file and ask for a restart.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "app/AppConfig.h"
#include "app/Language.h"
#include "app/ProfileFile.h"
#include "base/MessageHost.h"

namespace nuvel {
namespace {

using test::CTempDir;
using test::ReadText;
using test::WriteText;

TEST(AppConfig, AMissingFileGivesEnglishAndNoDebugWindow) {
  CTempDir dir;
  const CAppConfig c = ReadAppConfig(dir / "config.ini");
  EXPECT_EQ(c.m_nLanguage, 0);
  EXPECT_EQ(c.m_nShowDebugForm, 0);
  // Reading must not create the file.
  EXPECT_FALSE(std::filesystem::exists(dir / "config.ini"));
}

TEST(AppConfig, WritingStoresBothKeysAndTheSampleSections) {
  CTempDir dir;
  ASSERT_TRUE(WriteAppConfig(dir / "config.ini", CAppConfig{3, 1}));
  const std::string text = ReadText(dir / "config.ini");
  // The written text is checked byte for byte, with CRLF line ends and the sample sections next to
  // the two real keys.
  for (const char* line : {"[Language]\r\nm_nLanguage=3\r\n", "[Other]\r\nm_nShowDebugForm=1\r\n",
                           "[Section]\r\n", "m_nInt=", "m_dDouble=", "m_strString=", "m_ptPoint=(",
                           "m_arInt_0=", "m_arInt_1=", "[Rect]\r\nm_Rect=(0,0,0,0)",
                           "[Project]\r\nm_strProject=", "[Self]\r\nyu1=", "yu2=", "m_str1="})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  const CAppConfig back = ReadAppConfig(dir / "config.ini");
  EXPECT_EQ(back.m_nLanguage, 3);
  EXPECT_EQ(back.m_nShowDebugForm, 1);
}

TEST(AppConfig, VynTypeDefaultsToOne) {
  CTempDir dir;
  // A file that does not exist yields a type of 1.
  EXPECT_EQ(ReadVynType(dir / "config.ini"), 1);
  ASSERT_TRUE(WriteVynType(dir / "config.ini", 0));
  EXPECT_EQ(ReadVynType(dir / "config.ini"), 0);
}

TEST(AppConfig, TheLastPortIsRememberedAndPreselected) {
  CTempDir dir;
  const auto file = dir / "config.ini";
  EXPECT_EQ(ReadLastPort(file), "");
  ASSERT_TRUE(WriteLastPort(file, "/dev/ttyUSB0"));
  EXPECT_EQ(ReadLastPort(file), "/dev/ttyUSB0");
  const std::vector<std::string> table = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/pts/4"};
  // The remembered port's position in the table is its preselection.
  EXPECT_EQ(PortIndexOf(table, ReadLastPort(file)), 1);
  // A port that is gone, or none remembered, falls back to the first entry.
  EXPECT_EQ(PortIndexOf(table, "/dev/ttyACM3"), 0);
  EXPECT_EQ(PortIndexOf(table, ""), 0);
  // An empty table also gives 0.
  EXPECT_EQ(PortIndexOf({}, "/dev/ttyS0"), 0);
}

TEST(Languages, IndexesOutsideTheTableUseTheBuiltInEnglish) {
  CTempDir dir;
  WriteText(dir / "config.ini", "[Language]\r\nm_nLanguage=9\r\n");
  const int index = ReadAppConfig(dir / "config.ini").m_nLanguage;
  // The index is read back as stored even outside the table; only the lookups fall back, giving
  // null and an empty file name.
  EXPECT_EQ(index, 9);
  EXPECT_EQ(FindLanguage(index), nullptr);
  EXPECT_EQ(TranslationFileName(index), "");
  EXPECT_EQ(TranslationFileName(1), "nuvel_de.qm");
  EXPECT_EQ(TranslationFileName(-1), "");
}

TEST(Languages, MenuItemsAreEnabledForStoredIndexesUpTo200) {
  EXPECT_TRUE(IsLanguageItemEnabled(0));
  // Both ends of the range 0 to 200 are enabled.
  EXPECT_TRUE(IsLanguageItemEnabled(200));
  EXPECT_FALSE(IsLanguageItemEnabled(201));
  EXPECT_FALSE(IsLanguageItemEnabled(-1));
  ASSERT_NE(FindLanguageByCommand(32847), nullptr);
  // Command 32847 maps to language index 6, while command 0 finds nothing.
  EXPECT_EQ(FindLanguageByCommand(32847)->index, 6);
  EXPECT_EQ(FindLanguageByCommand(0), nullptr);  // "Other" has no menu item
}

// One choice to try: the index, the font support to pretend, and the message expected on refusal.
struct LanguageCase {
  int index;
  CScriptSupport fonts;
  const char* refusal;  // nullptr: the language is taken
};

// Names each case by its fields, so test names never show raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << "language " << c.index << (c.fonts.chinese ? " chinese-fonts" : "")
      << (c.fonts.cyrillic ? " cyrillic-fonts" : "") << (c.refusal ? " refused" : " taken");
}

class ChooseLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ChooseLanguageTest, StoresOrRefusesTheLanguage) {
  const LanguageCase& c = GetParam();
  CTempDir dir;
  // The config starts at language 2 with the debug flag 1, so a refusal shows as 2 kept and an
  // acceptance as flag 1 written.
  CAppConfig config{2, 1};
  CRecordingMessageHost messages;
  const bool close = ChooseLanguage(c.index, c.fonts, config, dir / "config.ini", messages);
  // Exactly one message appears either way, whether it is the refusal or the restart note.
  ASSERT_EQ(messages.m_messages.size(), 1u);
  if (c.refusal) {
    EXPECT_FALSE(close);
    EXPECT_EQ(messages.m_messages[0].text, c.refusal);
    EXPECT_EQ(config.m_nLanguage, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "config.ini"));
  } else {
    EXPECT_TRUE(close);
    // The restart request, and that the program closes right after it.
    EXPECT_EQ(messages.m_messages[0].text.rfind("Please restart Nuvel software.\n", 0), 0u);
    EXPECT_NE(messages.m_messages[0].text.find("Nuvel will now close."), std::string::npos);
    EXPECT_EQ(config.m_nLanguage, c.index);
    const CAppConfig stored = ReadAppConfig(dir / "config.ini");
    EXPECT_EQ(stored.m_nLanguage, c.index);
    EXPECT_EQ(stored.m_nShowDebugForm, 1);  // the current flag is written with it
  }
}

// Index 4 is taken only with Chinese fonts, and 5 is refused without them. Index 6 is taken only
// with Cyrillic fonts, and 1 needs no fonts at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguageTest,
    ::testing::Values(
        LanguageCase{1, {}, nullptr}, LanguageCase{4, {true, false}, nullptr},
        LanguageCase{
            4, {false, true}, "Please install Chinese char sets to view Chinese language !"},
        LanguageCase{5, {}, "Please install Chinese char sets to view Chinese language !"},
        LanguageCase{
            6, {true, false}, "Please install Russian char sets to view Russian language !"},
        LanguageCase{6, {false, true}, nullptr}));

TEST(ChooseLanguage, ASettingsFileThatCannotBeWrittenChangesNothing) {
  CTempDir dir;
  CAppConfig config{0, 0};
  CRecordingMessageHost messages;
  // The folder does not exist, so the write fails: nothing is closed, the language stays 0, and
  // one error is shown.
  EXPECT_FALSE(ChooseLanguage(1, {}, config, dir / "missing/config.ini", messages));
  EXPECT_EQ(config.m_nLanguage, 0);
  ASSERT_EQ(messages.m_messages.size(), 1u);
  EXPECT_EQ(messages.m_messages[0].icon, MsgIcon::error);
}

}  // namespace
}  // namespace nuvel
