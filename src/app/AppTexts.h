/*
 * Holds the numbers by which the shell's strings are looked up, together with texts and file names
 * that are used as they stand.
 */
#pragma once
// String numbers and fixed texts of the application shell.

namespace nuvel {

namespace ids {
// These are identifiers for strings, not counts or sizes.
constexpr int kLogic = 300;
constexpr int kEmulation = 301;
constexpr int kBlocksUsed = 313;
constexpr int kWrongFrameTitle = 318;
constexpr int kUntitled = 337;
constexpr int kAppName = 57344;
}  // namespace ids

namespace texts {
constexpr const char* kVersion = "Version 6.3.4 ";
constexpr const char* kAboutCommand = "&About Kavo Wexl";
constexpr const char* kNoBlockUsed = "No Block Used";
constexpr const char* kIdle = "Ready";
constexpr const char* kAlreadyRunning = "The program is running,will now restore it";
constexpr const char* kLadProgram = "Please use Pelmo2004 for LAD Software!";
// This file and the help file are read-only program files, searched for beside the executable and
// then in the installed data folder.
constexpr const char* kSplashFile = "Flash.bmp";
constexpr const char* kHelpFile = "Nuvel Help.pdf";
constexpr const char* kConfigFile = "config.ini";
constexpr const char* kWorkBox = "WorkBox";
constexpr const char* kFrameColorTitle = "Color of FB Window";
// This is shown when closing is asked for while a write to the controller is still in progress.
constexpr const char* kCloseDuringWrite =
    "A program is being written to the controller. Closing now leaves it with an incomplete "
    "program. Close anyway?";
// The time, in milliseconds, that the splash image stays up.
constexpr int kSplashMilliseconds = 1600;
}  // namespace texts

}  // namespace nuvel
