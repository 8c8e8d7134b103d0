/*
 * Checks shared helpers in turn: rectangle hit testing and corner order, OLE date conversion, the
 * numbered string table with its translation overlay, the recording message host, and the debug
 * log that a switch file turns on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/DebugLog.h"
#include "base/Geometry.h"
#include "base/MessageHost.h"
#include "base/OleDate.h"
#include "base/StringTable.h"
#include "support/TempFolder.h"

namespace nuvel {
namespace {

TEST(GeometryTest, RectanglesIncludeLeftAndTopEdgesOnly) {
  const CRect r(10, 20, 30, 40);
  EXPECT_TRUE(r.PtInRect({10, 20}));
  EXPECT_TRUE(r.PtInRect({29, 39}));
  // The right and bottom edges are outside, so x 30 or y 40 misses.
  EXPECT_FALSE(r.PtInRect({30, 25}));
  EXPECT_FALSE(r.PtInRect({15, 40}));
  // Normalized swaps the corners so that left is below right and top is below bottom.
  EXPECT_EQ(CRect(30, 40, 10, 20).Normalized(), r);
}

TEST(OleDateTest, ConvertsBothWays) {
  struct Case {
    SYSTEMTIME st;
    double ole;
  };
  const Case cases[] = {
      {{1899, 12, 6, 30, 0, 0, 0, 0}, 0.0},
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 25569.0},
      {{2024, 3, 5, 15, 18, 0, 0, 0}, 45366.75},  // Friday 15 March 2024, 18:00
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(OleDateFromSystemTime(c.st), c.ole);
    EXPECT_EQ(SystemTimeFromOleDate(c.ole), c.st);
  }
  EXPECT_EQ(DayOfWeek(2024, 3, 17), 0);  // a Sunday
  EXPECT_EQ(SystemTimeFromSeconds(SecondsFromSystemTime(cases[2].st)), cases[2].st);
  EXPECT_FALSE(IsValidDate(2023, 2, 29));
  EXPECT_TRUE(IsValidDate(2024, 2, 29));
}

TEST(StringTableTest, TextsByNumberAndFormatting) {
  EXPECT_STREQ(LoadString(ids::kOn), "On");
  // An unknown number gives an empty string rather than null.
  EXPECT_STREQ(LoadString(999999), "");
  EXPECT_EQ(StrFormat("B%d", 27), "B27");
}

TEST(StringTableTest, TranslatedTextsReplaceEnglishByNumberAndFallBack) {
  SetTranslatedStrings({{ids::kOn, "Ein"}, {ids::kMaxBlocks, "zu viele"}});
  EXPECT_STREQ(LoadString(ids::kOn), "Ein");
  EXPECT_STREQ(EnglishString(ids::kOn), "On");
  EXPECT_STREQ(LoadString(ids::kOff), "Off");  // missing from the translation
  EXPECT_STREQ(LoadString(999999), "");
  // An empty translation brings back the English texts.
  SetTranslatedStrings({});
  EXPECT_STREQ(LoadString(ids::kOn), "On");
  int count = 0;
  bool sawOn = false;
  ForEachEnglishString([&](int id, const char* english) {
    ++count;
    sawOn |= id == ids::kOn && std::string(english) == "On";
  });
  EXPECT_GT(count, 100);
  EXPECT_TRUE(sawOn);
}

TEST(MessageHostTest, RecordingHostAnswersFromItsQueue) {
  CRecordingMessageHost host;
  host.m_answers = {MsgAnswer::no};
  EXPECT_EQ(host.ShowText("first?", MsgIcon::question, MsgButtons::yesNo), MsgAnswer::no);
  // With its queue used up, the host answered yes.
  EXPECT_EQ(host.ShowText("second?", MsgIcon::question, MsgButtons::yesNo), MsgAnswer::yes);
  ASSERT_EQ(host.m_messages.size(), 2u);
  EXPECT_EQ(host.m_messages[0].text, "first?");
}

TEST(DebugLogTest, SwitchFileTurnsLoggingOnWithoutRestart) {
  const test::CTempFolder temp("debuglog");
  const auto& folder = temp.Path();
  const auto previous = DebugLogFolder();
  SetDebugLogFolder(folder);

  DebugLog("before");
  // Nothing is written while debug.dbg is missing.
  EXPECT_FALSE(std::filesystem::exists(folder / "debugmsg.txt"));
  // The switch file is noticed at the next DebugLog call, so logging starts without a restart.
  std::ofstream(folder / "debug.dbg").put('x');
  DebugLog("0: begin step 0");
  DebugLog("1: step 1 ok ");

  std::ifstream in(folder / "debugmsg.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Each line ends in CR LF, and its text is kept as given, trailing space included.
  EXPECT_EQ(text.str(), "0: begin step 0\r\n1: step 1 ok \r\n");

  // The folder is a global setting, so it is restored for other tests.
  SetDebugLogFolder(previous);
}

}  // namespace
}  // namespace nuvel
