/*
 * Runs one input as a simulation input table: the table is parsed, run on the mixed test bench
 * with a waveform stream attached, and the resulting trace is written and compared with the table.
 * A refusal from parsing or running must come with a message; an empty one is a finding.
 */
#include <algorithm>
#include <sstream>

#include "FuzzFixtures.h"
#include "FuzzTargets.h"
#include "sim/SimScript.h"

namespace nuvel::fuzz {

namespace {
// Simulated time is capped so that one input runs in milliseconds.
constexpr int64_t kLongestRunMs = 4000;
}  // namespace

CFuzzOutcome FuzzSimInputs(std::span<const uint8_t> data) {
  std::istringstream text(std::string(data.begin(), data.end()));
  CSimTable table;
  std::string error;
  if (!ParseSimTable(text, table, error)) {
    if (error.empty()) FuzzFinding("siminputs: refused without a message");
    return {false, error};
  }
  CSimScriptOptions options;
  // Runs up to the last row's time, capped so one input stays fast. For example, a last row at
  // 90000 ms gives 4000, and an empty table gives 0.
  options.untilMs = table.rows.empty() ? 0 : std::min(table.rows.back().t, kLongestRunMs);
  std::ostringstream vcd;
  // The waveform goes into a string stream, so the writer is exercised without touching any file.
  options.vcd = &vcd;
  CSimTrace trace;
  if (!RunSimScript(MixedBench(), table, options, trace, error)) {
    if (error.empty()) FuzzFinding("siminputs: the run failed without a message");
    return {false, error};
  }
  // The written trace and the comparison result are both discarded. Only crashes or findings
  // inside them count.
  std::ostringstream out;
  WriteSimTrace(out, trace);
  (void)CompareSimTrace(table, trace);
  return {true, {}};
}

}  // namespace nuvel::fuzz
