#pragma once
// The program's texts by number, in English. The shell may hand in the texts
// of another language once at start-up; LoadString then answers with those,
// and with the English text for any number the translation lacks.

#include <functional>
#include <string>
#include <unordered_map>

namespace nuvel {

// The text of a string number in the chosen language; an empty string for an
// unknown number.
const char* LoadString(int id);
// The English text of a string number, whatever language is chosen.
const char* EnglishString(int id);
// Every string number with its English text, for building a translation.
void ForEachEnglishString(const std::function<void(int id, const char* english)>& visit);
// Replaces texts by number (UTF-8). Called once at start-up, before any
// other thread reads texts; an empty map goes back to English.
void SetTranslatedStrings(std::unordered_map<int, std::string> texts);

// printf-style formatting into a std::string, used for the texts with %d and %s.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace ids {
constexpr int kDocTemplate = 123;
constexpr int kMiddleRelayUsed = 317;
constexpr int kInputIconPlace = 329;
constexpr int kOutputIconPlace = 330;
constexpr int kMiddleRelayRange = 335;
constexpr int kMaxBlocks = 336;
constexpr int kOn = 943;
constexpr int kOff = 944;
}  // namespace ids

}  // namespace nuvel
