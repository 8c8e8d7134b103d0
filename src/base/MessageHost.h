#pragma once
// Message boxes and beeps, as the system layer asks for them. The shell shows
// real dialogs; tests record the calls and give scripted answers.

#include <string>
#include <vector>

namespace nuvel {

enum class MsgIcon { none, error, warning, information, question };
enum class MsgButtons { ok, okCancel, yesNo, yesNoCancel, retryCancel };
enum class MsgAnswer { ok, cancel, yes, no, retry };

class CMessageHost {
 public:
  virtual ~CMessageHost() = default;
  // Shows a text; the caption is the application title when empty.
  virtual MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                         const std::string& caption) = 0;
  virtual void Beep(int kind) = 0;

  MsgAnswer ShowText(const std::string& text, MsgIcon icon = MsgIcon::information,
                     MsgButtons buttons = MsgButtons::ok) {
    return Show(text, icon, buttons, {});
  }
  // Shows the text of a string number.
  MsgAnswer ShowId(int id, MsgIcon icon = MsgIcon::information,
                   MsgButtons buttons = MsgButtons::ok);
};

// Answers every question with its first button and remembers nothing: the
// host used where no window exists.
class CSilentMessageHost : public CMessageHost {
 public:
  MsgAnswer Show(const std::string&, MsgIcon, MsgButtons buttons, const std::string&) override;
  void Beep(int) override {}
  static CSilentMessageHost& Instance();
};

// Keeps every message; answers from a queue, then with the first button.
class CRecordingMessageHost : public CMessageHost {
 public:
  struct Message {
    std::string text;
    MsgIcon icon;
    MsgButtons buttons;
    std::string caption;
  };
  MsgAnswer Show(const std::string& text, MsgIcon icon, MsgButtons buttons,
                 const std::string& caption) override;
  void Beep(int kind) override { m_beeps.push_back(kind); }

  std::vector<Message> m_messages;
  std::vector<int> m_beeps;
  std::vector<MsgAnswer> m_answers;  // taken from the front
};

MsgAnswer FirstButton(MsgButtons buttons);

}  // namespace nuvel
