// The telephone and voice blocks follow their inputs in simulation and
// monitor runs and keep the state of the animation beside them.

#include <gtest/gtest.h>

#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/blocks/BlockTestSupport.h"

namespace nuvel::test {
namespace {

constexpr int kM1 = 35, kM2 = 36, kM3 = 37;

class AnimatedBlocks : public ::testing::Test {
 protected:
  template <class T>
  void Monitor(T& block) {
    dc.Clear();
    block.DrawMonitor(doc, dc);
  }
  BlockTestDoc doc;
  CRecordingDrawContext dc;
};

TEST_F(AnimatedBlocks, TelephoneFollowsTheBlockDrivingItsTrigger) {
  CBlockObj& stale = doc.AddDriver(kM3, 1);
  stale.m_bDeleted = 1;  // deleted blocks drive nothing
  CBlockObj& driver = doc.AddDriver(kM3, 0);
  CBlockTelephone phone(411);
  Place(phone);
  phone.m_nPinLink[CBlockTelephone::kTriggerPin] = kM3;

  Monitor(phone);
  EXPECT_EQ(phone.m_bCalling, 0);
  EXPECT_FALSE(phone.m_animation.Exists());

  driver.m_nPinState[0] = 1;
  Monitor(phone);
  EXPECT_EQ(phone.m_bCalling, 1);
  EXPECT_TRUE(phone.m_animation.IsShown());
  EXPECT_EQ(phone.m_animation.File(), "Call.avi");
  EXPECT_EQ(phone.m_animation.Rect(), CRect(140, 205, 180, 245));
  EXPECT_EQ(phone.m_bAnimHidden, 0);
  // No On/Off text beside these blocks.
  EXPECT_FALSE(dc.HasPrefix("TextOut(138,231"));

  driver.m_nPinState[0] = 0;
  Monitor(phone);
  EXPECT_EQ(phone.m_bCalling, 0);
  EXPECT_FALSE(phone.m_animation.IsShown());
  EXPECT_TRUE(phone.m_animation.Exists());
  EXPECT_EQ(phone.m_bAnimHidden, 1);
}

TEST_F(AnimatedBlocks, ConstantTriggers) {
  CBlockTelephone phone(411);
  Place(phone);
  struct Case {
    int link;
    int calling;
  };
  // HI is on; LO, open and P markers are off; a signal nobody drives is off.
  for (const Case& c : {Case{21, 1}, Case{22, 0}, Case{23, 0}, Case{26, 0}, Case{kM1, 0}}) {
    phone.m_nPinLink[CBlockTelephone::kTriggerPin] = c.link;
    Monitor(phone);
    EXPECT_EQ(phone.m_bCalling, c.calling) << c.link;
  }
}

TEST_F(AnimatedBlocks, VoiceBlockLatchesBetweenStartAndStop) {
  CBlockObj& start = doc.AddDriver(kM1, 1);
  CBlockObj& stop = doc.AddDriver(kM2, 1);
  CBlockSound play(412);
  Place(play);
  play.m_nPinLink[CBlockSound::kStartPin] = kM1;
  play.m_nPinLink[CBlockSound::kStopPin] = kM2;

  struct Step {
    int start, stop;
    int active;
  };
  const Step steps[] = {
      {1, 1, 0},  // both on: not active
      {1, 0, 1},  // stop goes off while start stays on
      {0, 0, 1},  // start goes off: still active
      {0, 1, 0},  // stop seen: done
      {0, 0, 0},
  };
  for (const Step& s : steps) {
    start.m_nPinState[0] = s.start;
    stop.m_nPinState[0] = s.stop;
    Monitor(play);
    EXPECT_EQ(play.m_bActive, s.active) << s.start << s.stop;
    EXPECT_EQ(play.m_animation.IsShown(), s.active == 1) << s.start << s.stop;
  }
  EXPECT_EQ(play.m_animation.File(), "Play.avi");
}

TEST_F(AnimatedBlocks, SimulationFlagsAndReset) {
  CBlockSound record(413);
  Place(record);
  record.m_bLatched = 1;
  record.DrawSimulation(doc, dc);
  EXPECT_EQ(record.m_bActive, 1);
  EXPECT_TRUE(record.m_animation.IsShown());
  EXPECT_EQ(record.m_animation.File(), "Record.avi");

  record.ResetState();
  EXPECT_EQ(record.m_bActive, 0);
  EXPECT_EQ(record.m_bLatched, 0);
  EXPECT_FALSE(record.m_animation.IsShown());
  EXPECT_EQ(record.m_bAnimHidden, 1);

  // Shown again where the block now stands.
  record.m_pointLeftTop = {300, 50};
  record.m_bActive = 1;
  record.DrawSimulation(doc, dc);
  EXPECT_EQ(record.m_animation.Rect(), CRect(340, 55, 380, 95));
  EXPECT_EQ(record.m_bAnimHidden, 0);

  CBlockTelephone phone(411);
  Place(phone);
  phone.ResetState();  // no animation yet: nothing to hide
  EXPECT_EQ(phone.m_bAnimHidden, 0);
  phone.m_bCalling = 1;
  phone.DrawSimulation(doc, dc);
  EXPECT_TRUE(phone.m_animation.IsShown());
}

}  // namespace
}  // namespace nuvel::test
