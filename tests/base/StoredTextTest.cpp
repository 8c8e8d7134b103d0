// Stored texts in the PC's text code page: GBK, Big5 or Western, to UTF-8
// for the window and back, and cut to a field without halving a character.

#include <gtest/gtest.h>

#include "base/StoredText.h"
#include "base/TextCase.h"

namespace nuvel {
namespace {

TEST(StoredText, TypedTextRoundTripsThroughEachCodePage) {
  const struct {
    int codePage;
    const char* utf8;
    const char* stored;
  } cases[] = {
      {codepage::kGbk, "温度控制 B1", "\xCE\xC2\xB6\xC8\xBF\xD8\xD6\xC6 B1"},
      {codepage::kBig5, "溫度控制", "\xB7\xC5\xAB\xD7\xB1\xB1\xA8\xEE"},
      {codepage::kWestern, "Kühler 5 €", "K\xFChler 5 \x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToStoredText(c.utf8, c.codePage), c.stored);
    EXPECT_EQ(StoredTextToUtf8(c.stored, c.codePage), c.utf8);
  }
}

TEST(StoredText, WhatACodePageCannotHoldBecomesAMark) {
  // The Western page has no place for a Chinese character.
  EXPECT_EQ(Utf8ToStoredText("A中B", codepage::kWestern), "A?B");
  // A lone GBK lead byte at the end reads as the replacement character.
  EXPECT_EQ(StoredTextToUtf8("A\xCE", codepage::kGbk), "A\xEF\xBF\xBD");
  // Valid UTF-8 (as newer files hold it) is shown as it is on any code page.
  EXPECT_EQ(StoredTextToUtf8("温度", codepage::kWestern), "温度");
}

TEST(StoredText, TheCodePageFollowsTheInterfaceLanguage) {
  EXPECT_EQ(CodePageOfLanguage(4), codepage::kGbk);
  EXPECT_EQ(CodePageOfLanguage(5), codepage::kBig5);
  for (int other : {0, 1, 2, 3, 6, 7, 9}) EXPECT_EQ(CodePageOfLanguage(other), codepage::kWestern);
  SetTextCodePage(codepage::kGbk);
  EXPECT_EQ(Utf8ToStoredText("温"), "\xCE\xC2");
  SetTextCodePage(codepage::kWestern);
  EXPECT_EQ(TextCodePage(), codepage::kWestern);
}

TEST(StoredText, AFieldNeverEndsInHalfACharacter) {
  const std::string gbk = "A\xCE\xC2\xB6\xC8";  // A温度
  const struct {
    std::string text;
    int codePage;
    size_t room;
    size_t fits;
  } cases[] = {
      {gbk, codepage::kGbk, 5, 5},  // all of it
      {gbk, codepage::kGbk, 4, 3},  // not the first byte of 度
      {gbk, codepage::kGbk, 2, 1},
      {"abcdef", codepage::kGbk, 4, 4},
      {"\xFC\xFC\xFC", codepage::kWestern, 2, 2},  // single bytes
      {"a温度", codepage::kWestern, 5, 4},         // UTF-8: 1 + 3 bytes fit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(StoredTextFit(c.text, c.room, c.codePage), c.fits);
  }
}

// Case is ignored in every letter a code page holds, not only A to Z.
TEST(StoredText, CaseIsIgnoredInEveryLetterOfTheCodePage) {
  const struct {
    int codePage;
    const char* lower;  // typed
    const char* upper;
  } same[] = {
      {codepage::kWestern, "ölpumpe kühler ÿ œ š ž", "ÖLPUMPE KÜHLER Ÿ Œ Š Ž"},
      {codepage::kGbk, "泵ａｂ αβ ж ё", "泵ＡＢ ΑΒ Ж Ё"},
      {codepage::kBig5, "閥門 ｐｕｍｐ", "閥門 ＰＵＭＰ"},
  };
  for (const auto& c : same) {
    SCOPED_TRACE(c.lower);
    EXPECT_EQ(UpperStoredText(Utf8ToStoredText(c.lower, c.codePage), c.codePage),
              UpperStoredText(Utf8ToStoredText(c.upper, c.codePage), c.codePage));
  }
  // Letters that only look alike stay apart; ÷ and × are no letters.
  EXPECT_NE(UpperStoredText("\xF7", codepage::kWestern),
            UpperStoredText("\xD7", codepage::kWestern));
  EXPECT_NE(UpperStoredText("o", codepage::kWestern), UpperStoredText("\xD6", codepage::kWestern));
}

}  // namespace
}  // namespace nuvel
