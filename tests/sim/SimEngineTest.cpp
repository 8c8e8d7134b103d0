/*
 * Drives the simulation engine through SimBench and checks each block type pass by pass. Each test
 * adds numbered function blocks with one link code per pin: pin 0 names what the output drives and
 * pins 1 to 3 name the sources. It sets input values, runs the first pass with Start, and runs
 * further passes with Step or RunUntil, which the 995/1000 pairs show to be 5 ms apart. Results
 * are read from block outputs, output terminal states and the engine's per-block slots. Later
 * groups cover pass order and failing passes, writing results back into the document, and which
 * inputs count as analog.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/BlockCS.h"
#include "model/BlockComp.h"
#include "model/BlockCounter.h"
#include "model/BlockSound.h"
#include "model/BlockTelephone.h"
#include "model/BlockTime.h"
#include "sim/SimTestSupport.h"

namespace nuvel::test {
namespace {

using types::kAnd;

// ---------------------------------------------------------------- gates

struct GateCase {
  // The name becomes the generated test name through the lambda in the instantiation. The expected
  // value is block 1's output after the first pass.
  const char* name;
  int type;
  std::array<int, 4> links;  // pins 0..3; I1/I2/I3 feed from inputs 1..3
  std::array<int, 3> in;     // I1, I2, I3
  int expected;
};

class GateTest : public ::testing::TestWithParam<GateCase> {};

// Adds one block as block 1, applies I1 to I3, and reads the output after the first pass only, so
// each case is a pure combinational result with no history.
TEST_P(GateTest, Output) {
  const GateCase& c = GetParam();
  SimBench b;
  b.Add(c.type, c.links);
  for (int i = 0; i < 3; ++i) b.SetInput(i + 1, c.in[static_cast<size_t>(i)]);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), c.expected);
}

// Besides plain truth tables, the cases fix how unlinked pins count. An open pin does not pull And
// low, Or high or Nand high. A pin with code zero reads as 0 for And but does not pull Nand high.
// An Xor with one linked pin inverts it, and a gate with every input pin open gives 0 whatever its
// type.
INSTANTIATE_TEST_SUITE_P(
    Gates, GateTest,
    ::testing::Values(
        GateCase{"AndAllOn", kAnd, {0, 1, 2, 3}, {1, 1, 1}, 1},
        GateCase{"AndOneOff", kAnd, {0, 1, 2, 3}, {1, 0, 1}, 0},
        GateCase{"AndTwoOnThirdOpen", kAnd, {0, 1, 2, X}, {1, 1, 0}, 1},
        GateCase{"AndAllOpen", kAnd, {0, X, X, X}, {0, 0, 0}, 0},
        GateCase{"AndPinWithCodeZeroCountsZero", kAnd, {0, 1, 2, 0}, {1, 1, 0}, 0},
        GateCase{"OrOneOn", types::kOr, {0, 1, 2, X}, {0, 1, 0}, 1},
        GateCase{"OrAllOpen", types::kOr, {0, X, X, X}, {1, 1, 1}, 0},
        GateCase{"NotOff", types::kNot, {0, X, 2, X}, {0, 0, 0}, 1},
        GateCase{"NotOn", types::kNot, {0, X, 2, X}, {0, 1, 0}, 0},
        GateCase{"NotOpen", types::kNot, {0, X, X, X}, {0, 0, 0}, 0},
        GateCase{"XorOneLinkedOtherOpenInvertsOff", types::kXor, {0, 1, X, X}, {0, 0, 0}, 1},
        GateCase{"XorOneLinkedOtherOpenInvertsOn", types::kXor, {0, 1, X, X}, {1, 0, 0}, 0},
        GateCase{"XorDiffer", types::kXor, {0, 1, X, 3}, {1, 0, 0}, 1},
        GateCase{"XorSame", types::kXor, {0, 1, X, 3}, {1, 0, 1}, 0},
        GateCase{"XorBothOpen", types::kXor, {0, X, X, X}, {0, 0, 0}, 0},
        GateCase{"NandAllOn", types::kNand, {0, 1, 2, 3}, {1, 1, 1}, 0},
        GateCase{"NandOneOff", types::kNand, {0, 1, 2, 3}, {1, 0, 1}, 1},
        GateCase{"NandOpenPinContributesOne", types::kNand, {0, 1, X, X}, {1, 0, 0}, 0},
        GateCase{"NandCodeZeroLeftOut", types::kNand, {0, 1, 0, 0}, {1, 0, 0}, 0},
        GateCase{"NandAllOpen", types::kNand, {0, X, X, X}, {0, 0, 0}, 0},
        GateCase{"NorAllOff", types::kNor, {0, 1, 2, 3}, {0, 0, 0}, 1},
        GateCase{"NorOneOn", types::kNor, {0, 1, 2, 3}, {0, 0, 1}, 0},
        GateCase{"NorAllOpen", types::kNor, {0, X, X, X}, {0, 0, 0}, 0},
        GateCase{"AndHighAndLow", kAnd, {0, HI, HI, LO}, {0, 0, 0}, 0},
        GateCase{"OrHigh", types::kOr, {0, HI, X, X}, {0, 0, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- timers

struct DelayCase {
  // The cases give time in seconds with unit 0 (1.0 is 1000 ms) and in minutes with unit 1 (0.01
  // is 600 ms).
  double time;
  int unit;
  int firstOnMs;  // the first pass time with the output on
};

class OnDelayTest : public ::testing::TestWithParam<DelayCase> {};

// The delay block drives Q1 from I1. Its output must still be off one pass before firstOnMs and on
// at firstOnMs, then drop in the very pass after the trigger falls.
TEST_P(OnDelayTest, OutputComesOnAtTheSetTime) {
  const DelayCase& c = GetParam();
  SimBench b;
  // Add<T> returns the block as its own type, so the timer fields can be set before Start.
  auto* t = b.Add<CBlockTime>(types::kOnDelay, {Q(1), 1, X, X});
  t->m_dTime = c.time;
  t->m_nTimeUnit = c.unit;
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.RunUntil(c.firstOnMs - kSimPassMs);
  EXPECT_EQ(b.Out(1), 0) << "at " << b.Now();
  b.RunUntil(c.firstOnMs);
  EXPECT_EQ(b.Out(1), 1) << "at " << b.Now();
  EXPECT_EQ(b.Qstate(1), 1);
  b.SetInput(1, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
}

// Delays under one second come on 10 % early: 0.5 s at 450 ms and 0.2 s at 180 ms. At or above a
// second, and for the minute-based 0.01 min, the full set time is kept.
INSTANTIATE_TEST_SUITE_P(Delays, OnDelayTest,
                         ::testing::Values(DelayCase{1.0, 0, 1000},  // 1 s
                                           DelayCase{0.5, 0, 450},   // the 10 % rule
                                           DelayCase{0.2, 0, 180},
                                           DelayCase{1.5, 0, 1500},    // no rule at or above 1 s
                                           DelayCase{0.01, 1, 600}));  // 0.01 min: no rule

// Starts 500 ms before midnight on 31 January; SYSTEMTIME fields run year, month, weekday, day,
// hour, minute, second, ms. A delay with its unchanged time must have fired by 1000 ms, after the
// clock has rolled into February.
TEST(TimerTest, RunsAcrossAMonthBoundary) {
  // Month-relative milliseconds would go negative here.
  SimBench b({2024, 1, 3, 31, 23, 59, 59, 500});
  b.Add<CBlockTime>(types::kOnDelay, {0, 1, X, X});
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.RunUntil(1000);
  EXPECT_EQ(b.clock.LocalTime().wMonth, 2);
  EXPECT_EQ(b.Out(1), 1);
}

// Checks each full second: 5 ms before it the output still holds the old value, and at it the
// value has flipped, giving 0,1,0,1,0 before seconds 1 to 5. Dropping the trigger turns the output
// off at once and stops the slot running.
TEST(TimerTest, BlinkerTogglesEverySecond) {
  SimBench b;
  b.Add<CBlockTime>(types::kBlinker, {0, 1, X, X});
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  const int expect[] = {0, 1, 0, 1, 0};
  for (int second = 0; second < 5; ++second) {
    b.RunUntil(second * 1000 + 995);
    EXPECT_EQ(b.Out(1), expect[second]) << "before " << (second + 1) << " s";
    b.RunUntil(second * 1000 + 1000);
    EXPECT_EQ(b.Out(1), 1 - expect[second]) << "at " << (second + 1) << " s";
  }
  b.SetInput(1, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  EXPECT_EQ(b.SlotOf(1).bRunning, 0);
}

// The output follows the rising trigger at once. After the trigger falls at 5 ms, the output holds
// through 1000 ms and goes off at 1005, one second after the fall. With trigger and reset both on
// afterwards, the output stays off.
TEST(TimerTest, OffDelayHoldsAfterTheTriggerFalls) {
  SimBench b;
  b.Add<CBlockTime>(types::kOffDelay, {0, 1, 2, X});
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 1);
  b.SetInput(1, 0);
  b.RunUntil(100);  // falls at 5 ms
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(1000);
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(1005);
  EXPECT_EQ(b.Out(1), 0);
  b.SetInput(1, 1);
  b.SetInput(2, 1);  // reset wins
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
}

// The pulse starts on the rising edge at 5 ms and lasts until 1005. A trigger that stays high
// gives no second pulse, while a fresh edge after the trigger fell gives one. The reset ends that
// pulse early and clears the slot's latch.
TEST(TimerTest, PulsShapingGivesOnePulsePerRisingEdge) {
  SimBench b;
  b.Add<CBlockMPLR>(types::kPulseShaping, {0, 1, 2, X});
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.SetInput(1, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);  // rising at 5 ms
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(1000);
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(1005);
  EXPECT_EQ(b.Out(1), 0);
  b.RunUntil(3000);  // the trigger stays on: no second pulse
  EXPECT_EQ(b.Out(1), 0);
  b.SetInput(1, 0);
  b.RunUntil(3100);
  b.SetInput(1, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 1);
  b.SetInput(2, 1);  // reset ends the pulse
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  EXPECT_EQ(b.SlotOf(1).nLatch, 0);
}

// A reset held from the start suppresses the pulse. When the reset falls while the trigger is
// still high, the pulse starts without a new trigger edge.
TEST(TimerTest, PulsShapingRetriggersWhenResetFallsWhileTriggerIsOn) {
  SimBench b;
  b.Add<CBlockMPLR>(types::kPulseShaping, {0, 1, 2, X});
  b.SetInput(1, 1);
  b.SetInput(2, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.RunUntil(50);
  EXPECT_EQ(b.Out(1), 0);
  b.SetInput(2, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 1);
}

// A two-second timer started at 0 keeps counting after the trigger falls at 100 ms. It comes on at
// 2000 and stays on at 5000; only the reset turns it off and zeroes the elapsed time.
TEST(TimerTest, RetentiveOnDelayKeepsTimingAndHoldsUntilReset) {
  SimBench b;
  auto* t = b.Add<CBlockTime>(types::kRetentiveOnDelay, {0, 1, 2, X});
  t->m_dTime = 2.0;
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.RunUntil(100);
  b.SetInput(1, 0);  // the timing goes on
  b.RunUntil(1995);
  EXPECT_EQ(b.Out(1), 0);
  b.RunUntil(2000);
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(5000);
  EXPECT_EQ(b.Out(1), 1);
  b.SetInput(2, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  EXPECT_EQ(b.SlotOf(1).nElapsedMs, 0);
}

// ---------------------------------------------------------------- relays and counters

TEST(RelayTest, StepRelaySequence) {
  // Pin 1 reads I1 as the trigger and pin 3 reads I3 as the reset.
  SimBench b;
  b.Add(types::kStepRelay, {0, 1, X, 3});
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  struct Row {
    int trigger, reset, out, state;
  };
  // Each row is one pass. A rising trigger moves state 0 to 1 (on), a falling one 1 to 2 (still
  // on), the next rise 2 to 3 (off) and the next fall 3 to 0. A reset forces state 0 with the
  // output off, and a rise after it starts again at state 1.
  const Row rows[] = {{1, 0, 1, 1}, {0, 0, 1, 2}, {1, 0, 0, 3}, {0, 0, 0, 0},
                      {1, 0, 1, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 1}};
  for (const Row& r : rows) {
    b.SetInput(1, r.trigger);
    b.SetInput(3, r.reset);
    ASSERT_EQ(b.Step(), SimPassResult::ok);
    EXPECT_EQ(b.Out(1), r.out) << "at " << b.Now();
    EXPECT_EQ(b.SlotOf(1).nStepState, r.state) << "at " << b.Now();
  }
}

// Pin 1 reads P(0) and pin 3 reads P(1). Raising P(1) latches the output on and dropping P(1)
// keeps it latched. With both raised, the output goes off.
TEST(RelayTest, RsRelayResetWins) {
  SimBench b;
  b.Add(types::kRSRelay, {0, P(0), X, P(1)});
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  b.SetP(1, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 1);
  b.SetP(1, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 1);
  b.SetP(0, 1);
  b.SetP(1, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
}

// countAfterReset is the count after the first pass with the reset on. The two arrays hold count
// and output after each of five count edges.
struct CounterCase {
  int type;
  int countAfterReset;
  std::array<int, 5> countAfterEdge;
  std::array<int, 5> outAfterEdge;
};

class CounterTest : public ::testing::TestWithParam<CounterCase> {};

// Pin 1 reads I1 as the reset and pin 2 reads I2 as the count input. Each edge is held for a
// second pass, so counting on level instead of on the rise would add an extra count.
TEST_P(CounterTest, PresetThree) {
  const CounterCase& c = GetParam();
  SimBench b;
  // Sets the preset, then ResetState, so the start and reset see a preset of 3.
  auto* counter = b.Add<CBlockCOUNTER>(c.type, {0, 1, 2, X});
  counter->m_nPreset = 3;
  counter->ResetState();  // as the start does
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.SlotOf(1).nCount, c.countAfterReset);
  b.SetInput(1, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  for (size_t edge = 0; edge < 5; ++edge) {
    b.SetInput(2, 1);
    ASSERT_EQ(b.Step(), SimPassResult::ok);
    ASSERT_EQ(b.Step(), SimPassResult::ok);  // held: no second count
    EXPECT_EQ(b.SlotOf(1).nCount, c.countAfterEdge[edge]) << "edge " << edge + 1;
    EXPECT_EQ(b.Out(1), c.outAfterEdge[edge]) << "edge " << edge + 1;
    b.SetInput(2, 0);
    ASSERT_EQ(b.Step(), SimPassResult::ok);
  }
}

// The up counter clears to 0 on reset, counts 1, 2, 3, then stays at the preset with its output
// on. The down counter loads the preset 3 on reset, counts down to 0, then stays there with its
// output on.
INSTANTIATE_TEST_SUITE_P(
    Counters, CounterTest,
    ::testing::Values(CounterCase{types::kUpCounter, 0, {1, 2, 3, 3, 3}, {0, 0, 1, 1, 1}},
                      CounterCase{types::kDownCounter, 3, {2, 1, 0, 0, 0}, {0, 0, 1, 1, 1}}));

// ---------------------------------------------------------------- comparator

struct CompareCase {
  const char* name;
  int relation;
  int pin1;  // link code of pin 1 (180: constant)
  float value1;
  int pin3;
  float value3;
  int input1Tenths;  // state of I1 (analog)
  int expected;
};

class ComparatorTest : public ::testing::TestWithParam<CompareCase> {};

// When a pin carries the constant code, its value comes from m_fValueIn1 or m_fValueIn3. When a
// pin reads I1, SetInput gives I1 in tenths, so 65 is 6.5 V.
TEST_P(ComparatorTest, Output) {
  const CompareCase& c = GetParam();
  SimBench b;
  auto* comp = b.Add<CBlockCOMP>(types::kComparator, {0, c.pin1, X, c.pin3});
  comp->m_nRelation = c.relation;
  comp->m_fValueIn1 = c.value1;
  comp->m_fValueIn3 = c.value3;
  b.SetInput(1, c.input1Tenths);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), c.expected);
}

constexpr int K = links::kComparatorValue;
// Traced cases: 2.5 against 3.0 passes as less but not as greater, and 0.7 equals 0.7 as float
// constants. With relation 4 against 6.0, I1 at 6.5 V gives 1 and 5.9 V gives 0. I1 at 7 tenths
// equals the constant 0.7, and the constant 2.0 on pin 1 is less than 2.1 V on pin 3.
INSTANTIATE_TEST_SUITE_P(
    Relations, ComparatorTest,
    ::testing::Values(CompareCase{"ConstLess", 0, K, 2.5f, K, 3.0f, 0, 1},
                      CompareCase{"ConstGreater", 1, K, 2.5f, K, 3.0f, 0, 0},
                      CompareCase{"ConstEqualTenths", 2, K, 0.7f, K, 0.7f, 0, 1},
                      CompareCase{"ConstLessEqual", 3, K, 3.0f, K, 3.0f, 0, 1},
                      CompareCase{"ConstNotEqual", 5, K, 3.0f, K, 3.0f, 0, 0},
                      CompareCase{"AnalogAboveConst", 4, 1, 0.0f, K, 6.0f, 65, 1},
                      CompareCase{"AnalogBelowConst", 4, 1, 0.0f, K, 6.0f, 59, 0},
                      CompareCase{"AnalogEqualsConst", 2, 1, 0.0f, K, 0.7f, 7, 1},
                      CompareCase{"ConstAgainstAnalogOnPin3", 0, K, 2.0f, 1, 0.0f, 21, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- clock switch

CBlockCS* AddClock(SimBench& b, bool week) {
  // Adds the clock switch as block 1 driving Q1, in week or date style.
  auto* cs = b.Add<CBlockCS>(types::kClockSwitch, {Q(1), X, X, X});
  cs->m_bWeekStyle = week ? 1 : 0;
  return cs;
}

double TimeOfDay(int h, int m, int s = 0) {
  // Gives a time of day as a fraction of a day, the form the clock switch's time fields hold;
  // 08:00 is 28800 / 86400, one third.
  return (h * 3600 + m * 60 + s) / 86400.0;
}

TEST(ClockSwitchTest, WeekdayRecordingFiresOnSunday) {
  // 2024-01-07 is a Sunday.
  SimBench b({2024, 1, 0, 7, 7, 59, 59, 0});
  // Starts at 07:59:59 on a Sunday with two code-500 recordings, on at 08:00 and off at 09:00. The
  // output is off at the start and at 995 ms, on at 1000 ms, and off again at 3 601 000 ms, which
  // is 09:00:00.
  auto* cs = AddClock(b, true);
  cs->m_nWeekCount = 2;
  cs->m_nWeekDays[0] = 500;
  cs->m_dWeekTime[0] = TimeOfDay(8, 0);
  cs->m_byWeekStatus[0] = 1;
  cs->m_nWeekDays[1] = 500;
  cs->m_dWeekTime[1] = TimeOfDay(9, 0);
  cs->m_byWeekStatus[1] = 0;
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  b.RunUntil(995);
  EXPECT_EQ(b.Out(1), 0);
  b.RunUntil(1000);  // 08:00:00
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(3'601'000);  // 09:00:00
  EXPECT_EQ(b.Out(1), 0);
}

TEST(ClockSwitchTest, WeekdayRecordingDoesNotFireOnMonday) {
  // The same code at exactly 08:00 on a Monday leaves the output off.
  SimBench b({2024, 1, 1, 8, 8, 0, 0, 0});  // Monday
  auto* cs = AddClock(b, true);
  cs->m_nWeekDays[0] = 500;
  cs->m_dWeekTime[0] = TimeOfDay(8, 0);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
}

struct DayGroupCase {
  int code;
  std::array<int, 7> fires;  // Sunday..Saturday
};

class DayGroupTest : public ::testing::TestWithParam<DayGroupCase> {};

// For each day from Sunday to Saturday, a fresh bench starts at noon with one 06:00 recording
// under the code. The output after the first pass therefore shows whether that code covers that
// day.
TEST_P(DayGroupTest, MatchesItsDays) {
  for (int wd = 0; wd < 7; ++wd) {
    // 2024-01-07 is a Sunday; 7 + wd is that weekday.
    SimBench b({2024, 1, 0, static_cast<uint16_t>(7 + wd), 12, 0, 0, 0});
    auto* cs = AddClock(b, true);
    cs->m_nWeekDays[0] = GetParam().code;
    cs->m_dWeekTime[0] = TimeOfDay(6, 0);
    ASSERT_EQ(b.Start(), SimPassResult::ok);
    EXPECT_EQ(b.Out(1), GetParam().fires[static_cast<size_t>(wd)])
        << "code " << GetParam().code << " day " << wd;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, DayGroupTest,
                         ::testing::Values(DayGroupCase{503, {0, 0, 0, 1, 0, 0, 0}},
                                           DayGroupCase{507, {0, 1, 1, 1, 1, 0, 0}},
                                           DayGroupCase{508, {0, 1, 1, 1, 1, 1, 0}},
                                           DayGroupCase{509, {0, 1, 1, 1, 1, 1, 1}},
                                           DayGroupCase{510, {1, 1, 1, 1, 1, 1, 1}},
                                           DayGroupCase{511, {1, 0, 0, 0, 0, 1, 1}},
                                           DayGroupCase{512, {1, 0, 0, 0, 0, 0, 1}}));

TEST(ClockSwitchTest, DateRecordingsSwitchAtTheirMoments) {
  // Starts at 11:59:58 on 10 March, with a recording on at 12:00 that day and one off at 06:30 on
  // the 11th. The output is on after 2000 ms and still on at 12:00 plus 18 h 29 min (06:29 next
  // day), then off a minute later.
  SimBench b({2024, 3, 0, 10, 11, 59, 58, 0});
  auto* cs = AddClock(b, false);
  const SYSTEMTIME day10{2024, 3, 0, 10, 0, 0, 0, 0};
  const SYSTEMTIME day11{2024, 3, 1, 11, 0, 0, 0, 0};
  cs->m_nDateCount = 2;
  cs->m_dDate[0] = OleDateFromSystemTime(day10);
  cs->m_dDateTime[0] = TimeOfDay(12, 0);
  cs->m_byDateStatus[0] = 1;
  cs->m_dDate[1] = OleDateFromSystemTime(day11);
  cs->m_dDateTime[1] = TimeOfDay(6, 30);
  cs->m_byDateStatus[1] = 0;
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), 0);
  b.RunUntil(2000);  // 12:00:00 on the 10th
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(2000 + 18 * 3'600'000 + 29 * 60'000);  // 06:29:00 on the 11th
  EXPECT_EQ(b.Out(1), 1);
  b.RunUntil(2000 + 18 * 3'600'000 + 30 * 60'000);  // 06:30:00
  EXPECT_EQ(b.Out(1), 0);
}

// A date recording counts when its day is not after today and its time of day
// has been reached today; the last such recording in table order wins.
struct DateRuleCase {
  const char* name;
  SYSTEMTIME start;
  std::vector<std::tuple<SYSTEMTIME, double, int>> recordings;  // day, time of day, on
  int expected;
};

class DateRuleTest : public ::testing::TestWithParam<DateRuleCase> {};

TEST_P(DateRuleTest, OutputAtTheStart) {
  // Copies each tuple into the clock switch's date table in the listed order and checks only the
  // output after the first pass.
  const DateRuleCase& c = GetParam();
  SimBench b(c.start);
  auto* cs = AddClock(b, false);
  cs->m_nDateCount = static_cast<uint16_t>(c.recordings.size());
  for (size_t i = 0; i < c.recordings.size(); ++i) {
    cs->m_dDate[i] = OleDateFromSystemTime(std::get<0>(c.recordings[i]));
    cs->m_dDateTime[i] = std::get<1>(c.recordings[i]);
    cs->m_byDateStatus[i] = static_cast<uint8_t>(std::get<2>(c.recordings[i]));
  }
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(1), c.expected);
}

constexpr SYSTEMTIME kJan1{2024, 1, 1, 1, 0, 0, 0, 0};
constexpr SYSTEMTIME kJan2{2024, 1, 2, 2, 0, 0, 0, 0};
constexpr SYSTEMTIME kJan2At10{2024, 1, 2, 2, 10, 0, 0, 0};
// In LastMatchWins, all three recordings have been reached at 10:00 on 2 January, and the last in
// the table is off. The result is 0 even though the 06:00 on from today is the latest in time. A
// time of 1.0 is a whole day, so it is never reached.
INSTANTIATE_TEST_SUITE_P(
    Recordings, DateRuleTest,
    ::testing::Values(
        // Yesterday's OFF at 18:00 is not reached at 10:00, yesterday's ON at 08:00 is.
        DateRuleCase{"OnReachedOffNotYet",
                     kJan2At10,
                     {{kJan1, TimeOfDay(8, 0), 1}, {kJan1, TimeOfDay(18, 0), 0}},
                     1},
        // Yesterday's 23:00 is later in the day than 10:00: it does not count.
        DateRuleCase{"EarlierDayLaterTime", kJan2At10, {{kJan1, TimeOfDay(23, 0), 1}}, 0},
        DateRuleCase{"EarlierDayEarlierTime", kJan2At10, {{kJan1, TimeOfDay(9, 59), 1}}, 1},
        DateRuleCase{"TodayExactlyNow", kJan2At10, {{kJan2, TimeOfDay(10, 0), 1}}, 1},
        DateRuleCase{"TodayOneSecondLater", kJan2At10, {{kJan2, TimeOfDay(10, 0, 1), 1}}, 0},
        DateRuleCase{"TomorrowNever",
                     kJan2At10,
                     {{SYSTEMTIME{2024, 1, 3, 3, 0, 0, 0, 0}, TimeOfDay(0, 0), 1}},
                     0},
        // 24:00:00 is never reached within a day, not even at 23:59:59.
        DateRuleCase{
            "MidnightOfTheDayEnd", SYSTEMTIME{2024, 1, 2, 2, 23, 59, 59, 0}, {{kJan1, 1.0, 1}}, 0},
        DateRuleCase{
            "LastMatchWins",
            kJan2At10,
            {{kJan1, TimeOfDay(7, 0), 0}, {kJan2, TimeOfDay(6, 0), 1}, {kJan1, TimeOfDay(9, 0), 0}},
            0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- telephone, voice

TEST(VoiceTest, TelephoneFollowsItsTriggerAndVoiceLatches) {
  // The telephone reads I1 on pin 2; the voice block reads I2 on pin 1 and I3 on pin 3. With all
  // three on, the phone is on and the voice stays off with its latch clear. Once I3 falls, the
  // voice plays and latches. Dropping I2 and I1 turns phone and voice off, but the latch stays
  // set.
  SimBench b;
  b.Add<CBlockTelephone>(types::kTelephone, {0, X, 1, X});
  b.Add<CBlockSound>(types::kPlaying, {0, 2, X, 3});
  b.SetInput(1, 1);
  b.SetInput(2, 1);
  b.SetInput(3, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.SlotOf(1).bPhone, 1);
  EXPECT_EQ(b.SlotOf(2).byVoice, 0);  // stop wins
  EXPECT_EQ(b.SlotOf(2).nVoiceLatch, 0);
  b.SetInput(3, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.SlotOf(2).byVoice, 1);
  EXPECT_EQ(b.SlotOf(2).nVoiceLatch, 1);
  b.SetInput(2, 0);
  b.SetInput(1, 0);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.SlotOf(1).bPhone, 0);
  EXPECT_EQ(b.SlotOf(2).byVoice, 0);
  EXPECT_EQ(b.SlotOf(2).nVoiceLatch, 1);  // until stop is seen
}

// ---------------------------------------------------------------- sources and order

TEST(PassTest, LowerBlockOutputIsSeenInTheSamePassHigherOneAPassLater) {
  // Blocks run in number order within a pass, so B2 sees M1 from B1 in the same pass but M3 from
  // B3 only a pass later. At the start, I1 on sets M1 and B2 comes on. After I1 goes off and I2
  // on, the first step reads M1 as 0 and the old M3 as 0, giving 0; the next step reads M3 as 1.
  SimBench b;
  b.Add(types::kOr, {M(1), 1, X, X});        // B1 drives M1
  b.Add(types::kOr, {M(2), M(1), M(3), X});  // B2 reads M1 and M3
  b.Add(types::kOr, {M(3), 2, X, X});        // B3 drives M3
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Out(2), 1);
  b.SetInput(1, 0);
  b.SetInput(2, 1);
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(2), 0);  // M3 still holds last pass's 0
  ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.Out(2), 1);
}

// Block 1 drives Q2 from I1 and block 2 inverts Q2 into Q3, so an output's state works as a
// source. The emulation arrays are zero-based: byOut[1] is Q2 and byIn[0] is I1.
TEST(PassTest, OutputTerminalStateFeedsOtherBlocks) {
  SimBench b;
  b.Add(types::kOr, {Q(2), 1, X, X});
  b.Add(types::kNot, {Q(3), X, Q(2), X});
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  EXPECT_EQ(b.Qstate(2), 1);
  EXPECT_EQ(b.Qstate(3), 0);
  EXPECT_EQ(b.engine.Emulation().byOut[1], 1);
  EXPECT_EQ(b.engine.Emulation().byIn[0], 1);
}

TEST(PassTest, UndrivenMiddleRelayFailsThePass) {
  SimBench b;
  // The block reads M5, which no block drives, so the first pass fails.
  b.Add(types::kAnd, {Q(1), M(5), HI, X});
  EXPECT_EQ(b.Start(), SimPassResult::failed);
}

TEST(PassTest, GapAtSlotTwoFailsTheFirstPass) {
  SimBench b;
  b.Add(types::kOr, {0, 1, X, X});
  b.Add(types::kOr, {0, 1, X, X});
  // Marking block 3 deleted leaves blocks 1, 2 and 4; the pass fails on the gap instead of
  // skipping it.
  b.Add(types::kOr, {0, 1, X, X})->m_bDeleted = 1;
  b.Add(types::kOr, {0, 1, X, X});  // B4: blocks 1, 2, 4
  EXPECT_EQ(b.Start(), SimPassResult::failed);
}

TEST(PassTest, UnknownTypeFailsThePass) {
  SimBench b;
  // A type number outside the engine's block types fails the first pass.
  b.Add(150, {0, 1, X, X});
  EXPECT_EQ(b.Start(), SimPassResult::failed);
}

TEST(PassTest, NoFunctionBlockIsAnAllocationError) {
  SimBench b;
  // A bench with no function block at all yields allocationError rather than failed.
  EXPECT_EQ(b.Start(), SimPassResult::allocationError);
}

TEST(PassTest, HandBackEveryTenthPass) {
  SimBench b;
  b.Add(types::kOr, {0, 1, X, X});
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  // Start counts as pass 1 and each Step adds one, so nine steps reach 10.
  EXPECT_EQ(b.engine.PassCounter(), 1);
  for (int i = 0; i < 9; ++i) ASSERT_EQ(b.Step(), SimPassResult::ok);
  EXPECT_EQ(b.engine.PassCounter(), 10);
}

// ---------------------------------------------------------------- write back

TEST(WriteBackTest, BlocksAndOutputTerminalsGetTheirStates) {
  SimBench b;
  // The counter has preset 1 and counts I1 on pin 2, so the first pass reaches 1 and switches Q1
  // on.
  auto* counter = b.Add<CBlockCOUNTER>(types::kUpCounter, {Q(1), X, 1, X});
  counter->m_nPreset = 1;
  auto* timer = b.Add<CBlockTime>(types::kOnDelay, {0, 1, X, X});
  b.SetInput(1, 1);
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  b.RunUntil(300);
  // After 300 ms, WriteBack copies engine results into block fields: output and input pin states,
  // the count, the timer's running flag and elapsed time, and output terminal states (50 on, 51
  // off).
  WriteBack(b.engine.Results(), b.doc);
  EXPECT_EQ(counter->m_nPinState[0], 1);
  EXPECT_EQ(counter->m_nCount, 1);
  EXPECT_EQ(counter->m_nPinState[2], 1);
  EXPECT_EQ(timer->m_bRunning, 1);
  EXPECT_EQ(timer->m_nElapsedMs, 300);
  EXPECT_EQ(b.Terminal(50)->m_nPinState[0], 1);
  EXPECT_EQ(b.Terminal(51)->m_nPinState[0], 0);
}

TEST(WriteBackTest, TerminalAtAnIndirectConnectionTakesThePartnerCut) {
  SimBench b;
  auto* low = b.Add(types::kOr, {M(1), LO, X, X});
  auto* high = b.Add(types::kOr, {M(2), HI, X, X});
  CBlockObj* q5 = b.Terminal(54);
  // Creates a numbered line with the given label, starting at the given pin of the given block;
  // the document takes ownership through the move.
  auto addCut = [&](CBlockObj* start, int pin, int labelNo) {
    auto line = std::make_unique<CConnectLineObj>();
    line->m_bNumbered = 1;
    line->m_nLineNo = labelNo;
    line->m_pStartBlock = start;
    line->m_nPinStartBlock = pin;
    b.doc.AddLine(std::move(line));
  };
  // All three lines share label 7: one from pin 2 of terminal 54, one from a block fed low, one
  // from a block fed high. The terminal copies the high block's state, so both read 1.
  addCut(q5, 2, 7);
  addCut(low, 0, 7);
  addCut(high, 0, 7);  // the highest-numbered start block wins
  ASSERT_EQ(b.Start(), SimPassResult::ok);
  WriteBack(b.engine.Results(), b.doc);
  EXPECT_EQ(high->m_nPinState[0], 1);
  EXPECT_EQ(q5->m_nPinState[0], 1);
}

TEST(CaptureTest, AnalogInputsAreThoseOnComparatorPins) {
  SimBench b;
  b.Add<CBlockCOMP>(types::kComparator, {0, 3, X, links::kComparatorValue});
  // Input 3 is on a comparator pin and counts as analog; input 1 is on no comparator pin and does
  // not.
  EXPECT_TRUE(IsAnalogInput(b.doc, 3));
  EXPECT_FALSE(IsAnalogInput(b.doc, 1));
}

}  // namespace
}  // namespace nuvel::test
