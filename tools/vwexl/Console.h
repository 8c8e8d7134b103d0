#pragma once
// The vwexl command prompt: sets inputs and the run state of the virtual
// controller and prints its outputs. One line in, the answer out.

#include <string>

#include "comm/VirtualWexl.h"

namespace nuvel::vwexl {

// Executes one command line; returns the text to print (may be empty).
// Sets quit when the user asked to end the program.
std::string Execute(comm::CVirtualWexl& wexl, const std::string& line, bool& quit);

// "Q1..Q8: 0 1 0 0 0 0 0 0" style line of the outputs.
std::string OutputsLine(const comm::CVirtualWexl& wexl);

}  // namespace nuvel::vwexl
