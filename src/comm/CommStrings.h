/*
 * Gives each communication text its number in the string table, 6100 to 6138, which the engine and
 * operations pass to LoadString, ShowId or ProgressText.
 */
#pragma once
// Numbers of the communication texts in the string table (base/strings/comm.inc).

#include <string>

namespace nuvel::comm::ids {
constexpr int kOpenAborted = 6100;
constexpr int kPortFormat = 6101;
constexpr int kCommError = 6102;
constexpr int kWrongAddress = 6103;
constexpr int kBusyDialling = 6104;
constexpr int kBusyProcessing = 6105;
// CommonStart loads this text into m_strError at the start of every operation, so it is the error
// shown for a refused password unless a step replaces it.
constexpr int kWrongPassword = 6106;
constexpr int kDownloadCompleted = 6107;
constexpr int kRunOk = 6108;
constexpr int kStopOk = 6109;
constexpr int kAddressOk = 6110;
constexpr int kCurrentAddress = 6111;
constexpr int kAddressNumber = 6112;
constexpr int kFreeOutputOk = 6113;
constexpr int kYearRange = 6114;
constexpr int kOldVersion = 6115;
constexpr int kCommFailure = 6116;
constexpr int kReading = 6117;
constexpr int kFramesComplete = 6118;
constexpr int kWriting = 6119;
constexpr int kOk = 6120;
constexpr int kNoProgram = 6121;
constexpr int kHardwareMismatch = 6122;
constexpr int kWarningCaption = 6123;
constexpr int kProgramFailure = 6124;
constexpr int kInvalidPassword = 6125;
constexpr int kInsertNewPassword = 6126;
constexpr int kReadingError = 6127;
constexpr int kWritingError = 6128;
constexpr int kFileError = 6129;
constexpr int kModemFirst = 6130;  // kinds 8 to 12: 6130 to 6134
// Follows the modem block, since ProgressText computes its text number as kModemFirst plus kind
// minus 8.
constexpr int kProgramFailureCaption = 6135;
constexpr int kIncompleteProgram = 6136;
constexpr int kVerifyFailed = 6137;
constexpr int kVerifyUnfinished = 6138;
}  // namespace nuvel::comm::ids
