#pragma once
// The vwexl command prompt: sets inputs and the run state of the virtual
// controller and prints its outputs. One line in, the answer out.

#include <string>

#include "comm/VirtualWexl.h"

namespace nuvel::vwexl {

// Executes one command line; returns the text to print (may be empty).
// Sets quit when the user asked to end the program.
std::string Execute(comm::CVirtualWexl& wexl, const std::string& line, bool& quit);

// The voice module of --voice: "none", or a version such as "1.0", "1.5",
// "2.0" or "2.1" (whole part and tenths or hundredths). False when the text
// is neither.
bool SetVoiceModule(comm::CVirtualWexl& wexl, const std::string& text);

// "Q1..Q8: 0 1 0 0 0 0 0 0" style line of the outputs.
std::string OutputsLine(const comm::CVirtualWexl& wexl);

}  // namespace nuvel::vwexl
