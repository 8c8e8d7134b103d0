#pragma once
// String numbers of the editor view's own texts.

namespace nuvel::viewtext {
constexpr int kWindowColorTitle = 302;
constexpr int kLibraryColorTitle = 303;
constexpr int kGridColorTitle = 304;
constexpr int kWireColorTitle = 305;
constexpr int kMaxWindowSize = 933;
constexpr int kWindowOverBlocks = 1960;
constexpr int kNumberOutsideWindow = 314;
constexpr int kNoCommentFound = 331;
constexpr int kNoNumberFound = 332;
}  // namespace nuvel::viewtext
