#pragma once
// How the window shows a text: translated into the chosen language when a
// translation has it, the English text otherwise.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace nuvel {

inline QString Tr(const char* text) {
  return QCoreApplication::translate("Nuvel", text);
}
inline QString Tr(const std::string& text) {
  return Tr(text.c_str());
}
inline QString Tr(std::string_view text) {
  return Tr(std::string(text));
}
inline QString ToQ(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace nuvel
