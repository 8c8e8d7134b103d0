#include <gtest/gtest.h>

#include "app/ProgressReport.h"

namespace nuvel {
namespace {

TEST(ProgressReport, TextsByKind) {
  EXPECT_EQ(ProgressStatusText(1, 12), "Reading. Please wait [12 Frames Complete]");
  EXPECT_EQ(ProgressStatusText(2, 0), "Reading Error. Please try again");
  EXPECT_EQ(ProgressStatusText(4, 3), "Writing in progress. Please wait [3 Frames Complete]");
  EXPECT_EQ(ProgressStatusText(5, 0), "Writing Error. Please try again");
  EXPECT_EQ(ProgressStatusText(7, 0), "O K !");
  EXPECT_EQ(ProgressStatusText(9, 0), "Modem is dialing.  Please wait for a moment......");
  for (int kind : {0, 3, 6, 13, 110}) EXPECT_EQ(ProgressStatusText(kind, 5), "") << kind;
}

TEST(ProgressReport, TheLastTextIsKeptForIdleTimes) {
  CProgressState state;
  state.OnReport(7, 0, {});
  EXPECT_EQ(state.m_strLastStatus, "O K !");
  state.OnReport(3, 0, {});
  EXPECT_EQ(state.m_strLastStatus, "");
}

TEST(ProgressReport, DuringATransferThePositionFollowsTheCountdown) {
  struct Case {
    int commState, countdown, count, position;
  };
  const Case cases[] = {
      {kCommStateWriting, 100, 7, 300},  // range minus countdown
      {kCommStateReading, 0, 7, 400},
      {kCommStateWriting, 400, 7, 7},     // countdown out of range: the count
      {kCommStateWriting, -1, 450, 400},  // above the range: the range
      {kCommStateWriting, -1, -5, 400},   // below zero: the range
      {0, 100, 7, 0},                     // another state leaves the position
  };
  for (const auto& c : cases) {
    CProgressState state;
    const auto a = state.OnReport(4, c.count, {c.commState, c.countdown, true, false});
    EXPECT_EQ(a.barPosition, c.position) << c.commState << " " << c.countdown;
    EXPECT_EQ(state.m_nPosition, c.position);
  }
}

TEST(ProgressReport, TheDialogOpensAtTheFirstFrameAndClosesAtTheEnd) {
  CProgressState state;
  auto a = state.OnReport(4, 0, {kCommStateWriting, 399, false, true});
  EXPECT_TRUE(a.createDialog);
  EXPECT_FALSE(a.closeDialog);
  a = state.OnReport(4, 0, {kCommStateWriting, 300, true, true});
  EXPECT_FALSE(a.createDialog);  // it exists already
  a = state.OnReport(4, 5, {kCommStateWriting, 200, false, true});
  EXPECT_FALSE(a.createDialog);  // only a report with count 0 makes one
  a = state.OnReport(6, 20, {0, 0, true, true});
  EXPECT_TRUE(a.closeDialog);
  EXPECT_TRUE(a.showDownloadCompleted);
  a = state.OnReport(6, 20, {0, 0, true, false});
  EXPECT_FALSE(a.showDownloadCompleted);  // only for a transfer the user started
  EXPECT_TRUE(state.OnReport(12, 0, {}).closeLine);
  // The monitor loop's endless reading reports never open a dialog.
  a = state.OnReport(1, 0, {comm::state::kMonitor, 0, false, false});
  EXPECT_FALSE(a.createDialog);
  EXPECT_EQ(a.statusText, "Reading. Please wait [0 Frames Complete]");
  EXPECT_FALSE(state.OnReport(11, 0, {}).closeLine);
}

}  // namespace
}  // namespace nuvel
