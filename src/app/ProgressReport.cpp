#include "app/ProgressReport.h"

#include "base/StringTable.h"

namespace nuvel {

std::string ProgressStatusText(int kind, int count) {
  const std::string frames = StrFormat("[%d Frames Complete]", count);
  switch (kind) {
    case 1:
      return "Reading. Please wait " + frames;
    case 2:
      return "Reading Error. Please try again";
    case 4:
      return "Writing in progress. Please wait " + frames;
    case 5:
      return "Writing Error. Please try again";
    case 7:
      return "O K !";
    case 8:
      return "Modem is receiving information";
    case 9:
      return "Modem is dialing.  Please wait for a moment......";
    case 10:
      return "Dialing completed. Modem is called up";
    case 11:
      return "Connection successful. The system is ready.";
    case 12:
      return "Connection failure. Please check phone number. To dial an extension number add "
             "\"$\" before the extension number and try again.";
    default:
      return {};
  }
}

CProgressActions CProgressState::OnReport(int kind, int count, const CProgressContext& c) {
  CProgressActions a;
  a.statusText = ProgressStatusText(kind, count);
  m_strLastStatus = a.statusText;
  a.showDownloadCompleted = kind == 6 && c.userStartedTransfer;
  a.closeLine = kind == 12;
  if (c.commState == kCommStateWriting || c.commState == kCommStateReading) {
    m_nPosition = c.countdown >= 0 && c.countdown < m_nRange ? m_nRange - c.countdown : count;
    if (m_nPosition < 0 || m_nPosition > m_nRange) m_nPosition = m_nRange;
  }
  // The monitor loop reports "reading" and "step finished" in turn without
  // end; a dialog made by the one and closed by the other would flash on the
  // screen for as long as the monitor runs. The Monitor button stops it.
  a.createDialog = kind >= 1 && kind <= 6 && count == 0 && !c.dialogExists &&
                   c.commState != comm::state::kMonitor;
  a.barPosition = m_nPosition;
  a.closeDialog = kind != 1 && kind != 2 && kind != 4 && kind != 5;
  return a;
}

}  // namespace nuvel
