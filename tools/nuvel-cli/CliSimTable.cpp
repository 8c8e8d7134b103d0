/*
 * Reads a CSV input table whole and parses it, and turns a bench result that did not run through
 * into a failure with its exit code.
 */
#include "CliSimTable.h"

#include <sstream>
#include <vector>

#include "base/WholeFile.h"

namespace nuvel {

bool ReadSimTableForCli(const std::string& path, CSimTable& table, CCliContext& ctx) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(path, bytes, error)) {
    ctx.Fail(exitcode::kBadInput, error);
    return false;
  }
  // The whole file goes through a string stream so the parser reads from memory and not from disk.
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  if (!ParseSimTable(in, table, error)) {
    ctx.Fail(exitcode::kBadInput, path + ": " + error);
    return false;
  }
  return true;
}

void FailSimScript(const CSimScriptResult& result, const std::string& error,
                   const std::string& asked, CCliContext& ctx) {
  switch (result.kind) {
    case CSimScriptResult::Kind::failed:
      ctx.Fail(exitcode::kRefused, error);
      return;
    // Only the row limit adds advice: the caller's `asked` text names the option that allows a
    // longer run.
    case CSimScriptResult::Kind::tooManyRows:
      ctx.Fail(exitcode::kBadInput, error + "; give " + asked + " to run as far as that says");
      return;
    // Any other kind counts as bad input.
    default:
      ctx.Fail(exitcode::kBadInput, error);
      return;
  }
}

}  // namespace nuvel
