#pragma once
// String numbers of the printing texts.

namespace nuvel::printtext {
constexpr int kLabelFile = 936;  // 936 to 942: the print label's captions
constexpr int kLabelTitle = 937;
constexpr int kLabelSize = 938;
constexpr int kLabelNumber = 939;
constexpr int kLabelRevision = 940;
constexpr int kLabelDate = 941;
constexpr int kLabelDrawnBy = 942;
}  // namespace nuvel::printtext
