#pragma once
// String numbers of the editor view's own texts.

namespace nuvel::viewtext {
constexpr int kWindowColorTitle = 302;
constexpr int kLibraryColorTitle = 303;
constexpr int kGridColorTitle = 304;
constexpr int kWireColorTitle = 305;
constexpr int kOutsideWindow = 339;
constexpr int kMaxWindowSize = 933;
constexpr int kWindowOverBlocks = 1960;
constexpr int kPropertiesNotYet = 1961;
// The beep of a refused click (the warning sound).
constexpr int kBeepWarning = 0x30;
constexpr int kNumberOutsideWindow = 314;
constexpr int kNoCommentFound = 331;
constexpr int kNoNumberFound = 332;
}  // namespace nuvel::viewtext
