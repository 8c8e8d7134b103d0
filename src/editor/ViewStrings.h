#pragma once
// String numbers of the editor view's own texts.

namespace nuvel::viewtext {
constexpr int kWindowColorTitle = 302;
constexpr int kLibraryColorTitle = 303;
constexpr int kGridColorTitle = 304;
constexpr int kWireColorTitle = 305;
constexpr int kOutsideWindow = 339;
constexpr int kMaxWindowSize = 933;
constexpr int kLabelFile = 936;  // 936 to 942: the print label's captions
constexpr int kLabelTitle = 937;
constexpr int kLabelSize = 938;
constexpr int kLabelNumber = 939;
constexpr int kLabelRevision = 940;
constexpr int kLabelDate = 941;
constexpr int kLabelDrawnBy = 942;
constexpr int kWindowOverBlocks = 1960;
constexpr int kPropertiesNotYet = 1961;
// The beep of a refused click (the warning sound).
constexpr int kBeepWarning = 0x30;
}  // namespace nuvel::viewtext
