#pragma once
// The editor dialogs' way to show a text: translated into the chosen
// language when a translation has it, the English text otherwise.

#include <QCoreApplication>
#include <QString>
#include <string>

namespace nuvel::editordlg {

inline QString Tr(const char* text) {
  return QCoreApplication::translate("Nuvel", text);
}
inline QString Tr(const std::string& text) {
  return Tr(text.c_str());
}
inline QString ToQ(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace nuvel::editordlg
