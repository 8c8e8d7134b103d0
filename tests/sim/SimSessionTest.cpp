/*
 * Tests a simulation session and its thread on a bench diagram, using hosts that record what they
 * are told. The session's Start checks the diagram and reports any refusal through the document
 * host's message host; otherwise it starts a thread whose pass results the test copies onto the
 * blocks with ApplyResults. Stop resets the blocks and clears the simulating flag. The host
 * callbacks are counted in atomics that the test reads while the thread runs, and waits poll with
 * WaitFor instead of fixed sleeps. The thread tests drive CSimThread directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "doc/DocHost.h"
#include "model/BlockTime.h"
#include "sim/SimSession.h"
#include "sim/SimTestSupport.h"

namespace nuvel::test {
namespace {

// Gives the document a message host whose messages the tests can read back, so refusals shown to
// the user become checkable.
class RecordingDocHost : public CDocHost {
 public:
  CMessageHost& Messages() override { return messages; }
  CRecordingMessageHost messages;
};

// Counts the host calls; the window would forward them to its own thread.
class CountingSimHost : public CSimHost {
 public:
  void OnResultsReady() override { ++results; }
  void OnPassFailed() override { ++failed; }
  void OnAllocationError() override { ++allocation; }
  void OnThreadEnded() override { ++ended; }
  // Atomic because the simulation thread increments these while the test thread reads them with
  // load().
  std::atomic<int> results{0}, failed{0}, allocation{0}, ended{0};
};

template <class Pred>
bool WaitFor(Pred pred) {
  // Polls up to 5000 times with a 1 ms sleep between tries, so the wait lasts at least about 5 s
  // before it gives up; it returns true at the first success.
  for (int i = 0; i < 5000; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

struct SessionBench {
  // The host is set before any session starts, so Start's messages reach docHost.
  SessionBench() { bench.doc.SetHost(&docHost); }
  SimBench bench;
  RecordingDocHost docHost;
  CountingSimHost simHost;
  CManualSimClock clock{{2024, 1, 1, 1, 0, 0, 0, 0}, true};  // each pass sleep moves it 5 ms
};

TEST(SimSessionTest, RunsOnItsThreadAndHandsBackResults) {
  SessionBench s;
  auto* timer = s.bench.Add<CBlockTime>(types::kOnDelay, {Q(1), 1, X, X});
  s.bench.SetInput(1, 1);
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  ASSERT_TRUE(session.Start());
  EXPECT_EQ(s.bench.doc.m_bSimulating, 1);
  // The start reset the blocks, including the input terminal: push it again.
  s.bench.SetInput(1, 1);
  session.PushInputs();
  // Applying results inside the poll copies each batch the thread has handed back before the
  // terminal state is checked.
  ASSERT_TRUE(WaitFor([&] {
    session.ApplyResults();
    return s.bench.Terminal(50)->m_nPinState[0] == 1;
  }));
  EXPECT_EQ(timer->m_nPinState[0], 1);
  EXPECT_GE(s.simHost.results.load(), 1);
  EXPECT_EQ(session.Emulation().byOut[0], 1);
  session.Stop();
  EXPECT_FALSE(session.IsRunning());
  EXPECT_EQ(s.bench.doc.m_bSimulating, 0);
  EXPECT_EQ(s.simHost.ended.load(), 1);
  EXPECT_EQ(timer->m_nPinState[0], 0);  // reset after the stop
  EXPECT_EQ(session.Emulation().byOut[0], 0);
}

TEST(SimSessionTest, TwoBlocksOnQ1AreRefusedAndNoThreadStarts) {
  SessionBench s;
  s.bench.Add(types::kOr, {Q(1), 1, X, X});
  auto* second = s.bench.Add(types::kAnd, {Q(1), 1, 2, X});
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  EXPECT_FALSE(session.Start());
  EXPECT_FALSE(session.IsRunning());
  EXPECT_EQ(session.Thread(), nullptr);
  // The second block on Q1 is the one left selected, marking the conflict in the diagram.
  EXPECT_EQ(second->m_bSelected, 1);
  ASSERT_EQ(s.docHost.messages.m_messages.size(), 1u);
  EXPECT_EQ(s.docHost.messages.m_messages[0].text, "The input had been connected.");
  EXPECT_EQ(s.docHost.messages.m_messages[0].icon, MsgIcon::error);
  EXPECT_EQ(s.bench.doc.m_bSimulating, 0);
}

TEST(SimSessionTest, ADeletedBlockOnQ1DoesNotBlockTheStart) {
  SessionBench s;
  // A block flagged as deleted does not count as a second driver of Q1.
  s.bench.Add(types::kOr, {Q(1), 1, X, X})->m_bDeleted = 1;
  s.bench.Add(types::kAnd, {Q(1), 1, 2, X});
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  EXPECT_TRUE(session.Start());
  EXPECT_TRUE(s.docHost.messages.m_messages.empty());
  session.Stop();
}

TEST(SimSessionTest, NoFunctionBlockIsRefused) {
  SessionBench s;
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  EXPECT_FALSE(session.Start());
  ASSERT_EQ(s.docHost.messages.m_messages.size(), 1u);
  EXPECT_EQ(s.docHost.messages.m_messages[0].text, "0 Blocks Used");
}

TEST(SimSessionTest, UndrivenM5StopsTheSimulationWithItsMessage) {
  SessionBench s;
  s.bench.Add(types::kAnd, {Q(1), M(5), HI, X});
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  ASSERT_TRUE(session.Start());
  // The thread only signals the failure; the stop and the message are checked after the test
  // handles it below.
  ASSERT_TRUE(WaitFor([&] { return s.simHost.failed.load() == 1; }));
  session.HandlePassFailed();  // what the window does on command 116
  EXPECT_FALSE(session.IsRunning());
  EXPECT_EQ(s.bench.doc.m_bSimulating, 0);
  ASSERT_EQ(s.docHost.messages.m_messages.size(), 1u);
  EXPECT_EQ(s.docHost.messages.m_messages[0].text, "This simulation calculation is not allowed");
  // A pass that fails hands back no results.
  EXPECT_EQ(s.simHost.results.load(), 0);
}

TEST(SimSessionTest, StartClearsThePValuesAndResetsBlocks) {
  SessionBench s;
  auto* rs = s.bench.Add(types::kRSRelay, {0, P(0), X, P(1)});
  // Nonzero pins and a set P value make the clearing at Start and the reset at Stop visible.
  rs->m_nPinState = {1, 1, 0, 1};
  s.bench.SetP(1, 1);
  CSimSession session(s.bench.doc, s.clock, s.simHost);
  ASSERT_TRUE(session.Start());
  EXPECT_EQ(s.bench.doc.m_nPValues[1], 0);
  session.Stop();
  EXPECT_EQ(rs->m_nPinState[1], 0);
  EXPECT_EQ(rs->m_nPinState[3], 0);
}

TEST(SimThreadTest, AllocationErrorStopsPassingButKeepsRunning) {
  SessionBench s;
  // With an empty program and empty inputs the thread reports an allocation error but stays alive
  // until Quit, so ended is still 0 before the join.
  CSimThread thread(s.clock, s.simHost, CSimProgram{}, CSimInputs{});
  thread.Start();
  ASSERT_TRUE(WaitFor([&] { return s.simHost.allocation.load() == 1; }));
  EXPECT_EQ(thread.PassesRun(), 0);
  EXPECT_EQ(s.simHost.ended.load(), 0);
  thread.Quit();
  thread.Join();
  EXPECT_EQ(s.simHost.ended.load(), 1);
}

TEST(SimThreadTest, InputsArePickedUpAtTheNextPass) {
  SessionBench s;
  s.bench.Add(types::kNot, {Q(2), X, 3, X});
  // The NOT block drives Q2 from input 3, so with that input low Q2 starts at 1.
  CSimThread thread(s.clock, s.simHost, CaptureProgram(s.bench.doc), CaptureInputs(s.bench.doc));
  thread.Start();
  CSimResults r;
  ASSERT_TRUE(WaitFor([&] { return thread.TakeResults(r); }));
  EXPECT_EQ(r.nTerm[static_cast<size_t>(Q(2))], 1);
  CSimInputs in;
  in.nTerm[3] = 1;
  thread.SetInputs(in);
  ASSERT_TRUE(
      WaitFor([&] { return thread.TakeResults(r) && r.nTerm[static_cast<size_t>(Q(2))] == 0; }));
  EXPECT_EQ(r.emulation.byIn[2], 1);
}

}  // namespace
}  // namespace nuvel::test
