#pragma once
// String numbers of the printing texts.

namespace nuvel::printtext {
constexpr int kMillimeters = 880;
constexpr int kInches = 881;
constexpr int kFailedToPrint = 930;
constexpr int kPreviewFailed = 931;
constexpr int kLabelFile = 936;  // 936 to 942: the print label's captions
constexpr int kLabelTitle = 937;
constexpr int kLabelSize = 938;
constexpr int kLabelNumber = 939;
constexpr int kLabelRevision = 940;
constexpr int kLabelDate = 941;
constexpr int kLabelDrawnBy = 942;
constexpr int kPrintTitle = 945;
constexpr int kPreviewTitle = 946;
constexpr int kPleaseSelect = 947;
constexpr int kPageOverBlocks = 1970;
}  // namespace nuvel::printtext
