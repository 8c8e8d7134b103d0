#pragma once
// The program's texts by number, in English. Other languages translate these
// in the shell; the system layer only knows the numbers and the English text.

#include <string>

namespace nuvel {

// The English text of a string number; an empty string for an unknown number.
const char* LoadString(int id);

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
