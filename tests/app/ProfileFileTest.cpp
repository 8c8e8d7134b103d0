/*
 * Exercises CProfileFile, a sectioned key=value settings file, through its typed reads and writes.
 * It checks each value kind's text form and the defaults returned for a missing file or key. It
 * also covers case-blind section and key names, in-place rewrites that keep every other line, and
 * refusal to read pipes or oversized files. Writes end lines with CRLF, while reads also accept
 * bare LF. Each fixture gets a fresh folder and a config.ini path in it that does not exist until
 * written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "TempDir.h"
#include "app/ProfileFile.h"

namespace nuvel {
namespace {

using test::CTempDir;
using test::ReadText;
using test::WriteText;

class ProfileFileTest : public ::testing::Test {
 protected:
  CTempDir dir;
  // Declared after dir so it is built from an initialised folder; swapping the members would break
  // that.
  std::filesystem::path file = dir / "config.ini";
};

TEST_F(ProfileFileTest, EveryKindIsStoredInItsTextFormAndReadBack) {
  CProfileFile p(file, "S");
  ASSERT_TRUE(p.WriteString("s", "hello world"));
  ASSERT_TRUE(p.WriteInt("i", -42));
  ASSERT_TRUE(p.WriteBool("b", true));
  ASSERT_TRUE(p.WriteDouble("d", 0.5));
  ASSERT_TRUE(p.WritePoint("pt", CPoint{3, -4}));
  ASSERT_TRUE(p.WriteRect("r", CRect(1, 2, 3, 4)));  // left, top, right, bottom
  const std::array<int, 2> ar{7, 8};
  ASSERT_TRUE(p.WriteIntArray("ar", ar));

  // The rectangle CRect(1, 2, 3, 4) is stored as (2,1,4,3), that is top, left, bottom, right. An
  // array is spread over name_0, name_1 keys. Reading back must undo both.
  EXPECT_EQ(ReadText(file),
            "[S]\r\ns=hello world\r\ni=-42\r\nb=1\r\nd=0.5\r\npt=(3,-4)\r\n"
            "r=(2,1,4,3)\r\nar_0=7\r\nar_1=8\r\n");

  CProfileFile q(file, "S");
  EXPECT_EQ(q.GetString("s", ""), "hello world");
  EXPECT_EQ(q.GetInt("i", 0), -42);
  EXPECT_TRUE(q.GetBool("b", false));
  EXPECT_DOUBLE_EQ(q.GetDouble("d", 0), 0.5);
  EXPECT_EQ(q.GetPoint("pt", {}), (CPoint{3, -4}));
  EXPECT_EQ(q.GetRect("r", {}), CRect(1, 2, 3, 4));
  const std::array<int, 2> zeros{};
  // With a two-element defaults array, two values come back.
  EXPECT_EQ(q.GetIntArray("ar", zeros), (std::vector<int>{7, 8}));
}

TEST_F(ProfileFileTest, MissingFileOrKeyGivesTheDefault) {
  CProfileFile p(file, "S");
  EXPECT_EQ(p.GetString("s", "dflt"), "dflt");
  EXPECT_EQ(p.GetInt("i", 9), 9);
  EXPECT_TRUE(p.GetBool("b", true));
  EXPECT_DOUBLE_EQ(p.GetDouble("d", 2.25), 2.25);
  EXPECT_EQ(p.GetPoint("pt", {5, 6}), (CPoint{5, 6}));
  EXPECT_EQ(p.GetRect("r", CRect(1, 2, 3, 4)), CRect(1, 2, 3, 4));
  const std::array<int, 3> defaults{1, 2, 3};
  EXPECT_EQ(p.GetIntArray("ar", defaults), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(file));  // reading never creates the file
}

TEST_F(ProfileFileTest, ReadsToleratePlatformVariations) {
  // Mixed-case names, blanks around names and values, LF-only lines, a comment line and a quoted
  // value.
  WriteText(file,
            "; a comment\n[other]\nn=5\n[Lang] \n  M_NLANGUAGE = 3 \nword=abc\nlead=12abc\n"
            "flag=7\nquoted=\"two words\"\nbadpt=(1;2)\n");
  CProfileFile p(file);
  EXPECT_EQ(p.GetInt("m_nLanguage", 0, "lang"), 3);  // names compare without case
  // Unlike a missing key, a present key with no leading digits reads as 0; lead=12abc shows
  // parsing stops at the first non-digit.
  EXPECT_EQ(p.GetInt("word", 9), 0);                 // no number gives 0, not the default
  EXPECT_EQ(p.GetInt("lead", 0), 12);
  // Any non-zero number reads as true, as 7 shows.
  EXPECT_TRUE(p.GetBool("flag", false));
  EXPECT_EQ(p.GetString("quoted", ""), "two words");
  EXPECT_EQ(p.GetPoint("badpt", {8, 9}), (CPoint{8, 9}));  // malformed keeps the default
  EXPECT_EQ(p.GetInt("n", 0), 0);                          // "n" is in another section
  EXPECT_EQ(p.GetInt("n", 0, "other"), 5);
  EXPECT_EQ(p.Section(), "other");  // naming a section makes it current
}

TEST_F(ProfileFileTest, StringsAreReadUpTo255Characters) {
  CProfileFile p(file, "S");
  // The write is not cut; only the read stops at 255 characters.
  p.WriteString("long", std::string(300, 'x'));
  EXPECT_EQ(p.GetString("long", "").size(), 255u);
}

TEST_F(ProfileFileTest, WritesReplaceInPlaceAndKeepEverythingElse) {
  // The expected text shows a new key in an existing section going after its last key, before the
  // blank line. A new section is appended after a blank line, with the comment and [B] left as
  // they were.
  WriteText(file, "; keep me\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  CProfileFile p(file);
  // Section "a" matches [A] despite the case.
  p.WriteInt("x", 10, "a");
  p.WriteInt("w", 4, "A");
  p.WriteInt("v", 5, "C");
  EXPECT_EQ(ReadText(file),
            "; keep me\r\n[A]\r\nx=10\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nv=5\r\n");
}

TEST_F(ProfileFileTest, ALineBreakInAValueCannotAddKeys) {
  CProfileFile p(file, "S");
  p.WriteString("s", "a\r\nm_nLanguage=6");
  EXPECT_EQ(p.GetInt("m_nLanguage", 0), 0);
  // Each of CR and LF comes back as a space, so the value stays one line and no m_nLanguage key
  // appears.
  EXPECT_EQ(p.GetString("s", ""), "a  m_nLanguage=6");
}

TEST_F(ProfileFileTest, ExchangeReadsWithTheFlagAndWritesWithout) {
  CProfileFile p(file, "S");
  int n = 17;
  CRect r(1, 2, 3, 4);
  std::array<int, 2> ar{5, 6};
  const std::array<int, 2> noInts{};
  // With false, Exchange writes the variable; with true, it reads into it, and a missing key
  // yields the given default, as the double below shows.
  ASSERT_TRUE(p.Exchange(false, "n", n, 0));
  ASSERT_TRUE(p.Exchange(false, "r", r, CRect{}));
  ASSERT_TRUE(p.Exchange(false, "ar", std::span<int>(ar), noInts));
  n = 0;
  r = {};
  ar = {};
  double missing = 1.0;
  p.Exchange(true, "n", n, 0);
  p.Exchange(true, "r", r, CRect{});
  p.Exchange(true, "ar", std::span<int>(ar), noInts);
  p.Exchange(true, "missing", missing, 3.5);
  EXPECT_EQ(n, 17);
  EXPECT_EQ(r, CRect(1, 2, 3, 4));
  EXPECT_EQ(ar, (std::array<int, 2>{5, 6}));
  EXPECT_DOUBLE_EQ(missing, 3.5);
}

TEST_F(ProfileFileTest, AWriteIntoAMissingFolderFails) {
  CProfileFile p(dir / "no-such-folder/config.ini", "S");
  // The folder is not created, so the write reports failure.
  EXPECT_FALSE(p.WriteInt("n", 1));
}

// A settings file that is a pipe, or larger than any settings file, is never
// waited for or read: its keys give their defaults, and a write fails
// instead of replacing what could not be read.
TEST_F(ProfileFileTest, APipeOrAHugeFileGivesDefaultsAndIsNeverReplaced) {
  const std::filesystem::path pipe = dir / "pipe.ini";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path huge = dir / "huge.ini";
  WriteText(huge, "[S]\r\ni=5\r\n");
  std::filesystem::resize_file(huge, (uintmax_t{16} << 20) + 1);  // sparse: takes no room
  for (const auto& path : {pipe, huge}) {
    CProfileFile p(path, "S");
    // huge.ini begins with i=5, yet the default 9 comes back.
    EXPECT_EQ(p.GetInt("i", 9), 9) << path;
    EXPECT_FALSE(p.WriteInt("i", 7)) << path;
  }
  // Both paths are unchanged afterwards, so the failed writes replaced neither.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(std::filesystem::file_size(huge), (uintmax_t{16} << 20) + 1);
}

TEST(ProfileTextForms, RealsUseSixSignificantDigits) {
  // Results match printf's %g form: six significant digits, with exponent form for large values.
  EXPECT_EQ(CProfileFile::FormatDouble(3.14159265), "3.14159");
  EXPECT_EQ(CProfileFile::FormatDouble(1e20), "1e+20");
  EXPECT_EQ(CProfileFile::FormatDouble(0), "0");
  EXPECT_DOUBLE_EQ(CProfileFile::ParseDouble(" 2.5e1 "), 25.0);
  // Blanks around the number are skipped, and text that is no number gives 0.
  EXPECT_DOUBLE_EQ(CProfileFile::ParseDouble("x"), 0.0);
}

}  // namespace
}  // namespace nuvel
