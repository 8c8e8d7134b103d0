#pragma once
// The editor's small dialogs: "Change Block Number", "Modify Number", "Search By Comment",
// "Search By Signal Number" and the pin number pop-up "Set Pin Number".
// Each only collects a value; the view's commands decide what it does.

#include <QWidget>
#include <optional>
#include <string>

#include "editor/PinNumberRules.h"

namespace nuvel {

// "Change Block Number" showing the current B-number: OK only while the new
// number is 1 to 127; nothing on Cancel.
std::optional<int> AskBlockNumberDialog(QWidget* parent, int current);

// "Modify Number" showing a label line's number: the new number (digits
// only, OK only while one is typed); nothing on Cancel.
std::optional<int> AskLineNumberDialog(QWidget* parent, int current);

// "Search By Comment" or "Search By Signal Number": the text entered.
std::optional<std::string> AskSearchDialog(QWidget* parent, bool byNumber);

struct CPinNumberChoice {
  PinNumberKind kind = PinNumberKind::in;
  int number = 0;
};
// "Set Pin Number": In, Out or Middle Relay and a number 0 to 127.
std::optional<CPinNumberChoice> AskPinNumberDialog(QWidget* parent);

}  // namespace nuvel
