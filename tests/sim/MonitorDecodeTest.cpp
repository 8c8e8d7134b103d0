// The monitor decode from status bytes as the controller sends them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "SimTestSupport.h"
#include "model/BlockInOut.h"
#include "sim/MonitorDecode.h"

namespace nuvel {
namespace {

using Status = std::array<uint8_t, kMonitorStatusBytes>;
using test::M;
using test::Q;
using test::X;

// Builds an all-zero status reply, then writes each (byte index, value) pair into it, so a test
// names only the bytes it cares about. A later pair for the same index overwrites an earlier one.
Status StatusWith(std::initializer_list<std::pair<int, uint8_t>> bytes) {
  Status s{};
  for (const auto& [at, value] : bytes) s[static_cast<size_t>(at)] = value;
  return s;
}

// Each case sets one bit and expects the matching relay, input or output to read 1. It then sets
// the other seven bits of that byte instead and expects 0, which ties each item to exactly one
// bit. The table shows the layout: inputs start at byte 2, outputs sit in byte 16, M1 upwards run
// eight to a byte from byte 30, and M0 sits in byte 45 one bit above M126.
TEST(MonitorDecodeBits, RelaysInputsAndOutputsComeFromTheirBytes) {
  struct Case {
    const char* what;
    std::pair<int, uint8_t> byte;
    int linkCode;  // relay code, or 0
    int input;     // 1..12, or 0
    int output;    // 1..8, or 0
  };
  const Case cases[] = {
      {"M0 is byte 45 bit 6", {45, 0x40}, M(0), 0, 0},
      {"M1 is byte 30 bit 0", {30, 0x01}, M(1), 0, 0},
      {"M8 is byte 30 bit 7", {30, 0x80}, M(8), 0, 0},
      {"M9 is byte 31 bit 0", {31, 0x01}, M(9), 0, 0},
      {"M126 is byte 45 bit 5", {45, 0x20}, M(126), 0, 0},
      {"I1 is byte 2 bit 0", {2, 0x01}, 0, 1, 0},
      {"I8 is byte 2 bit 7", {2, 0x80}, 0, 8, 0},
      {"I9 is byte 3 bit 0", {3, 0x01}, 0, 9, 0},
      {"I12 is byte 3 bit 3", {3, 0x08}, 0, 12, 0},
      {"Q1 is byte 16 bit 0", {16, 0x01}, 0, 0, 1},
      {"Q8 is byte 16 bit 7", {16, 0x80}, 0, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Status on = StatusWith({c.byte});
    // Every other bit of that byte set instead must not light the same item.
    const Status others = StatusWith({{c.byte.first, static_cast<uint8_t>(~c.byte.second)}});
    // A zero in a field means the case does not cover that kind, so only the nonzero kind is
    // checked.
    if (c.linkCode != 0) {
      EXPECT_EQ(MonitorRelayBit(on, c.linkCode), 1);
      EXPECT_EQ(MonitorRelayBit(others, c.linkCode), 0);
    }
    if (c.input != 0) {
      EXPECT_EQ(MonitorInputBit(on, c.input), 1);
      EXPECT_EQ(MonitorInputBit(others, c.input), 0);
    }
    if (c.output != 0) {
      EXPECT_EQ(MonitorOutputBit(on, c.output), 1);
      EXPECT_EQ(MonitorOutputBit(others, c.output), 0);
    }
  }
  // Only relay codes read relay bits.
  const Status all = [] {
    Status s;
    s.fill(0xFF);
    return s;
  }();
  // With every bit of the reply set, an output code and the fixed high link both still read 0, so
  // MonitorRelayBit answers only for relay codes.
  EXPECT_EQ(MonitorRelayBit(all, Q(1)), 0);
  EXPECT_EQ(MonitorRelayBit(all, links::kHigh), 0);
}

TEST(MonitorDecodeBits, AnalogValuesRunBackwardsInTenthsOfAVolt) {
  // Analog values take one byte per input, counting down from byte 15, in tenths of a volt. Input
  // 1 reads byte 15 (61 gives 6.1 V), input 2 reads byte 14, input 12 reads byte 4 (100 gives 10.0
  // V), and input 3 reads byte 13, which stays 0. Bytes 3 and 16 hold 0xFF, so a read past either
  // end would show up as a nonzero value.
  const Status s = StatusWith({{15, 61}, {14, 60}, {4, 100}, {3, 0xFF}, {16, 0xFF}});
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 1), 6.1f);
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 2), 6.0f);
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 12), 10.0f);
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 3), 0.0f);
  // Past the twelve inputs nothing is read from the neighbouring bytes.
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 13), 0.0f);
  // Input 0 would land on byte 16, whose 0xFF must not be read.
  EXPECT_FLOAT_EQ(MonitorInputVolts(s, 0), 0.0f);
  // Input 13 has no digital bit either: byte 3 is all ones, yet the bit reads 0.
  EXPECT_EQ(MonitorInputBit(s, 13), 0);
}

// The fixture switches monitoring on before each test. Terminal casts a bench terminal, picked by
// number, to its in/out block type so voltage fields can be read.
class MonitorDecodeDoc : public ::testing::Test {
 protected:
  void SetUp() override { bench.doc.m_bMonitor = 1; }
  CBlockInOut* Terminal(int number) { return dynamic_cast<CBlockInOut*>(bench.Terminal(number)); }
  test::SimBench bench;
};

TEST_F(MonitorDecodeDoc, StatusReplyLightsBlocksAndTerminals) {
  CBlockObj* onM0 = bench.Add(types::kAnd, {M(0), X, X, X});
  CBlockObj* onM9 = bench.Add(types::kOr, {M(9), X, X, X});
  CBlockObj* offM1 = bench.Add(types::kOr, {M(1), X, X, X});
  // Preset to 1 so the test shows the decode clearing a relay whose bit is off, rather than just
  // leaving the default.
  offM1->m_nPinState[0] = 1;
  // Byte 0 set to 1 makes MonitorControllerRuns true. The I2 and I12 bits are on in bytes 2 and 3,
  // and 61 in byte 14 is I2's 6.1 V. Q3 is bit 2 of byte 16, M9 is bit 0 of byte 31 and M0 is bit
  // 6 of byte 45, while M1's bit stays clear.
  const Status s =
      StatusWith({{0, 1}, {2, 0x02}, {3, 0x08}, {14, 61}, {16, 0x04}, {31, 0x01}, {45, 0x40}});

  ASSERT_TRUE(MonitorDecode(bench.doc, s, MonitorDecodeScope::terminalsOnly));
  EXPECT_TRUE(MonitorControllerRuns(s));
  EXPECT_EQ(onM0->m_nPinState[0], 1);
  EXPECT_EQ(onM9->m_nPinState[0], 1);
  EXPECT_EQ(offM1->m_nPinState[0], 0);
  EXPECT_EQ(Terminal(10)->m_nPinState[0], 0);  // I1
  EXPECT_EQ(Terminal(11)->m_nPinState[0], 1);  // I2
  EXPECT_FLOAT_EQ(Terminal(11)->m_fVoltage, 6.1f);
  EXPECT_EQ(Terminal(21)->m_nPinState[0], 1);  // I12
  // Terminal 52 carries Q3's state in both pin 0 and pin 2, while terminal 50 keeps pin 2 off
  // because its bit is clear.
  const CBlockObj* q3 = Terminal(52);
  EXPECT_EQ(q3->m_nPinState[0], 1);
  EXPECT_EQ(q3->m_nPinState[2], 1);
  EXPECT_EQ(Terminal(50)->m_nPinState[2], 0);
}

// An input a comparator reads is on above 6.0 V whatever its bit says, so
// the editor and the emulation panel agree.
TEST_F(MonitorDecodeDoc, AnAnalogInputIsOnAboveSixVolts) {
  bench.Add(types::kComparator, {M(0), 2, X, 3});  // reads I2 and I3
  // I2: bit off at 7.2 V; I3: bit on at 6.0 V; I1 (digital): bit on at 0 V.
  const Status s = StatusWith({{2, 0x05}, {14, 72}, {13, 60}});
  ASSERT_TRUE(MonitorDecode(bench.doc, s, MonitorDecodeScope::terminalsOnly));
  // I2 reads on at 7.2 V although its bit is off, and I3 reads off at exactly 6.0 V although its
  // bit is on, so the threshold is strictly above 6.0 V. No comparator reads I1, so I1 follows its
  // bit.
  EXPECT_EQ(Terminal(11)->m_nPinState[0], 1);
  EXPECT_EQ(Terminal(12)->m_nPinState[0], 0);
  EXPECT_EQ(Terminal(10)->m_nPinState[0], 1);
  EXPECT_FLOAT_EQ(Terminal(11)->m_fVoltage, 7.2f);
}

TEST_F(MonitorDecodeDoc, BlocksDrivingOutputsFollowThemOnlyInTheWindowsDecode) {
  CBlockObj* toQ2 = bench.Add(types::kAnd, {Q(2), X, X, X});
  CBlockObj* open = bench.Add(types::kOr, {X, X, X, X});
  const Status s = StatusWith({{16, 0x02}});

  // In the terminalsOnly scope, a block whose output links to Q2 keeps its state even though Q2's
  // bit is set.
  MonitorDecode(bench.doc, s, MonitorDecodeScope::terminalsOnly);
  EXPECT_EQ(toQ2->m_nPinState[0], 0);

  // The withOutputBlocks scope also copies Q2's bit onto the block that drives it. A block whose
  // output pin is open stays at 0.
  MonitorDecode(bench.doc, s, MonitorDecodeScope::withOutputBlocks);
  EXPECT_EQ(toQ2->m_nPinState[0], 1);
  EXPECT_EQ(open->m_nPinState[0], 0);
}

TEST_F(MonitorDecodeDoc, SwitchingOffDropsEveryLiveState) {
  CBlockObj* onM0 = bench.Add(types::kAnd, {M(0), X, X, X});
  CBlockObj* toQ1 = bench.Add(types::kOr, {Q(1), X, X, X});
  Status all;
  all.fill(0xFF);
  ASSERT_TRUE(MonitorDecode(bench.doc, all, MonitorDecodeScope::withOutputBlocks));
  ASSERT_EQ(onM0->m_nPinState[0], 1);
  ASSERT_EQ(toQ1->m_nPinState[0], 1);

  // Monitoring is switched off first. ResetMonitorStates then clears relay-driven blocks,
  // output-driven blocks, and terminal states and voltages that the all-ones reply had set.
  bench.doc.m_bMonitor = 0;
  ResetMonitorStates(bench.doc);
  EXPECT_EQ(onM0->m_nPinState[0], 0);
  EXPECT_EQ(toQ1->m_nPinState[0], 0);
  EXPECT_EQ(Terminal(10)->m_nPinState[0], 0);  // I1
  EXPECT_FLOAT_EQ(Terminal(10)->m_fVoltage, 0.0f);
  EXPECT_EQ(Terminal(50)->m_nPinState[0], 0);  // Q1, both state fields
  EXPECT_EQ(Terminal(50)->m_nPinState[2], 0);
}

TEST_F(MonitorDecodeDoc, NothingChangesWithoutMonitoring) {
  bench.doc.m_bMonitor = 0;
  CBlockObj* onM0 = bench.Add(types::kAnd, {M(0), X, X, X});
  Status all;
  all.fill(0xFF);
  // With monitoring off, the decode reports false and writes nothing, even for an all-ones reply.
  EXPECT_FALSE(MonitorDecode(bench.doc, all, MonitorDecodeScope::withOutputBlocks));
  EXPECT_EQ(onM0->m_nPinState[0], 0);
  EXPECT_EQ(Terminal(10)->m_nPinState[0], 0);
}

// Simulation takes the caption whenever it is on, and monitoring only when simulation is off;
// otherwise the programming caption shows. That caption starts 20 units further left than the
// other two.
TEST(DisplayModeTest, SimulationWinsOverMonitoringWhichWinsOverProgramming) {
  struct Case {
    bool simulating, monitored;
    const char* caption;
    int x;
  };
  const Case cases[] = {
      {false, false, "MODE : PROGRAMING", 280},
      {false, true, "MODE : MONITOR", 300},
      {true, false, "MODE : SIMULATION", 300},
      {true, true, "MODE : SIMULATION", 300},
  };
  for (const Case& c : cases) {
    const DisplayMode mode = CurrentDisplayMode(c.simulating, c.monitored);
    EXPECT_EQ(ModeCaption(mode), c.caption);
    EXPECT_EQ(ModeCaptionOrigin(mode).x, c.x);
    EXPECT_GT(ModeCaptionOrigin(mode).y, 538);  // below the output boxes and labels
  }
}

}  // namespace
}  // namespace nuvel
