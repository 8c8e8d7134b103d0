/*
 * Supplies the default-answer rule and string-number messages; the silent and the recording host
 * both fall back to FirstButton when nothing else decides.
 */
#include "base/MessageHost.h"

#include "base/StringTable.h"

namespace nuvel {

// Yes for yes/no questions, retry for retry/cancel, ok otherwise, so the default answer is never
// cancel or no.
MsgAnswer FirstButton(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::yesNo:
    case MsgButtons::yesNoCancel:
      return MsgAnswer::yes;
    case MsgButtons::retryCancel:
      return MsgAnswer::retry;
    case MsgButtons::ok:
    case MsgButtons::okCancel:
      break;
  }
  return MsgAnswer::ok;
}

MsgAnswer CMessageHost::ShowId(int id, MsgIcon icon, MsgButtons buttons) {
  return Show(LoadString(id), icon, buttons, {});
}

MsgAnswer CSilentMessageHost::Show(const std::string&, MsgIcon, MsgButtons buttons,
                                   const std::string&) {
  return FirstButton(buttons);
}

CSilentMessageHost& CSilentMessageHost::Instance() {
  static CSilentMessageHost host;
  return host;
}

MsgAnswer CRecordingMessageHost::Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                                      const std::string& caption) {
  m_messages.push_back({text, icon, buttons, caption});
  // Each message is recorded first; scripted answers are then used in order, and the first button
  // once the queue is empty.
  if (m_answers.empty()) return FirstButton(buttons);
  const MsgAnswer a = m_answers.front();
  m_answers.erase(m_answers.begin());
  return a;
}

}  // namespace nuvel
