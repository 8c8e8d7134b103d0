/*
 * Tests the property pages of the timer, counter, comparator, phone and voice blocks. Each page is
 * either loaded from a block or filled with typed text, then judged by Check or IsValid against
 * its range, and Store writes accepted values back into the block. Range tests walk a table of
 * typed strings: a null message means the text must be accepted, and any other message must come
 * back from Check word for word. The comparator tests also cover how its two input boxes switch
 * each other off.
 */
#include <gtest/gtest.h>

#include "PropsTestSupport.h"
#include "editor/props/ComparatorPage.h"
#include "editor/props/CounterPage.h"
#include "editor/props/PhonePage.h"
#include "editor/props/TimerPage.h"
#include "editor/props/VoicePage.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"

namespace nuvel::props {
namespace {

// These are the exact texts Check returns, so any change to a page's wording must be made here
// too.
constexpr const char* kTimeRange = "Please enter a number between 0.01 and 99.99.";
constexpr const char* kCountRange = "Please enter an integer between 1 and 999999.";
constexpr const char* kCompareRange = "Please enter a number between 0 and 10.";

struct RangeCase {
  const char* typed;
  const char* message;  // nullptr: accepted
};

TEST(PageValuesTest, TimerTakesOneHundredthToJustUnderAHundred) {
  const RangeCase cases[] = {
      {"0.01", nullptr},     {"99.99", nullptr},   {" 2.5 ", nullptr},  {"0", kTimeRange},
      {"0.009", kTimeRange}, {"100", kTimeRange},  {"120", kTimeRange}, {"-1", kTimeRange},
      {"", kTimeRange},      {"2.5s", kTimeRange}, {"nan", kTimeRange}, {"0x10", kTimeRange},
  };
  for (const auto& c : cases) {
    CTimerPage page;
    page.strTime = c.typed;
    const auto message = page.Check();
    // value_or("accepted") turns a wrongly accepted text into a readable mismatch instead of a
    // comparison against an empty optional.
    if (c.message) {
      EXPECT_EQ(message.value_or("accepted"), c.message) << c.typed;
    } else {
      EXPECT_FALSE(message) << c.typed;
    }
  }
}

TEST(PageValuesTest, TimerStoresValueUnitAndDisplayFlag) {
  CBlockDPR block(400);
  CTimerPage page = CTimerPage::Load(block);
  // A block fresh from its constructor shows "1". The round trip below checks that 2.5 comes back
  // as "2.5", with no padding zeros.
  EXPECT_EQ(page.strTime, "1");
  page.strTime = "2.5";
  page.nUnit = 1;
  page.bShowParam = true;
  page.Store(block);
  EXPECT_DOUBLE_EQ(block.m_dTime, 2.5);
  EXPECT_EQ(block.m_nTimeUnit, 1);
  EXPECT_EQ(block.m_bShowParam, 1);
  EXPECT_EQ(CTimerPage::Load(block).strTime, "2.5");
}

TEST(PageValuesTest, CounterTakesOneToNineHundredNinetyNineThousand) {
  const RangeCase cases[] = {
      {"1", nullptr},           {"999999", nullptr},   {"0", kCountRange},
      {"1000000", kCountRange}, {"12.5", kCountRange}, {"abc", kCountRange},
  };
  for (const auto& c : cases) {
    // The second field is the display flag, which Store copies into m_bShowParam as shown below.
    CCounterPage page{c.typed, false};
    const auto message = page.Check();
    if (c.message) {
      EXPECT_EQ(message.value_or("accepted"), c.message) << c.typed;
    } else {
      EXPECT_FALSE(message) << c.typed;
    }
  }
  CBlockCOUNTER counter(407);
  CCounterPage{"999999", true}.Store(counter);
  EXPECT_EQ(counter.m_nPreset, 999999);
  EXPECT_EQ(counter.m_bShowParam, 1);
}

TEST(PageValuesTest, ComparatorValuesBothLieInZeroToTen) {
  CBlockCOMP comp(410);
  comp.m_fValueIn1 = 2.3f;
  CComparatorPage page = CComparatorPage::Load(comp);
  EXPECT_EQ(page.strValue1, "2.3");
  page.strValue3 = "10.5";  // a disabled edit is still checked
  EXPECT_EQ(page.Check().value_or(""), kCompareRange);
  page.strValue3 = "10";
  page.nRelation = 4;
  EXPECT_FALSE(page.Check());
  page.Store(comp);
  EXPECT_EQ(comp.m_nRelation, 4);
  EXPECT_FLOAT_EQ(comp.m_fValueIn3, 10.0f);
}

TEST(PageValuesTest, ComparatorBoxesExcludeEachOther) {
  CComparatorPage page;
  // Ticking In3 clears In1, so at most one box is on. Unticking it leaves both off rather than
  // bringing In1 back.
  page.CheckIn1(true);
  EXPECT_TRUE(page.Value1Enabled());
  page.CheckIn3(true);
  EXPECT_FALSE(page.bIn1);
  EXPECT_TRUE(page.Value3Enabled());
  EXPECT_FALSE(page.Value1Enabled());
  page.CheckIn3(false);
  EXPECT_FALSE(page.bIn1 || page.bIn3);
}

TEST(PageValuesTest, PhoneNumberKeepsDialCharactersInOrder) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"0171 555-12 34", "0171555-1234"},
      {"*31#,0800 CALL me", "*31#,0800"},
      {"  +49 (30) 123  ", "4930123"},
      // Only the first 25 characters typed count.
      {"1234567890123456789012345678", "1234567890123456789012345"},
      {"abc", ""},
  };
  // Digits, '*', '#', ',' and '-' are kept in order, while spaces, '+', brackets and letters are
  // dropped; for example, "*31#,0800 CALL me" keeps "*31#,0800".
  for (const auto& c : cases) EXPECT_EQ(FilterPhoneNumber(c.typed), c.kept) << c.typed;
  CBlockTelephone phone(411);
  CPhonePage{"0 1-2 x #"}.Store(phone);
  EXPECT_EQ(phone.m_strPhoneNumber, "01-2#");
}

TEST(PageValuesTest, VoiceLimitsDependOnPlayingOrRecording) {
  CBlockSound playing(412);
  playing.m_byVoice = 1;
  CVoicePage page = CVoicePage::Load(playing);
  // The stored 1 is below the playing minimum of 4, so the page shows 4, while the block itself
  // keeps 1 until Store.
  EXPECT_EQ(page.strVoice, "4");  // raised to the minimum when shown
  EXPECT_EQ(page.RangeText(), "4 ~ 98");
  const struct {
    const char* typed;
    bool playingOk;
    bool recordingOk;
  } cases[] = {{"0", false, true},  {"3", false, true},    {"4", true, true}, {"98", true, true},
               {"99", false, true}, {"100", false, false}, {"", false, false}};
  CBlockSound recording(413);
  CVoicePage rec = CVoicePage::Load(recording);
  EXPECT_EQ(rec.strVoice, "0");
  // The same text goes to both pages, so each case sets the playing limits (4 to 98) against the
  // recording limits. "99" splits them, while "100" and empty text fail both.
  for (const auto& c : cases) {
    page.strVoice = rec.strVoice = c.typed;
    EXPECT_EQ(page.IsValid(), c.playingOk) << c.typed;
    EXPECT_EQ(rec.IsValid(), c.recordingOk) << c.typed;
  }
  page.strVoice = "99";
  EXPECT_EQ(page.Check().value_or(""), "Please enter an integer between 4 and 98.");
  page.strVoice = "57";
  page.Store(playing);
  EXPECT_EQ(playing.m_byVoice, 57);
}

}  // namespace
}  // namespace nuvel::props
