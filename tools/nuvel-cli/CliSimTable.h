#pragma once
// What `simulate` and `export-view` share: reading an input table, and
// reporting how a bench ended.

#include <string>

#include "CliContext.h"
#include "sim/SimScript.h"

namespace nuvel {

// Reads the table at `path` whole and parses it; false with the reason
// reported (exit 2).
bool ReadSimTableForCli(const std::string& path, CSimTable& table, CCliContext& ctx);

// Reports a bench that did not run through: its inputs or limits exit 2,
// a failure of the simulation itself 1. `asked` names the option that asks
// for a run of more output rows than a run makes unasked.
void FailSimScript(const CSimScriptResult& result, const std::string& error,
                   const std::string& asked, CCliContext& ctx);

}  // namespace nuvel
