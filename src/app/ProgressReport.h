#pragma once
// The main frame's handling of progress reports from the communication
// engine (message 1141: a kind and a count): the status text, the progress
// position, and what happens to the progress dialog and the line.

#include <string>

#include "comm/CommWnd.h"

namespace nuvel {

// States of the communication window during which the position follows its countdown.
constexpr int kCommStateWriting = comm::state::kWrite;
constexpr int kCommStateReading = comm::state::kRead;
constexpr int kDefaultProgressRange = 400;

// What the engine tells besides the report itself.
struct CProgressContext {
  int commState = 0;
  int countdown = 0;
  bool dialogExists = false;
  bool userStartedTransfer = false;
};

// What the frame does with one report.
struct CProgressActions {
  std::string statusText;  // goes to the message pane and is kept for idle times
  bool showDownloadCompleted = false;
  bool closeLine = false;
  bool createDialog = false;  // and give the new dialog's bar the range 0..range
  int barPosition = 0;        // the bar is set to this in any case
  bool closeDialog = false;
};

// The status text of a report kind; empty for kinds without one.
std::string ProgressStatusText(int kind, int count);

class CProgressState {
 public:
  CProgressActions OnReport(int kind, int count, const CProgressContext& context);

  // The configuration and "Disconnect Line" start again from zero.
  void Reset() {
    m_nPosition = 0;
    m_nRange = kDefaultProgressRange;
  }

  int m_nRange = kDefaultProgressRange;
  int m_nPosition = 0;
  std::string m_strLastStatus;  // shown in the message pane while idle
};

}  // namespace nuvel
